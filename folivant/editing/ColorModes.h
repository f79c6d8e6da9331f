#pragma once

#include <QImage>
#include <QSize>

// The picture editor's colour modes. Each turns the image into plain 32-bit RGB first (grey,
// 1-bit, indexed and alpha pictures alike; alpha is dropped, not blended) and then writes plain
// red, green and blue values.
namespace ColorModes {

// The image as 32-bit RGB with every pixel's alpha ignored, converted only when it is not already.
void ToPlainRgb(QImage& image);

// Each of red, green and blue becomes 255 minus itself.
void Invert(QImage& image);
// Every pixel becomes (g, g, g) with g = qGray: (11 red + 16 green + 5 blue) / 32.
void Gray(QImage& image);
// Pixels whose qGray is at most the level become black, every other pixel white.
void Threshold(QImage& image, quint8 level);

// A picture whose pixels are grey (red, green and blue equal, as the grey and black-and-white
// modes leave them) as 8-bit grey, without the colour-managed conversion Qt makes of colour.
QImage GreyPlane(const QImage& grey);
// A black-and-white picture (as the threshold modes leave it) as one bit a pixel.
QImage BlackAndWhite(const QImage& blackAndWhite);

// The size at which the editor shows a picture of the given size (its fit rules).
QSize FitSize(const QSize& picture);

} // namespace ColorModes
