#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// Where pictures land on page images. Pure geometry, shared by the capture, the hand crop, the
// preview pages, printing and the identity-card page.

// The capture enlarges every frame by this factor before it is placed; printing takes it back.
constexpr double kCaptureEnlargement = 1.038;

// How a picture that fits the page is placed: centred without its outer 20 pixels, or whole.
enum class PagePlacement { BorderDropped, Whole };

struct PageLayout {
    QSize page; // the page image: landscape for a landscape picture, turned upright otherwise
    QRect destination; // on the page
    QRect source; // in the picture; may reach beyond it where the picture is smaller
};

// The frame's size after the enlargement, each side truncated.
QSize EnlargedSize(QSize frame);
// A page's size with the enlargement taken back, each side truncated.
QSize ShrunkSize(QSize page);

// Lays a picture of the given (already enlarged) size on a page whose landscape size is
// landscapePage. A picture larger than the page in either direction fills the page with its
// middle; otherwise it is placed by the rule for its orientation. Halvings round toward zero.
PageLayout ComposePage(
    QSize picture, QSize landscapePage, PagePlacement landscape, PagePlacement portrait);

// The page printed from a saved page picture (already shrunk): a page of landscapePage's size,
// turned upright for an upright picture, with the picture centred on it without its outer 20
// pixels. Where the picture is larger than the page its edges fall off the page.
PageLayout ComposePrintPage(QSize picture, QSize landscapePage);

// The upright identity-card page made from a landscape page size: width r, height s.
struct IdCardPage {
    int r = 0;
    int s = 0;
    int half() const { return s / 2; }
};
IdCardPage IdCardPageOf(QSize landscapePage);

// Whether an (enlarged) card picture is too large for half the page. The enlargement factor is
// the tolerance; a card on an A3 page must stay below it, on an A4 page it may reach it.
bool IdCardTooLarge(QSize card, IdCardPage page, bool a3Page);

// One side of the card on the page: the first side centred across above the middle line, its
// lower edge 20 pixels above it, the second below, its upper edge 20 pixels below it. A card
// larger than the half page fills the half with its middle.
PageLayout PlaceIdCardSide(QSize card, IdCardPage page, bool secondSide);

// A selection made on the view, in the pixels of a frame of videoSize, as a rectangle of the
// picture file: scaled to picture when nothing was cropped yet, else within the previous crop,
// which it narrows. None when the video has no size.
std::optional<QRect> MapCropSelection(
    QRect selection, QSize videoSize, QSize picture, std::optional<QRect> previousCrop);
