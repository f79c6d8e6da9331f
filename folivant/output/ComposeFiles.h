#pragma once

#include "AtomicFile.h"
#include "Imaging.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>

namespace Imaging {
class JpegRowWriter;
}

// How a compose run ended, as the worker leaves it for the window.
struct ComposeOutcome {
    enum class Failure {
        None,
        Cancelled, // the user pressed Cancel; nothing was written
        PictureUnreadable, // path: a picture gone or broken since it was dropped
        WriteFailed, // path: a file that could not be written; write says why
        NoMemory, // a page or the long picture could not be had
    };
    Failure failure = Failure::None;
    QString path;
    WriteResult write;
    // Whether the long picture was written (only the pages are, when it is too large).
    bool longPictureWritten = false;

    bool ok() const { return failure == Failure::None; }
    void fail(Failure why, const QString& where, const WriteResult& result = {})
    {
        if (failure != Failure::None)
            return;
        failure = why;
        path = where;
        write = result;
    }
};

// The two files of a compose run: the pages, appended as they are made, and the long picture.
// Both are written under temporary names and replace the old files only in Commit(), after
// everything was written; any failure or a cancel leaves the old files as they were and no
// temporary file. Lives on the worker thread.
class ComposeFiles {
public:
    // picturePath is empty when no long picture is written.
    ComposeFiles(const QString& pagePath, int pageCount, const QString& picturePath,
        const std::atomic<bool>& cancel, ComposeOutcome& outcome);
    ~ComposeFiles();

    // True while the run goes on: no failure yet and no cancel.
    bool Running();
    // Stores the page as the next page of the page file (after the JPEG round trip pages get).
    bool AppendPage(const QImage& page);
    // The long picture as JPEG, its rows (24-bit RGB) given one at a time from the top: only the
    // encoder's few rows are held. EndPicture() after the last row; a cancel stops it too.
    bool BeginPicture(const QSize& size);
    bool PictureRow(const uchar* row);
    bool EndPicture();
    // Replaces the old files by the new ones; on false nothing of the run is left.
    bool Commit();

private:
    QString pagePath;
    QString picturePath;
    const std::atomic<bool>& cancel;
    ComposeOutcome& outcome;
    Imaging::TiffPageWriter pages;
    std::unique_ptr<AtomicFile> picture;
    std::unique_ptr<Imaging::JpegRowWriter> rows;
    bool pictureFailed(const QString& why);
};
