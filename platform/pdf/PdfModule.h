#pragma once

#include "PdfKit.h"

// PdfKit lives in a library of its own, libzelvoPdf.so in the program folder, which the main
// program opens the first time it makes a PDF file: libharu and libtiff are not needed before. Its
// one export gives this table; a kit is a handle the table made.
namespace PdfModule {

struct Api {
    int version;
    void* (*create)();
    void (*destroy)(void* kit);
    bool (*setParameter)(void* kit, const QString& key, const QString& value);
    int (*openFile)(void* kit, const QString& path);
    int (*pageCount)(const QString& path);
    int (*loadImageFile)(
        void* kit, const QString& type, const QString& path, const QString& options);
    int (*loadImage)(void* kit, const QImage& image, int jpegQuality);
    bool (*beginPageExt)(void* kit, double width, double height, const QString& options);
    bool (*fitImage)(void* kit, int image, double x, double y, const QString& options);
    void (*closeImage)(void* kit, int image);
    bool (*endPageExt)(void* kit, const QString& options);
    void (*setWriteProgress)(void* kit, std::function<bool(int done, int total)> progress);
    bool (*close)(void* kit);
    bool (*isOpen)(const void* kit);
    QString (*lastError)(const void* kit);
    PdfKit::Failure (*lastFailure)(const void* kit);
    QString (*lastErrorPicture)(const void* kit);
    WriteResult (*lastWriteResult)(const void* kit);
};

inline constexpr int ApiVersion = 1;
inline constexpr char Name[] = "zelvoPdf";
inline constexpr char Entry[] = "ZelvoPdf_Api";

} // namespace PdfModule

// The table of the library (a PdfModule::Api), null for a version it does not have; of the one
// type every module entry has, as OpenModule calls it.
extern "C" const void* ZelvoPdf_Api(int version);
