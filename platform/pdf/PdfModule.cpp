// The export of libzelvoPdf.so: PdfKit behind a table of plain functions.
#include "PdfModule.h"

namespace {

// The cast is unchecked: handle must be a pointer that create returned and destroy has not yet
// deleted.
PdfKit* kit(void* handle) { return static_cast<PdfKit*>(handle); }
const PdfKit* kit(const void* handle) { return static_cast<const PdfKit*>(handle); }

// The entries are matched to the fields of Api by position alone. Swapping two of the same
// signature, such as lastError and lastErrorPicture, still compiles but answers the wrong
// question. PdfKit here must be the class that does the work: linked with the proxy's methods,
// create would run a constructor that calls create again.
const PdfModule::Api api = {
    PdfModule::ApiVersion,
    []() -> void* { return new PdfKit; },
    [](void* handle) { delete kit(handle); },
    [](void* handle, const QString& key, const QString& value) {
        return kit(handle)->setParameter(key, value);
    },
    [](void* handle, const QString& path) { return kit(handle)->openFile(path); },
    PdfKit::pageCount,
    [](void* handle, const QString& type, const QString& path, const QString& options) {
        return kit(handle)->loadImage(type, path, options);
    },
    [](void* handle, const QImage& image, int jpegQuality) {
        return kit(handle)->loadImage(image, jpegQuality);
    },
    [](void* handle, double width, double height, const QString& options) {
        return kit(handle)->beginPageExt(width, height, options);
    },
    [](void* handle, int image, double x, double y, const QString& options) {
        return kit(handle)->fitImage(image, x, y, options);
    },
    [](void* handle, int image) { kit(handle)->closeImage(image); },
    [](void* handle, const QString& options) { return kit(handle)->endPageExt(options); },
    [](void* handle, std::function<bool(int, int)> progress) {
        kit(handle)->setWriteProgress(std::move(progress));
    },
    [](void* handle) { return kit(handle)->close(); },
    [](const void* handle) { return kit(handle)->isOpen(); },
    [](const void* handle) { return kit(handle)->lastError(); },
    [](const void* handle) { return kit(handle)->lastFailure(); },
    [](const void* handle) { return kit(handle)->lastErrorPicture(); },
    [](const void* handle) { return kit(handle)->lastWriteResult(); },
};

} // namespace

// C linkage keeps the symbol name equal to PdfModule::Entry, by which it is looked up. A version
// mismatch gives null, so a caller never reads a table laid out differently from its own Api.
extern "C" __attribute__((visibility("default"))) const void* ZelvoPdf_Api(int version)
{
    return version == PdfModule::ApiVersion ? &api : nullptr;
}
