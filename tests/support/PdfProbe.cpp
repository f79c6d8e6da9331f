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
    const QString summary = run("pdfinfo", { pdf }).value_or(QString());
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(summary);
    if (!pages.hasMatch())
        return {};
    const QString info = run("pdfinfo",
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), pages.captured(1), pdf })
                             .value_or(QString());
    QList<QSizeF> sizes;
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
    const QStringList files
        = QDir(dir.path()).entryList({ QStringLiteral("p-*.png") }, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pictures.append(QImage(dir.filePath(file)));
    return pictures;
}

QImage RenderPage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString number = QString::number(page);
    if (!run("pdftoppm",
            { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                QStringLiteral("-l"), number, QStringLiteral("-gray"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page")) }))
        return {};
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

} // namespace PdfProbe
