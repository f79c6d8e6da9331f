#pragma once

#include <QImage>
#include <QRect>

// The device library's image operations, as plain functions on QImage. The library keeps images
// in two pixel formats: Format_Grayscale8 for black-and-white (0 and 255 only) and grey images,
// Format_RGB888 for colour.
namespace ImageOps {

enum class Kind { BlackWhite = 1, Grey = 2, Colour = 3 };

// A white image, or a null one when the size is not positive, above 1 GiB or cannot be allocated.
QImage NewImage(int width, int height, Kind kind);
// The pixel format of a kind, and a picture converted to it.
QImage::Format FormatOf(Kind kind);
QImage ConvertTo(const QImage& image, Kind kind);
// The kind a picture read from a file gets: black and white for two-level pictures, grey for
// grey ones, else colour.
Kind KindOfPicture(const QImage& picture);

// Smooth scaling in place (bilinear down to half the size, averaging below). False (image
// unchanged) for a size that is not positive or cannot be allocated.
bool Resize(QImage& image, int width, int height);

// Copies source's sourceRect into target's targetRect, scaled when the sizes differ. Either
// rectangle may reach outside its image: the parts outside are left out, so the target keeps what
// it had where no source pixel lands. A black-and-white target gets the source cut at mid-grey.
void Blend(QImage& target, Kind targetKind, const QRect& targetRect, const QImage& source,
    const QRect& sourceRect);

// Local (adaptive) threshold. Each pixel is compared with the mean grey of the square around it,
// whose side is an eighth of the shorter image side (at least 15 pixels): it turns black when it
// is darker than that mean by more than t, and by more than three times the picture's noise
// (estimated from its fine detail), so blank paper stays white whatever the value and however
// grainy the camera. t falls as value rises (value clamped to 5..95): 24.5 % at 5, 12 % at 30,
// 11 % at 40 (it keeps text and drops the paper's shading), 5.5 % at 95; it drops by 0.5 % a step
// up to 30 and by 0.1 % a step above, so the upper two thirds of the range keep the strokes that
// the middle finds. Higher values thus never give less black: they thicken strokes and catch
// fainter marks. Gives a Grayscale8 image of 0 and 255 with the source's resolution.
QImage AdaptiveThreshold(const QImage& image, int value);
// t of the adaptive threshold for a value, in tenths of a percent.
int ThresholdPerMille(int value);

// A 32-bit (RGB32) copy of a picture, made in bands when it is RGB888; null when out of memory.
QImage ToRgb32(const QImage& image);

// Cuts the image to the rectangle, clipped to the image. False (image unchanged) when nothing of
// the rectangle lies inside.
bool Crop(QImage& image, const QRect& rect);

} // namespace ImageOps
