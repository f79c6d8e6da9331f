#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class FramePool;

// What the live view does with each camera frame and how it places the frame in itself; plain
// functions, so each is checked without a camera.

// The picture the live view shows for a frame: turned by rotation quarter turns clockwise (1 to
// 3; 4 and any other value leave it as it is), grey and then black-and-white at thresholdValue
// when asked. The frame itself when nothing applies; otherwise a picture from the pool. Null when
// the pool has no memory.
QImage LiveFramePicture(const QImage& frame, int rotation, bool grey, bool threshold,
    int thresholdValue, FramePool& pool);

// Where a frame of frameSize is painted in a view of viewSize: centred, as large as fits, its
// aspect kept. Right and bottom are the last column and row (inclusive).
QRect LiveDisplayRect(QSize viewSize, QSize frameSize);

// The part of the frame under a rectangle drawn in the view (corners in order), through the same
// placement: the corners map to the part's inclusive corners, clipped to the frame.
QRect ViewRectToFrame(const QRect& viewRect, QSize viewSize, QSize frameSize);

// The region the device library's automatic crop found (left, top, right, bottom, inclusive): a
// reversed pair swapped, then clipped to the picture; empty when nothing of it lies inside.
QRect CropBoxToRect(const int box[4], QSize pictureSize);

// "1600 X 1200" and back; an empty size for text of another form.
QString ResolutionText(QSize size);
QSize ResolutionSize(const QString& text);
