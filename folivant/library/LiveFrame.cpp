/*
 * Prepares live camera frames for display and converts between view, frame and text.
 * LiveFramePicture() turns and filters a frame into a picture from the pool. LiveDisplayRect() and
 * ViewRectToFrame() both assume the frame is fitted whole and centred in the view, so they must
 * change together.
 */
#include "LiveFrame.h"

#include "Camera.h"
#include "PixelOps.h"

#include <QRegularExpression>

#include <algorithm>

QImage LiveFramePicture(const QImage& frame, int rotation, bool grey, bool threshold,
    int thresholdValue, FramePool& pool)
{
    if (frame.isNull())
        return QImage();
    // Quarter turns; any value outside 1 to 3 means none.
    const int turns = rotation >= 1 && rotation <= 3 ? rotation : 0;
    // With nothing to do the frame itself is returned, and no pool picture is used.
    if (turns == 0 && !grey && !threshold)
        return frame;
    // The camera layer hands over 32-bit frames; anything else (a picture in a test) is made so.
    const QImage source
        = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);
    // An odd number of quarter turns swaps width and height.
    const QSize size = turns % 2 ? source.size().transposed() : source.size();
    QImage picture = pool.take(size);
    if (picture.isNull())
        return picture;
    TurnRgb32(source.constBits(), source.width(), source.height(), long(source.bytesPerLine()),
        picture.bits(), long(picture.bytesPerLine()), turns, grey, threshold, thresholdValue);
    return picture;
}

QRect LiveDisplayRect(QSize viewSize, QSize frameSize)
{
    const double pw = frameSize.width(), ph = frameSize.height();
    const double w = viewSize.width(), h = viewSize.height();
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0)
        return QRect();
    // The view is relatively wider than the frame, so the height is filled. A square frame in a
    // view of 800 by 400 spans x from 200 to 600; QRect counts both corners, so its width is 401.
    if (w / h >= pw / ph)
        return QRect(
            QPoint(int((w - h * pw / ph) / 2), 0), QPoint(int((w + h * pw / ph) / 2), int(h)));
    return QRect(QPoint(0, int((h - w * ph / pw) / 2)), QPoint(int(w), int((h + w * ph / pw) / 2)));
}

QRect ViewRectToFrame(const QRect& viewRect, QSize viewSize, QSize frameSize)
{
    const double pw = frameSize.width(), ph = frameSize.height();
    const double w = viewSize.width(), h = viewSize.height();
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0)
        return QRect();
    // A 1600 by 1600 frame in that view has scale 0.25 and starts at x 200, so view x 300 is frame
    // x 400.
    const double s = std::min(w / pw, h / ph);
    const double x0 = (w - s * pw) / 2, y0 = (h - s * ph) / 2;
    auto map
        = [&](const QPoint& p) { return QPoint(int((p.x() - x0) / s), int((p.y() - y0) / s)); };
    const QRect part(map(viewRect.topLeft()), map(viewRect.bottomRight()));
    // A selection may reach into the empty borders; that part is cut off.
    return part.intersected(QRect(QPoint(0, 0), frameSize));
}

// The corners may come in any order and both belong to the box: left 50 and right 20 give x 20
// with a width of 31.
QRect CropBoxToRect(const int box[4], QSize pictureSize)
{
    int left = box[0], top = box[1], right = box[2], bottom = box[3];
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .intersected(QRect(QPoint(0, 0), pictureSize));
}

QString ResolutionText(QSize size)
{
    return QStringLiteral("%1 X %2").arg(size.width()).arg(size.height());
}

// Reads back what ResolutionText() writes; other text gives an invalid size. Six digits at most
// keep toInt() from overflowing.
QSize ResolutionSize(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6}) X (\\d{1,6})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QSize();
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}
