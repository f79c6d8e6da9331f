/*
 * Maps an editor region onto picture pixels in one stateless function, treating each edge on its
 * own.
 */
#include "RegionMapping.h"

QRect RegionToPicture(const QRect& region, const QSize& editorSize, const QSize& pictureSize)
{
    // The editor's width and height are divisors below, so an empty size has to leave first.
    if (region.isEmpty() || editorSize.isEmpty() || pictureSize.isEmpty())
        return QRect();
    const float fx1 = float(region.left()) / float(editorSize.width());
    const float fy1 = float(region.top()) / float(editorSize.height());
    const float fx2 = float(region.right()) / float(editorSize.width());
    const float fy2 = float(region.bottom()) / float(editorSize.height());
    const int x1 = int(float(pictureSize.width()) * fx1);
    const int y1 = int(float(pictureSize.height()) * fy1);
    // Columns 25 to 49 of a 100-pixel editor become 50 to 98 in a 200-pixel picture.
    const int x2 = int(float(pictureSize.width()) * fx2);
    const int y2 = int(float(pictureSize.height()) * fy2);
    return QRect(QPoint(x1, y1), QPoint(x2, y2)).intersected(QRect(QPoint(0, 0), pictureSize));
}
