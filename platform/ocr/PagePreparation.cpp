#include "PagePreparation.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ocr {

void PixDeleter::operator()(Pix* pix) const { pixDestroy(&pix); }

namespace {

    // Tiles of this side (in full-size pixels) give the paper's brightness: text lines leave
    // paper in each of them.
    constexpr int kLightTile = 32;
    // The engine's orientation is taken on its own when it stands out this far from the next
    // (right answers on a few lines of text stand out by 4.5 to 8, full pages by 10 to 20; junk
    // that looks turned by less than 2), and as a second voice from this far on.
    constexpr float kSureOrientation = 3.0f;
    constexpr float kLeastOrientation = 1.0f;
    // The letters' rising and falling strokes (Leptonica's measure; pages of text reach 8 to 24,
    // Chinese included) second a weak finding of the engine from this measure on, overrule it when
    // they lean this much more another way, and decide on their own from this measure on when it
    // is this many times the measure across.
    constexpr float kLeastStrokeMeasure = 4.0f;
    constexpr float kStrokeVeto = 2.0f;
    constexpr float kSureStrokeMeasure = 6.0f;
    constexpr float kSureStrokeRatio = 2.0f;

    // A picture whose shorter side has this many pixels is measured at half its size: its text
    // is still large enough for the slant, the light and the orientation.
    constexpr int kLeastReducedSide = 1200;
    // Paper brighter in one tenth of the page than in another by this much counts as lit unevenly
    // (a scan, even of tinted paper, stays within a few levels).
    constexpr int kUnevenLight = 48;
    // Evened-out paper lies at this grey; what lies at or above it becomes white.
    constexpr int kEvenedPaper = 200;
    // Slants are looked for up to this far either way; a page turned further is left as it is.
    constexpr float kSlantRange = 12.0f;
    // How clearly the best slant must stand out from the others (Leptonica's own measure).
    constexpr float kLeastSlantConfidence = 3.0f;
    constexpr int kLeastSlantSide = 64;

    PixPtr own(Pix* pix) { return PixPtr(pix); }

    PixPtr copyOf(Pix* pix) { return own(pixClone(pix)); }

    bool isLightUneven(Pix* grey, int tile)
    {
        const PixPtr tiles(pixScaleGrayMinMax(grey, tile, tile, L_CHOOSE_MAX));
        if (!tiles)
            return false;
        const int w = pixGetWidth(tiles.get()), h = pixGetHeight(tiles.get());
        if (w * h < 24)
            return false; // too small to tell light from content
        std::vector<int> values;
        values.reserve(size_t(w * h));
        const l_uint32* data = pixGetData(tiles.get());
        const int wpl = pixGetWpl(tiles.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                values.push_back(GET_DATA_BYTE(data + y * wpl, x));
        std::sort(values.begin(), values.end());
        const int darker = values[values.size() / 10];
        const int brighter = values[values.size() * 9 / 10];
        return brighter - darker > kUnevenLight;
    }

    // The background brought to one level and stretched back to white, text kept as it stands
    // against its own surroundings.
    PixPtr evenLight(Pix* grey)
    {
        const PixPtr normal(pixBackgroundNormSimple(grey, nullptr, nullptr));
        if (!normal)
            return nullptr;
        return own(pixGammaTRC(nullptr, normal.get(), 1.0f, 0, kEvenedPaper));
    }

    // The slant of the text lines, clockwise positive; 0 when none stands out. reduction: how
    // far binary is reduced from the full picture (1 or 2).
    double findSlant(Pix* binary, int reduction)
    {
        // A strip or a speck holds too few lines to tell a slant (and is too small for the
        // search's reductions).
        const int least = kLeastSlantSide / reduction;
        if (pixGetWidth(binary) < least || pixGetHeight(binary) < least)
            return 0;
        l_float32 angle = 0, confidence = 0;
        if (pixFindSkewSweepAndSearch(
                binary, &angle, &confidence, 4 / reduction, 2 / reduction, kSlantRange, 1.0f, 0.01f)
                != 0
            || confidence < kLeastSlantConfidence || std::abs(angle) > kSlantRange)
            return 0;
        return angle;
    }

    PixPtr turn(Pix* pix, double degrees)
    {
        const float radians = float(degrees * M_PI / 180);
        PixPtr turned(pixRotate(pix, radians, L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, pixGetWidth(pix),
            pixGetHeight(pix)));
        if (turned) {
            pixCopyResolution(turned.get(), pix);
            pixSetInputFormat(turned.get(), pixGetInputFormat(pix));
        }
        return turned;
    }

    // The paper on a desk: the page's content without the clutter along the picture's edges.
    QRect paperArea(Pix* evened)
    {
        const PixPtr binary(pixConvertTo1(evened, 128));
        if (!binary)
            return QRect();
        Box* box = pixFindPageForeground(binary.get(), 128, 100, 50, 0, nullptr);
        if (!box)
            return QRect();
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxGetGeometry(box, &x, &y, &w, &h);
        boxDestroy(&box);
        // A sliver is no page: read everything rather than lose text.
        const qint64 whole = qint64(pixGetWidth(evened)) * pixGetHeight(evened);
        if (qint64(w) * h < whole / 16)
            return QRect();
        return QRect(x, y, w, h);
    }

    // A picture turned by clockwise quarters, its resolution and file format kept.
    PixPtr quarterTurned(PixPtr pix, int quarters)
    {
        if (!pix || quarters % 4 == 0)
            return pix;
        const int format = pixGetInputFormat(pix.get());
        l_int32 xres = 0, yres = 0;
        pixGetResolution(pix.get(), &xres, &yres);
        pix = own(pixRotateOrth(pix.get(), quarters % 4));
        if (pix) {
            if (quarters % 2)
                std::swap(xres, yres);
            pixSetResolution(pix.get(), xres, yres);
            pixSetInputFormat(pix.get(), format);
        }
        return pix;
    }

    // The black and white copy that slant, light and orientation are measured on.
    struct Measure {
        PixPtr binary;
        int reduction = 1;
        bool lightUneven = false;
    };

    Measure measure(Pix* upright, Pix* grey)
    {
        Measure m;
        const bool large = qMin(pixGetWidth(upright), pixGetHeight(upright)) >= kLeastReducedSide;
        m.reduction = large ? 2 : 1;
        if (!grey) {
            m.binary = large ? own(pixReduceRankBinary2(upright, 1, nullptr)) : copyOf(upright);
        } else {
            const PixPtr small = large ? own(pixScaleAreaMap2(grey)) : copyOf(grey);
            if (!small)
                return m;
            m.lightUneven = isLightUneven(small.get(), kLightTile / m.reduction);
            const PixPtr evened = m.lightUneven ? evenLight(small.get()) : nullptr;
            m.binary = own(pixConvertTo1(evened ? evened.get() : small.get(), 128));
        }
        if (m.binary) {
            l_int32 xres = 0, yres = 0;
            pixGetResolution(upright, &xres, &yres);
            pixSetResolution(m.binary.get(), xres / m.reduction, yres / m.reduction);
        }
        return m;
    }

    // How much the strokes speak for each turn: upright text measures up > 0, upside down up < 0;
    // text lying a quarter turned clockwise measures left < 0.
    struct Strokes {
        float support[4];
        int best;
        bool sure;

        Strokes(float up, float left)
            : support { up, left, -up, -left }
        {
            best = int(std::max_element(support, support + 4) - support);
            const float across = std::abs(best % 2 ? up : left);
            sure
                = support[best] >= kSureStrokeMeasure && support[best] >= kSureStrokeRatio * across;
        }
    };

} // namespace

bool StrokesSettleUpright(float upConfidence, float leftConfidence)
{
    const Strokes strokes(upConfidence, leftConfidence);
    return strokes.sure && strokes.best == 0;
}

int QuartersToTurn(const TextOrientation& engine, float upConfidence, float leftConfidence)
{
    const Strokes measured(upConfidence, leftConfidence);
    const float* support = measured.support;
    const int strokes = measured.best;
    const bool strokesSure = measured.sure;
    if (engine.confidence < kLeastOrientation)
        return strokesSure ? strokes : 0;
    const int quarters = ((engine.quarters % 4) + 4) % 4;
    // The strokes lean clearly another way: the engine, which reads Chinese characters turned
    // almost as well as upright, is not followed.
    if (support[strokes] - support[quarters] >= kStrokeVeto)
        return strokesSure ? strokes : 0;
    if (engine.confidence >= kSureOrientation)
        return quarters;
    return quarters == strokes && support[quarters] >= kLeastStrokeMeasure ? quarters : 0;
}

PixPtr Upright(PixPtr pix, int transformation)
{
    if (!pix)
        return pix;
    if (transformation & 1)
        pix = own(pixFlipLR(nullptr, pix.get()));
    if (pix && (transformation & 2))
        pix = own(pixFlipTB(nullptr, pix.get()));
    if (pix && (transformation & 4))
        pix = quarterTurned(std::move(pix), 1);
    return pix;
}

PreparedPage PreparePage(PixPtr upright, bool forPicture, const OrientationFinder& orientation)
{
    PreparedPage page;
    if (!upright)
        return page;
    const bool bilevel = pixGetDepth(upright.get()) == 1;
    PixPtr grey(bilevel ? nullptr : pixConvertTo8(upright.get(), 0));
    Measure measured = measure(upright.get(), grey.get());
    if (!measured.binary)
        return page;

    if (orientation) {
        l_float32 up = 0, left = 0;
        if (pixOrientDetect(measured.binary.get(), &up, &left, 0, 0) != 0)
            up = left = 0;
        const TextOrientation found
            = orientation(measured.binary.get(), StrokesSettleUpright(up, left));
        page.chinese = found.chinese;
        const int quarters = QuartersToTurn(found, up, left);
        if (quarters) {
            // The engine reads the grey: the colour picture is turned only to be shown.
            const bool turnPicture = forPicture || !grey;
            PixPtr turned = turnPicture ? quarterTurned(copyOf(upright.get()), quarters) : nullptr;
            PixPtr turnedGrey = grey ? quarterTurned(copyOf(grey.get()), quarters) : nullptr;
            PixPtr turnedBinary = quarterTurned(copyOf(measured.binary.get()), quarters);
            if ((turned || !turnPicture) && (turnedGrey || !grey) && turnedBinary) {
                if (turned)
                    upright = std::move(turned);
                grey = std::move(turnedGrey);
                measured.binary = std::move(turnedBinary);
                page.quartersTurned = quarters;
            }
        }
    }

    PixPtr evened = measured.lightUneven ? evenLight(grey.get()) : nullptr;
    if (evened)
        pixCopyResolution(evened.get(), grey.get());
    page.lightEvened = bool(evened);
    // The engine reads grey: handed the colour picture, it would copy it and make the same grey
    // once more.
    PixPtr read = evened ? std::move(evened) : std::move(grey);
    grey.reset();
    const double slant = findSlant(measured.binary.get(), measured.reduction);
    measured.binary.reset();
    if (std::abs(slant) >= kLeastStraightening) {
        // Turning a large colour picture costs more than turning its grey: it is done only when
        // the picture is shown or read itself.
        const bool turnPicture = forPicture || !read;
        PixPtr shown = turnPicture ? turn(upright.get(), slant) : nullptr;
        PixPtr turnedRead = read ? turn(read.get(), slant) : nullptr;
        if ((shown || !turnPicture) && (turnedRead || !read)) {
            if (shown)
                upright = std::move(shown);
            read = std::move(turnedRead);
            page.straightenedDegrees = slant;
        }
    }

    page.shown = std::move(upright);
    if (page.lightEvened)
        page.area = paperArea(read.get());
    page.read = read ? std::move(read) : copyOf(page.shown.get());
    return page;
}

} // namespace Ocr
