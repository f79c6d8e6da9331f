#pragma once

#include "ComposeDropReader.h"
#include "ComposePicture.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// One entry of the compose list. It keeps the picture's pixel size and a copy scaled to its
// picture rectangle, not the whole picture: composing reads the file again.
class CoposeItem : public QObject {
public:
    // Reads the picture's size; an unreadable file gives an empty size.
    explicit CoposeItem(const QString& path);
    // An entry of a picture read already, its copy scaled to its row.
    explicit CoposeItem(const DroppedPicture& dropped);
    ~CoposeItem() override = default;

    // Scales the picture to its picture rectangle when the copy has another size. False when the
    // file cannot be read any more; the entry then counts as unreadable.
    bool FitPicture();

    QString Path;
    QImage Picture; // scaled to PictureRect
    QSize PixelSize; // upright, empty when unreadable
    ComposePicture::Check Check = ComposePicture::Check::Unreadable;
    QString Name;
    bool Selected = false;
    QRect EntryRect;
    QRect PictureRect;
    QRect TextRect;
};
