// The export of libzelvoImaging.so: the TIFF writing and picture turns of Imaging.h behind a table
// of plain functions.
#include "ImagingModule.h"

namespace {

using Imaging::TiffPageWriter;

// The cast is valid only for a handle from this table's create entry, which stores exactly this
// pointer type.
TiffPageWriter* writer(void* handle) { return static_cast<TiffPageWriter*>(handle); }
const TiffPageWriter* writer(const void* handle)
{
    return static_cast<const TiffPageWriter*>(handle);
}

// The entries fill Api by position, so they must keep the order of its members. The caller owns
// what the create entry returns and must hand it to the destroy entry.
const ImagingModule::Api api = {
    ImagingModule::ApiVersion,
    Imaging::WriteMultiPageTiff,
    [](const QString& path, int pageCount) -> void* { return new TiffPageWriter(path, pageCount); },
    [](void* handle) { delete writer(handle); },
    [](void* handle, const QImage& page) { return writer(handle)->Append(page); },
    [](void* handle) { return writer(handle)->Commit(); },
    [](void* handle) { writer(handle)->Abort(); },
    [](const void* handle) { return writer(handle)->PagesWritten(); },
    [](const void* handle) { return writer(handle)->Result(); },
    Imaging::TiffPageCount,
    Imaging::WriteTiffReplacingPage,
    Imaging::TurnPictureFile,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const void* ZelvoImaging_Api(int version)
{
    // Only an exact match gets the table, as another version may lay out its members differently.
    return version == ImagingModule::ApiVersion ? &api : nullptr;
}
