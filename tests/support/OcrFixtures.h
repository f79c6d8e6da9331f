#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>

// Small drawn pictures of text for the recognition tests: black lines on white, large enough for
// the engine to read them without doubt, small enough to keep a run short.
inline QImage DrawTextPicture(const QStringList& lines, int dpi = 300, int pixelSize = 48)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const int lineHeight = pixelSize * 2;
    QImage image(
        width + 2 * pixelSize, lineHeight * int(lines.size()) + pixelSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(pixelSize, pixelSize + lineHeight * i + metrics.ascent(), lines.at(i));
    return image;
}

inline bool SaveTextPicture(const QString& path, const QStringList& lines, int dpi = 300)
{
    return DrawTextPicture(lines, dpi).save(path);
}

// A JPEG whose header claims 30,000 x 30,000 pixels: refused before anything is decoded.
inline QByteArray HugeJpegHeader()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(16, 16, QImage::Format_RGB32).save(&buffer, "JPEG");
    for (int i = 0; i + 8 < bytes.size(); ++i) {
        if (uchar(bytes[i]) == 0xFF
            && (uchar(bytes[i + 1]) == 0xC0 || uchar(bytes[i + 1]) == 0xC2)) {
            const char side[2] = { char(30000 >> 8), char(30000 & 0xFF) };
            bytes.replace(i + 5, 2, side, 2);
            bytes.replace(i + 7, 2, side, 2);
            break;
        }
    }
    return bytes;
}

// The JPEG of a picture with its JFIF density unit set to "none": a file without a resolution.
inline QByteArray JpegWithoutResolution(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    const int jfif = bytes.indexOf(QByteArray("JFIF\0", 5));
    if (jfif > 0) {
        const char noUnit[5] = { 0, 0, 1, 0, 1 };
        bytes.replace(jfif + 7, 5, noUnit, 5);
    }
    return bytes;
}

// Output of a command-line tool (pdfinfo, pdftotext, unrtf, xmllint); empty when it fails.
inline QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text without blanks, for comparing what the engine read.
inline QString WithoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\f'));
    return text;
}
