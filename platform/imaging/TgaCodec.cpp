#include "RasterCodecs.h"

namespace Imaging {

QByteArray EncodeTga(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    if (w > 0xffff || h > 0xffff)
        return {};

    QByteArray out;
    out.reserve(18 + w * h * 3);
    const char header[18] = { 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, char(w & 0xff), char(w >> 8),
        char(h & 0xff), char(h >> 8), 24, 0 };
    out.append(header, sizeof header);
    QByteArray row(w * 3, Qt::Uninitialized);
    for (int y = h - 1; y >= 0; --y) {
        const uchar* src = rgb.constScanLine(y);
        char* dst = row.data();
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = char(src[3 * x + 2]);
            dst[3 * x + 1] = char(src[3 * x + 1]);
            dst[3 * x + 2] = char(src[3 * x]);
        }
        out.append(row);
    }
    // The TGA 2.0 footer (no extension or developer area): readers such as Qt's insist on it.
    out.append(QByteArray(8, '\0'));
    out.append("TRUEVISION-XFILE.", 17);
    out.append('\0');
    return out;
}

} // namespace Imaging
