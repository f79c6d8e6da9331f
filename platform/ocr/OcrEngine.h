#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The text recognition engine: English and simplified Chinese, every page of every picture (all
// pages of a multi-page TIFF), progress and cancel on the recognising thread, plain lines or a
// searchable PDF (the pictures with an invisible text layer). An engine is loaded for one run and
// used by one thread at a time. The pages are read in a worker process of the engine's own, so a
// cancel or a page's time limit ends a page at once, whatever the page.
//
// Each page is read upright (as its file's orientation says, and as its text says when it lies
// sideways or upside down), straightened when it lies at a slant, and, when photographed under
// uneven light, with its light evened out and the desk around it left aside. A Chinese page is
// read with Chinese first, any other with English first. Columns, headings and tables are read
// each in its own order. Lines the engine is unsure of as a whole, or that hold few letters, are
// dropped, so a page without text gives little or nothing; Chinese characters stand without
// blanks between them, English words keep theirs.
namespace Ocr {

enum class Status { Ok, Cancelled, Failed };

// Why a call failed; the caller turns it into the message the user reads.
enum class Error {
    None,
    NoEngine, // the language data cannot be loaded
    PictureUnreadable, // missing, not a picture, or broken
    PictureTooLarge, // more pixels than a picture may have
    PdfFailed, // the PDF renderer cannot start (no font beside the language data)
    OutputFailed, // writing the PDF failed (no space, file too large)
};

struct Failure {
    Error error = Error::None;
    QString path; // the picture concerned, when there is one
};

// A page whose recognition ran past the time limit and was stopped: its text is what had been
// read by then.
struct StoppedPage {
    QString path;
    int page = 1; // counted from 1 within the picture (pages of a TIFF file)
};

// How long one page may take, from its start, before it is stopped (a page of speckles can keep
// the engine busy for minutes); a full page of small print takes a few seconds. A page past it
// keeps what was read of it, and ends within about a second.
constexpr int PageTimeLimit = 60000; // milliseconds

// Pixels a picture may have (a 16,384 x 16,384 picture still passes).
constexpr qint64 MaxPicturePixels = qint64(16384) * 16384;

// The language data folder: "Bin/tessdata" in the program folder when that folder exists, else
// empty (the system's data).
QString DataFolder();

// Counts the pages of each picture from its header, without decoding any pixels, and refuses
// a picture that cannot be read or is too large. Returns the total number of pages, -1 on failure.
int CountPages(const QStringList& pictures, Failure* failure);
// The sizes of a picture's pages as its headers give them; false (failure says why) when it is
// refused as CountPages refuses it.
bool InspectPicture(const QString& path, QList<QSize>* pages, Failure* failure);

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Starts the engine with English and simplified Chinese from DataFolder(); its own log goes to
    // logFile (empty: no log). The monitor's cancel is asked meanwhile: a cancelled start returns
    // false and leaves failure as it was.
    bool load(const QString& logFile, Failure* failure);
    void unload();
    bool isLoaded() const;

    // Progress 0-99, rising, and the question whether to stop; both called on the recognising
    // thread, the question also between pages.
    void setMonitor(std::function<void(int)> progress, std::function<bool()> cancelled);

    // The time one page may take (PageTimeLimit unless set; 0: no limit).
    void setPageTimeLimit(int milliseconds);
    // The pages of the last call that ran past the time limit, in order.
    QList<StoppedPage> stoppedPages() const;

    // Recognises every page of the pictures in order: one list of text lines a page.
    Status recognize(const QStringList& pictures, QList<QStringList>* pages, Failure* failure);

    // The same, written as a searchable PDF into pdfPath (a page a picture page, upright, sized
    // by the picture's resolution; a JPEG picture that needed no turning embedded as its own
    // bytes). The file is written in place: check it before it replaces anything.
    Status writePdf(const QStringList& pictures, const QString& pdfPath, Failure* failure);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Ocr
