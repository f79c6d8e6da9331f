#pragma once

#include <QRect>
#include <QSize>

// Where one picture goes on a printed page.
struct PicturePlacement {
    bool Turn = false; // a quarter turn clockwise first
    QRect Target; // the (turned) picture is drawn scaled into this rectangle
};

// A picture wider than high that is also wider than the page's printable area is turned a
// quarter turn; then it is scaled, keeping its proportions, to the largest size that fits the
// area, and centred in it. An empty picture or area gives an empty target.
PicturePlacement PlacePictureOnPage(const QSize& picture, const QRect& area);
