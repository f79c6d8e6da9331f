#pragma once

#include <QRect>

#include <functional>
#include <memory>

struct Pix;

// What a page goes through before the engine reads it: turned upright as the picture file says,
// and as its text says when it lies sideways or upside down; straightened when it lies at a slant;
// and, when the light over it is uneven (a photographed page), its background evened out and the
// paper picked out from the desk around it. A clean scan is read as it is. Slant, light and
// orientation are measured on a reduced copy of a large picture.
namespace Ocr {

struct PixDeleter {
    void operator()(Pix* pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// Turns the stored pixels as the file's orientation says: a mirror, then a flip, then a quarter
// turn clockwise, each when its bit is set (1, 2 and 4, Qt's image transformations).
PixPtr Upright(PixPtr pix, int transformation);

// What the engine's reading of the text on a page says of it: how it lies, how sure that is, and
// in which script the page is written.
struct TextOrientation {
    int quarters = 0; // clockwise quarter turns that set the page upright
    float confidence = 0; // how far the orientation stands out from the next; 0: none found
    bool chinese = false; // mostly Chinese characters
};

// Whether to turn the page, and by how many clockwise quarters: the engine's finding weighed
// against the look of the letters' rising and falling strokes (Leptonica's measure, upConfidence
// and leftConfidence). A page is turned only where neither speaks against it.
int QuartersToTurn(const TextOrientation& engine, float upConfidence, float leftConfidence);

// Whether the strokes alone settle that the page stands upright, whatever the engine finds:
// then QuartersToTurn turns it by none.
bool StrokesSettleUpright(float upConfidence, float leftConfidence);

// Measures a page in black and white (text black, resolution set when known). scriptOnly: the
// page is known to stand upright, and only its script is asked for.
using OrientationFinder = std::function<TextOrientation(Pix* binary, bool scriptOnly)>;

struct PreparedPage {
    PixPtr shown; // the upright picture, straightened when it was turned: what a PDF page shows
    PixPtr read; // what the engine reads: shown's grey (its light evened out when uneven), or
                 // shown itself when it is black and white
    QRect area; // the part of read that holds the page; empty: all of it
    int quartersTurned = 0; // clockwise, as the text said
    double straightenedDegrees = 0; // the turn taken out, clockwise positive
    bool lightEvened = false;
    bool chinese = false;
};

// A straightening smaller than this is left to the engine, which follows a slight slant itself.
constexpr double kLeastStraightening = 0.2;

// forPicture: the shown picture is wanted (a PDF page). Without it, shown is left unturned and
// unstraightened when the engine reads a grey copy, and only read matches the text's positions.
// orientation (may be empty) says how the page lies; it sees the page before any turn.
PreparedPage PreparePage(PixPtr upright, bool forPicture, const OrientationFinder& orientation);

} // namespace Ocr
