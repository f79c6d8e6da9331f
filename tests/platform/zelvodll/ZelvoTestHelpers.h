#pragma once

// Small helpers shared by the device library's tests.

#include "ZelvoDll.h"

#include <QImage>
#include <QString>

inline const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// The pixels of a library image, read back through a lossless file.
inline QImage Pixels(ZelvoHandle image, const QString& folder)
{
    const QString path = folder + QStringLiteral("/pixels.png");
    if (!ZelvoImage_Save(image, U(path), 0))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A library image made from a QImage, through a lossless file.
inline ZelvoHandle FromQImage(const QImage& image, const QString& folder)
{
    const QString path = folder + QStringLiteral("/source.png");
    if (!image.save(path))
        return 0;
    return ZelvoGlobal_CreateImageFromFile(U(path), 0);
}
