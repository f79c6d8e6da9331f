/*
 * Builds the finished pictures for the start screen, the other interface parts and the waiting
 * animation, and returns them in memory, the first two sets paired with file names. Start buttons
 * are assembled from a glyph function, a base colour and a look: startButton paints the tile and
 * then calls the glyph with the colours it worked out. Smaller parts have helpers that either go
 * through render or paint straight on an image of the final size. No state is kept between calls,
 * so each call draws everything again.
 */
#include "ScreenPictures.h"

#include <QPainterPath>

using namespace IconKit;

namespace {

// The values index LookNames, so both must keep the same order. startScreenPictures loops from
// Normal to Disable, so these must stay the first and last.
enum Look { Normal, Hover, Press, Disable };
const char* const LookNames[] = { "normal", "hover", "press", "disable" };

using Glyph = std::function<void(QPainter&, const QColor& ink, const QColor& paper)>;

// Paper is the colour behind the glyph. Painting the larger lens circle with it looks like a hole
// in the body and leaves a ring 1.8 wide around the inner disc.
void cameraGlyph(QPainter& p, const QColor& ink, const QColor& paper)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(6, 11, 20, 13), 2.5, 2.5);
    p.drawRoundedRect(QRectF(11.5, 8, 8, 4.5), 1.2, 1.2);
    p.setBrush(paper);
    p.drawEllipse(QPointF(16, 17.5), 4.6, 4.6);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 17.5), 2.8, 2.8);
}

// Two angles cross at (11, 11) and (21, 21) and enclose a square. Square caps and mitred joins
// replace the round ones from outline to give hard corners; the caps add 1.6 to each free end.
void cropGlyph(QPainter& p, const QColor& ink, const QColor&)
{
    QPen pen = outline(ink, 3.2);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ QPointF(11, 6), QPointF(11, 21), QPointF(26, 21) }));
    p.drawPolyline(QPolygonF({ QPointF(6, 11), QPointF(21, 11), QPointF(21, 26) }));
}

// Line and fill are the same ink, so the border that curvedArrow draws merges with the arrow into
// one solid shape.
void restoreGlyph(QPainter& p, const QColor& ink, const QColor&)
{
    curvedArrow(p, QPointF(17, 17.5), 7.5, -30, 210, ink, ink);
}

// The pen is laid along +x from its point and turned up to the right about (9, 23). The line below
// it is drawn after the restore, in upright coordinates.
void editGlyph(QPainter& p, const QColor& ink, const QColor&)
{
    p.save();
    p.translate(9, 23);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(5, -2.6);
    pen.lineTo(20, -2.6);
    pen.lineTo(20, 2.6);
    pen.lineTo(5, 2.6);
    pen.closeSubpath();
    p.drawPath(pen);
    p.restore();
    p.setPen(outline(ink, 1.6));
    p.drawLine(QPointF(6, 26.5), QPointF(26, 26.5));
}

// The front sheet is shifted by (3, 4), so the outlined one shows behind it. The arrow starts
// inside the front sheet in the same ink, and its head begins at about x = 22, just past the
// sheet's right edge at 21, so it seems to come out of the sheet.
void composeGlyph(QPainter& p, const QColor& ink, const QColor& paper)
{
    p.setPen(outline(ink, 1.4));
    p.setBrush(paper);
    p.drawRect(QRectF(7, 6, 11, 14));
    p.setBrush(ink);
    p.drawRect(QRectF(10, 10, 11, 14));
    blockArrow(p, QPointF(15, 19), QPointF(27, 19), 4.5, ink, ink);
}

void browseGlyph(QPainter& p, const QColor& ink, const QColor&)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The remainder gives the column and the quotient the row, at a pitch of 7: i = 2 is column 0,
    // row 1, at (6, 13).
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(6 + (i % 2) * 7, 6 + (i / 2) * 7, 5.5, 5.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(ink, 2.4));
    p.drawEllipse(QPointF(18.5, 18.5), 5.5, 5.5);
    p.setPen(outline(ink, 3.4));
    // Starts 5.7 units from the centre of the ring of radius 5.5, so the handle joins the ring
    // without reaching into it.
    p.drawLine(QPointF(22.5, 22.5), QPointF(27, 27));
}

void helpGlyph(QPainter& p, const QColor& ink, const QColor&)
{
    letter(p, QRectF(9, 6, 14, 20), QStringLiteral("?"), ink);
}

// The look only changes colours, the rim and a small shift; the glyph itself is the same in all
// four. The drawing function captures its arguments by reference, which holds because render runs
// it before returning.
QImage startButton(const QColor& base, const Glyph& glyph, Look look, bool round)
{
    return render(128, 128, [&](QPainter& p) {
        QColor top = base.lighter(140), bottom = base;
        QColor ink = Qt::white;
        if (look == Hover) {
            top = base.lighter(165);
            bottom = base.lighter(115);
        } else if (look == Press) {
            top = base.darker(110);
            bottom = base.darker(135);
        } else if (look == Disable) {
            top = Pal::Alu2;
            bottom = Pal::Alu3;
            ink = Pal::Alu1;
        }
        // The margin of 2 units leaves room for the hover rim, which reaches 0.8 + 0.75 = 1.55
        // units beyond the tile.
        const QRectF tile(2, 2, 28, 28);
        if (look == Hover) {
            p.setPen(outline(QColor(255, 255, 255, 200), 1.5));
            p.setBrush(Qt::NoBrush);
            round ? p.drawEllipse(tile.adjusted(-0.8, -0.8, 0.8, 0.8))
                  : p.drawRoundedRect(tile.adjusted(-0.8, -0.8, 0.8, 0.8), 5.5, 5.5);
        }
        p.setPen(outline(look == Disable ? Pal::Alu4 : bottom.darker(140), 0.5));
        p.setBrush(vertical(tile, top, bottom));
        round ? p.drawEllipse(tile) : p.drawRoundedRect(tile, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, look == Disable ? 30 : 55));
        p.drawRoundedRect(QRectF(4, 3.5, 24, 11), 4, 4);
        if (look == Press)
            p.translate(0.5, 0.5);
        // The bottom colour of the tile serves as paper, so cut-outs in the glyph follow the look.
        // For a pressed button the painter has been shifted by half a unit, 2 pixels at this size,
        // which moves the glyph but not the tile.
        glyph(p, ink, bottom);
    });
}

// The gradient fills the whole image first, so no separate clearing is needed. The coordinates are
// pixels here, not units.
QImage loginBackground()
{
    QImage image(1024, 640, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(),
        vertical(QRectF(image.rect()), QColor(0xcf, 0xe2, 0xf3), QColor(0xf7, 0xfa, 0xfd)));
    p.setPen(Qt::NoPen);
    const struct {
        qreal x, y, r;
        QColor c;
    } blobs[] = {
        { 120, 520, 260, QColor(0x72, 0x9f, 0xcf, 40) },
        { 900, 90, 220, QColor(0x8a, 0xe2, 0x34, 30) },
        { 780, 600, 180, QColor(0xfc, 0xaf, 0x3e, 28) },
    };
    for (const auto& b : blobs) {
        QRadialGradient g(QPointF(b.x, b.y), b.r);
        g.setColorAt(0, b.c);
        // Ends in the same colour with alpha 0, and the circle has the radius of the gradient, so
        // each blob fades out with no visible edge. Blobs that reach past the border are simply
        // cut off.
        g.setColorAt(1, QColor(b.c.red(), b.c.green(), b.c.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // Parallel slanted lines, 40 pixels apart, from the bottom edge to the top. The first starts
    // at x = -100, outside the picture, and enters through the left side.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(-100 + i * 40, 640), QPointF(500 + i * 40, 0));
    return image;
}

// The rectangle is inset by 1 because the rim is 2 wide and centred on it; the rim then ends
// exactly at the image border. The corners outside the rounding stay transparent.
QImage cell(int w, int h, const QColor& top, const QColor& bottom, const QColor& rim)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, w - 2, h - 2);
    p.setPen(QPen(rim, 2));
    p.setBrush(vertical(r, top, bottom));
    p.drawRoundedRect(r, 6, 6);
    return image;
}

// With 17 units for 17 pixels the coordinates are final pixels. The gradient's centre lies up and
// left of the disc's centre, which puts the highlight there. The radius of 7.5 plus half the pen
// leaves half a pixel free on each side.
QImage handle(const QColor& light, const QColor& mid, const QColor& dark)
{
    return render(
        17, 17,
        [&](QPainter& p) {
            QRadialGradient g(QPointF(6.5, 6), 9);
            g.setColorAt(0, light.lighter(130));
            g.setColorAt(0.5, light);
            g.setColorAt(1, mid);
            p.setPen(outline(dark, 1.0));
            p.setBrush(g);
            p.drawEllipse(QPointF(8.5, 8.5), 7.5, 7.5);
        },
        17);
}

// The colour depends only on the row, from dark at the top to light at the bottom, which makes the
// bar look sunken. Every pixel is set, so the image needs no fill first.
QImage groove()
{
    QImage image(200, 4, QImage::Format_ARGB32);
    const QColor rows[4] = { Pal::Alu5, Pal::Alu4, Pal::Alu3, Pal::Alu1 };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixelColor(x, y, rows[y]);
    return image;
}

// One unit is one pixel. The upper and lower halves meet at y = 10 and run to the picture's edges
// with flat caps, so pictures stacked above each other form an unbroken line. At x = 9.5 a pen of
// width 1 covers exactly the pixel column from 9 to 10.
QImage branch(bool up, bool down, bool right)
{
    return render(
        20, 20,
        [=](QPainter& p) {
            QPen pen(Pal::Alu3, 1.0);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            if (up)
                p.drawLine(QPointF(9.5, 0), QPointF(9.5, 10));
            if (down)
                p.drawLine(QPointF(9.5, 10), QPointF(9.5, 20));
            if (right)
                p.drawLine(QPointF(9.5, 9.5), QPointF(20, 9.5));
        },
        20);
}

// Both shapes have the same points with x and y swapped, so the triangle points down when open and
// right when closed, without changing size.
QImage triangle(bool open)
{
    return render(
        11, 11,
        [=](QPainter& p) {
            p.setPen(outline(Pal::Alu5, 0.8));
            p.setBrush(Pal::Alu4);
            if (open)
                p.drawPolygon(QPolygonF({ QPointF(1.5, 3), QPointF(9.5, 3), QPointF(5.5, 8.5) }));
            else
                p.drawPolygon(QPolygonF({ QPointF(3, 1.5), QPointF(8.5, 5.5), QPointF(3, 9.5) }));
        },
        11);
}

QImage deleteButton(bool hover)
{
    return render(
        12, 12,
        [=](QPainter& p) {
            p.setPen(outline(hover ? Qt::white : Pal::Red3, 0.8));
            p.setBrush(hover ? Pal::Red1 : Pal::Red2);
            p.drawEllipse(QPointF(6, 6), 5.4, 5.4);
            p.setPen(outline(Qt::white, 1.5));
            p.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
            p.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
        },
        12);
}

// The two directions mirror each other about x = 16: the centres are at 17 and 15, the arcs start
// at 0 and 180 degrees, and the spans have opposite signs. Change one and the other must follow.
QImage rotateButton(bool left, bool hover)
{
    return render(
        14, 12,
        [=](QPainter& p) {
            p.scale(14 / 32.0, 12 / 32.0);
            p.setPen(Qt::NoPen);
            p.setBrush(hover ? Pal::Sky2 : QColor(0x2e, 0x34, 0x36, 190));
            p.drawRoundedRect(QRectF(1, 1, 30, 30), 8, 8);
            const QColor ink = hover ? Qt::white : Pal::Alu1;
            if (left)
                curvedArrow(p, QPointF(17, 18), 8, 0, 220, ink, ink);
            else
                curvedArrow(p, QPointF(15, 18), 8, 180, -220, ink, ink);
        },
        14);
}

// Draws lines at 0, step, 2 * step and so on, but none at the far edge. When size is a multiple of
// step, as with 64 and 16 (lines at 0, 16, 32 and 48), copies laid side by side continue the grid
// evenly. The step must be positive or the loop would not end.
QImage tile(int size, const QColor& base, const QColor& line, int step)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(base);
    QPainter p(&image);
    p.setPen(line);
    for (int i = 0; i < size; i += step) {
        p.drawLine(i, 0, i, size - 1);
        p.drawLine(0, i, size - 1, i);
    }
    return image;
}

// Painted from back to front: base, sheet, beam, arm, head and lens. The beam is translucent, so
// the sheet shows through, and its apex at (19, 10) disappears under the lens around (19, 9.3).
void programIcon(QPainter& p)
{
    p.setPen(outline(Pal::Alu6, 0.8));
    p.setBrush(vertical(QRectF(2, 24, 28, 5), Pal::Alu4, Pal::Alu6));
    p.drawRoundedRect(QRectF(2, 24, 28, 5), 1.5, 1.5);
    p.setPen(outline(Pal::Alu4, 0.6));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        { QPointF(9, 20.5), QPointF(27, 20.5), QPointF(28.5, 25.5), QPointF(10.5, 25.5) }));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfc, 0xe9, 0x4f, 90));
    p.drawPolygon(QPolygonF({ QPointF(19, 10), QPointF(11, 24), QPointF(28, 24) }));
    p.setPen(outline(Pal::Alu6, 0.8));
    p.setBrush(vertical(QRectF(4, 4, 4, 22), Pal::Alu2, Pal::Alu4));
    p.drawRoundedRect(QRectF(4.5, 5, 3.5, 20.5), 1.5, 1.5);
    p.setBrush(vertical(QRectF(3, 3, 22, 6), Pal::Sky2, Pal::Sky3));
    p.drawRoundedRect(QRectF(3, 2.5, 21, 6.5), 2, 2);
    p.setBrush(Pal::Sky1);
    p.drawEllipse(QPointF(19, 9.3), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(18.3, 8.6), 0.8, 0.8);
}

} // namespace

// Returns the background followed by seven buttons in four looks, 29 pictures in all. Names join
// the button and the look, such as cut_hover.png for the second button.
std::vector<std::pair<QString, QImage>> startScreenPictures()
{
    std::vector<std::pair<QString, QImage>> out;
    out.emplace_back(QStringLiteral("loginback.png"), loginBackground());
    const struct {
        const char* name;
        QColor base;
        Glyph glyph;
        bool round;
    } buttons[] = {
        { "help", Pal::Sky2, helpGlyph, true },
        { "scan", Pal::Sky2, cameraGlyph, false },
        { "cut", Pal::Orange2, cropGlyph, false },
        { "back", Pal::Plum2, restoreGlyph, false },
        { "edit", Pal::Cham3, editGlyph, false },
        { "out", Pal::Red2, composeGlyph, false },
        { "browse", Pal::Choc2, browseGlyph, false },
    };
    // A new button needs only a row in the table above; its four looks follow from the loop.
    for (const auto& b : buttons)
        for (int look = Normal; look <= Disable; ++look)
            out.emplace_back(QStringLiteral("%1_%2.png")
                                 .arg(QLatin1String(b.name), QLatin1String(LookNames[look])),
                startButton(b.base, b.glyph, Look(look), b.round));
    return out;
}

// The flags of the helpers are positional: up, down, right for branch, and left, hover for
// rotateButton. So end.png, with true, false, true, has no line below its branch, and
// rightrotate_hover.png uses false, true.
std::vector<std::pair<QString, QImage>> partPictures()
{
    return {
        // The list writes its file names on these tiles in near-white (240, 240, 240): they are
        // dark enough for it to read (contrast over 4.5 to 1).
        { "selectcell_bg.png",
            cell(111, 86, QColor(0x3a, 0x6e, 0xb0), QColor(0x22, 0x4a, 0x86),
                QColor(0xe4, 0xef, 0xfb)) },
        { "unselectcell_bg.png",
            cell(117, 86, QColor(0x44, 0x75, 0x2a), QColor(0x2f, 0x58, 0x1b),
                QColor(0x2a, 0x4d, 0x18)) },
        { "TicksYellow.png", handle(Pal::Butter1, Pal::Butter2, Pal::Butter3) },
        { "TicksOrange.png", handle(Pal::Orange1, Pal::Orange2, Pal::Orange3) },
        { "TicksGreen.png", handle(Pal::Cham1, Pal::Cham2, Pal::Cham3) },
        { "slider_jindu.png", groove() },
        { "vline.png", branch(true, true, false) },
        { "more.png", branch(true, true, true) },
        { "end.png", branch(true, false, true) },
        { "closed.png", triangle(false) },
        { "open.png", triangle(true) },
        { "deleteitem_normor.png", deleteButton(false) },
        { "deleteitem_hover.png", deleteButton(true) },
        { "leftrotate_normal.png", rotateButton(true, false) },
        { "leftrotate_hover.png", rotateButton(true, true) },
        { "rightrotate_normal.png", rotateButton(false, false) },
        { "rightrotate_hover.png", rotateButton(false, true) },
        { "back4.png", tile(64, QColor(0x4a, 0x4d, 0x49), QColor(0x52, 0x55, 0x51), 16) },
        { "operback.jpg", tile(200, QColor(0xd0, 0xd3, 0xcd), QColor(0xc6, 0xc9, 0xc3), 20) },
        { "zelvo.png", render(64, 64, programIcon) },
    };
}

// A lit run of three blocks moves right by one block per frame. All frames have one size and use
// four colours besides transparency, which keeps them within what encodeGif accepts.
QList<QImage> waitFrames()
{
    // Ten blocks at a pitch of 14 fill the width of 140. The 3 extra frames let the tail leave: in
    // frame 11 only the last block is still tinted, and in frame 12 all are grey before the loop
    // starts again.
    const int blocks = 10, w = 11, gap = 3, frames = blocks + 3;
    QList<QImage> out;
    for (int f = 0; f < frames; ++f) {
        QImage image(140, 14, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        for (int i = 0; i < blocks; ++i) {
            // In frame 5, block 5 is the head and blocks 4 and 3 are the tail. Blocks ahead of the
            // head give negative values and, like those 3 or more behind, fall through to grey.
            const int behind = f - i; // 0: head of the moving run, 1 and 2: its tail
            const QColor c = behind == 0 ? Pal::Sky2
                : behind == 1            ? Pal::Sky1
                : behind == 2            ? QColor(0xb4, 0xcb, 0xe6)
                                         : Pal::Alu3;
            // Whole pixels without antialiasing add no blended edge colours.
            p.fillRect(1 + i * (w + gap), 1, w, 12, c);
        }
        out.append(image);
    }
    return out;
}
