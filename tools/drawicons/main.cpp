// Draws the pictures of both programs that no icon set provides. Run by hand when a picture
// changes; the build uses the committed files:  drawicons <repository root>
#include "AtomicFile.h"
#include "FlagPictures.h"
#include "GifWriter.h"
#include "ScreenPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    // Must exist before text is drawn. It also takes Qt's own options out of argc, so the count is
    // checked after it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons <repository root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString pictures = root.filePath(QStringLiteral("folivant/picture"));
    const QString print = root.filePath(QStringLiteral("zelvoprint/Resources/pic"));
    if (!QDir(pictures).exists()) {
        std::fprintf(stderr, "drawicons: %s is not the repository root\n", argv[1]);
        return 2;
    }
    // The &= below still runs every save after one has failed, so a single bad picture does not
    // hold back the others; it only turns the exit code into 1.
    bool ok = true;
    auto icons = viewIcons();
    for (auto& icon : markIcons())
        icons.push_back(std::move(icon));
    for (const NamedDrawing& icon : icons)
        ok &= IconKit::save(
            IconKit::render(32, 32, icon.draw), pictures + QLatin1Char('/') + icon.name);
    for (const auto& [name, image] : startScreenPictures())
        ok &= IconKit::save(image, pictures + QLatin1Char('/') + name);
    for (const auto& [name, image] : partPictures())
        ok &= IconKit::save(image, pictures + QLatin1Char('/') + name, "PNG");
    for (const auto& [name, image] : flagPictures())
        ok &= IconKit::save(image, pictures + QStringLiteral("/pic_country/") + name, "JPG", 95);
    ok &= IconKit::save(IconKit::render(48, 48, drawCrop), print + QStringLiteral("/pB_Cut.png"));

    const QByteArray gif = encodeGif(waitFrames(), 90);
    QSaveFile wait(pictures + QStringLiteral("/Wait.gif"));
    // The tests run in order, so an empty encoding never opens the file. QSaveFile replaces the
    // target only on commit: after a failed or short write the previous Wait.gif stays.
    if (gif.isEmpty() || !wait.open(QIODevice::WriteOnly) || wait.write(gif) != gif.size()
        || !wait.commit()) {
        std::fprintf(stderr, "drawicons: cannot write Wait.gif\n");
        ok = false;
    }
    // 1 means that some picture was not written, while 2 above means that nothing was drawn.
    return ok ? 0 : 1;
}
