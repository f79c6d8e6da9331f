#pragma once

#include <QRect>
#include <QSize>

// Where a captured picture lands on a page image. Pure geometry, shared by the capture, the hand
// crop and the preview pages.

// The capture enlarges every frame by this factor before it is placed.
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

// Lays a picture of the given (already enlarged) size on a page whose landscape size is
// landscapePage. A picture larger than the page in either direction fills the page with its
// middle; otherwise it is placed by the rule for its orientation. Halvings round toward zero.
PageLayout ComposePage(QSize picture, QSize landscapePage, PagePlacement landscape,
    PagePlacement portrait);
