// A step of the threshold slider in the print preview with a hand crop made (the picture read
// again, thresholded, cropped and shown; its crop page is written once the slider rests), against
// the library's adaptive threshold alone on the same picture. Goal: under 1.5x.

#include "PrintBench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace PrintBench;

int main(int argc, char** argv)
{
    PrepareEnvironment();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 9;
    // Deskew off: the preview picture is the camera's whole 2592 x 1944 frame.
    ProgramFolder folder("m_nIsDeskew=0\nm_nThresholdValue=40\n");

    QList<double> step, threshold;
    {
        ZelvoPrint window;
        Answers answers;
        if (!WaitForFullFrames(window)) {
            std::printf("FAIL: no 2592 x 1944 frame from the synthetic camera\n");
            return 1;
        }
        window.ui.pB_switchView->click();
        // A crop of the middle half, as the user drags it.
        window.ui.pB_Cut->click();
        const ZelvoHandle selection = ZelvoGlobal_CreateRect(648, 486, 1296, 972);
        ZelvoView_SetSelectedRect(window.m_hView, selection);
        ZelvoRect_Release(selection);
        window.ui.pB_Cut->click();
        if (!window.m_hCropRect || answers.messages) {
            std::printf("FAIL: no crop was made\n");
            return 1;
        }
        const ZelvoHandle picture
            = ZelvoGlobal_CreateImageFromFile(U(window.m_strCurPicturePath), 0);
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            window.ui.m_ThresholdSlider->setValue(i % 2 ? 40 : 45);
            step << timer.nsecsElapsed() / 1e6;

            const ZelvoHandle copy = ZelvoGlobal_CreateImage(2592, 1944, 3);
            const ZelvoHandle all = ZelvoGlobal_CreateRect(0, 0, 2592, 1944);
            ZelvoImage_Blend(copy, all, picture, all, 0, 0);
            timer.restart();
            ZelvoImage_AdaptiveThreshold(copy, i % 2 ? 40 : 45);
            threshold << timer.nsecsElapsed() / 1e6;
            ZelvoImage_Release(copy);
            ZelvoRect_Release(all);
        }
        ZelvoImage_Release(picture);
        // The crop page follows once the slider rests.
        const QString page = window.m_strCropPagePath;
        QFile::remove(page);
        window.ui.m_ThresholdSlider->setValue(50);
        if (!QTest::qWaitFor([&] { return QFile::exists(page); }, 5000)) {
            std::printf("FAIL: the crop page was not written after the slider rested\n");
            return 1;
        }
    }

    const double s = Median(step);
    const double t = Median(threshold);
    const double ratio = s / t;
    std::printf("preview picture 2592 x 1944 with a crop of 1296 x 972, %d runs\n", runs);
    std::printf("slider step (read, threshold, crop, shown): median %.1f ms\n", s);
    std::printf("the library's adaptive threshold alone:     median %.1f ms\n", t);
    std::printf("ratio %.2f (goal < 1.5)\n", ratio);
    std::printf("%s\n", ratio < 1.5 ? "PASS" : "FAIL");
    return ratio < 1.5 ? 0 : 1;
}
