// A language switch of the main window (the language file read again, the package selected, Qt's
// translation swapped, Language.ini written, every target re-texted, the recorder and capture
// program looked for) against parsing the same lang.xml with TinyXML alone. The switches alternate
// between German and Russian; runs alternate with the parse.
// Usage: bench_langswitch [runs]
#include "Folivant.h"
#include "Language.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <tinyxml.h>

namespace {

// Sorts its own copy and needs at least one value, which the lower bound of 1 on runs ensures. The
// default 21 runs give index 10, the true middle.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Counts the boxes instead of showing them: a switch shows none when all goes well.
struct CountingPrompts : Prompts::Handler {
    // Counts message boxes only; dialogs and file choosers are turned down without being counted.
    // main reads the total after the loop, where any box makes the exit code 2.
    int asked = 0;
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++asked;
        return QMessageBox::Ok;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
    QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
    QApplication app(argc, argv);
    if (shipped.isEmpty())
        shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    // The window works on a copy of lang.xml in a temporary folder. The writable folder is set to
    // the same place below, so what is written there leaves the shipped folder alone.
    const QString program = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const QString langXml = program + QStringLiteral("/lang.xml");
    if (!QFile::copy(shipped + QStringLiteral("/lang.xml"), langXml)) {
        std::fprintf(stderr, "bench_langswitch: no lang.xml in %s\n", qPrintable(shipped));
        return 2;
    }
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(program));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(program));
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(dir.filePath(QStringLiteral("bus"))));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(dir.filePath(QStringLiteral("reg.ini"))));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    CountingPrompts prompts;
    // Set before the window is built, so that boxes raised during its construction are answered
    // and counted too. It is taken out again after the loop because the handler lives on this
    // stack frame.
    Prompts::setHandler(&prompts);
    StartPath = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(StartPath);
    LanguageCode = QStringLiteral("0");
    LoadLanguage(LanguageCode);
    Folivant window;

    const QByteArray nativePath = QFile::encodeName(langXml);
    QList<double> switches, parses;
    bool parsed = true;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // setCurrentIndex signals only when the index changes, so picking the same entry twice
        // running would time next to nothing. Even r picks 3 and odd r picks 7, which makes each
        // run after the first a real change.
        window.LanguageCombo->setCurrentIndex(r % 2 ? 7 : 3);
        switches << t.nsecsElapsed() / 1e6;
        t.restart();
        TiXmlDocument doc;
        // LoadFile stands left of the && so that the file is parsed in every run. The other way
        // round, one failure would skip all later parses and leave times near zero in the
        // baseline.
        parsed = doc.LoadFile(nativePath.constData(), TIXML_ENCODING_UNKNOWN) && parsed;
        // Taken before doc goes out of scope, so freeing the parsed tree is not part of the
        // baseline.
        parses << t.nsecsElapsed() / 1e6;
    }
    Prompts::setHandler(nullptr);
    const double ratio = median(switches) / median(parses);
    const double goal = 1.5;
    std::printf("shipped lang.xml, %lld bytes, %d runs\n",
        static_cast<long long>(QFile(langXml).size()), runs);
    std::printf("language switch  %7.2f ms (median)\n", median(switches));
    std::printf("TinyXML alone    %7.2f ms (median)\n", median(parses));
    std::printf(
        "ratio: %.2fx (goal: under %.1fx) %s\n", ratio, goal, ratio < goal ? "met" : "MISSED");
    if (!parsed || prompts.asked != 0 || LanguageCode != QStringLiteral("3")) {
        std::fprintf(
            stderr, "bench_langswitch: the switch did not run cleanly (%d boxes)\n", prompts.asked);
        return 2;
    }
    return ratio < goal ? 0 : 1;
}
