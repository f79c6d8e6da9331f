#pragma once

#include "OcrEngine.h"

// The recognition engine is a library of its own, libzelvoOcr.so in the program folder, which the
// programs load the first time they recognise text: Tesseract, Leptonica and what they bring take
// longer to load than the rest of a program's start. Its one export gives this table; an engine
// is a handle the table made.
namespace Ocr {

struct ModuleApi {
    int version;
    QString (*dataFolder)();
    int (*countPages)(const QStringList& pictures, Failure* failure);
    void* (*create)();
    void (*destroy)(void* engine);
    bool (*load)(void* engine, const QString& logFile, Failure* failure);
    void (*unload)(void* engine);
    bool (*isLoaded)(const void* engine);
    void (*setMonitor)(
        void* engine, std::function<void(int)> progress, std::function<bool()> cancelled);
    void (*setPageTimeLimit)(void* engine, int milliseconds);
    QList<StoppedPage> (*stoppedPages)(const void* engine);
    Status (*recognize)(
        void* engine, const QStringList& pictures, QList<QStringList>* pages, Failure* failure);
    Status (*writePdf)(
        void* engine, const QStringList& pictures, const QString& pdfPath, Failure* failure);
};

inline constexpr int ModuleApiVersion = 1;
inline constexpr char ModuleName[] = "zelvoOcr";
inline constexpr char ModuleEntry[] = "ZelvoOcr_Api";

} // namespace Ocr

// The table of the library (an Ocr::ModuleApi), null for a version it does not have.
extern "C" const void* ZelvoOcr_Api(int version);
