/*
 * Writes a QImage as an 8-bit run-length coded PCX file and reads such files back. The encoder
 * splits each row into colour planes, passes every plane line through encodeLine and ends a grey
 * picture with a 256-colour palette. The decoder weighs the size the header claims against the
 * data before it allocates, then undoes the runs into an indexed or RGB image. Input that either
 * one refuses gives an empty result.
 */
#include "RasterCodecs.h"

#include <cmath>

namespace Imaging {

namespace {

constexpr int HeaderSize = 128;

// Stores the low 16 bits, low byte first, as get16 reads them: 639 (0x027f) becomes 7f 02.
void put16(QByteArray& header, int offset, int value)
{
    header[offset] = char(value & 0xff);
    header[offset + 1] = char((value >> 8) & 0xff);
}

int get16(const uchar* p) { return p[0] | (p[1] << 8); }

// One plane line in PCX run-length form: runs of up to 63, and any byte >= 0xC0 as a run.
void encodeLine(const uchar* line, int count, QByteArray& out)
{
    int i = 0;
    while (i < count) {
        const uchar value = line[i];
        int run = 1;
        // The count has six bits, so a longer run is split: 100 equal bytes v become ff v e5 v,
        // runs of 63 and 37.
        while (i + run < count && run < 63 && line[i + run] == value)
            ++run;
        // A lone byte of 0xc0 or more would be read as a count, so it goes out as a run of one: c8
        // becomes c1 c8.
        if (run > 1 || value >= 0xc0)
            out.append(char(0xc0 | run));
        out.append(char(value));
        i += run;
    }
}

int dotsPerInch(int dotsPerMeter)
{
    // 2835 dots per metre give 72.009, so 72. Zero, negative and too large results fall back to
    // 72.
    const int dpi = int(std::lround(dotsPerMeter * 0.0254));
    return dpi > 0 && dpi <= 0xffff ? dpi : 72;
}

} // namespace

QByteArray EncodePcx(const QImage& image)
{
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff)
        return {};
    const bool grey = image.format() == QImage::Format_Grayscale8
        || image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
    const QImage src
        = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const int w = src.width();
    const int h = src.height();
    const int planes = grey ? 1 : 3;
    const int bytesPerLine = (w + 1) & ~1; // PCX wants an even count

    // Fields left at zero include the first column and row, at 4 and 6, so the last column and row
    // alone give the size.
    QByteArray out(HeaderSize, '\0');
    out[0] = char(0x0a);
    out[1] = 5; // version 3.0 and later: palette at the end
    out[2] = 1; // run-length encoding
    out[3] = 8;
    put16(out, 8, w - 1);
    put16(out, 10, h - 1);
    put16(out, 12, dotsPerInch(src.dotsPerMeterX()));
    put16(out, 14, dotsPerInch(src.dotsPerMeterY()));
    out[65] = char(planes);
    put16(out, 66, bytesPerLine);
    put16(out, 68, 1);

    // The loop writes only w bytes, so the pad byte of an odd width stays zero: width 5 uses 6
    // bytes a line.
    QByteArray line(bytesPerLine, '\0');
    for (int y = 0; y < h; ++y) {
        const uchar* row = src.constScanLine(y);
        for (int p = 0; p < planes; ++p) {
            uchar* dst = reinterpret_cast<uchar*>(line.data());
            for (int x = 0; x < w; ++x)
                dst[x] = row[x * planes + p];
            encodeLine(dst, bytesPerLine, out);
        }
    }
    if (grey) {
        // This marker and the 768 bytes after it form the 769-byte tail DecodePcx looks for. Entry
        // i is grey level i, so pixel values serve as indexes unchanged.
        out.append(char(0x0c));
        for (int i = 0; i < 256; ++i)
            out.append(3, char(i));
    }
    return out;
}

QImage DecodePcx(const QByteArray& bytes)
{
    if (bytes.size() < HeaderSize)
        return {};
    const uchar* d = reinterpret_cast<const uchar*>(bytes.constData());
    if (d[0] != 0x0a || d[2] != 1 || d[3] != 8)
        return {};
    // Both corners are inclusive: columns 0 to 639 make 640.
    const int w = get16(d + 8) - get16(d + 4) + 1;
    const int h = get16(d + 10) - get16(d + 6) + 1;
    const int planes = d[65];
    const int bytesPerLine = get16(d + 66);
    if (w <= 0 || h <= 0 || (planes != 1 && planes != 3) || bytesPerLine < w)
        return {};

    // A one-plane picture carries its palette in the last 769 bytes.
    QList<QRgb> palette;
    qsizetype end = bytes.size();
    if (planes == 1) {
        if (bytes.size() < HeaderSize + 769 || d[bytes.size() - 769] != 0x0c)
            return {};
        end = bytes.size() - 769;
        const uchar* pal = d + end + 1;
        for (int i = 0; i < 256; ++i)
            palette.append(qRgb(pal[3 * i], pal[3 * i + 1], pal[3 * i + 2]));
    }

    // Two bytes of a run give at most 63 bytes of a line: a header that promises more lines than
    // the data can hold is refused before the picture is allocated.
    if (qint64(bytesPerLine) * planes * h > (end - HeaderSize) / 2 * 63 + (end - HeaderSize) % 2)
        return {};
    QImage img(w, h, planes == 1 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (img.isNull())
        return {};
    if (planes == 1)
        img.setColorTable(palette);

    qsizetype pos = HeaderSize;
    QByteArray line(bytesPerLine, '\0');
    for (int y = 0; y < h; ++y) {
        uchar* row = img.scanLine(y);
        for (int p = 0; p < planes; ++p) {
            int filled = 0;
            while (filled < bytesPerLine) {
                if (pos >= end)
                    return {};
                uchar c = d[pos++];
                int run = 1;
                if ((c & 0xc0) == 0xc0) {
                    run = c & 0x3f;
                    if (pos >= end)
                        return {};
                    c = d[pos++];
                }
                // A run that crosses the end of the line is cut there, and the next line starts
                // with a new code. A count of zero writes nothing, but pos has moved on, so the
                // loop still ends.
                for (int k = 0; k < run && filled < bytesPerLine; ++k)
                    line[filled++] = char(c);
            }
            for (int x = 0; x < w; ++x)
                row[x * planes + p] = uchar(line[x]);
        }
    }
    const int hdpi = get16(d + 12);
    const int vdpi = get16(d + 14);
    if (hdpi > 0 && vdpi > 0) {
        img.setDotsPerMeterX(int(std::lround(hdpi / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(vdpi / 0.0254)));
    }
    if (planes == 1 && img.allGray())
        return img.convertToFormat(QImage::Format_Grayscale8);
    return img;
}

} // namespace Imaging
