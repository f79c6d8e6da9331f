// The export of libzelvoOcr.so: the engine of OcrEngine.cpp behind a table of plain functions.
#include "OcrModule.h"

namespace {

// The handle must be one that the table's create returned and destroy has not yet deleted, as the
// cast checks nothing.
Ocr::Engine* engine(void* handle) { return static_cast<Ocr::Engine*>(handle); }

// The entries are matched to the members of ModuleApi by position, so both must keep the same
// order. The lambdas capture nothing, which is what lets them convert to plain function pointers.
const Ocr::ModuleApi api = {
    Ocr::ModuleApiVersion,
    [] { return Ocr::DataFolder(); },
    [](const QStringList& pictures, Ocr::Failure* failure) {
        return Ocr::CountPages(pictures, failure);
    },
    []() -> void* { return new Ocr::Engine; },
    [](void* handle) { delete engine(handle); },
    [](void* handle, const QString& logFile, Ocr::Failure* failure) {
        return engine(handle)->load(logFile, failure);
    },
    [](void* handle) { engine(handle)->unload(); },
    [](const void* handle) { return static_cast<const Ocr::Engine*>(handle)->isLoaded(); },
    [](void* handle, std::function<void(int)> progress, std::function<bool()> cancelled) {
        // The callbacks arrive by value and are moved on, so the table keeps nothing of them.
        engine(handle)->setMonitor(std::move(progress), std::move(cancelled));
    },
    [](void* handle, int milliseconds) { engine(handle)->setPageTimeLimit(milliseconds); },
    [](const void* handle) { return static_cast<const Ocr::Engine*>(handle)->stoppedPages(); },
    [](void* handle, const QStringList& pictures, QList<QStringList>* pages,
        Ocr::Failure* failure) { return engine(handle)->recognize(pictures, pages, failure); },
    [](void* handle, const QStringList& pictures, const QString& pdfPath, Ocr::Failure* failure) {
        return engine(handle)->writePdf(pictures, pdfPath, failure);
    },
};

} // namespace

// C linkage keeps the exported name exactly as ModuleEntry spells it. A caller built for another
// version gets null instead of a table whose layout it would misread, so a change to ModuleApi
// needs a new ModuleApiVersion.
extern "C" __attribute__((visibility("default"))) const void* ZelvoOcr_Api(int version)
{
    return version == Ocr::ModuleApiVersion ? &api : nullptr;
}
