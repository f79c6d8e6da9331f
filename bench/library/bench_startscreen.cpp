// Learning-mode start screen speed, run by hand:
//   bench_startscreen [pictures] [runs]      (default 10000 pictures, 7 runs)
// Goals: starting workflow 1 (close, set up, show) on a folder of that many pictures costs under
// 1.3x two CVxListView::SetFileFolder calls on the folder (each listing one list, as the workflow
// lists its two); a paint of the screen at 1920 x 1080 costs under 2x drawing one pixmap of that
// size scaled beforehand.

#include "CVxListView.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "SelectUseView.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

template <typename F> double Micros(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1000.0;
}

// Small real pictures, so the first entry the list announces opens as a picture would.
bool MakeFolder(const QString& folder, int count)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG"))
        return false;
    for (int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/picture_%2.jpg").arg(folder).arg(i, 5, 10, QChar('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size())
            return false;
    }
    return true;
}

// Answers every prompt at once, so nothing waits for a user.
struct SilentPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

bool Report(const char* what, double value, double goal)
{
    const bool pass = value < goal;
    std::printf("%-52s %8.2f x (goal < %.2f)  %s\n", what, value, goal, pass ? "PASS" : "FAIL");
    return pass;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Nothing the main window writes lands in the build or the user's settings.
    qputenv(
        "FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(dir.filePath(QStringLiteral("writable"))));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(dir.filePath(QStringLiteral("registry.ini"))));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER",
            QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(3, atoi(argv[2])) : 7;
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    LoadLanguage(QStringLiteral("1"));

    const QString work = dir.filePath(QStringLiteral("work"));
    const QString folder = work + QStringLiteral("/Folder1");
    if (!QDir().mkpath(folder) || !MakeFolder(folder, count)) {
        std::printf("cannot make the test folder\n");
        return 2;
    }
    StartPath = work;

    SelectUseView screen;
    screen.resize(1920, 1080);
    screen.show();
    QApplication::processEvents();
    CurFolderPath = folder;
    // The first start shows the main window for the first time; the runs switch as a user does.
    QMetaObject::invokeMethod(&screen, "cutFilesSlot");
    QApplication::processEvents();

    // The baseline: the workflow's two lists, alone, at their size in the window.
    CVxListView first, second;
    second.SetPrimaryList(false);
    for (CVxListView* list : { &first, &second }) {
        list->resize(screen.MainWindow->FileListPanel->FirstList->size());
        list->show();
    }
    QApplication::processEvents();

    std::vector<double> workflow, lists;
    for (int i = 0; i < runs; ++i) {
        lists.push_back(Micros([&] {
            first.SetFileFolder(folder);
            second.SetFileFolder(folder);
        }));
        workflow.push_back(Micros([&] { QMetaObject::invokeMethod(&screen, "cutFilesSlot"); }));
        QApplication::processEvents();
    }
    const double w = Median(workflow);
    const double l = Median(lists);
    std::printf(
        "workflow 1 on %d pictures: %.0f us; two SetFileFolder calls: %.0f us\n", count, w, l);
    bool ok = Report("workflow 1 / two listings", w / l, 1.3);

    // The screen's own paint (no children) against one pre-scaled pixmap drawn at that size.
    screen.MainWindow->hide();
    QPixmap target(screen.size());
    const QPixmap prescaled = screen.Background.scaled(screen.size());
    screen.render(&target, QPoint(), QRegion(), {}); // the scaled background is made once
    const int paints = 50;
    std::vector<double> own, bare;
    for (int i = 0; i < runs; ++i) {
        own.push_back(Micros([&] {
            for (int k = 0; k < paints; ++k)
                screen.render(&target, QPoint(), QRegion(), {});
        }) / paints);
        bare.push_back(Micros([&] {
            for (int k = 0; k < paints; ++k) {
                QPainter painter(&target);
                painter.drawPixmap(0, 0, prescaled);
            }
        }) / paints);
    }
    const double withChildren = Micros([&] { screen.render(&target); });
    std::printf("paint at %dx%d: screen %.0f us, one pixmap %.0f us (with the buttons: %.0f us)\n",
        screen.width(), screen.height(), Median(own), Median(bare), withChildren);
    ok &= Report("screen paint / one pre-scaled pixmap", Median(own) / Median(bare), 2.0);

    Prompts::setHandler(nullptr);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
