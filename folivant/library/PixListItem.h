#pragma once

#include <QImage>
#include <QString>

struct PicDataItem;

// One entry of the thumbnail list. The list owns Data while the entry is in it.
struct PixListItem {
    PicDataItem* Data = nullptr; // the picture's property record, or null for a plain picture
    QString FullPath; // the picture's absolute path; a side file's path for a record
    QImage IconImage; // small image at the entry's top right; empty unless a caller sets it
    QString SecondCaption; // second text line
    QString FileName; // the caption
    bool Selected = false;
};
