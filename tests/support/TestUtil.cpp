#include "TestUtil.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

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
    // The libraries opened on first use are part of the program, not of what a test ships.
    for (const char* module : { "Camera", "Imaging", "Pdf", "Ocr", "Printing" }) {
        const QString name = QStringLiteral("libzelvo%1.so").arg(QLatin1String(module));
        QFile::link(shipped + QLatin1Char('/') + name, file(name));
    }
    QFile::link(shipped + QStringLiteral("/zelvoOcrWorker"), file(QStringLiteral("zelvoOcrWorker")));
    qputenv("FOLIVANT_PROGRAM_FOLDER", dir.path().toLocal8Bit());
    qputenv("FOLIVANT_WRITABLE_FOLDER", dir.path().toLocal8Bit());
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    qputenv("FOLIVANT_PROGRAM_FOLDER", previous);
    qputenv("FOLIVANT_WRITABLE_FOLDER", previousWritable);
}

namespace {

// Whether the process has installed its own handler for the signal yet (SigCgt in its status).
bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

bool CloseProgram(QProcess& process, int ms)
{
    if (process.state() == QProcess::NotRunning)
        return false;
    // A program asked to end before it set up its handler would die of the signal itself.
    const QDeadlineTimer ready(ms);
    while (!Catches(process.processId(), SIGTERM) && !ready.hasExpired()
        && process.state() != QProcess::NotRunning)
        QThread::msleep(10);
    process.terminate();
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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

QByteArray WithExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // A little-endian TIFF header and one IFD with the single entry 0x0112 (SHORT, count 1).
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff.append("\x01\0", 2);
    tiff.append("\x12\x01\x03\0\x01\0\0\0", 8);
    tiff.append(char(orientation & 0xFF)).append(char(orientation >> 8)).append("\0\0", 2);
    tiff.append("\0\0\0\0", 4);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = body.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
    QByteArray tagged = jpeg;
    tagged.insert(2, segment); // right after the start-of-image marker
    return tagged;
}
