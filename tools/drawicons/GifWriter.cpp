/*
 * Turns a list of equally large pictures into the bytes of an endlessly looping GIF animation.
 * encodeGif() first maps all frames to one shared colour table, then writes the header, the table
 * and the loop block, and after them each frame with its pixels packed by lzw(). lzw() hands its
 * codes to a BitPacker, which joins them into bytes. Input that does not fit the format gives an
 * empty array.
 */
#include "GifWriter.h"

#include <QHash>
#include <vector>

namespace {

class BitPacker {
public:
    // Codes fill each byte from its lowest bit. The codes 4, 1 and 6 at three bits each give the
    // byte 0x8c and leave one bit waiting.
    void put(int code, int bits)
    {
        acc |= quint32(code) << count;
        count += bits;
        while (count >= 8) {
            bytes.append(char(acc & 0xff));
            acc >>= 8;
            count -= 8;
        }
    }
    // Writes the waiting bits with zeros above them. To be called once, after the last code.
    QByteArray finish()
    {
        if (count > 0)
            bytes.append(char(acc & 0xff));
        return bytes;
    }

private:
    QByteArray bytes;
    quint32 acc = 0;
    int count = 0;
};

// Variable-width LZW as GIF wants it: the code width grows when the next code would not fit and
// the table restarts with a clear code when it reaches 4096 entries.
QByteArray lzw(const std::vector<quint8>& pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize, end = clear + 1;
    // The codes after clear and end are free for the table: with a code size of 2 these are 4 and
    // 5, and the first entry is 6.
    int width = minCodeSize + 1, last = end;
    QHash<quint32, int> table;
    BitPacker out;
    out.put(clear, width);
    int prefix = -1;
    for (quint8 c : pixels) {
        if (prefix < 0) {
            prefix = c;
            continue;
        }
        // A known run is named by its code, so run and next pixel fit one key. Four pixels of
        // value 1 at code size 2 come out as 1, then 6 for the pair, then 1.
        const quint32 key = (quint32(prefix) << 8) | c;
        const auto it = table.constFind(key);
        if (it != table.constEnd()) {
            prefix = it.value();
            continue;
        }
        out.put(prefix, width);
        table.insert(key, ++last);
        if (last >= (1 << width) && width < 12)
            ++width;
        if (last == 4095) {
            out.put(clear, width);
            table.clear();
            width = minCodeSize + 1;
            last = end;
        }
        // The pixel that ended the run starts the next one, also after a clear.
        prefix = c;
    }
    if (prefix >= 0)
        out.put(prefix, width);
    out.put(clear, width);
    // A clear code takes the reader back to the starting width, so the end code uses that.
    out.put(end, minCodeSize + 1);
    return out.finish();
}

void putShort(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

} // namespace

QByteArray encodeGif(const QList<QImage>& frames, int delayMs)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().size();
    // Index 0 is the transparent colour; the others are the frames' colours in order of first use.
    QList<QRgb> palette { 0 };
    QHash<QRgb, int> index;
    std::vector<std::vector<quint8>> indexed;
    for (const QImage& frame : frames) {
        if (frame.size() != size)
            return {};
        const QImage f = frame.convertToFormat(QImage::Format_ARGB32);
        std::vector<quint8> px;
        px.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = f.pixel(x, y);
                // GIF knows no partial transparency: alpha below 128 becomes index 0, the rest
                // fully opaque.
                if (qAlpha(c) < 128) {
                    px.push_back(0);
                    continue;
                }
                const QRgb key = c | 0xff000000;
                auto it = index.find(key);
                if (it == index.end()) {
                    // Index 0 is taken, so 255 opaque colours fit over all frames together; one
                    // more gives an empty result.
                    if (palette.size() == 256)
                        return {};
                    it = index.insert(key, int(palette.size()));
                    palette.append(key);
                }
                px.push_back(quint8(it.value()));
            }
        indexed.push_back(std::move(px));
    }
    // The table length must be a power of two: five colours give a depth of 3 and eight entries,
    // the spare ones black.
    int depth = 1;
    while ((1 << depth) < palette.size())
        ++depth;

    QByteArray gif("GIF89a");
    putShort(gif, size.width());
    putShort(gif, size.height());
    gif.append(char(0x80 | ((depth - 1) << 4) | (depth - 1)));
    gif.append(char(0)); // background index
    gif.append(char(0)); // square pixels
    for (int i = 0; i < (1 << depth); ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // The length is given because the text contains zero bytes.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    // GIF asks for a code size of at least 2, even with two colours.
    const int minCodeSize = qMax(2, depth);
    for (const auto& px : indexed) {
        gif.append("\x21\xf9\x04", 3);
        gif.append(char((2 << 2) | 1)); // restore to background, transparent colour set
        // GIF counts in hundredths of a second, so 125 ms become 13.
        putShort(gif, (delayMs + 5) / 10);
        gif.append(char(0)); // transparent index
        gif.append(char(0));
        gif.append(char(0x2c));
        putShort(gif, 0);
        putShort(gif, 0);
        putShort(gif, size.width());
        putShort(gif, size.height());
        gif.append(char(0));
        gif.append(char(minCodeSize));
        const QByteArray data = lzw(px, minCodeSize);
        // Data goes out in blocks of at most 255 bytes, each led by its length in one byte; the
        // zero after the loop ends them.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3b));
    return gif;
}
