#pragma once

// The device library's four plain image functions. The main program loads the library by name
// and looks these up for each call, so they keep C linkage and plain C types. Paths come in as
// zero-terminated GBK (GB18030) text in the caller's 260-byte buffer.

#if defined(__GNUC__)
#define ZELVODLL_EXPORT __attribute__((visibility("default")))
#else
#define ZELVODLL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero when a camera of the camera table (cameras.ini) is connected; only the low byte counts.
ZELVODLL_EXPORT int IsConnZelvoDevice(void);

// Black-and-white version of the picture at the path, of the picture's own pixel size, by a local
// (Sauvola) threshold, so an unevenly lit page comes out clean. Returns the path of a new picture
// file (system code page, UTF-8) that the caller deletes, or null on failure. The text stays valid
// until the next call on the same thread.
ZELVODLL_EXPORT const char* AdaptiveThresh(const char* gbkPath);

// The angle in degrees by which the picture is to be turned clockwise to set its text lines
// level; 0 when none can be found.
ZELVODLL_EXPORT float GetDeskewAngle(const char* gbkPath);

// Fills box[0..3] with left, top, right and bottom (inclusive, picture pixels) of the bright page
// without the dark edges around it. Returns 1 when found; on failure returns 0 and leaves box as
// it was.
ZELVODLL_EXPORT int AutoCropImage(const char* gbkPath, int* box);

typedef int (*IsConnZelvoDeviceFunc)(void);
typedef const char* (*AdaptiveThreshFunc)(const char*);
typedef float (*GetDeskewAngleFunc)(const char*);
typedef int (*AutoCropImageFunc)(const char*, int*);

#ifdef __cplusplus
}
#endif
