/*
 * Carries out the file side of one compose run and leaves the first failure in the shared outcome.
 * The steps ask Running() before they work, so after a cancel or a failure they return false and
 * write nothing more. Pages go straight to the page writer; the long picture needs BeginPicture(),
 * then its rows, then EndPicture(). Commit() comes last, and the destructor clears up what is
 * still open.
 */
#include "ComposeFiles.h"

#include "JpegRows.h"
#include "MultiPageTiff.h"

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
    // The row writer was built on the picture file, so it goes before that file is discarded.
    rows.reset();
    pages.Abort();
    if (picture)
        picture->discard();
}

bool ComposeFiles::Running()
{
    // A cancel becomes a failure here. fail() keeps the first one, so a cancel after a write error
    // does not hide the error.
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

// Qt's JPEG writer at its default quality made the long picture before; it still looks so.
static constexpr int kLongPictureQuality = 75;

bool ComposeFiles::pictureFailed(const QString& why)
{
    // The file's own error wins; why is used only when the file reports none, as when the encoder
    // fails.
    WriteResult result = picture ? picture->result() : WriteResult::success();
    if (result.ok())
        result = WriteResult::failed(WriteFailure::Failed, why);
    outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath, result);
    return false;
}

bool ComposeFiles::BeginPicture(const QSize& size)
{
    // An empty path returns false with the outcome still ok, so false alone does not mean that the
    // run failed.
    if (!Running() || picturePath.isEmpty())
        return false;
    picture = std::make_unique<AtomicFile>(picturePath);
    if (!picture->open())
        return pictureFailed(QString());
    // The resolution a new picture of ours records.
    static const int dotsPerMeter = QImage(1, 1, QImage::Format_RGB888).dotsPerMeterX();
    rows = std::make_unique<Imaging::JpegRowWriter>(
        *picture, size, kLongPictureQuality, dotsPerMeter);
    return true;
}

bool ComposeFiles::PictureRow(const uchar* row)
{
    if (!rows || !Running())
        return false;
    if (!rows->writeRow(row))
        return pictureFailed(rows->errorString());
    return true;
}

bool ComposeFiles::EndPicture()
{
    if (!rows || !Running())
        return false;
    if (!rows->finish())
        return pictureFailed(rows->errorString());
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
        // Set only after the picture's own commit, so a run without a long picture leaves it
        // false.
        outcome.longPictureWritten = true;
    }
    return true;
}
