/*
 * Reads a picture file, stores its pixels in the document under a file URL and inserts an image
 * that refers to them by that same URL.
 */
#include "ImageTextEdit.h"

#include "PictureReader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

ImageTextEdit::ImageTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

void ImageTextEdit::InsertImageFile(const QString& path)
{
    const QUrl url(QStringLiteral("file://%1").arg(path));
    const QImage image = Imaging::ReadPicture(path).image;
    // The size below divides by the picture's width.
    if (image.isNull() || image.width() <= 0)
        return;
    document()->addResource(QTextDocument::ImageResource, url, QVariant(image));

    QTextImageFormat format;
    const double shownWidth = width() * 0.8;
    // In a 600 pixel wide editor, a 1200 x 900 picture is shown at 480 x 360.
    format.setWidth(shownWidth);
    format.setHeight(image.height() * shownWidth / image.width());
    format.setName(url.toString());
    textCursor().insertImage(format);
}
