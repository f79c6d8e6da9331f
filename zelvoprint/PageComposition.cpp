/*
 * Computes, without touching any pixels, which rectangle of a picture goes to which rectangle of a
 * page. In each layout source and destination have the same size, so pictures are cut or moved but
 * never scaled; scaling is left to the enlargement helpers and to the crop mapping. The page is
 * chosen first, from the picture's orientation or as the upright identity-card page, and the
 * rectangles are then centred on it or on one of its halves.
 */
#include "PageComposition.h"

namespace {

constexpr int kBorder = 20;
constexpr int kIdCardGap = 20;

} // namespace

QSize EnlargedSize(QSize frame)
{
    return QSize(int(frame.width() * kCaptureEnlargement), int(frame.height() * kCaptureEnlargement));
}

QSize ShrunkSize(QSize page)
{
    // Because both directions truncate, a round trip can lose a pixel: 1654 enlarges to 1716,
    // which shrinks to 1653.
    return QSize(int(page.width() / kCaptureEnlargement), int(page.height() / kCaptureEnlargement));
}

PageLayout ComposePage(
    QSize picture, QSize landscapePage, PagePlacement landscape, PagePlacement portrait)
{
    const int w = picture.width();
    const int h = picture.height();
    // A square picture counts as landscape, here and in ComposePrintPage.
    const bool isLandscape = w >= h;
    PageLayout layout;
    layout.page = isLandscape ? landscapePage : landscapePage.transposed();
    const int pw = layout.page.width();
    const int ph = layout.page.height();

    if (w > pw || h > ph) {
        layout.destination = QRect(0, 0, pw, ph);
        // One side too large is enough to get here, so the other offset can be negative: a 2400 x
        // 1600 picture on a 2339 x 1654 page gives a source starting at (30, -27).
        layout.source = QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
    } else if ((isLandscape ? landscape : portrait) == PagePlacement::BorderDropped) {
        // The border is added to both origins and taken twice from both sizes, which keeps the
        // remaining picture where it would lie if placed whole.
        layout.destination = QRect((pw - w) / 2 + kBorder, (ph - h) / 2 + kBorder, w - 2 * kBorder,
            h - 2 * kBorder);
        layout.source = QRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    } else {
        layout.destination = QRect((pw - w) / 2, (ph - h) / 2, w, h);
        layout.source = QRect(0, 0, w, h);
    }
    return layout;
}

PageLayout ComposePrintPage(QSize picture, QSize landscapePage)
{
    const int w = picture.width();
    const int h = picture.height();
    PageLayout layout;
    // An upright picture on a landscape page would lose its top and bottom.
    layout.page = w >= h ? landscapePage : landscapePage.transposed();
    const int pw = layout.page.width();
    const int ph = layout.page.height();
    // Unlike ComposePage, nothing is cut to the page here: a picture 2400 wide on a page 2339 wide
    // gets a destination from x = -10, 2360 wide.
    layout.destination
        = QRect((pw - w) / 2 + kBorder, (ph - h) / 2 + kBorder, w - 2 * kBorder, h - 2 * kBorder);
    layout.source = QRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    return layout;
}

IdCardPage IdCardPageOf(QSize landscapePage)
{
    return IdCardPage { landscapePage.height(), landscapePage.width() };
}

bool IdCardTooLarge(QSize card, IdCardPage page, bool a3Page)
{
    const double maxWidth = page.r * kCaptureEnlargement;
    const double maxHeight = page.half() * kCaptureEnlargement;
    if (a3Page)
        return card.width() >= maxWidth || card.height() >= maxHeight;
    return card.width() > maxWidth || card.height() > maxHeight;
}

PageLayout PlaceIdCardSide(QSize card, IdCardPage page, bool secondSide)
{
    const int w = card.width();
    const int h = card.height();
    const int r = page.r;
    const int half = page.half();
    PageLayout layout;
    layout.page = QSize(page.r, page.s);
    // A card that passes IdCardTooLarge can still come here, since that test allows for the
    // enlargement: on a page 1654 wide, a card 1700 wide passes and loses 23 pixels on each side.
    if (w > r || h > half) {
        layout.destination = QRect(0, secondSide ? half : 0, r, half);
        layout.source = QRect((w - r) / 2, (h - half) / 2, r, half);
    } else {
        // With half = 1169 and a card 600 high, the first side starts at 549 and covers 600 rows
        // up to the gap; the second starts at 1189.
        const int top = secondSide ? half + kIdCardGap : half - h - kIdCardGap;
        layout.destination = QRect((r - w) / 2, top, w, h);
        layout.source = QRect(0, 0, w, h);
    }
    return layout;
}

std::optional<QRect> MapCropSelection(
    QRect selection, QSize videoSize, QSize picture, std::optional<QRect> previousCrop)
{
    const int vw = videoSize.width();
    const int vh = videoSize.height();
    // The sizes are divisors below.
    if (vw <= 0 || vh <= 0)
        return std::nullopt;
    const QRect base = previousCrop ? *previousCrop : QRect(QPoint(0, 0), picture);
    // The view is taken to show just the base rectangle, so a selection is scaled by the base's
    // size and then moved by its origin. With a previous crop at x = 100, 1600 wide, in a video
    // 800 wide, a selection at x = 50 lands at 100 + 50 * 2 = 200.
    const double sx = double(base.width()) / vw;
    const double sy = double(base.height()) / vh;
    return QRect(base.x() + int(selection.x() * sx), base.y() + int(selection.y() * sy),
        int(selection.width() * sx), int(selection.height() * sy));
}
