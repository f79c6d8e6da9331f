#pragma once

// The device library's object interface, as the print tool links it: cameras, live video, the
// live view, the thumbnail strip, images, image lists, rectangles, printing and the capture sound.
//
// Handles. Every object is reached through a 32-bit handle; 0 means none or failure. Each handle
// that a Create or Get call returns is released by the caller with its family's Release. A call
// given 0, a released handle or a handle of another family refuses it: it does nothing and returns
// 0 (or null). Objects keep alive what they use or show: a view its video or image, a video its
// device, an image list its images. A video's camera stream stops when the caller's last handle to
// it is released; a view still showing it then shows its dark background.
//
// Threads. Every call is made on the GUI thread, and every callback runs there. Cameras present
// when ZelvoGlobal_InitDevs is called are reported inside that call; later arrivals and removals,
// and "video ready", arrive later through the event loop, never inside the call that caused them.
//
// Strings passed in are zero-terminated UTF-16. The string of ZelvoDevice_GetFriendlyName is
// freed with ZelvoGlobal_DestroyString; those of ZelvoGlobal_GetDisplayName and
// ZelvoThumbnail_GetFileName belong to the library and stay valid while the library is loaded.

#include <cstdint>

class QPrinter;
class QWidget;

#if defined(__GNUC__)
#define ZELVO_API __attribute__((visibility("default")))
#else
#define ZELVO_API
#endif

typedef std::uint32_t ZelvoHandle;

// Device classes and events of the device callback.
enum {
    ZelvoDeviceClassVideo = 1,
    ZelvoDeviceArrived = 1,
    ZelvoDeviceRemoved = 2,
};

// Device callback: a camera arrived or left. index is its place in the library's device list
// (ZelvoGlobal_CreateDevice, ZelvoGlobal_GetDisplayName); at a removal, its place before it left.
typedef void (*ZelvoDeviceCallback)(int deviceClass, int index, int event, void* user);

// Video callback: event 1, video ready (the first frame has arrived).
enum { ZelvoVideoReady = 1 };
typedef void (*ZelvoVideoCallback)(ZelvoHandle video, int event, void* user);
// Second video callback: the camera stopped delivering (it was unplugged or failed), or never
// started (it refused to stream or sent no frame in time).
typedef void (*ZelvoVideoLostCallback)(ZelvoHandle video, void* user);

// View callback: (view, 1, video, 1) when the view starts showing frames of a newly selected
// video.
enum { ZelvoViewVideoState = 1, ZelvoViewVideoShowing = 1 };
typedef void (*ZelvoViewCallback)(ZelvoHandle view, int event, ZelvoHandle video, int state,
    void* user);
// Second view callback: (view, 1, 0) when the user has finished dragging a selection rectangle.
enum { ZelvoViewSelectionMade = 1 };
typedef void (*ZelvoViewSelectionCallback)(ZelvoHandle view, int event, int reserved, void* user);

// ZelvoGlobal_CreateImage formats.
enum { ZelvoImageBlackWhite = 1, ZelvoImageGrey = 2, ZelvoImageColour = 3 };

// ZelvoView_SetState states.
enum { ZelvoViewNormal = 1, ZelvoViewSelectRect = 2 };

// ZelvoDevice_GetCameraControl / SetCameraControl: properties and the values asked for.
enum {
    ZelvoControlExposure = 1, // log2 seconds (-6 is 1/64 s); automatic exposure available
    ZelvoControlBrightness = 2,
    ZelvoControlContrast = 3,
    ZelvoControlExposurePriority = 4, // frame-rate priority of exposure: no camera here has it
    ZelvoControlSaturation = 5,
    ZelvoControlSharpness = 6,
};
enum {
    ZelvoControlMinimum = 1,
    ZelvoControlMaximum = 2,
    ZelvoControlStep = 3,
    ZelvoControlValue = 4,
    ZelvoControlDefault = 5,
    ZelvoControlAuto = 6, // 1 when the camera chooses the value itself
};

// ZelvoDevice_GetSubtype bits and ZelvoDevice_CreateVideo modes.
enum {
    ZelvoSubtypeUncompressed = 1, // the camera offers uncompressed video
    ZelvoSubtypeCompressed = 2, // the camera offers compressed (MJPEG) video
    ZelvoVideoModeUncompressed = 1,
    ZelvoVideoModeCompressed = 2,
};

// ZelvoThumbnail_SetMenuItem: item 1 switches the context menu on (value 1) or off (0); item 4
// sets which commands it offers, as a sum of the command bits below.
enum {
    ZelvoMenuEnabled = 1,
    ZelvoMenuCommands = 4,
    ZelvoMenuOpen = 0x004, // open the picture with the desktop's viewer
    ZelvoMenuCheckAll = 0x008,
    ZelvoMenuUncheckAll = 0x010,
    ZelvoMenuRemove = 0x080, // take the entry off the strip (the file stays)
    ZelvoMenuRemoveAll = 0x100,
    ZelvoMenuOpenFolder = 0x200, // open the folder holding the picture
};

// ZelvoThumbnail_SetLanguage values.
enum { ZelvoLanguageChinese = 1, ZelvoLanguageTraditionalChinese = 2, ZelvoLanguageEnglish = 3 };

// Global
// Starts watching the cameras and reports each connected one through the callback before it
// returns. A second call replaces the callback. Returns the number of cameras, or -1 when the
// device monitor cannot run.
ZELVO_API int ZelvoGlobal_InitDevs(ZelvoDeviceCallback callback, void* user);
// Stops watching and forgets the device list and the callback. Videos already open run until
// their handles are released; every handle stays valid until released.
ZELVO_API int ZelvoGlobal_DeinitDevs();
// A device object for the camera at index of the device list (class 1 only).
ZELVO_API ZelvoHandle ZelvoGlobal_CreateDevice(int deviceClass, int index);
// "@device:pnp:\\?\usb#vid_VVVV&pid_PPPP&mi_00#..." with the USB ids as four lowercase hex digits
// at positions 24 and 33; null when there is no such device.
ZELVO_API const char16_t* ZelvoGlobal_GetDisplayName(int deviceClass, int index);
ZELVO_API int ZelvoGlobal_DestroyString(char16_t* text);
// The live view, a widget filling host. reserved values: 0.
ZELVO_API ZelvoHandle ZelvoGlobal_CreateView(QWidget* host, int reserved1, int reserved2);
// The thumbnail strip, a widget filling host. checkBoxes 1 shows a check box on each entry.
ZELVO_API ZelvoHandle ZelvoGlobal_CreateThumbnail(QWidget* host, int reserved, int checkBoxes);
// A white image of the size and format (1 black and white, 2 grey, 3 colour).
ZELVO_API ZelvoHandle ZelvoGlobal_CreateImage(int width, int height, int format);
// An image read from a picture file (BMP, JPEG, PNG, TIFF, TGA, PCX, Sun raster, and the one-page
// PDF files this library writes). reserved: 0.
ZELVO_API ZelvoHandle ZelvoGlobal_CreateImageFromFile(const char16_t* path, int reserved);
ZELVO_API ZelvoHandle ZelvoGlobal_CreateImageList();
ZELVO_API ZelvoHandle ZelvoGlobal_CreateRect(int left, int top, int width, int height);
// Plays the capture sound without waiting for it; silent where there is no sound output.
ZELVO_API int ZelvoGlobal_PlayCaptureVoice();
// Every ZelvoImage_AdaptivePrintByDPI until ZelvoGlobal_EndPrintJob adds one page to a job on
// this printer (as the print dialog set it up), each page with its own paper. The caller keeps
// the printer alive until the job ends. 0 when a job is open already or printer is null.
ZELVO_API int ZelvoGlobal_BeginPrintJob(QPrinter* printer);
// Ends the job and sends it. Nonzero when every page of it was printed; 0 when the job failed or
// none was open.
ZELVO_API int ZelvoGlobal_EndPrintJob();

// Device
// 1 for a camera listed in the camera table (cameras.ini), else 0.
ZELVO_API int ZelvoDevice_GetZelvoType(ZelvoHandle device);
ZELVO_API char16_t* ZelvoDevice_GetFriendlyName(ZelvoHandle device);
ZELVO_API int ZelvoDevice_GetSubtype(ZelvoHandle device);
// Opens the camera's live video. sizeIndex picks the picture size among those of the mode, largest
// first (0: the largest). mode 1 prefers uncompressed sizes, 2 compressed ones; a camera without
// sizes of that kind uses all of its sizes. reserved values: anything. Returns without waiting for
// the camera. The video callback gets "video ready" once the first frame has arrived; the second
// callback hears when the camera stops, refuses to stream or sends no frame within 5 seconds (such
// a video is never reported ready).
ZELVO_API ZelvoHandle ZelvoDevice_CreateVideo(ZelvoHandle device, int sizeIndex, int mode,
    ZelvoVideoCallback callback, void* callbackUser, ZelvoVideoLostCallback lostCallback,
    void* lostUser, int reserved1, int reserved2);
// The value asked for (ZelvoControlMinimum ...) of a property; 0 when the camera lacks it.
ZELVO_API int ZelvoDevice_GetCameraControl(ZelvoHandle device, int property, int which);
// Sets a property's value; for the exposure, automatic 1 lets the camera choose. Nonzero on
// success.
ZELVO_API int ZelvoDevice_SetCameraControl(ZelvoHandle device, int property, int value,
    int automatic);
ZELVO_API int ZelvoDevice_Release(ZelvoHandle device);

// Video
// The current frame as a new colour image (deskewed and cut to the page when deskew is on); 0
// before the first frame. view: the view showing the video, or 0; not needed.
ZELVO_API ZelvoHandle ZelvoVideo_CreateImage(ZelvoHandle video, int reserved, ZelvoHandle view);
// Size of the current frame (of the opened picture size before the first frame).
ZELVO_API int ZelvoVideo_GetWidth(ZelvoHandle video);
ZELVO_API int ZelvoVideo_GetHeight(ZelvoHandle video);
// Turns every frame so that the page's text lines run level and cuts it to the page. restart 1
// forgets the angle found so far.
ZELVO_API int ZelvoVideo_EnableDeskew(ZelvoHandle video, int restart);
ZELVO_API int ZelvoVideo_DisableDeskew(ZelvoHandle video);
// Background-colour removal is never applied by this library; accepted for the callers that turn
// it off.
ZELVO_API int ZelvoVideo_DisableDelBkColor(ZelvoHandle video);
ZELVO_API ZelvoHandle ZelvoVideo_GetDevice(ZelvoHandle video);
ZELVO_API int ZelvoVideo_Release(ZelvoHandle video);

// View
// Shows the live video (video 0: nothing). The callback, when given, replaces the earlier one.
ZELVO_API int ZelvoView_SelectVideo(ZelvoHandle view, ZelvoHandle video, ZelvoViewCallback callback,
    void* user);
ZELVO_API int ZelvoView_SelectImage(ZelvoHandle view, ZelvoHandle image);
ZELVO_API int ZelvoView_SetCallback(ZelvoHandle view, ZelvoViewSelectionCallback callback,
    void* user);
// A large text over the middle of the view in the colour 0xRRGGBB; null removes it.
ZELVO_API int ZelvoView_SetText(ZelvoHandle view, const char16_t* text, unsigned int colour);
// A message line at the bottom of the view; null removes it.
ZELVO_API int ZelvoView_SetMessage(ZelvoHandle view, const char16_t* text);
// 1 normal, 2 the user drags a selection rectangle.
ZELVO_API int ZelvoView_SetState(ZelvoHandle view, int state);
// The selection as a new rectangle, in the pixels of a frame of the video the view shows or last
// showed (of the shown image when it never showed a video); 0 when there is none.
ZELVO_API ZelvoHandle ZelvoView_GetSelectedRect(ZelvoHandle view);
// Sets the selection, in the same coordinates; rect 0 removes it.
ZELVO_API int ZelvoView_SetSelectedRect(ZelvoHandle view, ZelvoHandle rect);
ZELVO_API int ZelvoView_Release(ZelvoHandle view);

// Thumbnail strip
ZELVO_API int ZelvoThumbnail_SetMenuItem(ZelvoHandle strip, int item, int value);
ZELVO_API int ZelvoThumbnail_SetLanguage(ZelvoHandle strip, int language);
// Adds an entry for the picture file at the end, unchecked. Nonzero on success.
ZELVO_API int ZelvoThumbnail_Add(ZelvoHandle strip, const char16_t* path);
ZELVO_API int ZelvoThumbnail_GetCount(ZelvoHandle strip);
ZELVO_API int ZelvoThumbnail_GetCheck(ZelvoHandle strip, int index);
ZELVO_API int ZelvoThumbnail_SetCheck(ZelvoHandle strip, int index, int checked);
ZELVO_API const char16_t* ZelvoThumbnail_GetFileName(ZelvoHandle strip, int index);
ZELVO_API int ZelvoThumbnail_Release(ZelvoHandle strip);

// Image (operations work in place)
ZELVO_API int ZelvoImage_GetWidth(ZelvoHandle image);
ZELVO_API int ZelvoImage_GetHeight(ZelvoHandle image);
// Scales the image to the size (smoothly). filter: 0. Nonzero on success.
ZELVO_API int ZelvoImage_Resize(ZelvoHandle image, int width, int height, int filter);
ZELVO_API int ZelvoImage_SetXDPI(ZelvoHandle image, int dpi);
ZELVO_API int ZelvoImage_SetYDPI(ZelvoHandle image, int dpi);
// Copies the source rectangle of source into the destination rectangle of image, scaled when the
// sizes differ. Parts of either rectangle outside its image are left out; what falls outside the
// source leaves the destination as it was. reserved values: 0.
ZELVO_API int ZelvoImage_Blend(ZelvoHandle image, ZelvoHandle destRect, ZelvoHandle source,
    ZelvoHandle sourceRect, int reserved1, int reserved2);
// Turns the image black and white by a local threshold; value 5..95 (clamped), higher gives more
// black. See ImageOps.h.
ZELVO_API int ZelvoImage_AdaptiveThreshold(ZelvoHandle image, int value);
ZELVO_API int ZelvoImage_Crop(ZelvoHandle image, ZelvoHandle rect);
// Saves in the format of the path's extension (bmp, jpg/jpeg, png, tif/tiff, tga, pcx, ras, pdf)
// through a temporary file. quality: JPEG quality 1..100, 0 for the default (90). Nonzero on
// success.
ZELVO_API int ZelvoImage_Save(ZelvoHandle image, const char16_t* path, int quality);
// Prints one copy at the image's resolution on A4 or A3 paper turned like the image (scaled down
// only when the printer lacks paper that holds it): one page of the open print job, else a job
// of its own on the default printer. reserved: 0. Nonzero when the page was printed.
ZELVO_API int ZelvoImage_AdaptivePrintByDPI(ZelvoHandle image, int reserved);
ZELVO_API int ZelvoImage_Release(ZelvoHandle image);

// Image list
// Adds the image; the list keeps its own reference. Nonzero on success.
ZELVO_API int ZelvoImageList_Add(ZelvoHandle list, ZelvoHandle image);
ZELVO_API int ZelvoImageList_GetCount(ZelvoHandle list);
// A new handle to the image at index (the same image, not a copy).
ZELVO_API ZelvoHandle ZelvoImageList_GetImage(ZelvoHandle list, int index);
ZELVO_API int ZelvoImageList_Release(ZelvoHandle list);

// Rectangle
ZELVO_API int ZelvoRect_GetLeft(ZelvoHandle rect);
ZELVO_API int ZelvoRect_GetTop(ZelvoHandle rect);
ZELVO_API int ZelvoRect_GetWidth(ZelvoHandle rect);
ZELVO_API int ZelvoRect_GetHeight(ZelvoHandle rect);
ZELVO_API int ZelvoRect_Release(ZelvoHandle rect);
