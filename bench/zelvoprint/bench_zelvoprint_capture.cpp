// From the capture press to the page file on disk and in the strip, for a 2592 x 1944 frame of the
// synthetic camera, against writing a page image of the same size alone as JPEG in the same run.
// Goal: under 2x.

#include "ZelvoDllTesting.h"
#include "ZelvoPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// The pointer borrows the string's own UTF-16 buffer, so the QString must outlive the call that
// receives it; a temporary lasts only until the end of the full expression.
const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// Takes the list by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values: with 4 runs that is index 2. The list must not be empty, which
// the minimum of 3 runs ensures.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    PrepareZelvoPrintProcess(); // the process as the program sets it up
    qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    // A platform chosen by the caller wins. This has to be settled before QApplication is
    // constructed, because the platform plugin is picked there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read now, because the same variable is later pointed at the private folder.
    const QByteArray shipped = qgetenv("FOLIVANT_PROGRAM_FOLDER");
    QApplication app(argc, argv);
    // Counts below 3 are raised to 3, and so is an argument that is not a number, since atoi gives
    // 0 for it.
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 7;

    // A private program folder with the shipped files, so the bench leaves the real one alone.
    QTemporaryDir dir;
    // applicationDirPath() needs the application object, so this cannot move above its
    // construction.
    const QString from = shipped.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin"
                                           : QString::fromLocal8Bit(shipped);
    for (const char* name : { "cameras.ini", "lang.xml", "QDilgCameraConfig.ini" })
        QFile::copy(from + "/" + name, dir.path() + "/" + name);
    qputenv("FOLIVANT_PROGRAM_FOLDER", dir.path().toLocal8Bit());

    QList<double> captureMs, writeMs;
    {
        // The inner block destroys the window before the temporary folder it works in is removed
        // at the end of main.
        ZelvoPrint window;
        window.show();
        // Events keep running between tries, for up to 15 seconds. Each try creates its own image
        // handle and releases it whether or not the width fits.
        const bool ready = QTest::qWaitFor([&] {
            const ZelvoHandle frame = window.m_hVideo ? ZelvoVideo_CreateImage(window.m_hVideo, 0, 0) : 0;
            const bool full = frame && ZelvoImage_GetWidth(frame) == 2592;
            ZelvoImage_Release(frame);
            return full;
        }, 15000);
        if (!ready) {
            std::printf("FAIL: no 2592 x 1944 frame from the synthetic camera\n");
            return 1;
        }
        const QString folder = window.m_CurPrintImageSavePath;

        for (int i = 0; i < runs; ++i) {
            const int before = ZelvoThumbnail_GetCount(window.m_hThumbnail);
            QElapsedTimer timer;
            timer.start();
            window.ui.pB_ScanPrint->click();
            // Checked directly after click(), with no event loop in between: the new page must
            // already be counted in the strip when the click returns, or the run fails.
            const bool done = ZelvoThumbnail_GetCount(window.m_hThumbnail) == before + 1;
            captureMs << timer.nsecsElapsed() / 1e6;
            if (!done) {
                std::printf("FAIL: capture %d did not reach the strip\n", i);
                return 1;
            }

            // The same page, written alone.
            const ZelvoHandle page = ZelvoGlobal_CreateImage(window.A4Width, window.A4Height, 1);
            const ZelvoHandle frame = ZelvoVideo_CreateImage(window.m_hVideo, 0, 0);
            const ZelvoHandle all = ZelvoGlobal_CreateRect(0, 0, 2592, 1944);
            // Same width and height as the source rectangle, so the frame is placed unscaled, 100
            // pixels in from the left and top.
            const ZelvoHandle at = ZelvoGlobal_CreateRect(100, 100, 2592, 1944);
            ZelvoImage_Blend(page, at, frame, all, 0, 0);
            const QString path = folder + QStringLiteral("/alone_%1.jpg").arg(i);
            // Restarted only after the page is composed, so creating and blending stay out of the
            // measured write.
            timer.restart();
            const int saved = ZelvoImage_Save(page, U(path), window.m_iJPEGQulitVal);
            writeMs << timer.nsecsElapsed() / 1e6;
            for (ZelvoHandle h : { page, frame })
                ZelvoImage_Release(h);
            ZelvoRect_Release(all);
            ZelvoRect_Release(at);
            if (!saved) {
                std::printf("FAIL: the page alone could not be written\n");
                return 1;
            }
        }
    }

    const double capture = median(captureMs);
    const double write = median(writeMs);
    const double ratio = capture / write;
    std::printf("page %s, %d runs\n", "A4 3536 x 2500 JPEG", runs);
    std::printf("capture press to page on disk and in the strip: median %.1f ms\n", capture);
    std::printf("writing the page image alone as JPEG:           median %.1f ms\n", write);
    std::printf("ratio %.2f (goal < 2)\n", ratio);
    // The limit is strict: 90 ms against 50 ms is 1.80 and passes, while 100 ms against 50 ms is
    // exactly 2 and fails.
    std::printf("%s\n", ratio < 2.0 ? "PASS" : "FAIL");
    return ratio < 2.0 ? 0 : 1;
}
