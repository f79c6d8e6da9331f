/*
 * Examines a PDF by running pdfinfo, pdfimages and pdftoppm and then parsing their output or
 * loading the pictures they write. Each program is started through run(), whose empty result on
 * failure becomes an empty list or a null image for the caller. The programs that write pictures
 * do so in a temporary folder that is removed when the call returns, so the images are loaded
 * before that. ColourShare starts no program: it measures an image already in memory.
 */
#include "PdfProbe.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace PdfProbe {

namespace {

    QString tool(const char* name)
    {
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    // An empty optional covers a program that cannot start, runs longer than 60 s, crashes or
    // exits with a code other than 0. Output that is merely empty still counts as success.
    std::optional<QString> run(const char* name, const QStringList& args)
    {
        QProcess process;
        process.start(tool(name), args);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

} // namespace

bool Available()
{
    return !tool("pdfinfo").isEmpty() && !tool("pdfimages").isEmpty()
        && !tool("pdftoppm").isEmpty();
}

QList<QSizeF> PageSizes(const QString& pdf)
{
    // Without a page range pdfinfo tells the size of the first page alone, so this call only
    // yields the page count, which then bounds the range of the second call.
    const QString summary = run("pdfinfo", { pdf }).value_or(QString());
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(summary);
    if (!pages.hasMatch())
        return {};
    const QString info = run("pdfinfo",
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), pages.captured(1), pdf })
                             .value_or(QString());
    QList<QSizeF> sizes;
    // "Page    2 size:  595.28 x 841.89 pts (A4)" gives the size 595.28 by 841.89.
    const QRegularExpression line(
        QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = line.globalMatch(info);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

QList<QImage> Pictures(const QString& pdf)
{
    QTemporaryDir dir;
    if (!run("pdfimages", { QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p")) }))
        return {};
    QList<QImage> pictures;
    // pdfimages numbers its files with leading zeros (p-000.png, p-001.png), so order by name is
    // the order in which it found them.
    const QStringList files
        = QDir(dir.path()).entryList({ QStringLiteral("p-*.png") }, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pictures.append(QImage(dir.filePath(file)));
    return pictures;
}

namespace {

    QImage Render(const QString& pdf, int page, int dpi, bool grey)
    {
        QTemporaryDir dir;
        const QString number = QString::number(page);
        // First and last page are the same number, and -singlefile keeps that number out of the
        // file name, so the result is page.png for any page.
        QStringList args { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
            QStringLiteral("-l"), number };
        if (grey)
            args << QStringLiteral("-gray");
        args << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf
             << dir.filePath(QStringLiteral("page"));
        if (!run("pdftoppm", args))
            return {};
        return QImage(dir.filePath(QStringLiteral("page.png")));
    }

} // namespace

QImage RenderPage(const QString& pdf, int page, int dpi) { return Render(pdf, page, dpi, true); }

QImage RenderColourPage(const QString& pdf, int page, int dpi)
{
    return Render(pdf, page, dpi, false);
}

double ColourShare(const QImage& picture, QColor colour, int distance)
{
    if (picture.isNull())
        return 0;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 near = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // With distance 60 and pure red, a pixel (200, 50, 50) counts, since its channels are off
        // by 55, 50 and 50; (190, 0, 0) is off by 65 in red and does not.
        for (int x = 0; x < rgb.width(); ++x)
            near += qAbs(qRed(row[x]) - colour.red()) <= distance
                && qAbs(qGreen(row[x]) - colour.green()) <= distance
                && qAbs(qBlue(row[x]) - colour.blue()) <= distance;
    }
    return double(near) / (qint64(rgb.width()) * rgb.height());
}

} // namespace PdfProbe
