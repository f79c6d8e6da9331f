#include "MultiPageTiff.h"

#include "Imaging.h"

#include <QBuffer>

namespace {

// Pages are documents; this keeps text edges clean after the round trip.
constexpr int kPageJpegQuality = 95;

} // namespace

// The pages always went through JPEG before they reached the TIFF file; composed pages are
// expected to look exactly like that, so the round trip stays, in memory rather than through a
// file beside the program.
QImage PageJpegRoundTrip(const QImage& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage result;
    if (page.isNull() || !page.save(&buffer, "JPG", kPageJpegQuality)
        || !result.loadFromData(bytes, "JPG"))
        return QImage();
    return result;
}

bool WriteMultiPageTiff(const QString& path, const QList<QPixmap>& pages)
{
    QList<QImage> images;
    images.reserve(pages.size());
    for (const QPixmap& page : pages) {
        const QImage image = page.isNull() ? QImage() : PageJpegRoundTrip(page.toImage());
        if (image.isNull())
            return false;
        images.append(image);
    }
    return Imaging::WriteMultiPageTiff(path, images).ok();
}
