// Loading lang.xml with all its packages against parsing the same file with TinyXML alone: a
// generated file of 14 packages x 300 keys, or the file named on the command line (the shipped
// lang.xml, for one). The load of one language as start-up and a switch make it (the package and
// the English one read, the rest stepped over) is printed beside.
// Usage: bench_langload [lang.xml]
#include "Language.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <tinyxml.h>
#include <utility>

static QByteArray generateLanguageFile(int packages, int keys)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language_package>\n";
    for (int p = 0; p < packages; ++p) {
        xml += "  <Language id=\"" + QByteArray::number(p) + "\" name=\"语言 "
            + QByteArray::number(p) + "\">\n";
        for (int k = 0; k < keys; ++k) {
            const QByteArray n = QByteArray::number(k);
            xml += "    <Item><ID>STRING_BENCH_KEY_" + n + "</ID><Lang>"
                + (p % 2 ? "Text number " + n + " of the interface, a button or a message"
                         : "界面文字第 " + n + " 条，按钮或消息的说明")
                + "</Lang>";
            if (k % 3 == 0)
                xml += "<Abbr>Short " + n + "</Abbr>";
            if (k % 5 == 0)
                xml += "<Describe>Where the text " + n + " appears</Describe>";
            xml += "</Item>\n";
        }
        xml += "  </Language>\n";
    }
    return xml + "</Language_package>\n";
}

// The fastest of several runs of each, in milliseconds. The two alternate, so a busy moment of the
// machine weighs on both alike.
static std::pair<double, double> fastest(
    int runs, const std::function<void()>& a, const std::function<void()>& b)
{
    double bestA = 1e300, bestB = 1e300;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        a();
        bestA = std::min(bestA, timer.nsecsElapsed() / 1e6);
        timer.start();
        b();
        bestB = std::min(bestB, timer.nsecsElapsed() / 1e6);
    }
    return { bestA, bestB };
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lang.xml");
    QFile file(path);
    const QByteArray content = argc > 1 ? [&] {
        QFile given(QFile::decodeName(argv[1]));
        return given.open(QIODevice::ReadOnly) ? given.readAll() : QByteArray();
    }()
                                        : generateLanguageFile(14, 300);
    if (content.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        return 2;
    file.close();
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    const QByteArray nativePath = QFile::encodeName(path);

    bool loaded = true;
    bool parsed = true;
    const auto [reader, tinyxml] = fastest(
        30,
        [&] {
            LangPackageList.clear();
            LoadLanguageFile(nativePath.constData());
            loaded = loaded && SelectLanguagePackage("1") == 1;
        },
        [&] {
            TiXmlDocument doc;
            parsed = parsed && doc.LoadFile(nativePath.constData(), TIXML_ENCODING_UNKNOWN);
        });
    if (!loaded || !parsed || (argc == 1 && LangPackageList.size() != 14)) {
        std::fprintf(stderr, "bench_langload: the generated file did not load\n");
        return 2;
    }

    bool started = true;
    const auto [startup, unused] = fastest(
        30, [&] { started = started && LoadLanguage(QStringLiteral("3")); }, [] {});
    if (!started || (argc == 1 && LangPackageList.size() != 2)) {
        std::fprintf(stderr, "bench_langload: the start-up load did not give two packages\n");
        return 2;
    }
    const double ratio = reader / tinyxml;
    const double goal = 1.3;
    std::printf("lang.xml, %s, %lld bytes\n", argc > 1 ? argv[1] : "14 packages x 300 keys",
        static_cast<long long>(QFile(path).size()));
    std::printf(
        "language reader: %.2f ms\nTinyXML alone:   %.2f ms\nratio: %.2fx (goal: under %.1fx) %s\n",
        reader, tinyxml, ratio, goal, ratio < goal ? "met" : "MISSED");
    std::printf("one language as start-up reads it (its package and English): %.2f ms (%.2fx)\n",
        startup, startup / tinyxml);
    return ratio < goal ? 0 : 1;
}
