#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// One picture on the free canvas. It keeps the picture's pixel size and a copy scaled to its
// rectangle, not the whole picture: composing reads the file again.
class FreeCoposeItem : public QObject {
public:
    explicit FreeCoposeItem(const QString& path);
    ~FreeCoposeItem() override = default;

    QString Path;
    QImage Picture; // scaled to Rect's size
    QSize PixelSize; // upright
    bool Selected = false;
    QRect Rect;
    QString Name;
};
