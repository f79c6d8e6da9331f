/*
 * Turns the pixel size of a card's frame into page sizes and resolutions, and compares resolutions
 * with two presets. Both cards and both orientations go through one landscape calculation: pixels
 * times 254, divided by the card's side in tenths of a millimetre, so 2339 pixels along 2970 give
 * about 200 dpi.
 */
#include "DpiCalibration.h"

#include <utility>

namespace {

// Card sizes in tenths of a millimetre, and an inch in the same unit.
constexpr double kA4Long = 2970;
constexpr double kA4Short = 2100;
constexpr double kA5Long = 2100;
constexpr double kA5Short = 1485;
constexpr double kInch = 254;

CalibrationResult measureLandscape(int w, int h, CalibrationCard card, bool deskew)
{
    CalibrationResult r;
    if (card == CalibrationCard::A4) {
        r.a4Width = w + (deskew ? 20 : 0);
        r.a4Height = h + (deskew ? 23 : 0);
        r.a3Width = 2 * r.a4Height;
        r.a3Height = r.a4Width;
        r.xDpi = float(r.a4Width * kInch / kA4Long);
        r.yDpi = float(r.a4Height * kInch / kA4Short);
    } else {
        if (deskew) {
            w += 18;
            h += 22;
        }
        // Two A5 cards side by side make an A4 page, so its width is twice the A5 short side.
        r.a4Width = 2 * h;
        r.a4Height = w;
        r.a3Width = 2 * r.a4Height;
        r.a3Height = r.a4Width;
        r.xDpi = float(w * kInch / kA5Long);
        r.yDpi = float(h * kInch / kA5Short);
    }
    return r;
}

bool within(float value, int centre) { return value > centre - 10 && value < centre + 10; }

} // namespace

CalibrationResult MeasureCalibration(QSize frame, CalibrationCard card, bool deskew)
{
    if (frame.width() > frame.height())
        return measureLandscape(frame.width(), frame.height(), card, deskew);
    CalibrationResult r = measureLandscape(frame.height(), frame.width(), card, deskew);
    // The page sizes are not exchanged: they stay landscape.
    std::swap(r.xDpi, r.yDpi);
    return r;
}

bool IsCalibrationAccepted(float xDpi, float yDpi, int defaultA4Dpi, int defaultA3Dpi)
{
    // Both directions must match the same preset: with presets 200 and 300, the pair 205 and 295
    // is refused.
    return (within(xDpi, defaultA4Dpi) && within(yDpi, defaultA4Dpi))
        || (within(xDpi, defaultA3Dpi) && within(yDpi, defaultA3Dpi));
}
