/*
 * Drives the annotation layer with synthetic mouse and key events and checks the shapes, region,
 * cursor and pixels that result. Each test gets a fresh 400 x 300 layer from init(), picks a tool
 * by number, then acts through the helpers at the end of the class, which all pass through send().
 * Results are read back from the layer's shape list or from rendered images. The globals
 * RemarkAreaFactor, MoveModeOn and PictureEdgeShapeIndex outlive the layer, so tests that depend
 * on the first two set them first.
 */
#include "AnnotationLayerWidget.h"
#include "Folivant.h"
#include "MainWindowScope.h"
#include "ProgramState.h"
#include "VisualTextEdit.h"
#include "annotations/YImage.h"
#include "annotations/YPencil.h"
#include "annotations/YText.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// The layer gets its mouse events from the central view, which forwards each one synchronously
// with the button but no buttons held and no modifiers. The tests send them the same way: a
// spontaneous click would also move the focus before the layer sees it, which the forwarded
// events never do.
class TestAnnotationLayerWidget : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, and before every data row, so shapes, tool and region never carry
    // over from one to the next.
    void init()
    {
        // Expected picture positions rest on this factor: 300 pixels of height divided by 2 leaves
        // the picture area starting at y = 150.
        RemarkAreaFactor = 2.0f;
        editor = std::make_unique<QWidget>();
        editor->resize(400, 300);
        // A second widget that can take the focus; mainWindowCalls() uses it to take the focus
        // away from the layer.
        other = new QLineEdit(editor.get());
        other->setGeometry(0, 0, 10, 10);
        layer = new AnnotationLayerWidget(editor.get());
        layer->setGeometry(0, 0, 400, 300);
        editor->show();
        editor->activateWindow();
        // hasFocus() is true only inside the active window, so the focus checks would fail if the
        // test went on before activation.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        // Blue and 3 wide are the values draw() and isInk() expect; without a main window the
        // layer keeps them.
        layer->SetColor(QColor(0, 0, 255));
        layer->SetPenWidth(3);
    }
    // Deleting the parent also deletes the line edit and the layer, its children. Their plain
    // pointers dangle until the next init() sets them again.
    void cleanup() { editor.reset(); }

    void draw_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("kind"); // -1: no shape
        QTest::newRow("line") << 0 << int(KindLine);
        QTest::newRow("break line") << 1 << int(KindBreakLine);
        QTest::newRow("rect") << 2 << int(KindRect);
        QTest::newRow("ellipse") << 3 << int(KindEllipse);
        QTest::newRow("arrow") << 4 << int(KindArrowhead);
        QTest::newRow("pencil") << 5 << int(KindPencil);
        QTest::newRow("line text does nothing") << 7 << -1;
        QTest::newRow("highlight") << 9 << int(KindHighlight);
        QTest::newRow("eraser area") << 10 << int(KindEraser);
        QTest::newRow("eraser line") << 11 << int(KindPencil);
        QTest::newRow("pointer") << 14 << -1;
        QTest::newRow("insert remark") << 15 << -1;
        QTest::newRow("region") << 16 << -1;
        QTest::newRow("flash line") << 17 << -1;
    }

    void draw()
    {
        // The same drag is made with each tool, so a row differs only in which shape, if any, it
        // should leave behind.
        QFETCH(int, tool);
        QFETCH(int, kind);
        layer->SetTool(tool);
        drag(QPoint(50, 60), { QPoint(80, 90), QPoint(120, 110) }, QPoint(150, 160));
        if (kind < 0) {
            QCOMPARE(layer->ShapeCount(), 0);
            return;
        }
        QCOMPARE(layer->ShapeCount(), 1);
        const AnnotationBase* shape = layer->ShapeAt(0);
        QCOMPARE(shape->kind, kind);
        // A newly drawn shape is not left selected, so a following delete would not remove it.
        QVERIFY(!shape->selected);
        if (kind == KindPencil) {
            const auto& points = static_cast<const YPencil*>(shape)->points;
            QCOMPARE(points.first(), QPoint(50, 60));
            QCOMPARE(points.last(), QPoint(150, 160));
            // One point for the press and one for each of the three moves. The hover before the
            // press and the release on the last point add none.
            QCOMPARE(points.size(), 4);
        } else {
            QCOMPARE(shape->start, QPoint(50, 60));
            QCOMPARE(shape->end, QPoint(150, 160));
        }
        // Both erasers paint opaque white and ignore the blue pen of width 3: the area eraser
        // records width 1, the line eraser, stored as a pencil stroke, width 7.
        if (tool == 10) {
            QCOMPARE(shape->colour, QColor(255, 255, 255, 255));
            QCOMPARE(shape->width, 1);
        } else if (tool == 11) {
            QCOMPARE(shape->colour, QColor(255, 255, 255, 255));
            QCOMPARE(shape->width, 7);
        } else {
            QCOMPARE(shape->colour, QColor(0, 0, 255));
            QCOMPARE(shape->width, 3);
        }
    }

    // What counts is that the release lands on the press point. The pointer does travel in
    // between, through (70,70) and for the pencil also (60,40), and still no shape is kept.
    void clickWithoutMoveDrawsNothing()
    {
        layer->SetTool(2);
        drag(QPoint(50, 50), { QPoint(70, 70) }, QPoint(50, 50));
        QCOMPARE(layer->ShapeCount(), 0);
        layer->SetTool(5);
        drag(QPoint(50, 50), { QPoint(70, 70), QPoint(60, 40) }, QPoint(50, 50));
        QCOMPARE(layer->ShapeCount(), 0);
    }

    void pressOnShapeMovesItInsteadOfDrawing()
    {
        layer->SetTool(0);
        drag(QPoint(50, 50), { QPoint(100, 50) }, QPoint(150, 50));
        QCOMPARE(layer->ShapeCount(), 1);
        // The press is 2 pixels below the line and still grabs it, although the line tool is
        // active. The pointer travels from (100,52) to (120,82), an offset of (20,30), which takes
        // the start from (50,50) to (70,80).
        drag(QPoint(100, 52), { QPoint(110, 70) }, QPoint(120, 82));
        QCOMPARE(layer->ShapeCount(), 1);
        const AnnotationBase* line = layer->ShapeAt(0);
        QVERIFY(line->selected);
        QCOMPARE(line->start, QPoint(70, 80));
        QCOMPARE(line->end, QPoint(170, 80));
    }

    void pencilStrokeMovesAllPoints()
    {
        layer->SetTool(5);
        drag(QPoint(20, 20), { QPoint(40, 30) }, QPoint(60, 40));
        layer->SetTool(14);
        // The offset is (10,10), so each of the three recorded points shifts by that: (20,20)
        // becomes (30,30).
        drag(QPoint(40, 31), {}, QPoint(50, 41));
        const auto* pencil = static_cast<const YPencil*>(layer->ShapeAt(0));
        QCOMPARE(
            pencil->points, QVector<QPoint>({ QPoint(30, 30), QPoint(50, 40), QPoint(70, 50) }));
        // A pencil stroke lives in its point list; moving it must leave the unused start at its
        // default.
        QCOMPARE(pencil->start, QPoint(0, 0));
    }

    void selectAndDelete()
    {
        layer->SetTool(2);
        drag(QPoint(20, 20), {}, QPoint(100, 100));
        layer->SetTool(3);
        drag(QPoint(200, 100), {}, QPoint(300, 200));
        QCOMPARE(layer->ShapeCount(), 2);

        // A press on the rectangle's outline selects it; a later press selects only the other.
        layer->SetTool(14);
        // One pixel inside the top edge at y = 20, near enough to hit the outline. The ellipse is
        // far away and must stay unselected.
        click(QPoint(60, 21));
        QVERIFY(layer->ShapeAt(0)->selected);
        QVERIFY(!layer->ShapeAt(1)->selected);

        layer->DeleteSelectedShapes();
        QCOMPARE(layer->ShapeCount(), 1);
        QCOMPARE(layer->ShapeAt(0)->kind, int(KindEllipse));

        // With nothing selected, deleting must change nothing; ClearShapes() then removes shapes
        // whether selected or not.
        layer->ClearSelection();
        layer->DeleteSelectedShapes();
        QCOMPARE(layer->ShapeCount(), 1);
        layer->ClearShapes();
        QVERIFY(!layer->HasShapes());
    }

    void insertPictureFitsBelowRemarkArea()
    {
        QPixmap picture(100, 50);
        picture.fill(Qt::green);
        layer->InsertPicture(picture);
        QCOMPARE(layer->ShapeCount(), 1);
        const AnnotationBase* image = layer->ShapeAt(0);
        // Fitting keeps the 2:1 ratio, so 130 high gives 260 wide. The top is 150 + 10 = 160 and
        // the last row is 289, which leaves 10 pixels free below.
        QCOMPARE(image->kind, int(KindImage));
        // Wider than high: 380 wide would be 190 high, more than the 150 below the remark area,
        // so it is fitted to 130 high.
        QCOMPARE(QRect(image->start, image->end), QRect(10, 160, 260, 130));

        // A null pixmap is ignored and adds no empty shape.
        layer->InsertPicture(QPixmap());
        QCOMPARE(layer->ShapeCount(), 1);
    }

    void pictureEdgeResizes()
    {
        QPixmap picture(100, 50);
        picture.fill(Qt::green);
        layer->InsertPicture(picture); // (10,160)-(269,289)
        layer->SetTool(0);
        // The picture's right edge is at x = 269, so this is 3 pixels outside it. Hovering is what
        // arms the edge: it changes the cursor and stores the picture's index in the global, and
        // the press that follows resizes instead of drawing a line.
        hover(QPoint(272, 220));
        QCOMPARE(layer->cursor().shape(), Qt::SizeHorCursor);
        QCOMPARE(PictureEdgeShapeIndex, 0);
        press(QPoint(272, 220));
        move(QPoint(330, 225));
        release(QPoint(330, 225));
        QCOMPARE(layer->ShapeCount(), 1);
        // Only the horizontal coordinate follows the pointer. The 5 pixels of vertical travel
        // leave the bottom at 289.
        QCOMPARE(layer->ShapeAt(0)->end, QPoint(330, 289));
        QCOMPARE(layer->ShapeAt(0)->start, QPoint(10, 160));

        // The top edge keeps more than 10 pixels from the bottom.
        hover(QPoint(100, 157));
        // The top edge is at y = 160, again 3 pixels from the pointer.
        QCOMPARE(layer->cursor().shape(), Qt::SizeVerCursor);
        press(QPoint(100, 157));
        move(QPoint(100, 285));
        release(QPoint(100, 285));
        // Moving the top to 285 would leave only 4 pixels above the bottom at 289, so the move is
        // refused and the start stays where it was.
        QCOMPARE(layer->ShapeAt(0)->start, QPoint(10, 160));

        // Away from the picture the edge is no longer armed and drawing works again.
        hover(QPoint(50, 50));
        QCOMPARE(layer->cursor().shape(), Qt::ArrowCursor);
        drag(QPoint(50, 50), {}, QPoint(90, 50));
        QCOMPARE(layer->ShapeCount(), 2);
    }

    // Hovering arms the edge of shape 0 and the list is then emptied. A press at the same spot
    // must start a new line and not try to resize a shape that is gone.
    void edgeArmedOverRemovedPictureDoesNotBlockDrawing()
    {
        QPixmap picture(100, 50);
        layer->InsertPicture(picture);
        layer->SetTool(0);
        hover(QPoint(272, 220));
        layer->ClearShapes();
        layer->SetTool(0);
        drag(QPoint(272, 220), {}, QPoint(350, 220));
        QCOMPARE(layer->ShapeCount(), 1);
    }

    void region_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("region"); // null: discarded
        // QRect corners are inclusive, so 20 to 30 is 11 pixels and 20 to 29 is 10. A region must
        // exceed 10 pixels in both directions to be kept.
        QTest::newRow("11 by 11 stays")
            << QPoint(20, 20) << QPoint(30, 30) << QRect(20, 20, 11, 11);
        QTest::newRow("10 wide is dropped") << QPoint(20, 20) << QPoint(29, 60) << QRect();
        QTest::newRow("10 high is dropped") << QPoint(20, 20) << QPoint(60, 29) << QRect();
        // Start and end are swapped where needed, so the stored rectangle runs from top left to
        // bottom right whichever way the pointer went.
        QTest::newRow("dragged backwards")
            << QPoint(160, 120) << QPoint(40, 30) << QRect(QPoint(40, 30), QPoint(160, 120));
    }

    void region()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, region);
        layer->SetTool(16);
        drag(from, { (from + to) / 2 }, to);
        QCOMPARE(layer->ShapeCount(), 0);
        // The shown flag and the rectangle must agree: a discarded region is hidden and its
        // rectangle is null as well.
        QCOMPARE(layer->IsRegionShown(), !region.isNull());
        if (!region.isNull())
            QCOMPARE(layer->GetRegionRect(), region);
        else
            QVERIFY(layer->GetRegionRect().isNull());
    }

    // The pointer rested on a shape before the region tool was picked: the drag still selects.
    void regionAfterRestingOnAShape()
    {
        layer->SetTool(2);
        drag(QPoint(20, 20), {}, QPoint(100, 100));
        layer->SetTool(14);
        hover(QPoint(60, 21));
        QCOMPARE(layer->cursor().shape(), Qt::PointingHandCursor);
        layer->SetTool(16);
        // The press comes without a new hover, which drag() would have sent. The layer thus still
        // has the rectangle as the shape under the pointer from the earlier hover.
        press(QPoint(60, 21));
        move(QPoint(120, 80));
        move(QPoint(200, 150));
        release(QPoint(200, 150));
        QVERIFY(layer->IsRegionShown());
        QCOMPARE(layer->GetRegionRect(), QRect(QPoint(60, 21), QPoint(200, 150)));
        // Had the press grabbed the rectangle, its start would have moved along with the pointer.
        QCOMPARE(layer->ShapeAt(0)->start, QPoint(20, 20));

        // A click without a drag empties the region, which is then not shown either.
        click(QPoint(300, 250));
        QVERIFY(layer->GetRegionRect().isNull());
        QVERIFY(!layer->IsRegionShown());
    }

    void regionEdgeFollowsPointer()
    {
        layer->SetTool(16);
        drag(QPoint(40, 40), {}, QPoint(140, 120));
        // The region's bottom edge is at y = 120 and is hit from 2 pixels below. Only that edge
        // follows the drag, so the bottom becomes 200 while left, top and right keep their values.
        hover(QPoint(90, 122));
        QCOMPARE(layer->cursor().shape(), Qt::SizeVerCursor);
        press(QPoint(90, 122));
        move(QPoint(90, 200));
        release(QPoint(90, 200));
        QCOMPARE(layer->GetRegionRect(), QRect(QPoint(40, 40), QPoint(140, 200)));
    }

    void rightClickInRegionOpensMenu()
    {
        layer->SetTool(16);
        drag(QPoint(40, 40), {}, QPoint(140, 120));
        press(QPoint(100, 100), Qt::RightButton);
        // The press has returned with the menu open, so the layer must not block while the menu is
        // shown.
        QMenu* menu = layer->RegionMenu();
        QVERIFY(menu->isVisible());
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        // The labels are fixed Chinese texts, "cut" and "recognise the selection", and their order
        // counts too.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("剪切"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("识别选区"));
        // An open popup would otherwise stay up at the end of the test.
        menu->hide();
    }

    void typeTextThenClickElsewhere()
    {
        layer->SetTool(6);
        click(QPoint(50, 50));
        VisualTextEdit* editor = layer->TextEditor();
        QVERIFY(editor->isVisible());
        QVERIFY(editor->hasFocus());
        QCOMPARE(layer->ShapeCount(), 1);
        // Points into the layer's list, so it stays usable only while the shape exists. The later
        // checks read the live shape through it.
        const auto* text = static_cast<const YText*>(layer->ShapeAt(0));
        QCOMPARE(text->kind, int(KindText));
        QCOMPARE(text->start, QPoint(50, 50));
        QVERIFY(!text->leader);

        QTest::keyClicks(editor, QStringLiteral("Hello there"));
        // The shape's box follows the editor as it grows with each key, even though the text
        // itself is not yet stored.
        QCOMPARE(QRect(text->start, text->end), editor->geometry());
        const int oneLineHeight = editor->height();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("second"));
        QVERIFY(QRect(text->start, text->end).height() > oneLineHeight);
        QVERIFY(text->text.isEmpty()); // handed in only when the entry ends

        // The text tool is still active, but this click only ends the entry: the focus returns to
        // the layer and no second text box is opened.
        click(QPoint(300, 250));
        QVERIFY(!editor->isVisible());
        QVERIFY(layer->hasFocus());
        QCOMPARE(text->text, QStringLiteral("Hello there\nsecond"));
        QCOMPARE(layer->ShapeCount(), 1);
    }

    // A finished text shows every word it was typed with, on the lines it was typed on: the
    // layer's drawing of it is the text drawn whole from the box's corner.
    void finishedTextKeepsEveryWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("praise") << "Good work, Tom!" << 10;
        QTest::newRow("praise, large") << "Good work, Tom!" << 24;
        QTest::newRow("two words") << "Well done" << 13;
        QTest::newRow("one word") << "Excellent" << 10;
        QTest::newRow("two lines") << "See me\nafter class, please." << 12;
        QTest::newRow("short last line") << "Check question 3 again\nok" << 11;
        QTest::newRow("many blanks") << "a  b   c    d" << 10;
        QTest::newRow("chinese") << "很好，继续努力！" << 14;
        QTest::newRow("long line") << "The second paragraph needs a clearer topic sentence." << 10;
    }
    void finishedTextKeepsEveryWord()
    {
        QFETCH(QString, typed);
        QFETCH(int, pointSize);
        // The default 400 pixels are widened so that the long line and the large type have room to
        // the right of x = 40.
        editor->resize(800, 300);
        layer->setGeometry(0, 0, 800, 300);
        QFont font = layer->GetTextFont();
        font.setPointSize(pointSize);
        layer->SetTextFont(font);
        layer->SetTool(6);
        click(QPoint(40, 40));
        VisualTextEdit* textEditor = layer->TextEditor();
        const QStringList lines = typed.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(textEditor, Qt::Key_Return);
            typeInto(textEditor, lines.at(i));
        }
        // Ends the entry with a click far from the text, so that what is compared below is the
        // layer's own drawing and not the editor's.
        click(QPoint(700, 280));
        QVERIFY(!textEditor->isVisible());
        const auto* text = static_cast<const YText*>(layer->ShapeAt(0));
        QCOMPARE(text->text, typed);

        const auto render = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(layer->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        QImage shown(layer->size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        // DrawChildren without DrawWindowBackground leaves the image's white untouched wherever
        // the layer paints nothing, so it can be compared with the reference.
        layer->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage whole = render([&](QPainter& painter) {
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(text->font);
            painter.setPen(text->colour);
            // The layer draws text 2 pixels right of and 1 below the box's corner. The 2000 x 2000
            // area keeps the reference from wrapping or clipping.
            painter.drawText(QRect(text->start + QPoint(2, 1), QSize(2000, 2000)),
                Qt::AlignLeft | Qt::AlignTop, typed);
        });
        // Compared pixel for pixel, so a dropped word, an added line break or a shift of one pixel
        // fails the row.
        QVERIFY(shown == whole);
        // The box the editor grew to holds the text it shows.
        QRect ink;
        // Uniting a one-pixel rectangle for each non-white pixel yields the bounds of everything
        // drawn.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        const QRect box(text->start, text->end);
        // Ink may pass the box by up to 3 pixels at the right and bottom, since glyphs can
        // overhang their measured width.
        QVERIFY2(ink.right() <= box.right() + 3 && ink.bottom() <= box.bottom() + 3,
            qPrintable(QStringLiteral("ink %1,%2 %3x%4 box %5,%6 %7x%8")
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())));
    }

    void clickInsideBoxBeingTypedKeepsEditing()
    {
        layer->SetTool(6);
        click(QPoint(50, 50));
        QTest::keyClicks(layer->TextEditor(), QStringLiteral("abcdef"));
        click(QPoint(53, 55));
        QVERIFY(layer->TextEditor()->isVisible());
        // The click is 3 pixels from the box's left edge, so the caret lands before the first
        // letter. It went to the layer, which must pass it on to the editor instead of ending the
        // entry.
        QCOMPARE(layer->TextEditor()->textCursor().position(), 0);
        QCOMPARE(layer->ShapeCount(), 1);
    }

    void doubleClickEditsText()
    {
        layer->SetTool(6);
        click(QPoint(50, 50));
        QTest::keyClicks(layer->TextEditor(), QStringLiteral("Hi"));
        click(QPoint(300, 250));
        const auto* text = static_cast<const YText*>(layer->ShapeAt(0));
        QCOMPARE(text->text, QStringLiteral("Hi"));

        layer->SetTool(14);
        hover(QPoint(55, 55));
        // The double click moves the text from the shape back into the editor, and the entry's end
        // stores it again.
        doubleClick(QPoint(55, 55));
        VisualTextEdit* editor = layer->TextEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->toPlainText(), QStringLiteral("Hi"));
        QVERIFY(text->text.isEmpty()); // not painted under the editor
        // The result "Hi!" also requires the caret to be behind the existing text when the editor
        // reopens.
        QTest::keyClicks(editor, QStringLiteral("!"));
        click(QPoint(300, 250));
        QCOMPARE(text->text, QStringLiteral("Hi!"));
    }

    // Deleting the text box being typed closes its editor: what is typed next, and every new size
    // the editor reports, can never land in the shape that now has its place in the list.
    void deletingTheTextBeingTypedClosesItsEditor()
    {
        layer->SetTool(6);
        click(QPoint(50, 50));
        QTest::keyClicks(layer->TextEditor(), QStringLiteral("Hi"));
        click(QPoint(300, 250));
        layer->SetTool(2);
        drag(QPoint(200, 120), {}, QPoint(260, 180));
        // Recorded while the rectangle is at index 1. Deleting the text moves it to index 0, the
        // place the editor was writing to.
        const QRect rect(layer->ShapeAt(1)->start, layer->ShapeAt(1)->end);

        layer->SetTool(14);
        hover(QPoint(55, 55));
        doubleClick(QPoint(55, 55));
        VisualTextEdit* editor = layer->TextEditor();
        QVERIFY(editor->isVisible());
        // The presses of the double click also select the text, which is why
        // DeleteSelectedShapes() removes it and spares the rectangle.
        QVERIFY(layer->ShapeAt(0)->selected);
        layer->DeleteSelectedShapes();
        QCOMPARE(layer->ShapeCount(), 1);
        QVERIFY(!editor->isVisible());

        QTest::keyClicks(editor, QStringLiteral("more text"));
        // Emitting the editor's signals directly imitates a late size report and a late hand-in of
        // text. Neither may reach the rectangle now at index 0.
        emit editor->sigGeometryChanged(QRect(5, 5, 300, 40));
        emit editor->sigSendString(QStringLiteral("stray"));
        QCOMPARE(layer->ShapeCount(), 1);
        QCOMPARE(layer->ShapeAt(0)->kind, int(KindRect));
        QCOMPARE(QRect(layer->ShapeAt(0)->start, layer->ShapeAt(0)->end), rect);
    }

    void leaderTextPointsAtPress()
    {
        layer->SetTool(8);
        click(QPoint(100, 100));
        const auto* text = static_cast<const YText*>(layer->ShapeAt(0));
        QVERIFY(text->leader);
        QCOMPARE(text->target, QPoint(100, 100));
        // The box opens 50 pixels right of and 40 above the point that was pressed, while the
        // target stays on the point itself.
        QCOMPARE(text->start, QPoint(150, 60));
        QVERIFY(layer->TextEditor()->isVisible());
    }

    void drawShapesScalesWithoutSelection()
    {
        layer->SetColor(QColor(255, 0, 0));
        layer->SetPenWidth(1);
        layer->SetTool(0);
        drag(QPoint(20, 100), {}, QPoint(380, 100));
        layer->SetTool(10);
        drag(QPoint(20, 200), {}, QPoint(100, 280));
        layer->SetTool(14);
        click(QPoint(200, 100)); // select the line
        QVERIFY(layer->ShapeAt(0)->selected);
        layer->SetTool(16);
        drag(QPoint(150, 150), {}, QPoint(250, 250));
        QVERIFY(layer->IsRegionShown());

        QImage target(800, 600, QImage::Format_RGB32);
        // A black ground lets the white eraser area show up and makes a stray frame visible.
        target.fill(Qt::black);
        {
            QPainter painter(&target);
            // The target is twice the layer's size in both directions, so the layer's (200,100) on
            // the line is expected at (400,200).
            layer->DrawShapes(painter, 800, 600);
        }
        const QColor lineAt = target.pixelColor(400, 200);
        QVERIFY2(lineAt.red() > 200 && lineAt.green() < 60, qPrintable(lineAt.name()));
        QCOMPARE(target.pixelColor(400, 20), QColor(Qt::black));
        // The erased square from (20,200) to (100,280) becomes (40,400) to (200,560); this is its
        // middle.
        QCOMPARE(target.pixelColor(120, 480), QColor(Qt::white)); // the eraser, scaled twice
        // The region from 150 to 250 would have its left edge at x = 300 when scaled, so this
        // point and the corner (300,300) below would show a frame.
        QCOMPARE(target.pixelColor(300, 400), QColor(Qt::black)); // no region frame
        QCOMPARE(target.pixelColor(300, 300), QColor(Qt::black));
    }

    void drawShapesCarriesTextBeingTyped()
    {
        layer->SetColor(QColor(255, 0, 0));
        layer->SetTool(6);
        click(QPoint(50, 50));
        QTest::keyClicks(layer->TextEditor(), QStringLiteral("WWWW"));
        QImage target(400, 300, QImage::Format_RGB32);
        target.fill(Qt::white);
        {
            QPainter painter(&target);
            // The entry is still open, so the shape's own text is empty. The letters can reach the
            // picture only if DrawShapes() takes them from the editor.
            layer->DrawShapes(painter, 400, 300);
        }
        bool ink = false;
        for (int y = 50; y < 70 && !ink; ++y)
            for (int x = 50; x < 100 && !ink; ++x)
                ink = target.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(ink);
    }

    void drawPictureAnnotationsScales()
    {
        QPixmap picture(100, 50);
        picture.fill(Qt::green);
        layer->InsertPicture(picture); // (10,160)-(269,289)
        QImage target(800, 600, QImage::Format_RGB32);
        target.fill(Qt::black);
        {
            QPainter painter(&target);
            layer->DrawPictureAnnotations(painter, 800, 600);
        }
        // Doubled, the picture covers (20,320) to (539,579). The two green samples lie 10 pixels
        // or 9 inside opposite corners, the two black ones just outside.
        QCOMPARE(target.pixelColor(30, 330), QColor(Qt::green));
        QCOMPARE(target.pixelColor(530, 570), QColor(Qt::green));
        QCOMPARE(target.pixelColor(15, 310), QColor(Qt::black));
        QCOMPARE(target.pixelColor(545, 330), QColor(Qt::black));
    }

    void selectedGreenShapeShowsRed()
    {
        layer->SetColor(QColor(0, 255, 0));
        layer->SetPenWidth(3);
        layer->SetTool(0);
        drag(QPoint(20, 100), {}, QPoint(380, 100));
        layer->SetTool(14);
        click(QPoint(200, 100));
        // grab() shows the layer as on screen, where a selected green line must stand out in red.
        const QImage shown = layer->grab().toImage();
        const QColor c = shown.pixelColor(200, 100);
        QVERIFY2(c.red() > 200 && c.green() < 60, qPrintable(c.name()));
    }

    // The stroke being dragged is shown; a flash line disappears at release, a pencil stays.
    void previewWhileDragging_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("staysAfterRelease");
        QTest::newRow("pencil") << 5 << true;
        QTest::newRow("flash line") << 17 << false;
        QTest::newRow("line") << 0 << true;
    }

    void previewWhileDragging()
    {
        QFETCH(int, tool);
        QFETCH(bool, staysAfterRelease);
        layer->SetTool(tool);
        hover(QPoint(50, 100));
        press(QPoint(50, 100));
        move(QPoint(100, 100));
        move(QPoint(150, 100));
        // x = 75 lies between the press at 50 and the first move to 100, so the part drawn earlier
        // must still be visible after the second move.
        QVERIFY(isInk(layer->grab().toImage().pixelColor(75, 100)));
        release(QPoint(150, 100));
        QCOMPARE(isInk(layer->grab().toImage().pixelColor(75, 100)), staysAfterRelease);
    }

    // With the main window present: a right press outside the region flips the move mode once;
    // a press while the layer lacks the focus calls the pointer tool twice and keeps it.
    void mainWindowCalls()
    {
        // Puts a main window in place until the test returns.
        MainWindowScope scope;
        MoveModeOn = false;
        press(QPoint(300, 250), Qt::RightButton);
        QCOMPARE(MoveModeOn, true);
        release(QPoint(300, 250), Qt::RightButton);

        MoveModeOn = false;
        // Takes the focus from the layer so that the next press goes down the path for an
        // unfocused layer, which must leave the layer focused and the move mode off.
        other->setFocus();
        QVERIFY(!layer->hasFocus());
        click(QPoint(300, 250));
        QCOMPARE(MoveModeOn, false);
        QVERIFY(layer->hasFocus());
    }

    void mainWindowPenWins()
    {
        MainWindowScope scope;
        scope.window.PenColor = QColor(10, 200, 30);
        scope.window.PenSize = 4;
        layer->SetTool(2);
        drag(QPoint(20, 20), { QPoint(50, 50) }, QPoint(100, 100));
        // init() gave the layer blue and width 3, so these values can only have come from the
        // window.
        QCOMPARE(layer->ShapeAt(0)->colour, QColor(10, 200, 30));
        QCOMPARE(layer->ShapeAt(0)->width, 4);
        layer->SetTool(16);
        // repaint() paints at once. With the region tool active the paint sets the width to 1,
        // overriding the window's 4.
        layer->repaint();
        QCOMPARE(layer->GetPenWidth(), 1);
    }

private:
    // Matches the blue pen from init() with some slack for smoothed edges; the alpha test rules
    // out transparent pixels.
    static bool isInk(const QColor& c) { return c.blue() > 150 && c.red() < 100 && c.alpha() > 150; }

    void send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(type, QPointF(pos), layer->mapToGlobal(QPointF(pos)), button,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(layer, &event);
        // Painting between events matters because the layer takes the main window's pen while it
        // paints.
        QCoreApplication::processEvents(); // the repaint that follows
    }
    // Keys as a keyboard or an input method sends them, letters beyond ASCII included.
    static void typeInto(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(widget, c.toLatin1());
                continue;
            }
            // The QTest call takes a plain char, so other letters are sent as key code 0 with the
            // letter as the event's text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &release);
        }
    }
    void hover(const QPoint& pos) { send(QEvent::MouseMove, pos, Qt::NoButton); }
    // Sends the same event as hover(); the two names only tell the reader whether a press is in
    // progress.
    void move(const QPoint& pos) { send(QEvent::MouseMove, pos, Qt::NoButton); }
    void press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, pos, button);
    }
    void release(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, pos, button);
    }
    void doubleClick(const QPoint& pos)
    {
        // Follows the order Qt delivers: press, release, double click in place of the second
        // press, then a last release.
        press(pos);
        release(pos);
        send(QEvent::MouseButtonDblClick, pos);
        release(pos);
    }
    void click(const QPoint& pos)
    {
        // The hover comes first because the layer works out on a move what lies under the pointer,
        // and the press relies on that.
        hover(pos);
        press(pos);
        release(pos);
    }
    void drag(const QPoint& from, const QList<QPoint>& via, const QPoint& to)
    {
        hover(from);
        press(from);
        for (const QPoint& p : via)
            move(p);
        // The end point gets its own move before the release, so with an empty via list there is
        // still one move between press and release.
        move(to);
        release(to);
    }

    // Owns the two widgets below through Qt's parent link.
    std::unique_ptr<QWidget> editor;
    QLineEdit* other = nullptr;
    AnnotationLayerWidget* layer = nullptr;
};

QTEST_MAIN(TestAnnotationLayerWidget)
#include "tst_annotationlayerwidget.moc"
