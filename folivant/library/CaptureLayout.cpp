/*
 * Turns a dialog size into control rectangles by plain arithmetic; it moves no widget, so the
 * caller has to apply the result. The width stretches the preview and shifts the column, while the
 * height spreads the rows through V, 72 percent of it. Rows keep fixed heights, so a low dialog
 * brings them closer together.
 */
#include "CaptureLayout.h"

namespace {

// Corners given as doubles are cut toward zero, as every position of the column is.
QRect corners(double x1, double y1, double x2, double y2)
{
    return QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2)));
}

} // namespace

CaptureLayout ComputeCaptureLayout(int width, int height)
{
    const double u = 30;
    // Cut to a whole number before the rows take their fractions of it: a height of 1000 gives
    // 720, so Brightness runs from 86 (86.4) to 116.
    const int v = int(0.72 * height);
    const double V = v;
    // First and last pixel of the column: a width of 1400 gives 1050 and 1399, and the preview
    // ends at 1049.
    const int L = width - 350, R = width - 1;
    CaptureLayout c;
    c.Preview = corners(0, 0, width - 351, height - 1);

    int x = L;
    // x is captured by reference, so the order of calls is the order on screen. With L at 1050 the
    // first button spans 1052 to 1132 and the second starts at 1134.
    auto button = [&x](int w) {
        const QRect r = corners(x + 2, 10, x + w, 35);
        x += w;
        return r;
    };
    c.RotateClockwise = button(82);
    c.RotateAnticlockwise = button(82);
    c.ZoomIn = button(45);
    c.ZoomOut = button(45);
    c.Select = button(45);
    c.Move = button(45);
    c.Flip = QRect();

    auto row = [&](double f) { return corners(L + u, f * V, R - u, f * V + u); };
    c.Brightness = row(0.12);
    c.Contrast = row(0.22);
    c.Saturation = row(0.32);
    c.Sharpness = row(0.42);
    c.Quality = row(0.52);
    c.Exposure = row(0.62);

    const double listLeft = int(L + 3.5 * u), listRight = R - 4 * u;
    c.ColorModeLabel = corners(L + u, 0.72 * V - 3, R - u, 0.72 * V + u - 3);
    c.ColorModeList = corners(listLeft, 0.72 * V, listRight, 0.72 * V + 0.7 * u);
    c.Threshold = corners(L + u, 0.82 * V - 18, R - u, 0.82 * V + u - 18);
    c.ResolutionLabel = corners(L + u, 0.9 * V - 13, L + 3 * u, 0.9 * V + 0.7 * u - 13);
    c.ResolutionList = corners(listLeft, 0.9 * V - 13, listRight, 0.9 * V + 0.7 * u - 13);
    c.FileTypeLabel = corners(L + u, V - 10, L + 3 * u, V + 0.7 * u - 10);
    c.FileTypeList = corners(listLeft, V - 10, listRight, V + 0.7 * u - 10);
    c.Deskew = corners(L + u, 1.1 * V - 20, R - u, 1.1 * V + u - 20);
    c.BlackEdge = corners(L + u + 80, 1.1 * V - 20, R - u, 1.1 * V + u - 20);
    c.NameRuleLabel = corners(L + u, 1.1 * V + 20, R - u, 1.1 * V + 0.7 * u + 20);
    c.NameRuleList = corners(listLeft, 1.1 * V + 20, listRight, 1.1 * V + 0.7 * u + 20);

    const double top = 1.2 * V + 10, bottom = 1.2 * V + 0.7 * u + 10;
    c.FileNameLabel = corners(L + u, top, L + 3 * u, bottom);
    c.PrefixLabel = corners(int(L + 3.5 * u - 25), top, int(R + 3.5 * u), bottom);
    c.PrefixEdit = corners(listLeft, top, listRight, bottom);
    c.SuffixLengthLabel = corners(R - 4 * u + 2, top, R - 4 * u + 50, bottom);
    c.SuffixLengthEdit = corners(R - 4 * u + 50, top, R - 4 * u + 68, bottom);
    c.StepLabel = corners(R - 4 * u + 70, top, R - 4 * u + 95, bottom);
    c.StepEdit = corners(R - 4 * u + 95, top, R - 2, bottom);

    c.Capture = corners(int(L + 0.1 * 350), 1.3 * V, int(L + 0.4 * 350), 1.3 * V + u);
    c.Burst = corners(int(L + 0.6 * 350), 1.3 * V, int(L + 0.9 * 350), 1.3 * V + u);
    // Both share one place, so showing them together would put one on top of the other.
    c.SaveAs = c.Burst;
    return c;
}
