// Annotation tools and their settings.
#include "ToolIcons.h"

#include <QPainterPath>

using namespace IconKit;

static void canvas(QPainter& p)
{
    p.setPen(outline(Pal::Alu3));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(2.5, 2.5, 27, 27));
}

// The points start at the tip, so at is the hot point of the arrow. Only the points are scaled by
// s, not the pen: at (9, 4) with 1.15 the shape, 12.5 x 20 units, reaches to about (23.4, 27) with
// an outline still 1.1 wide. The loop bound must match the number of points.
static void cursorArrow(QPainter& p, const QPointF& at, qreal s)
{
    QPainterPath a;
    const QPointF pts[]
        = { { 0, 0 }, { 0, 17 }, { 4, 13 }, { 7, 20 }, { 10, 19 }, { 7, 12 }, { 12.5, 12 } };
    a.moveTo(at + pts[0] * s);
    for (int i = 1; i < 7; ++i)
        a.lineTo(at + pts[i] * s);
    a.closeSubpath();
    p.setPen(outline(Pal::Alu6, 1.1));
    p.setBrush(Qt::white);
    p.drawPath(a);
}

// The letter is fitted by its outline, so it touches the box on at least two opposite sides.
static void textT(QPainter& p, const QRectF& r) { letter(p, r, QStringLiteral("T"), Pal::Alu6); }

// Pairs each file name with a function that draws the icon; nothing is painted until such a
// function is called with a painter. The functions capture nothing, so they can run in any order
// and any number of times. Within one of them the order matters, since later shapes cover earlier
// ones.
std::vector<NamedDrawing> markIcons()
{
    return {
        { "arrownormal.png", [](QPainter& p) { cursorArrow(p, QPointF(9, 4), 1.15); } },
        { "light.png",
            [](QPainter& p) {
                // The strokes lie at y = 7, 11 and 15, so the strip from 9 to 14 below marks just
                // the middle one. The strip is translucent and leaves the stroke readable.
                textLines(p, QRectF(3, 5, 26, 12), 3);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xfc, 0xe9, 0x4f, 150));
                p.drawRect(QRectF(2.5, 9, 23, 5));
                p.save();
                // The marker is described upright around its collar, with the body below and the
                // nib above the origin, and then tilted. The middle of the nib's edge lands near
                // (19.9, 14.3), at the lower edge of the strip.
                p.translate(24, 20);
                p.rotate(-40);
                p.setPen(outline(Pal::Alu6, 0.9));
                p.setBrush(vertical(QRectF(-3, -4, 6, 14), Pal::Butter1, Pal::Butter3));
                p.drawRect(QRectF(-3.5, 0, 7, 11));
                p.setBrush(Pal::Alu2);
                p.drawRect(QRectF(-3.5, -2.5, 7, 2.5));
                p.setBrush(Pal::Butter2);
                QPainterPath nib;
                nib.moveTo(-3, -2.5);
                nib.lineTo(-1.5, -7);
                nib.lineTo(2.5, -7);
                nib.lineTo(3, -2.5);
                nib.closeSubpath();
                p.drawPath(nib);
                p.restore();
            } },
        { "pen.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Sky2, 1.4));
                p.setBrush(Qt::NoBrush);
                QPainterPath s;
                s.moveTo(3, 27);
                s.cubicTo(6, 20, 10, 30, 13, 24);
                p.drawPath(s);
                // The pencil is drawn last with its tip one unit above the end of the stroke at
                // (13, 24), so the stroke seems to come out of it. At -45 degrees its 22 units
                // reach up to about (28.6, 7.4).
                pencil(p, QPointF(13, 23), -45, 22, Pal::Butter2);
            } },
        { "flashline.png",
            [](QPainter& p) {
                QPainterPath s;
                s.moveTo(3, 24);
                s.cubicTo(9, 6, 15, 30, 21, 12);
                s.quadTo(24, 5, 28, 8);
                p.setBrush(Qt::NoBrush);
                // The same path is stroked twice: first wide and translucent as a glow, then thin
                // and solid. The other way round the glow would tint the core.
                p.setPen(outline(QColor(0xfc, 0xaf, 0x3e, 110), 5));
                p.drawPath(s);
                p.setPen(outline(Pal::Red2, 1.6));
                p.drawPath(s);
                p.setPen(outline(Pal::Butter2, 1.2));
                // Gives eight rays. Multiples of 45 are exact in floating point, so the loop ends
                // at 360 without a doubled ray. Each ray starts at 35% of its length, which leaves
                // the middle of the spark open.
                for (qreal a = 0; a < 360; a += 45) {
                    QLineF ray = QLineF::fromPolar(4.5, a);
                    ray.translate(26, 25);
                    p.drawLine(ray.pointAt(0.35), ray.p2());
                }
            } },
        { "line.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Sky3, 2.4));
                p.drawLine(QPointF(5, 27), QPointF(27, 5));
            } },
        { "waveline.png",
            [](QPainter& p) {
                QPainterPath s;
                s.moveTo(2.5, 16);
                // Four arcs, each 7 wide, run from x = 2.5 to 30.5. A quadratic curve reaches only
                // halfway to its control point, so controls at y = 8 and 24 give crests at 12 and
                // 20. The equal offsets either side of y = 16 make the arcs join without a kink.
                for (int i = 0; i < 4; ++i)
                    s.quadTo(2.5 + i * 7 + 3.5, (i % 2) ? 24 : 8, 2.5 + (i + 1) * 7, 16);
                p.setBrush(Qt::NoBrush);
                p.setPen(outline(Pal::Sky3, 2.4));
                p.drawPath(s);
            } },
        { "rect.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Sky3, 2.2));
                p.setBrush(QColor(0x72, 0x9f, 0xcf, 50));
                p.drawRect(QRectF(4, 7, 24, 18));
            } },
        { "ellipse.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Sky3, 2.2));
                p.setBrush(QColor(0x72, 0x9f, 0xcf, 50));
                p.drawEllipse(QRectF(3, 7, 26, 18));
            } },
        { "arrow.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Red2, 2.4));
                // The line stops about 8.5 units short of the tip at (28, 4). The head's notch is
                // 7.5 deep, and the line's round cap adds 1.2, which closes the gap without
                // showing past the point.
                p.drawLine(QPointF(5, 27), QPointF(22, 10));
                arrowHead(p, QPointF(28, 4), -45, 10, Pal::Red1, Pal::Red3);
            } },
        { "text.png", [](QPainter& p) { textT(p, QRectF(6, 4, 20, 24)); } },
        { "arrowtext.png",
            [](QPainter& p) {
                textT(p, QRectF(15, 3, 14, 16));
                p.setPen(outline(Pal::Red2, 2));
                // Ends 5.7 units from the tip while the notch of this head is 6 deep, so the head
                // drawn next overlaps the end of the line.
                p.drawLine(QPointF(14, 16), QPointF(7, 23));
                arrowHead(p, QPointF(3, 27), 135, 8, Pal::Red1, Pal::Red3);
            } },
        { "recteraser.png",
            [](QPainter& p) {
                QPen dash(Pal::Alu5, 1.0, Qt::DashLine);
                p.setPen(dash);
                p.setBrush(QColor(255, 255, 255, 180));
                p.drawRect(QRectF(3.5, 3.5, 19, 15));
                // Drawn after the dashed frame so that it hides the frame's lower right corner, as
                // if rubbing it out.
                eraser(p, QPointF(20, 22), -35);
            } },
        { "lineeraser.png",
            [](QPainter& p) {
                QPen dash(Pal::Sky3, 2.0, Qt::DotLine);
                p.setPen(dash);
                p.drawLine(QPointF(3, 14), QPointF(29, 14));
                eraser(p, QPointF(18, 20), -35);
            } },
        { "color.png",
            [](QPainter& p) {
                const QColor c[6]
                    = { Pal::Red1, Pal::Orange1, Pal::Butter1, Pal::Cham1, Pal::Sky1, Pal::Plum1 };
                p.setPen(outline(Pal::Alu5, 0.8));
                // drawPie takes sixteenths of a degree, counter-clockwise from three o'clock. The
                // first slice runs from 90 to 150 degrees, starting at the top, and six slices of
                // 60 close the circle.
                for (int i = 0; i < 6; ++i) {
                    p.setBrush(c[i]);
                    p.drawPie(QRectF(3, 3, 26, 26), (90 + i * 60) * 16, 60 * 16);
                }
                // Covers the middle, where the outlines of all six slices meet, and turns the disc
                // into a ring.
                p.setBrush(Qt::white);
                p.drawEllipse(QPointF(16, 16), 5, 5);
            } },
        { "transp.png",
            [](QPainter& p) {
                p.setPen(Qt::NoPen);
                // Six squares of 4.3 make 25.8, the size of the frame drawn afterwards. Without a
                // pen the squares touch, and the sum of column and row alternates the colours,
                // starting with white at the top left.
                for (int y = 0; y < 6; ++y)
                    for (int x = 0; x < 6; ++x) {
                        p.setBrush(((x + y) % 2) ? Pal::Alu3 : Qt::white);
                        p.drawRect(QRectF(3 + x * 4.3, 3 + y * 4.3, 4.3, 4.3));
                    }
                p.setPen(outline(Pal::Alu5));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(3, 3, 25.8, 25.8));
                p.setPen(outline(Pal::Sky3));
                // The partial alpha lets the chequered board show through.
                p.setBrush(QColor(0x34, 0x65, 0xa4, 120));
                p.drawRect(QRectF(9.5, 9.5, 19, 19));
            } },
        { "linethin.png",
            [](QPainter& p) {
                const qreal widths[4] = { 1, 2, 3.5, 5.5 };
                qreal y = 6;
                for (qreal w : widths) {
                    QPen pen(Pal::Alu6, w);
                    pen.setCapStyle(Qt::FlatCap);
                    p.setPen(pen);
                    p.drawLine(QPointF(4, y), QPointF(28, y));
                    // Moves on by the width of the line just drawn plus 4.5, which puts the lines
                    // at y = 6, 11.5, 18 and 26. The gaps between their edges stay similar at 4,
                    // 3.75 and 3.5, where an even pitch would crowd the thick ones.
                    y += w + 4.5;
                }
            } },
        { "remark.png",
            [](QPainter& p) {
                QPainterPath note;
                note.moveTo(4.5, 4.5);
                note.lineTo(27.5, 4.5);
                note.lineTo(27.5, 20.5);
                note.lineTo(20.5, 27.5);
                // Cuts the lower right corner; the triangle drawn next lies against this cut on
                // the inner side and reads as the turned-up flap.
                note.lineTo(4.5, 27.5);
                note.closeSubpath();
                p.setPen(outline(Pal::Butter3));
                p.setBrush(vertical(QRectF(4, 4, 24, 24), Pal::Butter1.lighter(120), Pal::Butter1));
                p.drawPath(note);
                p.setBrush(Pal::Butter2);
                p.drawPolygon(
                    QPolygonF({ QPointF(27.5, 20.5), QPointF(20.5, 20.5), QPointF(20.5, 27.5) }));
                p.setPen(outline(Pal::Choc3, 1.2));
                for (int i = 0; i < 3; ++i)
                    p.drawLine(QPointF(8, 10 + i * 4.5), QPointF(i == 2 ? 17 : 24, 10 + i * 4.5));
            } },
        { "pentype.png",
            [](QPainter& p) {
                QPen pen(Pal::Alu6, 2.2);
                // Flat caps end the lines exactly at x = 3 and 29 and do not lengthen the dashes
                // and dots into their gaps.
                pen.setCapStyle(Qt::FlatCap);
                const Qt::PenStyle styles[3] = { Qt::SolidLine, Qt::DashLine, Qt::DotLine };
                for (int i = 0; i < 3; ++i) {
                    pen.setStyle(styles[i]);
                    p.setPen(pen);
                    p.drawLine(QPointF(3, 7 + i * 9), QPointF(29, 7 + i * 9));
                }
            } },
        { "barcoderec.png",
            [](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(2, 5, 28, 22));
                p.setBrush(Pal::Alu6);
                // Relative widths, alternating between a bar and a space, beginning with a bar.
                const int bars[] = { 2, 1, 1, 3, 1, 2, 1, 1, 2, 3, 1, 1, 2, 1 };
                qreal x = 4;
                // Even entries are painted and odd ones only move x on; each entry also adds 0.6.
                // The first bar covers 4 to 5.8, and the next starts at 4 + 2.4 + 1.5 = 7.9. The
                // limit on x keeps the bars on the white panel: x reaches 28.3 after twelve
                // entries, so the last two are not used.
                for (int i = 0; i < 14 && x < 28; ++i) {
                    if (i % 2 == 0)
                        p.drawRect(QRectF(x, 7, bars[i] * 0.9, 18));
                    x += bars[i] * 0.9 + 0.6;
                }
                p.setPen(outline(QColor(0xef, 0x29, 0x29, 220), 1.4));
                p.drawLine(QPointF(1, 16), QPointF(31, 16));
            } },
        { "movedir.png",
            [](QPainter& p) {
                folder(p, QRectF(2.5, 6.5, 20, 16));
                // The head is twice the shaft's width, so the arrow spans y = 17 to 29 and
                // overlaps the bottom of the folder, which ends at 22.5.
                blockArrow(p, QPointF(13, 23), QPointF(30.5, 23), 6, Pal::Cham2, Pal::Cham3);
            } },
    };
}
