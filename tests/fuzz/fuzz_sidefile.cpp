// A side file of any bytes: the record reader on a stream, and the path-update walk over a folder
// that holds it as its one damaged (or whole) record.

#include "FuzzSupport.h"
#include "PicDataItem.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>

namespace {

bool sameRecord(const PicDataItem& a, const PicDataItem& b)
{
    return a.SideFilePath == b.SideFilePath && a.PictureName == b.PictureName
        && a.ImageFormat == b.ImageFormat && a.QuestionType == b.QuestionType
        && a.Flags.Difficult == b.Flags.Difficult && a.Flags.Wrong == b.Flags.Wrong
        && a.Flags.Typical == b.Flags.Typical && a.Flags.Conquered == b.Flags.Conquered
        && a.Flags.SpecialAttention == b.Flags.SpecialAttention;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = Fuzz::Bytes(data, size);

    // From memory: a record that reads cleanly writes back into one that reads the same.
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        PicDataItem item;
        ReadPicDataItem(in, item);
        if (in.status() == QDataStream::Ok) {
            QByteArray written;
            QDataStream out(&written, QIODevice::WriteOnly);
            WritePicDataItem(out, item);
            QDataStream again(written);
            PicDataItem back;
            ReadPicDataItem(again, back);
            FUZZ_CHECK(again.status() == QDataStream::Ok && again.atEnd());
            FUZZ_CHECK(sameRecord(item, back));
        }
    }

    // On disk, one level down: a damaged record is left byte for byte; a whole one ends up naming
    // its own path and keeps everything else.
    const QString folder = Fuzz::Scratch() + QStringLiteral("/walk");
    const QString path = folder + QStringLiteral("/sub/page.") + QLatin1String(SideFileSuffix);
    QDir().mkpath(folder + QStringLiteral("/sub"));
    FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
    PicDataItem before;
    const bool whole = ReadPicDataItemFile(path, before);
    UpdateSideFilePaths(folder);
    if (!whole) {
        FUZZ_CHECK(readAll(path) == bytes);
    } else {
        PicDataItem after;
        FUZZ_CHECK(ReadPicDataItemFile(path, after));
        FUZZ_CHECK(after.SideFilePath == path);
        after.SideFilePath = before.SideFilePath;
        FUZZ_CHECK(sameRecord(before, after));
    }
    return 0;
}
