#pragma once

#include "Imaging.h"

// The calls of Imaging.h live in a library of their own, libzelvoImaging.so in the program folder,
// which the programs open the first time they write a TIFF file or turn a picture: libtiff and the
// codecs it brings are not needed before. Its one export gives this table; a page writer is a
// handle the table made.
namespace ImagingModule {

struct Api {
    int version;
    WriteResult (*writeMultiPageTiff)(const QString& path, const QList<QImage>& pages);
    void* (*createPageWriter)(const QString& path, int pageCount);
    void (*destroyPageWriter)(void* writer);
    bool (*append)(void* writer, const QImage& page);
    WriteResult (*commit)(void* writer);
    void (*abort)(void* writer);
    int (*pagesWritten)(const void* writer);
    WriteResult (*result)(const void* writer);
    int (*tiffPageCount)(const QString& path);
    WriteResult (*writeTiffReplacingPage)(
        const QString& source, int pageIndex, const QImage& page, const QString& target);
    Imaging::TurnResult (*turnPictureFile)(const QString& path, bool clockwise, QString* error,
        Imaging::IncompleteFile incomplete, const QString& target);
};

inline constexpr int ApiVersion = 2;
inline constexpr char Name[] = "zelvoImaging";
inline constexpr char Entry[] = "ZelvoImaging_Api";

} // namespace ImagingModule

// The table of the library (an ImagingModule::Api), null for a version it does not have; of the one
// type every module entry has, as OpenModule calls it.
extern "C" const void* ZelvoImaging_Api(int version);
