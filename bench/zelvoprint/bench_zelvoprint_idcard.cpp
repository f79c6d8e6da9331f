// The second press of identity-card mode until its page file is written, against writing a page
// image of the same size alone as JPEG in the same run. Goal: under 2x.

#include "PrintBench.h"

#include "Camera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>

#include <cstdio>

using namespace PrintBench;

int main(int argc, char** argv)
{
    PrepareEnvironment();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 7;
    ProgramFolder folder;

    // A card as the deskewed video cuts it: about 86 x 54 mm at 302 dpi.
    const QString cardFile = folder.path() + "/card.png";
    // 86 / 25.4 * 302 is about 1023 and 54 / 25.4 * 302 about 642, hence the rounded 1020 x 640
    // pixels.
    if (!SyntheticCamera::drawPage(QSize(1020, 640), 0).save(cardFile)) {
        std::printf("FAIL: the card could not be written\n");
        return 1;
    }

    QList<double> ours, alone;
    QSize pageSize;
    {
        // Lives only inside this block, so the window is gone before the results are worked out
        // and before the program folder is destroyed.
        ZelvoPrint window;
        Answers answers;
        const QString out = window.m_CurPrintImageSavePath;
        for (int i = 0; i < runs; ++i) {
            // Both sides are loaded afresh in each run, because the threshold below changes the
            // image behind the handle; a reused one would be thresholded twice.
            const ZelvoHandle front = ZelvoGlobal_CreateImageFromFile(U(cardFile), 0);
            const ZelvoHandle back = ZelvoGlobal_CreateImageFromFile(U(cardFile), 0);
            ZelvoImage_AdaptiveThreshold(front, window.m_nThresholdValue);
            ZelvoImage_AdaptiveThreshold(back, window.m_nThresholdValue);
            // The first side is composed outside the timing. It must leave m_hIdCardPage set,
            // which is how the next call knows that it is receiving the second side.
            window.ComposeIdCardPage(front, out + QStringLiteral("/first%1.jpg").arg(i));
            if (!window.m_hIdCardPage) {
                std::printf("FAIL: the first side was not taken\n");
                return 1;
            }
            // The page the second press saves, to be written alone below.
            const ZelvoHandle page
                = ZelvoGlobal_CreateImage(ZelvoImage_GetWidth(window.m_hIdCardPage),
                    ZelvoImage_GetHeight(window.m_hIdCardPage), 1);
            const QString path = out + QStringLiteral("/card%1.jpg").arg(i);
            QElapsedTimer timer;
            timer.start();
            window.ComposeIdCardPage(back, path);
            ours << timer.nsecsElapsed() / 1e6;
            // Asks for the size without decoding the whole picture, after the time has been noted.
            // A missing or unreadable file gives an invalid size, which counts as empty and fails
            // the run.
            pageSize = QImageReader(path).size();
            if (window.m_hIdCardPage || pageSize.isEmpty()) {
                std::printf("FAIL: the second side did not make the page\n");
                return 1;
            }

            // The same page written alone, with the card sides on it.
            const ZelvoHandle all = ZelvoGlobal_CreateRect(
                0, 0, ZelvoImage_GetWidth(back), ZelvoImage_GetHeight(back));
            // The sides are 640 pixels high, so the upper one covers rows 1000 to 1639 and the
            // lower one starts at 1800, leaving 160 rows between them.
            const ZelvoHandle top = ZelvoGlobal_CreateRect(
                700, 1000, ZelvoImage_GetWidth(back), ZelvoImage_GetHeight(back));
            const ZelvoHandle bottom = ZelvoGlobal_CreateRect(
                700, 1800, ZelvoImage_GetWidth(back), ZelvoImage_GetHeight(back));
            ZelvoImage_Blend(page, top, front, all, 0, 0);
            ZelvoImage_Blend(page, bottom, back, all, 0, 0);
            // Leaves the blending out, so only the save is compared with the second press.
            timer.restart();
            const int saved = ZelvoImage_Save(
                page, U(out + QStringLiteral("/alone%1.jpg").arg(i)), window.m_iJPEGQulitVal);
            alone << timer.nsecsElapsed() / 1e6;
            // The two sides still belong to this loop after both compose calls, so they are
            // released here with the page, before a failed save can return.
            for (ZelvoHandle h : { page, front, back })
                ZelvoImage_Release(h);
            for (ZelvoHandle r : { all, top, bottom })
                ZelvoRect_Release(r);
            if (!saved) {
                std::printf("FAIL: the page alone could not be written\n");
                return 1;
            }
        }
    }

    const double o = Median(ours);
    const double a = Median(alone);
    const double ratio = o / a;
    std::printf("identity-card page %d x %d, black and white JPEG, %d runs\n", pageSize.width(),
        pageSize.height(), runs);
    std::printf("second press to the page file:      median %.1f ms\n", o);
    std::printf("writing the page image alone as JPEG: median %.1f ms\n", a);
    std::printf("ratio %.2f (goal < 2)\n", ratio);
    std::printf("%s\n", ratio < 2.0 ? "PASS" : "FAIL");
    return ratio < 2.0 ? 0 : 1;
}
