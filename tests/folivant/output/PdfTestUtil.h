#pragma once

// Reading PDF files back with poppler's tools, for the tests of PDF making.
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace PdfTest {

inline bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

inline QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each page's media box in points, rounded, in page order.
inline QList<QSize> PageSizes(const QString& pdf)
{
    QList<QSize> sizes;
    const QRegularExpression box(
        QStringLiteral("Page\\s+\\d+ MediaBox:\\s+[\\d.]+\\s+[\\d.]+\\s+([\\d.]+)\\s+([\\d.]+)"));
    auto it
        = box.globalMatch(Run(QStringLiteral("pdfinfo"), { "-box", "-f", "1", "-l", "999", pdf }));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())));
    }
    return sizes;
}

struct Image {
    int page;
    QString encoding; // "jpeg", "image" (Flate) ...
    QSize size;
};

// The pictures of a PDF file as pdfimages lists them.
inline QList<Image> Images(const QString& pdf)
{
    QList<Image> images;
    for (const QString& line : Run(QStringLiteral("pdfimages"), { "-list", pdf }).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() > 8 && f.at(0).toInt() > 0 && f.at(2) == QLatin1String("image"))
            images.append({ f.at(0).toInt(), f.at(8), QSize(f.at(3).toInt(), f.at(4).toInt()) });
    }
    return images;
}

// A PNG file of the given size that holds only its header and a broken data chunk: readers learn
// its size without decoding anything.
inline QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    auto crc = [](const char* data, int size) {
        quint32 c = 0xFFFFFFFFu;
        for (int i = 0; i < size; ++i) {
            c ^= uchar(data[i]);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    QByteArray ihdr(25, '\0');
    qToBigEndian<quint32>(13, ihdr.data());
    std::memcpy(ihdr.data() + 4, "IHDR", 4);
    qToBigEndian<quint32>(width, ihdr.data() + 8);
    qToBigEndian<quint32>(height, ihdr.data() + 12);
    ihdr[16] = 8; // bit depth
    ihdr[17] = 2; // RGB
    qToBigEndian<quint32>(crc(ihdr.constData() + 4, 17), ihdr.data() + 21);
    QByteArray idat(16, '\0');
    qToBigEndian<quint32>(4, idat.data());
    std::memcpy(idat.data() + 4, "IDATjunk", 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + ihdr + idat;
}

} // namespace PdfTest
