#pragma once

// Hooks of the device library for its tests; the programs never call them.

#include "ZelvoDll.h"

class QWidget;

// Handles currently issued and not yet released.
ZELVO_API int ZelvoTest_LiveHandleCount();
// Objects alive (reachable through a handle or held by another object).
ZELVO_API int ZelvoTest_LiveObjectCount();
// Printing goes to this PDF file instead of the default printer; null goes back to the printer.
ZELVO_API void ZelvoTest_PrintToPdf(const char16_t* path);
// Print jobs sent since the library was loaded.
ZELVO_API int ZelvoTest_PrintJobCount();
// The widget a view or a strip handle draws with; null for other handles.
ZELVO_API QWidget* ZelvoTest_Widget(ZelvoHandle viewOrStrip);
// The large text over a view (ZelvoView_SetText); null for other handles, empty when none.
ZELVO_API const char16_t* ZelvoTest_ViewText(ZelvoHandle view);
// The capture sound file the library plays.
ZELVO_API const char16_t* ZelvoTest_CaptureSoundPath();
// Capture sounds started since the library was loaded (also those that found no sound output).
ZELVO_API int ZelvoTest_CaptureSoundCount();
// Frames a video has worked since it opened, and how many of them a newer frame replaced before
// the GUI thread took them. 0 for other handles.
ZELVO_API int ZelvoTest_VideoFrameCounts(ZelvoHandle video, unsigned long long* worked,
    unsigned long long* superseded);
// The synthetic camera (ZELVO_SYNTHETIC_CAMERA=1): plug and unplug one by its USB ids, as a real
// camera's hot-plug would. False when it is switched off or already in that state.
ZELVO_API int ZelvoTest_PlugCamera(unsigned short vendorId, unsigned short productId);
ZELVO_API int ZelvoTest_UnplugCamera(unsigned short vendorId, unsigned short productId);
// How long a video's camera may take to send its first frame before the video is reported lost
// (milliseconds); 0 restores the default. Applies to videos created afterwards.
ZELVO_API void ZelvoTest_SetVideoStartLimit(int milliseconds);
// The thumbnail a strip makes of a picture file, read on the calling thread: 1 when the file gives
// one, 0 when it gives none.
ZELVO_API int ZelvoTest_ReadThumbnail(const char16_t* path);
