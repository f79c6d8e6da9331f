#pragma once

#include "OcrEngine.h"
#include "PagePreparation.h"
#include "PageText.h"
#include "SearchablePdf.h"

#include <QString>

#include <functional>
#include <memory>

// The work of one page, from the picture file to its text (and, for a PDF, the page's picture
// ready to embed): read, turned upright, prepared, and recognised in the order of languages its
// script calls for. It runs in the recognition worker process, where a page that will not end
// can be stopped for sure.
namespace Ocr {

struct PageJob {
    QString path;
    int page = 0; // counted from 0 within the picture (pages of a TIFF file)
    bool forPicture = false; // the page's picture is wanted for a PDF
    bool readText = true; // false: the picture alone, upright as its file says
    int timeLimit = 0; // milliseconds from the job's start; 0: none
};

struct PageResult {
    enum class Outcome { Read, Stopped, Unreadable };
    Outcome outcome = Outcome::Unreadable;
    PageText text;
    int dpi = 0;
    PageImage image; // forPicture only
};

// A page (counted from 0) of a picture file, decoded and turned upright as the file says.
struct UprightPage {
    PixPtr pix; // null when the page cannot be decoded
    bool fromJpeg = false;
    int transformation = 0; // the turn that was applied (Upright's bits; 0: none)
};
UprightPage ReadUprightPage(const QString& path, int page);

class PageReader {
public:
    PageReader();
    ~PageReader();
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // Starts the engine with English first; Chinese first and the orientation data are loaded
    // when first wanted. The engine's own log goes to logFile (empty: none).
    bool load(const QString& logFile, Failure* failure);
    // The folder the engine took its language data from (with the PDF font beside it).
    QString dataPath() const;

    // The page's share of progress, 0-100, while the engine reads it.
    void setProgress(std::function<void(int)> progress);

    PageResult read(const PageJob& job);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Ocr
