#pragma once

#include "AtomicFile.h"

#include <tiffio.h>

#include <memory>

namespace Imaging {

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// A TIFF file written by libtiff into the file, which sees (and keeps) every failed write that
// libtiff itself lets pass, such as those of its last flush. Close the handle, then commit the
// file.
TiffHandle OpenTiffOn(AtomicFile& file, const char* name);

} // namespace Imaging
