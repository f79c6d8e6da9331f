/*
 * Measures how far a page's text lines are tilted, finds the bright page on a darker ground, and
 * turns pictures by a given angle. The measurements share one path: a reduced grey copy, a
 * threshold drawn from its histogram, then either line analysis or counts per row and column.
 * Turning works on the full-size picture. Page rectangles found after a turn are in the
 * coordinates of the turned picture, which is what RotatePart expects for its area. No picture is
 * kept between calls.
 */
#include "Deskew.h"

#include <QPainter>
#include <QTransform>

#include <leptonica/allheaders.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace Deskew {

namespace {

constexpr int WorkWidth = 960; // the reduced copy the measurements run on
constexpr float MinConfidence = 1.5f; // the ratio of best to worst line score Leptonica gives

// Gives back reduced size over original size in scale, so callers divide by it to return to the
// original: a 1920 wide picture gets 0.5, and reduced column 100 stands for column 200. Narrower
// pictures keep a scale of 1.
QImage reducedGrey(const QImage& image, double* scale)
{
    QImage grey = image;
    *scale = 1.0;
    if (image.width() > WorkWidth) {
        *scale = double(WorkWidth) / image.width();
        grey = image.scaledToWidth(WorkWidth, Qt::FastTransformation);
    }
    return grey.convertToFormat(QImage::Format_Grayscale8);
}

// Otsu's method: tries each grey level as the split and keeps the one that sets the means of the
// two groups furthest apart, weighted by their sizes. The level itself belongs to the dark group.
// With half the pixels at 50 and half at 200, the result is 50, because levels 51 to 199 only tie
// and a tie does not replace the first best.
int otsuLevel(const QImage& grey)
{
    std::array<quint64, 256> histogram {};
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        // Scan lines may be padded at the end, so the loop runs over the width and not over the
        // bytes of the line.
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < width; ++x)
            ++histogram[row[x]];
    }
    const double total = double(grey.width()) * grey.height();
    double sumAll = 0;
    for (int i = 0; i < 256; ++i)
        sumAll += double(i) * histogram[i];
    double weightBack = 0, sumBack = 0, best = -1;
    int level = 128;
    for (int t = 0; t < 256; ++t) {
        weightBack += histogram[t];
        // No pixel is this dark yet; going on would divide by a zero weight.
        if (weightBack == 0)
            continue;
        const double weightFore = total - weightBack;
        // All pixels are now in the dark group, so no further split exists. A picture of one
        // single grey ends here before any level was rated and keeps the default of 128.
        if (weightFore == 0)
            break;
        sumBack += double(t) * histogram[t];
        const double meanBack = sumBack / weightBack;
        const double meanFore = (sumAll - sumBack) / weightFore;
        const double between = weightBack * weightFore * (meanBack - meanFore) * (meanBack - meanFore);
        if (between > best) {
            best = between;
            level = t;
        }
    }
    return level;
}

// First and last index whose count reaches half of the largest count.
bool span(const std::vector<int>& counts, int* first, int* last)
{
    int peak = 0;
    for (int c : counts)
        peak = qMax(peak, c);
    // Nothing was counted; first and last stay unset, so callers must not read them after false.
    if (peak == 0)
        return false;
    *first = -1;
    for (int i = 0; i < int(counts.size()); ++i) {
        // Only the outermost hits matter, so a dip inside the page does not cut it: counts 0, 10,
        // 60, 100, 40, 55, 0 have a peak of 100 and give first 2 and last 5, although the 40 falls
        // short.
        if (counts[i] * 2 >= peak) {
            if (*first < 0)
                *first = i;
            *last = i;
        }
    }
    return *first >= 0;
}

} // namespace

double FindSkewDegrees(const QImage& image)
{
    if (image.isNull())
        return 0;
    // The severity is a setting of the whole process, so it is set once, even when several threads
    // measure at the same time.
    static std::once_flag quiet;
    std::call_once(quiet, [] { setMsgSeverity(L_SEVERITY_NONE); });
    double scale;
    // The scale is not needed afterwards: width and height shrink alike, which leaves angles as
    // they are.
    QImage grey = reducedGrey(image, &scale);
    // Only the inside of the page: the dark table and the page's own edges would drown the text
    // lines that tell the skew.
    const QRect page = FindPage(grey);
    // The copy is already at most WorkWidth wide, so FindPage does not reduce it again and its
    // rectangle fits this copy directly.
    if (!page.isEmpty()) {
        const QRect inner = page.adjusted(page.width() / 8, page.height() / 8, -page.width() / 8,
            -page.height() / 8);
        // An eighth is cut from each side, so an 800 by 640 page leaves 600 by 480. When less than
        // 64 pixels would remain either way, the whole copy is measured instead.
        if (inner.width() >= 64 && inner.height() >= 64)
            grey = grey.copy(inner);
    }
    PIX* pix = pixCreate(grey.width(), grey.height(), 8);
    if (!pix)
        return 0;
    const int wpl = pixGetWpl(pix);
    l_uint32* data = pixGetData(pix);
    // Copied row by row because the two libraries may pad their rows differently; wpl counts
    // 32-bit words, which matches the pointer's type.
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(data + size_t(y) * wpl, grey.constScanLine(y), size_t(grey.width()));
    pixEndianByteSwap(pix); // Leptonica keeps bytes big-endian inside its words
    PIX* binary = pixThresholdToBinary(pix, otsuLevel(grey));
    pixDestroy(&pix);
    if (!binary)
        return 0;
    l_float32 angle = 0, confidence = 0;
    const bool found = pixFindSkew(binary, &angle, &confidence) == 0;
    pixDestroy(&binary);
    // An unsure or unusable angle becomes 0, so the caller leaves the picture unturned. A return
    // of 0 therefore means either level or unknown.
    if (!found || confidence < MinConfidence || !std::isfinite(angle))
        return 0;
    return angle;
}

// Counts the bright pixels per row and per column, then takes the stretch between the outermost
// strong rows and columns. The result is an upright rectangle in the coordinates of the picture
// passed in.
QRect FindPage(const QImage& image)
{
    if (image.isNull())
        return {};
    double scale;
    const QImage grey = reducedGrey(image, &scale);
    const int level = otsuLevel(grey);
    std::vector<int> rows(size_t(grey.height()), 0), columns(size_t(grey.width()), 0);
    quint64 bright = 0;
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] > level) {
                ++rows[size_t(y)];
                ++columns[size_t(x)];
                ++bright;
            }
        }
    }
    const quint64 all = quint64(grey.width()) * grey.height();
    // A page must be a clear part of the picture, not a few highlights nor the whole of it.
    if (bright < all / 20 || bright == all)
        return {};
    int top, bottom, left, right;
    if (!span(rows, &top, &bottom) || !span(columns, &left, &right))
        return {};
    const QRect reduced(left, top, right - left + 1, bottom - top + 1);
    // Back to full size, rounded outwards: at a scale of 0.75, x 101 becomes 134 and width 301
    // becomes 402. The rounding can pass the picture's edge, hence the intersection below.
    const QRect full(int(std::floor(reduced.x() / scale)), int(std::floor(reduced.y() / scale)),
        int(std::ceil(reduced.width() / scale)), int(std::ceil(reduced.height() / scale)));
    return full.intersected(image.rect());
}

QImage Rotate(const QImage& image, double degrees)
{
    // So small a turn would shift pixels by less than one in a thousand, so resampling is spared
    // and the size stays the same. RotatePart uses the same limit.
    if (image.isNull() || std::abs(degrees) < 0.05)
        return image.convertToFormat(QImage::Format_RGB32);
    const QTransform turn = QTransform().rotate(degrees);
    // The turn is about the top left corner, so the bounds can start below zero: 100 by 50 turned
    // by 90 degrees covers x from -50 to 0. The translation by the negated origin brings it back
    // into the canvas.
    const QRect bounds = turn.mapRect(QRectF(image.rect())).toAlignedRect();
    QImage out(bounds.size(), QImage::Format_RGB32);
    if (out.isNull())
        return image.convertToFormat(QImage::Format_RGB32);
    // A new QImage has undefined content, and the corners are not covered by the turned picture.
    out.fill(Qt::black);
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-bounds.x(), -bounds.y());
    // Combined with the translation already set, so each point is turned first and shifted
    // afterwards.
    painter.setTransform(turn, true);
    painter.drawImage(0, 0, image);
    return out;
}

// Turns the whole picture just to search it, which makes this costlier than FindPage. A page that
// fills everything is reported as empty, which RotatePart reads as no cut.
QRect PageAfterTurn(const QImage& image, double degrees)
{
    const QImage turned = Rotate(image, degrees);
    const QRect page = FindPage(turned);
    return page == turned.rect() ? QRect() : page;
}

QImage RotatePart(const QImage& image, double degrees, const QRect& area)
{
    if (image.isNull())
        return QImage();
    // The limit must stay equal to Rotate's: area was measured on Rotate's result, and its
    // coordinates fit only if both take the same branch.
    if (std::abs(degrees) < 0.05) {
        const QImage whole = image.convertToFormat(QImage::Format_RGB32);
        return area.isEmpty() ? whole : whole.copy(area);
    }
    const QTransform turn = QTransform().rotate(degrees);
    const QRect bounds = turn.mapRect(QRectF(image.rect())).toAlignedRect();
    const QRect part = area.isEmpty() ? QRect(QPoint(0, 0), bounds.size()) : area;
    QImage out(part.size(), QImage::Format_RGB32);
    if (out.isNull())
        return image.convertToFormat(QImage::Format_RGB32);
    out.fill(Qt::black);
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    // The painter clips to the part, so only its pixels are sampled.
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Area counts from the top left of the turned picture, so both origins are taken off: with
    // bounds at x -50 and area at x 10, the shift is 40, and a point turned to -40 lands in column
    // 0.
    painter.translate(-bounds.x() - part.x(), -bounds.y() - part.y());
    painter.setTransform(turn, true);
    painter.drawImage(0, 0, image);
    return out;
}

} // namespace Deskew
