#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Imaging {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// setjmp of the call that failed. Only plain data lives in the frames it jumps over.
struct JpegErrors {
    jpeg_error_mgr pub; // first: libjpeg hands it back as cinfo->err
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

inline void JpegErrorExit(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a damaged but readable file) are not worth a word.
inline void JpegQuietMessage(j_common_ptr, int) { }

inline void InitJpegErrors(JpegErrors& errors)
{
    jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JpegErrorExit;
    errors.pub.emit_message = JpegQuietMessage;
    errors.message[0] = '\0';
}

} // namespace Imaging
