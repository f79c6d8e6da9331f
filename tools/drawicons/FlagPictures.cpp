/*
 * Paints small flag pictures in memory and hands them out paired with file names. flagPictures()
 * passes a drawing function for each flag to flag(), which gives it a painter set to 48 x 32 units
 * and returns the smoothed picture. The drawing functions paint from back to front, later shapes
 * covering earlier ones. They rely on what flag() prepares, a white field and no pen, so one that
 * sets a pen has to take it off again before it fills shapes without an outline.
 */
#include "FlagPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// Both are whole numbers, so the drawing code divides by values such as 2.0 or by a qreal to keep
// fractions.
const int W = 48, H = 32;

// Flags are drawn on a 48 x 32 field, four times larger, then scaled down.
QImage flag(const std::function<void(QPainter&)>& fn)
{
    QImage big(W * 4, H * 4, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The fill also serves as the white field of flags that
    // paint no background.
    big.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is scaled and returned.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Lets the drawing functions work in 48 x 32 units although the picture has 192 x 128
        // pixels.
        p.scale(4, 4);
        p.setPen(Qt::NoPen);
        fn(p);
    }
    return big.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Splits the field into equal stripes, from the left or from the top. Three colours across the
// height give stripes of 32 / 3 = 10.67 units; an empty list draws nothing.
void stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical)
{
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        p.setBrush(c);
        if (vertical)
            p.drawRect(QRectF(W * qreal(i) / n, 0, W / qreal(n), H));
        else
            p.drawRect(QRectF(0, H * qreal(i) / n, W, H / qreal(n)));
        ++i;
    }
}

// Walks round the centre in ten steps of 36 degrees, switching between tips at r and notches at
// 0.382 r, the proportion of a regular five-pointed star. The first tip points straight up, as y
// grows downwards, and turnDeg turns it clockwise.
QPainterPath star(const QPointF& c, qreal r, qreal turnDeg = 0)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + turnDeg + i * 36.0);
        const qreal rad = (i % 2) ? r * 0.382 : r;
        const QPointF pt(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
        i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    return s;
}

void nordicCross(QPainter& p, const QColor& field, const QColor& cross)
{
    p.fillRect(QRectF(0, 0, W, H), field);
    p.setBrush(cross);
    // The upright arm covers x 15 to 20, left of the middle at 24, while the level arm is centred
    // on y = 16.
    p.drawRect(QRectF(15, 0, 5, H));
    p.drawRect(QRectF(0, 13.5, W, 5));
}

void china(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xde, 0x29, 0x10));
    p.setBrush(QColor(0xff, 0xde, 0x00));
    // 1.6 units, which makes the field 30 x 20 grid squares and puts the large star at (8, 8).
    const qreal u = H / 20.0; // the flag's own grid
    const QPointF big(5 * u, 5 * u);
    p.drawPath(star(big, 3 * u));
    for (const QPointF& c : { QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9) }) {
        const QPointF at(c.x() * u, c.y() * u);
        // Turns one tip of each small star towards the large one. The 90 degrees cancel the upward
        // start in star(): from (16, 3.2) the direction to (8, 8) is 149 degrees, the turn is 239,
        // and the first tip lies at 239 - 90 = 149.
        const qreal towards = qRadiansToDegrees(qAtan2(big.y() - at.y(), big.x() - at.x())) + 90.0;
        p.drawPath(star(at, u, towards));
    }
}

void unitedKingdom(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0x01, 0x21, 0x69));
    QPen white(Qt::white, 6.5), red(QColor(0xc8, 0x10, 0x2e), 2.2);
    white.setCapStyle(Qt::FlatCap);
    red.setCapStyle(Qt::FlatCap);
    // White goes first and red over it, so that the narrower red line keeps a white edge on both
    // sides.
    for (const QPen& pen : { white, red }) {
        p.setPen(pen);
        p.drawLine(QPointF(0, 0), QPointF(W, H));
        p.drawLine(QPointF(W, 0), QPointF(0, H));
    }
    // Without this the bars below would get a red outline from the last pen. They cover the middle
    // of the diagonals, so they have to come after them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(W / 2.0 - 5, 0, 10, H));
    p.drawRect(QRectF(0, H / 2.0 - 5, W, 10));
    p.setBrush(QColor(0xc8, 0x10, 0x2e));
    p.drawRect(QRectF(W / 2.0 - 3, 0, 6, H));
    p.drawRect(QRectF(0, H / 2.0 - 3, W, 6));
}

void arabic(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0x00, 0x6c, 0x35));
    p.setBrush(Qt::white);
    QPainterPath sabre;
    // The upper edge runs from left to right and the lower one back, which leaves a curved blade a
    // little over one unit thick. The two rectangles after it cross and extend its right end.
    sabre.moveTo(12, 24);
    sabre.quadTo(24, 25.5, 38, 23);
    sabre.lineTo(38, 24.2);
    sabre.quadTo(24, 26.8, 12, 25.4);
    sabre.closeSubpath();
    p.drawPath(sabre);
    p.drawRect(QRectF(36, 21.5, 1.2, 4.5));
    p.drawRect(QRectF(37, 23.2, 4, 1.4));
}

void greece(QPainter& p)
{
    const QColor blue(0x0d, 0x5e, 0xaf);
    // Even stripes are blue, so the first and the last of the nine are blue as well.
    for (int i = 0; i < 9; ++i)
        p.fillRect(QRectF(0, i * H / 9.0, W, H / 9.0), (i % 2) ? Qt::white : blue);
    // The corner square is five stripes high, 17.8 units. A fifth of that is one stripe, the width
    // of the cross's arms.
    const qreal c = 5 * H / 9.0;
    p.fillRect(QRectF(0, 0, c, c), blue);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c * 0.4, 0, c * 0.2, c));
    p.drawRect(QRectF(0, c * 0.4, c, c * 0.2));
}

// Draws three bars round c, turned by angle. Bit i set means that bar i, counted from the top
// before turning, is whole; a clear bit leaves a gap of one unit in its middle. So 5 gives whole,
// broken, whole.
void trigram(QPainter& p, const QPointF& c, qreal angle, int bits)
{
    // Saved and restored so that the shift and the turn do not add up from one call to the next.
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        const qreal y = -3 + i * 2.4;
        if (bits & (1 << i))
            p.drawRect(QRectF(-4, y, 8, 1.6));
        else {
            p.drawRect(QRectF(-4, y, 3.5, 1.6));
            p.drawRect(QRectF(0.5, y, 3.5, 1.6));
        }
    }
    p.restore();
}

void korea(QPainter& p)
{
    const QPointF c(W / 2.0, H / 2.0);
    const qreal r = 8;
    p.save();
    p.translate(c);
    p.rotate(33.7); // the diagonal of a 3:2 field
    p.setBrush(QColor(0x00, 0x47, 0xa0));
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setBrush(QColor(0xcd, 0x2e, 0x3a));
    // The angle is in sixteenths of a degree, counted anticlockwise from the right, so this is the
    // upper half of the turned disc.
    p.drawChord(QRectF(-r, -r, 2 * r, 2 * r), 0, 180 * 16);
    // The red circle reaches into the blue half and the blue one, drawn last, into the red half,
    // which bends the border into an S.
    p.drawEllipse(QPointF(-r / 2, 0), r / 2, r / 2);
    p.setBrush(QColor(0x00, 0x47, 0xa0));
    p.drawEllipse(QPointF(r / 2, 0), r / 2, r / 2);
    p.restore();
    // 56.3 is 90 - 33.7, which sets the bars at right angles to the diagonals. All four patterns
    // read the same from both ends, so it does not show which bar comes first.
    trigram(p, QPointF(9, 6.5), -56.3, 7);
    trigram(p, QPointF(39, 25.5), -56.3, 0);
    trigram(p, QPointF(39, 6.5), 56.3, 2);
    trigram(p, QPointF(9, 25.5), 56.3, 5);
}

void portugal(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W * 0.4, H), QColor(0x00, 0x66, 0x00));
    p.fillRect(QRectF(W * 0.4, 0, W * 0.6, H), QColor(0xff, 0x00, 0x00));
    const QPointF c(W * 0.4, H / 2.0);
    p.setPen(QPen(QColor(0xff, 0xff, 0x00), 1.4));
    // No brush, so the ring leaves both fields visible inside it. Pen and brush are changed again
    // before the filled shapes.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - 3.6, c.y() - 4.2, 7.2, 8.4), 2.5, 2.5);
    p.setBrush(QColor(0x00, 0x32, 0xa0));
    p.drawRect(QRectF(c.x() - 0.8, c.y() - 2.8, 1.6, 5.6));
    p.drawRect(QRectF(c.x() - 2.8, c.y() - 0.8, 5.6, 1.6));
}

void spain(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xaa, 0x15, 0x1b));
    // Painted over the red field, the yellow band is 16 units high and leaves 8 units of red above
    // and below.
    p.fillRect(QRectF(0, H / 4.0, W, H / 2.0), QColor(0xf1, 0xbf, 0x00));
    p.setBrush(QColor(0xaa, 0x15, 0x1b));
    p.drawRoundedRect(QRectF(11, 11, 7, 9), 2, 2);
    p.setBrush(QColor(0xc8, 0xb1, 0x00));
    p.drawRect(QRectF(9, 12, 1.5, 8));
    p.drawRect(QRectF(18.5, 12, 1.5, 8));
}

void taiwan(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xfe, 0x00, 0x00));
    p.fillRect(QRectF(0, 0, W / 2.0, H / 2.0), QColor(0x00, 0x00, 0x95));
    const QPointF c(W / 4.0, H / 4.0);
    p.setBrush(Qt::white);
    QPainterPath rays;
    for (int i = 0; i < 12; ++i) {
        // The tip of a ray lies at a, its base corners 15 degrees to either side. With rays every
        // 30 degrees, neighbours meet at the base.
        const qreal a = qDegreesToRadians(-90.0 + i * 30.0), b = a + qDegreesToRadians(15.0),
                    d = a - qDegreesToRadians(15.0);
        QPainterPath ray;
        ray.moveTo(c.x() + 6 * qCos(a), c.y() + 6 * qSin(a));
        ray.lineTo(c.x() + 3.2 * qCos(b), c.y() + 3.2 * qSin(b));
        ray.lineTo(c.x() + 3.2 * qCos(d), c.y() + 3.2 * qSin(d));
        ray.closeSubpath();
        rays.addPath(ray);
    }
    p.drawPath(rays);
    p.setBrush(QColor(0x00, 0x00, 0x95));
    // Covers the ray bases, which end at 3.2. The white disc of 2.8 then leaves a blue ring 0.6
    // units wide.
    p.drawEllipse(c, 3.4, 3.4);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2.8, 2.8);
}

} // namespace

// Draws the whole set anew on each call. The names are only labels here; nothing is written to
// disk.
std::vector<std::pair<QString, QImage>> flagPictures()
{
    return {
        { "zhongguo.jpg", flag(china) },
        { "english.jpg", flag(unitedKingdom) },
        { "alabe.jpg", flag(arabic) },
        { "Germen.jpg", flag([](QPainter& p) {
             stripes(p, { Qt::black, QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0) }, false);
         }) },
        { "japanese.jpg", flag([](QPainter& p) {
             p.setBrush(QColor(0xbc, 0x00, 0x2d));
             // The white field comes from flag(); only the disc is drawn, with a radius of 32 *
             // 0.3 = 9.6.
             p.drawEllipse(QPointF(W / 2.0, H / 2.0), H * 0.3, H * 0.3);
         }) },
        { "xila.jpg", flag(greece) },
        { "bolan.jpg", flag([](QPainter& p) {
             stripes(p, { Qt::white, QColor(0xdc, 0x14, 0x3c) }, false);
         }) },
        { "rusua.jpg", flag([](QPainter& p) {
             stripes(p, { Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e) }, false);
         }) },
        { "French.jpg", flag([](QPainter& p) {
             stripes(p, { QColor(0x00, 0x55, 0xa4), Qt::white, QColor(0xef, 0x41, 0x35) }, true);
         }) },
        { "hanguo.jpg", flag(korea) },
        { "putaoya.jpg", flag(portugal) },
        { "xibanya.jpg", flag(spain) },
        { "ruidian.jpg", flag([](QPainter& p) {
             nordicCross(p, QColor(0x00, 0x6a, 0xa7), QColor(0xfe, 0xcc, 0x02));
         }) },
        { "taiwan.jpg", flag(taiwan) },
    };
}
