// PdfKit as the main program sees it: the calls passed to libzelvoPdf.so, opened from the program
// folder the first time a kit is made. Without the library every call fails and lastError() says
// why.
#include "PdfModule.h"

#include "Module.h"

namespace {

// Both callers come through here: the constructor keeps the reason for a failure, while pageCount,
// which has no object to store it in, passes no error string.
const PdfModule::Api* module(QString* error = nullptr)
{
    return OpenModuleTable<PdfModule::Api>(
        PdfModule::Name, PdfModule::Entry, PdfModule::ApiVersion, error);
}

} // namespace

// handle is set only when api is, so a non-null handle is enough to show that api may be called;
// the methods below test handle alone.
struct PdfKit::Private {
    const PdfModule::Api* api = nullptr;
    void* handle = nullptr;
    QString missing; // why there is no library
};

PdfKit::PdfKit()
    : d(std::make_unique<Private>())
{
    QString why;
    d->api = module(&why);
    // Without a table, handle stays null for the life of this object: no later call tries the
    // library again.
    if (d->api)
        d->handle = d->api->create();
    else
        d->missing = QStringLiteral("The PDF library cannot be loaded: ") + why;
}

PdfKit::~PdfKit()
{
    // The kit goes back through the table because handle is a bare void pointer here; destroy
    // casts it to its real type before deleting it.
    if (d->handle)
        d->api->destroy(d->handle);
}

bool PdfKit::setParameter(const QString& key, const QString& value)
{
    return d->handle && d->api->setParameter(d->handle, key, value);
}

int PdfKit::openFile(const QString& path)
{
    return d->handle ? d->api->openFile(d->handle, path) : -1;
}

int PdfKit::pageCount(const QString& path)
{
    // A static call has no kit, so it fetches the table itself. A library that cannot be loaded
    // gives 0, the same answer as for an unreadable picture.
    const PdfModule::Api* api = module();
    return api ? api->pageCount(path) : 0;
}

int PdfKit::loadImage(const QString& type, const QString& path, const QString& options)
{
    return d->handle ? d->api->loadImageFile(d->handle, type, path, options) : -1;
}

int PdfKit::loadImage(const QImage& image, int jpegQuality)
{
    return d->handle ? d->api->loadImage(d->handle, image, jpegQuality) : -1;
}

bool PdfKit::beginPageExt(double width, double height, const QString& options)
{
    return d->handle && d->api->beginPageExt(d->handle, width, height, options);
}

bool PdfKit::fitImage(int image, double x, double y, const QString& options)
{
    return d->handle && d->api->fitImage(d->handle, image, x, y, options);
}

void PdfKit::closeImage(int image)
{
    if (d->handle)
        d->api->closeImage(d->handle, image);
}

bool PdfKit::endPageExt(const QString& options)
{
    return d->handle && d->api->endPageExt(d->handle, options);
}

void PdfKit::setWriteProgress(std::function<bool(int done, int total)> progress)
{
    // Without a kit the callback is dropped and never called.
    if (d->handle)
        d->api->setWriteProgress(d->handle, std::move(progress));
}

bool PdfKit::close() { return d->handle && d->api->close(d->handle); }

bool PdfKit::isOpen() const { return d->handle && d->api->isOpen(d->handle); }

QString PdfKit::lastError() const { return d->handle ? d->api->lastError(d->handle) : d->missing; }

PdfKit::Failure PdfKit::lastFailure() const
{
    // Other rather than None, so that a caller asking after a failed call does not read it as
    // success.
    return d->handle ? d->api->lastFailure(d->handle) : Failure::Other;
}

QString PdfKit::lastErrorPicture() const
{
    return d->handle ? d->api->lastErrorPicture(d->handle) : QString();
}

WriteResult PdfKit::lastWriteResult() const
{
    return d->handle ? d->api->lastWriteResult(d->handle) : WriteResult();
}
