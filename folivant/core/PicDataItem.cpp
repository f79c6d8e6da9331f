#include "PicDataItem.h"

#include "AtomicFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace {

// No string of a record (a path, a file name, a format) comes near this; a larger count is
// garbage and must not turn into an allocation.
constexpr quint32 kMaxStringBytes = 64 * 1024;
constexpr quint32 kNullStringCount = 0xFFFFFFFFu;

bool streamOk(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }

// Qt's string encoding (byte count, UTF-16 big-endian), read with the count checked against what
// the device can still deliver before anything is allocated.
QString readString(QDataStream& stream)
{
    if (!streamOk(stream))
        return QStringLiteral("");
    quint32 count = 0;
    stream >> count;
    if (!streamOk(stream) || count == kNullStringCount || count == 0)
        return QStringLiteral("");
    QIODevice* device = stream.device();
    const bool countFits = (count % 2 == 0) && count <= kMaxStringBytes
        && (!device || device->isSequential() || qint64(count) <= device->bytesAvailable());
    if (!countFits) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return QStringLiteral("");
    }
    QByteArray bytes(int(count), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(count)) != int(count)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return QStringLiteral("");
    }
    QString text(int(count / 2), Qt::Uninitialized);
    const auto* src = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort((src[2 * i] << 8) | src[2 * i + 1]));
    return text;
}

qint32 readInt(QDataStream& stream)
{
    qint32 value = 0;
    if (streamOk(stream))
        stream >> value;
    return streamOk(stream) ? value : 0;
}

bool readFlag(QDataStream& stream)
{
    quint8 value = 0;
    if (streamOk(stream))
        stream >> value;
    return streamOk(stream) && value != 0;
}

void writeString(QDataStream& stream, const QString& text)
{
    // An empty string is stored with the count 0 whether or not it is null.
    stream << quint32(text.size() * 2);
    for (QChar c : text)
        stream << quint16(c.unicode());
}

void writeFlag(QDataStream& stream, bool value) { stream << quint8(value ? 1 : 0); }

} // namespace

PicDataItem::PicDataItem() = default;

PicDataItem::PicDataItem(const QString& sideFilePath, const QString& pictureName,
    const QString& imageFormat, int questionType, PicPropertyFlags flags)
    : SideFilePath(sideFilePath)
    , PictureName(pictureName)
    , ImageFormat(imageFormat)
    , QuestionType(questionType)
    , Flags(flags)
{
}

PicDataItem::PicDataItem(const PicDataItem& other)
    : QObject()
    , SideFilePath(other.SideFilePath)
    , PictureName(other.PictureName)
    , ImageFormat(other.ImageFormat)
    , QuestionType(other.QuestionType)
    , Flags(other.Flags)
{
}

PicDataItem& PicDataItem::operator=(const PicDataItem& other)
{
    SideFilePath = other.SideFilePath;
    PictureName = other.PictureName;
    ImageFormat = other.ImageFormat;
    QuestionType = other.QuestionType;
    Flags = other.Flags;
    return *this;
}

QDataStream& ReadPicDataItem(QDataStream& stream, PicDataItem& item)
{
    item.SideFilePath = readString(stream);
    item.QuestionType = readInt(stream);
    item.ImageFormat = readString(stream);
    item.PictureName = readString(stream);
    item.Flags.Difficult = readFlag(stream);
    item.Flags.Wrong = readFlag(stream);
    item.Flags.Typical = readFlag(stream);
    // The file keeps Conquered before SpecialAttention.
    item.Flags.Conquered = readFlag(stream);
    item.Flags.SpecialAttention = readFlag(stream);
    return stream;
}

QDataStream& WritePicDataItem(QDataStream& stream, const PicDataItem& item)
{
    writeString(stream, item.SideFilePath);
    stream << qint32(item.QuestionType);
    writeString(stream, item.ImageFormat);
    writeString(stream, item.PictureName);
    writeFlag(stream, item.Flags.Difficult);
    writeFlag(stream, item.Flags.Wrong);
    writeFlag(stream, item.Flags.Typical);
    writeFlag(stream, item.Flags.Conquered);
    writeFlag(stream, item.Flags.SpecialAttention);
    return stream;
}

bool ReadPicDataItemFile(const QString& path, PicDataItem& item)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file gives the same record as an empty one.
        item.SideFilePath = item.PictureName = item.ImageFormat = QStringLiteral("");
        item.QuestionType = 0;
        item.Flags = PicPropertyFlags();
        return false;
    }
    QDataStream stream(&file);
    ReadPicDataItem(stream, item);
    // Anything after the last flag byte means this is not a record we wrote.
    return streamOk(stream) && file.atEnd();
}

bool WritePicDataItemFile(const QString& path, const PicDataItem& item)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        WritePicDataItem(stream, item);
        if (!streamOk(stream))
            return false;
    }
    return WriteFileAtomically(path, bytes).ok();
}

namespace {

void updateSideFilesIn(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList entries
        = dir.entryInfoList({ QStringLiteral("*.") + QLatin1String(SideFileSuffix) },
            QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // A link could lead out of the tree or round in a circle; neither is ours to rewrite.
        if (entry.isSymLink())
            continue;
        // A clean folder ends in "/" only when it is "/" itself.
        const QString path
            = (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
            + entry.fileName();
        if (entry.isDir()) {
            updateSideFilesIn(path);
        } else if (entry.isFile()) {
            PicDataItem item;
            // Rewriting a record that did not read whole would destroy what is left of it. A
            // stored path that names the same file in another spelling ("F//a") is right too.
            if (!ReadPicDataItemFile(path, item) || item.SideFilePath == path
                || QDir::cleanPath(item.SideFilePath) == path)
                continue;
            item.SideFilePath = path;
            WritePicDataItemFile(path, item);
        }
    }
}

} // namespace

void UpdateSideFilePaths(const QString& folder)
{
    // An empty path would mean the process's working folder, which is never a picture folder.
    if (folder.isEmpty())
        return;
    // The work root comes with a trailing "/": spelt as given, every stored path would differ
    // from the one a click on a sub-folder gives, and each listing would rewrite them all.
    updateSideFilesIn(QDir::cleanPath(folder));
}
