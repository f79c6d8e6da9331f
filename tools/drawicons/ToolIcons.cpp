/*
 * Supplies the page, view and output icons as a table in which a file name stands beside the
 * function that draws it. Nothing is painted while the table is built; the caller runs a function
 * later with a painter of its own. Coordinates fill a square of 32 units with y pointing down, and
 * what is drawn later covers what was drawn before, so the order of calls within a drawing
 * matters. Short drawings are written in the table itself, while those used by several entries or
 * by another tool are functions above it.
 */
#include "ToolIcons.h"

#include <QPainterPath>

using namespace IconKit;

// Two L shapes, each the other with x and y swapped, cross at (8, 8) and (24, 24) and frame the
// photo. At width 3 their strokes reach from 6.5 to 9.5 and from 22.5 to 25.5, which leaves just
// the 13 units the photo fills.
void drawCrop(QPainter& p)
{
    photo(p, QRectF(9.5, 9.5, 13, 13));
    QPen pen = outline(Pal::Alu6, 3.0);
    // Square caps lengthen each end by half the width: the end at 29.5 reaches 31 and the one at
    // 2.5 reaches 1, both still inside the 32 units.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ QPointF(8, 2.5), QPointF(8, 24), QPointF(29.5, 24) }));
    p.drawPolyline(QPolygonF({ QPointF(2.5, 8), QPointF(24, 8), QPointF(24, 29.5) }));
}

// Each corner is one polyline from arm end to corner to arm end, so the two arms join properly.
// QRectF's right and bottom are the true edges: for (3, 4, 26, 24) the last corner runs (23, 28),
// (29, 28), (29, 22).
static void bracketCorners(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(outline(c, 2.2));
    const qreal k = 6;
    p.drawPolyline(
        QPolygonF({ r.topLeft() + QPointF(0, k), r.topLeft(), r.topLeft() + QPointF(k, 0) }));
    p.drawPolyline(
        QPolygonF({ r.topRight() - QPointF(k, 0), r.topRight(), r.topRight() + QPointF(0, k) }));
    p.drawPolyline(QPolygonF(
        { r.bottomLeft() - QPointF(0, k), r.bottomLeft(), r.bottomLeft() + QPointF(k, 0) }));
    p.drawPolyline(QPolygonF(
        { r.bottomRight() - QPointF(k, 0), r.bottomRight(), r.bottomRight() - QPointF(0, k) }));
}

static void ocrGlyph(QPainter& p, bool advanced)
{
    bracketCorners(p, QRectF(3, 4, 26, 24), Pal::Alu5);
    letter(p, QRectF(8, 8.5, 16, 14), QStringLiteral("A"), Pal::Sky3);
    // The scan line is partly transparent, so the letter it crosses stays visible.
    p.setPen(outline(QColor(0xef, 0x29, 0x29, 200), 1.6));
    p.drawLine(QPointF(5, 17), QPointF(27, 17));
    if (advanced) {
        p.setPen(outline(Pal::Cham3, 1));
        p.setBrush(Pal::Cham1);
        QPainterPath star;
        // Ten points 36 degrees apart alternate between radius 6.0 and 2.6, giving five tips. The
        // start at -90 degrees is straight up because y points down: i = 0 gives (25, 19), i = 1
        // about (26.5, 22.9).
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5, rad = (i % 2) ? 2.6 : 6.0;
            const QPointF pt(25 + rad * std::cos(a), 25 + rad * std::sin(a));
            // The first point must be a moveTo; a path that begins with lineTo would start at (0,
            // 0).
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
}

// The label goes on after the page and hides its lower part; the text lines end at 14, above the
// label's top edge at 16.5.
static void pdfPage(QPainter& p)
{
    page(p, QRectF(6.5, 2.5, 20, 26));
    textLines(p, QRectF(9.5, 6, 11, 8), 3);
    p.setPen(outline(Pal::Red3));
    p.setBrush(vertical(QRectF(3, 16, 22, 10), Pal::Red1, Pal::Red2));
    p.drawRoundedRect(QRectF(3.5, 16.5, 22, 10), 2, 2);
    letter(p, QRectF(6, 18.5, 17, 6), QStringLiteral("PDF"), Qt::white);
}

static void stackedPictures(QPainter& p)
{
    photo(p, QRectF(8.5, 2.5, 15, 11));
    photo(p, QRectF(8.5, 15.5, 15, 11));
    p.setPen(outline(Pal::Sky3, 1.4));
    p.drawLine(QPointF(4, 4), QPointF(4, 26));
    arrowHead(p, QPointF(4, 29), 90, 5, Pal::Sky1, Pal::Sky3);
    p.drawLine(QPointF(28, 26), QPointF(28, 4));
    arrowHead(p, QPointF(28, 1.5), -90, 5, Pal::Sky1, Pal::Sky3);
}

// The names become file names in the picture folder, so renaming an entry writes a new file and
// leaves the old one in place.
std::vector<NamedDrawing> viewIcons()
{
    return {
        { "export.png",
            [](QPainter& p) {
                page(p, QRectF(3.5, 3.5, 18, 24));
                textLines(p, QRectF(6.5, 8, 10, 10), 4);
                blockArrow(p, QPointF(12, 20), QPointF(30.5, 20), 6, Pal::Cham2, Pal::Cham3);
            } },
        { "movehand.png", [](QPainter& p) { hand(p, Pal::Choc1, Pal::Choc3); } },
        { "movehandNot.png", [](QPainter& p) { hand(p, Pal::Alu2, Pal::Alu4); } },
        { "select.png",
            [](QPainter& p) {
                p.setBrush(QColor(0x72, 0x9f, 0xcf, 70));
                QPen pen(Pal::Alu6, 1.0, Qt::DashLine);
                p.setPen(pen);
                p.drawRect(QRectF(4.5, 6.5, 23, 19));
                p.setPen(outline(Pal::Sky3));
                // The white fill hides the dashed frame beneath the handles, which are 3 units
                // wide and centred on its corners.
                p.setBrush(Qt::white);
                for (const QPointF& c : { QPointF(4.5, 6.5), QPointF(27.5, 6.5), QPointF(4.5, 25.5),
                         QPointF(27.5, 25.5) })
                    p.drawRect(QRectF(c - QPointF(1.5, 1.5), QSizeF(3, 3)));
            } },
        { "cut.png", drawCrop },
        { "zoomin.png",
            [](QPainter& p) {
                magnifier(p, QPointF(13, 13), 9);
                p.setPen(outline(Pal::Sky3, 2.6));
                p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
                p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
            } },
        { "zoomout.png",
            [](QPainter& p) {
                magnifier(p, QPointF(13, 13), 9);
                p.setPen(outline(Pal::Sky3, 2.6));
                p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
            } },
        { "rotleft.png",
            [](QPainter& p) {
                page(p, QRectF(10.5, 10.5, 13, 17));
                curvedArrow(p, QPointF(17, 17), 11, 0, 200, Pal::Sky1, Pal::Sky3);
            } },
        { "rotright.png",
            [](QPainter& p) {
                page(p, QRectF(8.5, 10.5, 13, 17));
                // Mirror image of rotleft.png about x = 16: the centre moves from 17 to 15, the
                // start angle from 0 to 180, and the sweep changes sign. Change both icons
                // together.
                curvedArrow(p, QPointF(15, 17), 11, 180, -200, Pal::Sky1, Pal::Sky3);
            } },
        { "edit.png",
            [](QPainter& p) {
                photo(p, QRectF(2.5, 5.5, 24, 20));
                p.save();
                // The triangle covers the lower right half, so the second photo replaces the first
                // only below the diagonal. The restore afterwards lifts the clip; without it the
                // pencil would be cut off too.
                QPainterPath half;
                half.moveTo(26.5, 5.5);
                half.lineTo(26.5, 25.5);
                half.lineTo(2.5, 25.5);
                half.closeSubpath();
                p.setClipPath(half);
                photo(p, QRectF(2.5, 5.5, 24, 20), true);
                p.restore();
                pencil(p, QPointF(17, 21), -45, 18, Pal::Orange2);
            } },
        { "ocr.png", [](QPainter& p) { ocrGlyph(p, false); } },
        { "advocr.png", [](QPainter& p) { ocrGlyph(p, true); } },
        { "exportpdf.png", pdfPage },
        { "pdf.png", pdfPage },
        { "compose.png", stackedPictures },
        { "compose2.png",
            [](QPainter& p) {
                p.save();
                // Moving before rotating makes the picture turn about (12, 11). The restore is
                // needed so that the second picture is placed from the icon's own origin.
                p.translate(12, 11);
                p.rotate(-12);
                photo(p, QRectF(-9, -6.5, 16, 12));
                p.restore();
                p.save();
                p.translate(20, 21);
                p.rotate(9);
                photo(p, QRectF(-8, -6, 16, 12));
                p.restore();
                p.setPen(outline(Pal::Plum3, 1));
                p.setBrush(Pal::Plum1);
                p.drawEllipse(QPointF(5, 25), 3, 3);
                p.drawEllipse(QPointF(27, 6), 3, 3);
            } },
        { "reverse.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Alu6));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3.5, 5.5, 25, 21));
                p.setBrush(Pal::Alu6);
                p.drawRect(QRectF(16, 5.5, 12.5, 21));
                p.setPen(Qt::NoPen);
                p.setBrush(Pal::Alu6);
                p.drawEllipse(QPointF(16, 16), 6, 6);
                p.setBrush(Qt::white);
                // Angles count in sixteenths of a degree and a negative span runs clockwise, so
                // this fills the right half of the disc, from twelve to six o'clock. The disc ends
                // up dark on white at the left and white on dark at the right.
                p.drawPie(QRectF(10, 10, 12, 12), 90 * 16, -180 * 16);
            } },
        { "gray.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Alu6));
                const QColor tones[4] = { Qt::white, Pal::Alu3, Pal::Alu4, Pal::Alu6 };
                for (int i = 0; i < 4; ++i) {
                    p.setBrush(tones[i]);
                    // i % 2 picks the column and i / 2 the row: i = 2 starts at (3.5, 16), i = 3
                    // at (16, 16).
                    p.drawRect(QRectF(3.5 + (i % 2) * 12.5, 4.5 + (i / 2) * 11.5, 12.5, 11.5));
                }
            } },
        { "thres.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Alu6));
                p.setBrush(vertical(QRectF(3.5, 4.5, 25, 11), Qt::white, Pal::Alu4));
                p.drawRect(QRectF(3.5, 4.5, 25, 11));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3.5, 17.5, 12.5, 10));
                p.setBrush(Pal::Alu6);
                p.drawRect(QRectF(16, 17.5, 12.5, 10));
            } },
        { "adapthres.png",
            [](QPainter& p) {
                p.setPen(outline(Pal::Alu6));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3.5, 4.5, 25, 23));
                p.setBrush(Pal::Alu6);
                QPainterPath shade;
                // The curve rises from the lower left corner to (28.5, 8); the lines back along
                // the right and bottom edges close the dark area under it.
                shade.moveTo(3.5, 27.5);
                shade.cubicTo(10, 12, 20, 24, 28.5, 8);
                shade.lineTo(28.5, 27.5);
                shade.closeSubpath();
                p.drawPath(shade);
                letter(p, QRectF(6, 7, 9, 10), QStringLiteral("A"), Pal::Orange3);
            } },
    };
}
