#pragma once

#include <QRect>

#include <memory>

struct Pix;

// What a page goes through before the engine reads it: turned upright as the picture file says,
// straightened when it lies at a slant, and, when the light over it is uneven (a photographed
// page), its background evened out and the paper picked out from the desk around it. A clean
// scan is read as it is.
namespace Ocr {

struct PixDeleter {
    void operator()(Pix* pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// Turns the stored pixels as the file's orientation says: a mirror, then a flip, then a quarter
// turn clockwise, each when its bit is set (1, 2 and 4, Qt's image transformations).
PixPtr Upright(PixPtr pix, int transformation);

struct PreparedPage {
    PixPtr shown; // the upright picture, straightened when it was turned: what a PDF page shows
    PixPtr read; // what the engine reads: shown itself, or its grey with the light evened out
    QRect area; // the part of read that holds the page; empty: all of it
    double straightenedDegrees = 0; // the turn taken out, clockwise positive
    bool lightEvened = false;
};

// A straightening smaller than this is left to the engine, which follows a slight slant itself.
constexpr double kLeastStraightening = 0.2;

// forPicture: the shown picture is wanted (a PDF page). Without it, shown is left unstraightened
// when the engine reads the evened-out grey, and only read matches the text's positions.
PreparedPage PreparePage(PixPtr upright, bool forPicture);

} // namespace Ocr
