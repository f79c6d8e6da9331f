#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Imaging {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// setjmp of the call that failed. Only plain data lives in the frames it jumps over.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Errors jump back with their message kept; warnings (a damaged but readable file) are not worth
// a word.
void InitJpegErrors(JpegErrorManager& errors);

} // namespace Imaging
