// Shared colours and shapes of the drawn pictures. Shapes are drawn in a 32 x 32 unit square; the
// caller scales the painter to the picture size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace IconKit {

// The Tango palette, so that drawn icons sit well beside the Tango ones.
namespace Pal {
    inline const QColor Butter1 { 0xfc, 0xe9, 0x4f }, Butter2 { 0xed, 0xd4, 0x00 },
        Butter3 { 0xc4, 0xa0, 0x00 };
    inline const QColor Orange1 { 0xfc, 0xaf, 0x3e }, Orange2 { 0xf5, 0x79, 0x00 },
        Orange3 { 0xce, 0x5c, 0x00 };
    inline const QColor Choc1 { 0xe9, 0xb9, 0x6e }, Choc2 { 0xc1, 0x7d, 0x11 },
        Choc3 { 0x8f, 0x59, 0x02 };
    inline const QColor Cham1 { 0x8a, 0xe2, 0x34 }, Cham2 { 0x73, 0xd2, 0x16 },
        Cham3 { 0x4e, 0x9a, 0x06 };
    inline const QColor Sky1 { 0x72, 0x9f, 0xcf }, Sky2 { 0x34, 0x65, 0xa4 },
        Sky3 { 0x20, 0x4a, 0x87 };
    inline const QColor Plum1 { 0xad, 0x7f, 0xa8 }, Plum2 { 0x75, 0x50, 0x7b },
        Plum3 { 0x5c, 0x35, 0x66 };
    inline const QColor Red1 { 0xef, 0x29, 0x29 }, Red2 { 0xcc, 0x00, 0x00 },
        Red3 { 0xa4, 0x00, 0x00 };
    inline const QColor Alu1 { 0xee, 0xee, 0xec }, Alu2 { 0xd3, 0xd7, 0xcf },
        Alu3 { 0xba, 0xbd, 0xb6 };
    inline const QColor Alu4 { 0x88, 0x8a, 0x85 }, Alu5 { 0x55, 0x57, 0x53 },
        Alu6 { 0x2e, 0x34, 0x36 };
}

using DrawFn = std::function<void(QPainter&)>;

// Renders fn (drawn in 32 x 32 units) into a transparent picture of w x h pixels. Small pictures
// are drawn four times larger and scaled down, which keeps thin strokes crisp.
QImage render(int w, int h, const DrawFn& fn, qreal units = 32.0);

// Writes a picture, creating the folder; reports and returns false on failure.
bool save(const QImage& image, const QString& path, const char* format = "PNG", int quality = -1);

QPen outline(const QColor& c, qreal width = 1.0);
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);

void page(QPainter& p, const QRectF& r); // sheet with a folded corner
void photo(QPainter& p, const QRectF& r, bool grey = false); // framed landscape picture
void textLines(QPainter& p, const QRectF& r, int lines); // grey text strokes
void magnifier(QPainter& p, const QPointF& centre, qreal radius);
void pencil(QPainter& p, const QPointF& tip, qreal angleDeg, qreal length, const QColor& body);
void eraser(QPainter& p, const QPointF& centre, qreal angleDeg);
void arrowHead(QPainter& p, const QPointF& tip, qreal angleDeg, qreal size, const QColor& fill,
    const QColor& line);
void blockArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width,
    const QColor& fill, const QColor& line);
// An arc of a circle with a head at its end; a negative span turns clockwise.
void curvedArrow(QPainter& p, const QPointF& c, qreal r, qreal startDeg, qreal spanDeg,
    const QColor& fill, const QColor& line);
void hand(QPainter& p, const QColor& fill, const QColor& line);
void folder(QPainter& p, const QRectF& r);
void letter(QPainter& p, const QRectF& r, const QString& text, const QColor& c, bool bold = true);

} // namespace IconKit
