#include "MultiPageTiff.h"

#include "Imaging.h"

#include <QBuffer>
#include <QImage>

namespace {

// Pages are documents; this keeps text edges clean after the round trip.
constexpr int kPageJpegQuality = 95;

// The pages always went through JPEG before they reached the TIFF file; composed pages are
// expected to look exactly like that, so the round trip stays, in memory rather than through a
// file beside the program.
bool jpegRoundTrip(const QPixmap& page, QImage& result)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (page.isNull() || !page.toImage().save(&buffer, "JPG", kPageJpegQuality))
        return false;
    return result.loadFromData(bytes, "JPG");
}

} // namespace

bool WriteMultiPageTiff(const QString& path, const QList<QPixmap>& pages)
{
    QList<QImage> images;
    images.reserve(pages.size());
    for (const QPixmap& page : pages) {
        QImage image;
        if (!jpegRoundTrip(page, image))
            return false;
        images.append(image);
    }
    return Imaging::WriteMultiPageTiff(path, images).ok();
}
