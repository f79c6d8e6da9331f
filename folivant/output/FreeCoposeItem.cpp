/*
 * Derives a picture's name from its path; without a slash, lastIndexOf gives -1 and the whole path
 * is the name.
 */
#include "FreeCoposeItem.h"

FreeCoposeItem::FreeCoposeItem(const QString& path)
    : Path(path)
    , Name(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))
{
}
