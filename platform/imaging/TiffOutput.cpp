/*
 * Lets libtiff do its input and output through an AtomicFile, whose pointer travels as libtiff's
 * client handle. The callbacks translate between the two conventions for offsets and failures, and
 * the file stays owned by the caller, so it must outlive the handle.
 */
#include "TiffOutput.h"

#include <cstdio>

namespace Imaging {

namespace {

    AtomicFile* fileOf(thandle_t handle) { return static_cast<AtomicFile*>(handle); }

    tmsize_t readProc(thandle_t handle, void* data, tmsize_t size)
    {
        return tmsize_t(fileOf(handle)->read(static_cast<char*>(data), qint64(size)));
    }

    tmsize_t writeProc(thandle_t handle, void* data, tmsize_t size)
    {
        return fileOf(handle)->write(static_cast<const char*>(data), qint64(size)) ? size : -1;
    }

    toff_t seekProc(thandle_t handle, toff_t offset, int whence)
    {
        AtomicFile* file = fileOf(handle);
        qint64 to = qint64(offset);
        if (whence == SEEK_CUR)
            to += file->position();
        else if (whence == SEEK_END)
            to += file->size();
        return file->seek(to) ? toff_t(to) : toff_t(-1);
    }

    // Closing the TIFF leaves the file open, because committing it is the caller's step.
    int closeProc(thandle_t) { return 0; }
    toff_t sizeProc(thandle_t handle) { return toff_t(fileOf(handle)->size()); }
    // Returning 0 declines memory mapping, so libtiff uses readProc.
    int mapProc(thandle_t, void**, toff_t*) { return 0; }
    void unmapProc(thandle_t, void*, toff_t) { }

} // namespace

TiffHandle OpenTiffOn(AtomicFile& file, const char* name)
{
    return TiffHandle(TIFFClientOpen(name, "w", static_cast<thandle_t>(&file), readProc, writeProc,
        seekProc, closeProc, sizeProc, mapProc, unmapProc));
}

} // namespace Imaging
