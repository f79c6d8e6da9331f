#include "TestUtil.h"

#include <QFile>

QString TestDataPath(const QString& relative)
{
    return QString::fromLocal8Bit(qgetenv("ZELVO_TEST_DATA")) + QLatin1Char('/') + relative;
}

ScopedProgramFolder::ScopedProgramFolder(const QStringList& shippedFiles)
    : previous(qgetenv("FOLIVANT_PROGRAM_FOLDER"))
    , previousWritable(qgetenv("FOLIVANT_WRITABLE_FOLDER"))
{
    const QString shipped = QString::fromLocal8Bit(previous);
    for (const QString& name : shippedFiles)
        QFile::copy(shipped + QLatin1Char('/') + name, file(name));
    qputenv("FOLIVANT_PROGRAM_FOLDER", dir.path().toLocal8Bit());
    qputenv("FOLIVANT_WRITABLE_FOLDER", dir.path().toLocal8Bit());
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    qputenv("FOLIVANT_PROGRAM_FOLDER", previous);
    qputenv("FOLIVANT_WRITABLE_FOLDER", previousWritable);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
