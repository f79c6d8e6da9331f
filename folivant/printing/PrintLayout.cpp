/*
 * Fits one picture onto a page by plain arithmetic on sizes.
 */
#include "PrintLayout.h"

PicturePlacement PlacePictureOnPage(const QSize& picture, const QRect& area)
{
    PicturePlacement placement;
    if (picture.isEmpty() || area.isEmpty())
        return placement;
    placement.Turn = picture.width() > picture.height() && picture.width() > area.width();
    const QSize turned = placement.Turn ? picture.transposed() : picture;
    // A 4000x3000 picture on a 1000x1500 area is turned to 3000x4000, scaled to 1000x1333 and
    // moved down by 83.
    const QSize size = turned.scaled(area.size(), Qt::KeepAspectRatio);
    const int dx = int((area.width() - size.width()) * 0.5);
    const int dy = int((area.height() - size.height()) * 0.5);
    placement.Target = QRect(QPoint(area.x() + dx, area.y() + dy), size);
    return placement;
}
