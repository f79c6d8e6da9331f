/*
 * Converts an editor region to picture pixels without keeping state: fractions of the editor
 * first, then picture corners, then the clip.
 */
#include "RegionPixels.h"

QRect RegionToPicturePixels(const QRect& region, const QSize& editorSize, const QSize& pictureSize)
{
    // Returning here keeps a zero editor width or height out of the divisions.
    if (region.isEmpty() || editorSize.isEmpty() || pictureSize.isEmpty())
        return QRect();
    const float fx1 = float(region.left()) / float(editorSize.width());
    const float fy1 = float(region.top()) / float(editorSize.height());
    const float fx2 = float(region.right()) / float(editorSize.width());
    const float fy2 = float(region.bottom()) / float(editorSize.height());
    // A left edge at -5 in a 100-pixel editor gives -10 in a 200-pixel picture, which the clip
    // raises to 0.
    const QPoint first(
        int(float(pictureSize.width()) * fx1), int(float(pictureSize.height()) * fy1));
    const QPoint last(
        int(float(pictureSize.width()) * fx2), int(float(pictureSize.height()) * fy2));
    // A region dragged beyond the picture keeps only the pixels the picture has.
    return QRect(first, last).intersected(QRect(QPoint(0, 0), pictureSize));
}
