#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

class AtomicFile;

namespace Imaging {

// libjpeg's output into the checked file through a buffer of its own. A failed write ends the
// encoding at once (JERR_FILE_WRITE); the file keeps the reason.
struct JpegFileDestination {
    jpeg_destination_mgr pub; // first: libjpeg hands it back as cinfo->dest
    AtomicFile* file;
    JOCTET buffer[256 * 1024];
};

// Makes cinfo encode into file through destination, which must outlive the encoding.
void AttachJpegFile(
    jpeg_compress_struct& cinfo, JpegFileDestination& destination, AtomicFile& file);

} // namespace Imaging
