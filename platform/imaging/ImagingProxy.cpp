// Imaging.h as the main program sees it: the calls passed to libzelvoImaging.so, opened from the
// program folder the first time one is made. Without the library every call fails with the reason.
#include "ImagingModule.h"

#include "Module.h"

namespace Imaging {

namespace {

    const ImagingModule::Api* module()
    {
        return OpenModuleTable<ImagingModule::Api>(
            ImagingModule::Name, ImagingModule::Entry, ImagingModule::ApiVersion);
    }

    // Asks for the module again only to get the text, since module() returns just a null pointer.
    QString missingReason()
    {
        QString why;
        OpenModule(ImagingModule::Name, ImagingModule::Entry, ImagingModule::ApiVersion, &why);
        return QStringLiteral("The picture library cannot be loaded: ") + why;
    }

    WriteResult missing() { return WriteResult::failed(WriteFailure::Failed, missingReason()); }

} // namespace

WriteResult WriteMultiPageTiff(const QString& path, const QList<QImage>& pages)
{
    const ImagingModule::Api* api = module();
    return api ? api->writeMultiPageTiff(path, pages) : missing();
}

// handle is set only when api is, so the methods test handle alone before they use either.
struct TiffPageWriter::Private {
    const ImagingModule::Api* api = nullptr;
    void* handle = nullptr;
};

// A missing library is not reported here: the object stays usable, Append() returns false, and
// Commit() and Result() give the reason.
TiffPageWriter::TiffPageWriter(const QString& path, int pageCount)
    : d(std::make_unique<Private>())
{
    d->api = module();
    if (d->api)
        d->handle = d->api->createPageWriter(path, pageCount);
}

// The writer is deleted by the library that created it, through its own table.
TiffPageWriter::~TiffPageWriter()
{
    if (d->handle)
        d->api->destroyPageWriter(d->handle);
}

bool TiffPageWriter::Append(const QImage& page)
{
    return d->handle && d->api->append(d->handle, page);
}

WriteResult TiffPageWriter::Commit() { return d->handle ? d->api->commit(d->handle) : missing(); }

void TiffPageWriter::Abort()
{
    if (d->handle)
        d->api->abort(d->handle);
}

int TiffPageWriter::PagesWritten() const { return d->handle ? d->api->pagesWritten(d->handle) : 0; }

WriteResult TiffPageWriter::Result() const
{
    // Without the library this is a failure from the start, even before a page was appended.
    return d->handle ? d->api->result(d->handle) : missing();
}

int TiffPageCount(const QString& path)
{
    const ImagingModule::Api* api = module();
    // 0 is also the answer for an unreadable file, so the caller cannot tell the two cases apart.
    return api ? api->tiffPageCount(path) : 0;
}

WriteResult WriteTiffReplacingPage(
    const QString& source, int pageIndex, const QImage& page, const QString& target)
{
    const ImagingModule::Api* api = module();
    return api ? api->writeTiffReplacingPage(source, pageIndex, page, target) : missing();
}

// Without the library the file is not touched; the result is the same NotLoaded as for a file that
// cannot be read, and only the error text tells them apart.
TurnResult TurnPictureFile(const QString& path, bool clockwise, QString* error,
    IncompleteFile incomplete, const QString& target)
{
    if (const ImagingModule::Api* api = module())
        return api->turnPictureFile(path, clockwise, error, incomplete, target);
    if (error)
        *error = missingReason();
    return TurnResult::NotLoaded;
}

} // namespace Imaging
