/*
 * Paints the shared shapes that icons are composed of and turns a drawing into a picture on disk.
 * The two ends are separate steps: render runs a drawing function on a fresh transparent image and
 * returns the result, and save encodes an image and writes it. The shape functions between them
 * keep no state; they paint on the painter they are given, in its current coordinates, and take
 * nearly all their pens and gradients from outline and vertical. Shapes that move or rotate the
 * painter restore it, but others leave their own pen or brush set, so a caller must choose its own
 * again before drawing more.
 */
#include "IconKit.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QSaveFile>
#include <QtMath>
#include <cstdio>

namespace IconKit {

QImage render(int w, int h, const DrawFn& fn, qreal units)
{
    // One small side is enough to switch to the larger drawing: 17 x 17 is drawn at 68 x 68 and
    // scaled down, while 64 x 64 is drawn directly.
    const int factor = (w < 24 || h < 24) ? 4 : 1;
    QImage image(w * factor, h * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is scaled or converted below; a
        // painter still active on the image would get in the way of both.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps units to pixels of the enlarged image. With w = 128 and 32 units one unit is 4
        // pixels; with w = 17, units = 17 and factor 4 it is 4 pixels too, which is one pixel
        // after scaling down.
        p.scale(w * factor / units, h * factor / units);
        fn(p);
    }
    if (factor > 1)
        image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawing and smooth scaling work on premultiplied pixels, so transparent neighbours do not
    // tint the edges; the result is handed out with plain alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool save(const QImage& image, const QString& path, const char* format, int quality)
{
    // The result is not checked here, because a folder that could not be made shows up as a failed
    // open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Encoded in memory first: Qt's PNG writer leaks its row buffer when the file write under it
    // fails (a full disk, a file size limit).
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // QSaveFile writes to a temporary file and replaces the target only in commit. Any earlier
    // failure in the chain returns without a commit, so a picture already at this path stays as it
    // was.
    QSaveFile file(path);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality)
        || !file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size()
        || !file.commit()) {
        std::fprintf(stderr, "drawicons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Qt pens default to square caps and bevel joins; round ones keep corners and line ends soft at
// small sizes. A round cap reaches half the pen width beyond the end point.
QPen outline(const QColor& c, qreal width)
{
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The colours are tied to the rectangle and not to the shape filled with it. Parts that share one
// rectangle therefore share one run of colour, and anything above or below it gets the plain end
// colour.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void page(QPainter& p, const QRectF& r)
{
    // The fold follows the shorter side, so it fits on narrow sheets: a 20 x 26 sheet gets a fold
    // of 6.
    const qreal fold = qMin(r.width(), r.height()) * 0.3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(outline(Pal::Alu4));
    p.setBrush(vertical(r, Qt::white, Pal::Alu1));
    p.drawPath(path);
    // The flap fills the triangle just inside the cut corner and keeps the sheet's pen, so both
    // outlines match.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(Pal::Alu2);
    p.drawPath(corner);
}

// Only the landscape goes through tone when grey is set; the frame colours are neutral anyway. The
// picture is inset by 2 units on each side, so r must be larger than 4 units both ways.
void photo(QPainter& p, const QRectF& r, bool grey)
{
    auto tone = [grey](const QColor& c) {
        return grey ? QColor(qGray(c.rgb()), qGray(c.rgb()), qGray(c.rgb())) : c;
    };
    p.setPen(outline(Pal::Alu5));
    p.setBrush(Qt::white);
    p.drawRect(r);
    const QRectF in = r.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(in, tone(Pal::Sky1), tone(QColor(0xdd, 0xe9, 0xf6))));
    p.drawRect(in);
    p.save();
    // Keeps the sun and hills inside the frame, whatever the proportions of r; the restore at the
    // end lifts the clip again.
    p.setClipRect(in);
    p.setBrush(tone(Pal::Butter1));
    p.drawEllipse(QPointF(in.right() - in.width() * 0.25, in.top() + in.height() * 0.3),
        in.height() * 0.16, in.height() * 0.16);
    QPainterPath hills;
    hills.moveTo(in.left(), in.bottom());
    hills.lineTo(in.left(), in.top() + in.height() * 0.7);
    hills.quadTo(in.left() + in.width() * 0.3, in.top() + in.height() * 0.25,
        in.left() + in.width() * 0.6, in.top() + in.height() * 0.7);
    hills.quadTo(in.left() + in.width() * 0.8, in.top() + in.height() * 0.5, in.right(),
        in.top() + in.height() * 0.65);
    hills.lineTo(in.right(), in.bottom());
    hills.closeSubpath();
    // The gradient spans the whole picture, so the hills, which start partway down, show only its
    // lower part.
    p.setBrush(vertical(in, tone(Pal::Cham1), tone(Pal::Cham3)));
    p.drawPath(hills);
    p.restore();
}

// Each stroke sits in the middle of its share of the height, and the last one is cut to 60% like
// the end of a paragraph. With a height of 12 from y = 5 and 3 lines, the step is 4 and the
// strokes lie at 7, 11 and 15. A single line counts as the last; zero lines draw nothing.
void textLines(QPainter& p, const QRectF& r, int lines)
{
    p.setPen(outline(Pal::Alu4, 1.2));
    const qreal step = r.height() / qMax(1, lines);
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + step * (i + 0.5);
        const qreal right = (i == lines - 1) ? r.left() + r.width() * 0.6 : r.right();
        p.drawLine(QPointF(r.left(), y), QPointF(right, y));
    }
}

void magnifier(QPainter& p, const QPointF& c, qreal radius)
{
    // The point (0.72, 0.72) times the radius is about 1.02 radii from the centre, so the handle
    // starts at the rim. It is drawn first, and the rim then covers its round end. The handle
    // reaches about 1.85 radii right of and below the centre, cap included.
    const qreal d = radius * 0.72;
    QPen handle = outline(Pal::Alu6, radius * 0.5);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(c + QPointF(d, d), c + QPointF(radius * 1.6, radius * 1.6));
    QRadialGradient glass(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    glass.setColorAt(0, QColor(255, 255, 255, 235));
    glass.setColorAt(1, QColor(0xb8, 0xd0, 0xea, 220));
    p.setBrush(glass);
    p.setPen(outline(Pal::Alu5, radius * 0.28));
    p.drawEllipse(c, radius, radius);
}

void pencil(QPainter& p, const QPointF& tip, qreal angleDeg, qreal length, const QColor& body)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg); // the pencil lies along +x from its tip
    // The parts add up to length: 6 for the cone, length - 10 for the shaft, 1.6 for the metal
    // band and 2.4 for the rubber. A length of 22 gives a shaft of 12; length must be above 10 for
    // any shaft to remain.
    const qreal w = 5.0, cone = 6.0;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -w / 2);
    wood.lineTo(cone, w / 2);
    wood.closeSubpath();
    p.setPen(outline(Pal::Choc3, 0.8));
    p.setBrush(Pal::Choc1);
    p.drawPath(wood);
    p.setBrush(Pal::Alu6);
    p.setPen(Qt::NoPen);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(cone * 0.35, -w * 0.18);
    lead.lineTo(cone * 0.35, w * 0.18);
    lead.closeSubpath();
    p.drawPath(lead);
    const QRectF shaft(cone, -w / 2, length - cone - 4.0, w);
    QLinearGradient g(shaft.topLeft(), shaft.bottomLeft());
    g.setColorAt(0, body.lighter(130));
    g.setColorAt(0.5, body);
    g.setColorAt(1, body.darker(130));
    p.setBrush(g);
    p.setPen(outline(body.darker(170), 0.8));
    p.drawRect(shaft);
    p.setBrush(Pal::Alu3);
    p.drawRect(QRectF(shaft.right(), -w / 2, 1.6, w));
    p.setBrush(QColor(0xf0, 0x9a, 0xa8));
    p.drawRoundedRect(QRectF(shaft.right() + 1.6, -w / 2, 2.4, w), 1, 1);
    p.restore();
}

void eraser(QPainter& p, const QPointF& c, qreal angleDeg)
{
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const QRectF body(-9, -4.5, 18, 9);
    p.setPen(outline(QColor(0x8c, 0x3a, 0x4a), 0.9));
    p.setBrush(vertical(body, QColor(0xfb, 0xc6, 0xd0), QColor(0xe4, 0x84, 0x98)));
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(vertical(body, Qt::white, Pal::Sky1));
    // The sleeve covers the left 7 of the 18 units and uses the gradient of the whole body, so its
    // shading lines up with the rubber.
    p.drawRoundedRect(QRectF(-9, -4.5, 7, 9), 1.5, 1.5);
    p.restore();
}

void arrowHead(QPainter& p, const QPointF& tip, qreal angleDeg, qreal size, const QColor& fill,
    const QColor& line)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg); // points along +x
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-size, -size * 0.65);
    // The back is notched to three quarters of the size, so a line meant to join the head must end
    // near that depth behind the tip.
    head.lineTo(-size * 0.75, 0);
    head.lineTo(-size, size * 0.65);
    head.closeSubpath();
    p.setPen(outline(line, 0.9));
    p.setBrush(fill);
    p.drawPath(head);
    p.restore();
}

// The width is that of the shaft; the head is twice as wide and 1.1 widths long. A width of 6 over
// a length of 17.5 gives a head 6.6 long and a shaft of 10.9. The two points must be further apart
// than the head is long, or the shaft would run backwards.
void blockArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width,
    const QColor& fill, const QColor& line)
{
    const QLineF l(from, to);
    p.save();
    p.translate(from);
    // QLineF measures angles counter-clockwise and QPainter rotates clockwise, hence the minus
    // sign.
    p.rotate(-l.angle());
    const qreal len = l.length(), head = width * 1.1;
    QPainterPath a;
    a.moveTo(0, -width / 2);
    a.lineTo(len - head, -width / 2);
    a.lineTo(len - head, -width);
    a.lineTo(len, 0);
    a.lineTo(len - head, width);
    a.lineTo(len - head, width / 2);
    a.lineTo(0, width / 2);
    a.closeSubpath();
    p.setPen(outline(line));
    p.setBrush(vertical(QRectF(0, -width, len, 2 * width), fill.lighter(125), fill));
    p.drawPath(a);
    p.restore();
}

// Angles follow Qt's arcs: degrees counter-clockwise from three o'clock. The arc is stroked twice,
// 4.6 wide in the line colour and 2.8 wide in the fill, which leaves a border of 0.9 on each side.
void curvedArrow(QPainter& p, const QPointF& c, qreal r, qreal startDeg, qreal spanDeg,
    const QColor& fill, const QColor& line)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, spanDeg);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(line, 4.6));
    p.drawPath(arc);
    p.setPen(outline(fill, 2.8));
    p.drawPath(arc);
    // The y term is subtracted because screen y grows downwards. With start -30 and span 210 the
    // arc ends at 180 degrees, the leftmost point; travel becomes -270, which points straight
    // down, as a counter-clockwise turn does there. The head's tip is pushed 3.5 further on, so
    // its notch, 5.6 behind the tip, still covers the end of the arc.
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    const QPointF tip(c.x() + r * qCos(end), c.y() - r * qSin(end));
    // Screen direction of travel at the end of the arc, as an angle for QPainter::rotate.
    const qreal travel = -(startDeg + spanDeg) + (spanDeg > 0 ? -90 : 90);
    arrowHead(p,
        tip + QPointF(qCos(qDegreesToRadians(travel)), qSin(qDegreesToRadians(travel))) * 3.5,
        travel, 7.5, fill, line);
}

void hand(QPainter& p, const QColor& fill, const QColor& line)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(9, 14, 15.5, 14), 4.5, 4.5);
    const qreal tops[4] = { 7.5, 4.5, 5.5, 8.5 };
    // The fingers are 3.7 wide at a pitch of 3.9, leaving gaps of 0.2, and they reach down to y =
    // 19, well into the palm that starts at 14. Without that overlap the union would leave them
    // detached.
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(9 + i * 3.9, tops[i], 3.7, 19 - tops[i]), 1.85, 1.85);
        shape = shape.united(finger);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2, -1.9, 10, 3.8), 1.9, 1.9);
    // The transform applies in reverse order of the calls: the thumb is turned about its root near
    // the origin and then moved to the palm, pointing up and left.
    QTransform t;
    t.translate(10.5, 21);
    t.rotate(-135);
    shape = shape.united(t.map(thumb));
    p.setPen(outline(line, 1.1));
    p.setBrush(vertical(QRectF(0, 4, 32, 24), fill.lighter(115), fill));
    p.drawPath(shape.simplified());
    // The union removed the seams inside the palm, so short strokes continue the gaps between the
    // fingers: the first gap runs from 12.7 to 12.9 and its stroke lies at 12.8.
    p.setPen(outline(line.lighter(130), 0.7));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(9 + i * 3.9 - 0.1, 15.5), QPointF(9 + i * 3.9 - 0.1, 18.5));
}

void folder(QPainter& p, const QRectF& r)
{
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.46, r.top() + r.height() * 0.15);
    back.lineTo(r.right(), r.top() + r.height() * 0.15);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setPen(outline(Pal::Choc3));
    p.setBrush(Pal::Choc2);
    p.drawPath(back);
    // The front covers the lower 70%, and the back shows above it with its tab. It keeps the pen
    // set for the back.
    const QRectF front(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7);
    p.setBrush(vertical(front, Pal::Butter1.lighter(110), Pal::Choc1));
    p.drawRect(front);
}

// Fits the outline of the text, not its font box, into r and centres it, so the result does not
// depend on the font's margins. The text must have a visible outline, since its width and height
// are divisors.
void letter(QPainter& p, const QRectF& r, const QString& text, const QColor& c, bool bold)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setBold(bold);
    f.setPixelSize(qRound(r.height()));
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // The smaller ratio keeps the proportions: an outline of 12 x 16 in a box of 20 x 24 gives
    // 1.67 and 1.5, so it is scaled by 1.5 to 18 x 24.
    const qreal s = qMin(r.width() / b.width(), r.height() / b.height());
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(t.map(path));
}

} // namespace IconKit
