/*
 * Takes the first image out of a PDF by searching its bytes, without parsing the file's structure.
 * ReadPdfImage finds the image's dictionary and stream, settles the length of the data, decodes
 * JPEG or deflated 8-bit grey or RGB, and derives the resolution from the first MediaBox. The
 * helpers read numbers out of the dictionary's text, also through a reference to another object.
 * What it cannot find or decode gives a null image.
 */
#include "PdfImageReader.h"

#include "PictureReader.h"

#include <QRegularExpression>
#include <QtEndian>

#include <cmath>

namespace {

// The value after a key in a dictionary's text, as a number; -1 when absent.
qint64 numberAfter(const QByteArray& dict, const char* key)
{
    // The optional group catches a reference, which must not pass for the value: "/Length 345"
    // gives 345, "/Length 12 0 R" gives -1. The blank required after the key keeps Length from
    // matching /Length1.
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)(\\s+(\\d+)\\s+R)?").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    if (!m.hasMatch() || m.capturedLength(2) > 0)
        return -1;
    return m.captured(1).toLongLong();
}

// An indirect length "/Length 12 0 R": the number object 12 holds it.
qint64 indirectLength(const QByteArray& pdf, const QByteArray& dict)
{
    const QRegularExpression re(QStringLiteral("/Length\\s+(\\d+)\\s+(\\d+)\\s+R"));
    const auto m = re.match(QString::fromLatin1(dict));
    if (!m.hasMatch())
        return -1;
    const QByteArray head = m.captured(1).toLatin1() + ' ' + m.captured(2).toLatin1() + " obj";
    qsizetype at = 0;
    while ((at = pdf.indexOf(head, at)) >= 0) {
        // The byte before must be a separator, or "12 0 obj" would also be found inside "112 0
        // obj".
        if (at == 0 || pdf[at - 1] == '\n' || pdf[at - 1] == '\r' || pdf[at - 1] == ' ')
            break;
        at += head.size();
    }
    if (at < 0)
        return -1;
    const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const auto n = number.match(QString::fromLatin1(pdf.mid(at + head.size(), 32)));
    return n.hasMatch() ? n.captured(1).toLongLong() : -1;
}

} // namespace

QImage ReadPdfImage(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF"))
        return {};
    qsizetype at = pdf.indexOf("/Subtype /Image");
    if (at < 0)
        at = pdf.indexOf("/Subtype/Image");
    if (at < 0)
        return {};
    const qsizetype dictStart = pdf.lastIndexOf("<<", at);
    const qsizetype streamKey = pdf.indexOf("stream", at);
    if (dictStart < 0 || streamKey < 0)
        return {};
    const QByteArray dict = pdf.mid(dictStart, streamKey - dictStart);
    // Skips the word "stream" and the line break after it, CR LF or LF, which is not part of the
    // data.
    qsizetype dataStart = streamKey + 6;
    if (dataStart < pdf.size() && pdf[dataStart] == '\r')
        ++dataStart;
    if (dataStart < pdf.size() && pdf[dataStart] == '\n')
        ++dataStart;

    // A length given directly comes first, then one held by another object, and last the distance
    // to "endstream".
    qint64 length = numberAfter(dict, "Length");
    if (length < 0)
        length = indirectLength(pdf, dict);
    if (length < 0) {
        const qsizetype end = pdf.indexOf("endstream", dataStart);
        length = end < 0 ? -1 : end - dataStart;
    }
    if (length <= 0 || length > pdf.size() - dataStart)
        return {};
    const QByteArray data = pdf.mid(dataStart, length);
    const qint64 width = numberAfter(dict, "Width");
    const qint64 height = numberAfter(dict, "Height");
    const bool grey = dict.contains("/DeviceGray");
    const bool rgb = dict.contains("/DeviceRGB");

    QImage image;
    if (dict.contains("/DCTDecode")) {
        image = Imaging::ReadPictureData(data).image;
    } else if (dict.contains("/FlateDecode") && (grey || rgb) && numberAfter(dict, "BitsPerComponent") == 8
        && width > 0 && height > 0 && width <= 65535 && height <= 65535) {
        // Rows in the stream are packed without padding: 2480 x 3508 in RGB makes 7440 bytes a row
        // and 26099520 in all.
        const qint64 rowBytes = width * (grey ? 1 : 3);
        const qint64 expected = rowBytes * height;
        // Deflate packs at most about 1032 bytes into one; the inflater allocates the expected
        // size up front, so a size the stream cannot hold is refused before it is allocated.
        if (expected > 0x7fffffff || expected > qint64(data.size()) * 1032 + 1024)
            return {};
        QByteArray framed(4, '\0');
        // qUncompress wants the unpacked size as four bytes, highest first, before the zlib
        // stream.
        qToBigEndian(quint32(expected), framed.data());
        const QByteArray pixels = qUncompress(framed + data);
        // Rows stored with a PNG predictor have one byte more each, so such a stream is refused
        // here as well.
        if (pixels.size() != expected)
            return {};
        image = QImage(int(width), int(height), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (image.isNull())
            return {};
        // Copied row by row because QImage pads its rows to four bytes: five RGB pixels take 15
        // bytes in the stream and 16 in the image.
        for (int y = 0; y < image.height(); ++y)
            memcpy(image.scanLine(y), pixels.constData() + rowBytes * y, size_t(rowBytes));
    }
    if (image.isNull())
        return {};

    // The page's size in points gives the picture's resolution.
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    if (m.hasMatch()) {
        // The box is given by two corners and need not start at zero, hence the differences.
        const double w = m.captured(3).toDouble() - m.captured(1).toDouble();
        const double h = m.captured(4).toDouble() - m.captured(2).toDouble();
        if (w > 0 && h > 0) {
            // Takes the image to fill the page: 2480 pixels over 595.2 points, or 8.27 inches, are
            // 300 dpi, stored as 11811 dots per metre.
            image.setDotsPerMeterX(int(std::lround(image.width() / (w / 72.0) / 0.0254)));
            image.setDotsPerMeterY(int(std::lround(image.height() / (h / 72.0) / 0.0254)));
        }
    }
    return image;
}
