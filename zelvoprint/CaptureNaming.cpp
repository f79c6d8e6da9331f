/*
 * Picks names for capture files, from a time stamp with a counter when the name is taken, or from
 * the next number in a folder. The folder is looked at only during the call, and no name is
 * reserved.
 */
#include "CaptureNaming.h"

#include <QDir>
#include <QFileInfo>

QString CaptureTimeStamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

QString UniqueCapturePath(const QString& folder, const QString& stem, const QString& extension)
{
    const QString base = folder + QLatin1Char('/') + stem;
    QString path = base + extension;
    // Bounded: a folder holding thousands of captures of one second is not a real case.
    for (int n = 2; QFileInfo::exists(path) && n < 100000; ++n)
        path = base + QLatin1Char('_') + QString::number(n) + extension;
    return path;
}

int NextFileNumber(const QString& folder, const QString& prefix, const QString& extension)
{
    int largest = -1;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !name.contains(extension))
            continue;
        const qsizetype start = prefix.size() + 1;
        // With prefix "scan", "scan_12.jpg" gives start 5 and length 11 - 4 - 5 = 2, so "12" is
        // read.
        const qsizetype length = name.size() - 4 - start;
        bool ok = false;
        const int n = length > 0 ? name.mid(start, length).toInt(&ok) : 0;
        // A matching name without a readable number counts as 0, so the result is then at least 1.
        largest = qMax(largest, ok ? n : 0);
    }
    return largest + 1;
}
