#include "ComposeFiles.h"

#include "MultiPageTiff.h"

#include <QIODevice>
#include <QImageWriter>

namespace {

// Lets Qt's JPEG writer write into the checked file, in large pieces, and stops it on a cancel.
class PictureFileDevice : public QIODevice {
public:
    PictureFileDevice(AtomicFile& file, const std::atomic<bool>& cancel)
        : file(file)
        , cancel(cancel)
    {
        buffer.reserve(kBufferBytes);
    }

    bool isSequential() const override { return true; }

    // Writes what is still held; false when any write failed or the run was cancelled.
    bool Finish()
    {
        if (failed || cancel)
            return false;
        if (!buffer.isEmpty() && !file.write(buffer))
            failed = true;
        buffer.clear();
        return !failed;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed || cancel)
            return -1;
        buffer.append(data, size);
        if (buffer.size() >= kBufferBytes) {
            if (!file.write(buffer))
                failed = true;
            buffer.clear();
        }
        return failed ? -1 : size;
    }

private:
    static constexpr qsizetype kBufferBytes = 1 << 20;
    AtomicFile& file;
    const std::atomic<bool>& cancel;
    QByteArray buffer;
    bool failed = false;
};

} // namespace

ComposeFiles::ComposeFiles(const QString& pagePath, int pageCount, const QString& picturePath,
    const std::atomic<bool>& cancel, ComposeOutcome& outcome)
    : pagePath(pagePath)
    , picturePath(picturePath)
    , cancel(cancel)
    , outcome(outcome)
    , pages(pagePath, pageCount)
{
}

ComposeFiles::~ComposeFiles()
{
    pages.Abort();
    if (picture)
        picture->discard();
}

bool ComposeFiles::Running()
{
    if (cancel)
        outcome.fail(ComposeOutcome::Failure::Cancelled, QString());
    return outcome.ok();
}

bool ComposeFiles::AppendPage(const QImage& page)
{
    if (!Running())
        return false;
    if (page.isNull()) {
        outcome.fail(ComposeOutcome::Failure::NoMemory, pagePath);
        return false;
    }
    const QImage stored = PageJpegRoundTrip(page);
    if (stored.isNull()) {
        outcome.fail(ComposeOutcome::Failure::NoMemory, pagePath);
        return false;
    }
    if (!pages.Append(stored)) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, pagePath, pages.Result());
        return false;
    }
    return true;
}

bool ComposeFiles::WritePicture(const QImage& image)
{
    if (!Running() || picturePath.isEmpty())
        return false;
    picture = std::make_unique<AtomicFile>(picturePath);
    if (!picture->open()) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath, picture->result());
        return false;
    }
    PictureFileDevice device(*picture, cancel);
    device.open(QIODevice::WriteOnly);
    // The image library's default JPEG quality.
    QImageWriter writer(&device, "jpg");
    const bool written = writer.write(image) && device.Finish();
    if (!Running())
        return false;
    if (!written) {
        WriteResult why = picture->result();
        if (why.ok())
            why = WriteResult::failed(WriteFailure::Failed, writer.errorString());
        outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath, why);
        return false;
    }
    return true;
}

bool ComposeFiles::Commit()
{
    if (!Running())
        return false;
    const WriteResult pagesDone = pages.Commit();
    if (!pagesDone) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, pagePath, pagesDone);
        return false;
    }
    if (picture) {
        const WriteResult pictureDone = picture->commit();
        if (!pictureDone) {
            outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath, pictureDone);
            return false;
        }
        outcome.longPictureWritten = true;
    }
    return true;
}
