/*
 * Collects libjpeg's compressed output in a buffer and passes it to an AtomicFile.
 * AttachJpegFile() installs three callbacks, which libjpeg calls in turn: initDestination() at the
 * start, emptyBuffer() when the buffer fills, and termDestination() for the rest.
 */
#include "JpegFileDestination.h"

#include "AtomicFile.h"

// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Imaging {

namespace {

    JpegFileDestination* destinationOf(j_compress_ptr cinfo)
    {
        return reinterpret_cast<JpegFileDestination*>(cinfo->dest);
    }

    void initDestination(j_compress_ptr cinfo)
    {
        JpegFileDestination* dest = destinationOf(cinfo);
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = sizeof dest->buffer;
    }

    boolean emptyBuffer(j_compress_ptr cinfo)
    {
        JpegFileDestination* dest = destinationOf(cinfo);
        // The whole buffer goes out whatever free_in_buffer says, since libjpeg need not have
        // updated it when it calls here.
        if (!dest->file->write(
                reinterpret_cast<const char*>(dest->buffer), qint64(sizeof dest->buffer)))
            ERREXIT(cinfo, JERR_FILE_WRITE);
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = sizeof dest->buffer;
        return TRUE;
    }

    void termDestination(j_compress_ptr cinfo)
    {
        JpegFileDestination* dest = destinationOf(cinfo);
        // With 262000 of the 262144 bytes still free, the last 144 are written.
        const qint64 used = qint64(sizeof dest->buffer - dest->pub.free_in_buffer);
        if (used > 0 && !dest->file->write(reinterpret_cast<const char*>(dest->buffer), used))
            ERREXIT(cinfo, JERR_FILE_WRITE);
    }

} // namespace

void AttachJpegFile(jpeg_compress_struct& cinfo, JpegFileDestination& destination, AtomicFile& file)
{
    destination.file = &file;
    destination.pub.init_destination = initDestination;
    destination.pub.empty_output_buffer = emptyBuffer;
    destination.pub.term_destination = termDestination;
    // Must follow jpeg_create_compress, which clears cinfo and would lose this pointer.
    cinfo.dest = &destination.pub;
}

} // namespace Imaging
