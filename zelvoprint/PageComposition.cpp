#include "PageComposition.h"

namespace {

constexpr int kBorder = 20;

} // namespace

QSize EnlargedSize(QSize frame)
{
    return QSize(int(frame.width() * kCaptureEnlargement), int(frame.height() * kCaptureEnlargement));
}

PageLayout ComposePage(QSize picture, QSize landscapePage, PagePlacement landscape,
    PagePlacement portrait)
{
    const int w = picture.width();
    const int h = picture.height();
    const bool isLandscape = w >= h;
    PageLayout layout;
    layout.page = isLandscape ? landscapePage : landscapePage.transposed();
    const int pw = layout.page.width();
    const int ph = layout.page.height();

    if (w > pw || h > ph) {
        layout.destination = QRect(0, 0, pw, ph);
        layout.source = QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
    } else if ((isLandscape ? landscape : portrait) == PagePlacement::BorderDropped) {
        layout.destination = QRect((pw - w) / 2 + kBorder, (ph - h) / 2 + kBorder, w - 2 * kBorder,
            h - 2 * kBorder);
        layout.source = QRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    } else {
        layout.destination = QRect((pw - w) / 2, (ph - h) / 2, w, h);
        layout.source = QRect(0, 0, w, h);
    }
    return layout;
}
