/*
 * Fills a compose list entry from a file or from a picture read already, and refreshes its scaled
 * copy when the rectangle given to it changes size.
 */
#include "CoposeItem.h"

CoposeItem::CoposeItem(const QString& path)
    : Path(path)
    , Name(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))
{
    Check = ComposePicture::Inspect(path, PixelSize);
    if (Check != ComposePicture::Check::Readable)
        PixelSize = QSize(0, 0);
}

CoposeItem::CoposeItem(const DroppedPicture& dropped)
    : Path(dropped.path)
    , Picture(dropped.picture)
    , PixelSize(dropped.check == ComposePicture::Check::Readable ? dropped.size : QSize(0, 0))
    , Check(dropped.check)
    , Name(dropped.path.mid(dropped.path.lastIndexOf(QLatin1Char('/')) + 1))
{
}

bool CoposeItem::FitPicture()
{
    if (PixelSize.isEmpty() || PictureRect.isEmpty()) {
        Picture = QImage();
        return true;
    }
    if (Picture.size() == PictureRect.size())
        return true;
    Picture = ComposePicture::ReadScaled(Path, PictureRect.size());
    if (!Picture.isNull())
        return true;
    // With an empty size the next call takes the early return instead of trying the file again.
    PixelSize = QSize(0, 0);
    Check = ComposePicture::Check::Unreadable;
    return false;
}
