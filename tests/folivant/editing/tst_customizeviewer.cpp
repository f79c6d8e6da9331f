// The central view: zoom steps, quarter turns, panning, and what it hands to the annotation layer.
#include "AnnotationLayerWidget.h"
#include "CustomizeViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"

#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>

namespace {

// Records the mouse events that reach the layer.
struct LayerSpy : QObject {
    // The values are copied out because the event is gone once the filter returns.
    struct Seen {
        QEvent::Type type;
        QPoint pos;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    };
    QList<Seen> seen;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        // Qt sends a double click in place of the second press, so it needs its own case to be
        // recorded.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            seen.append({ e->type(), m->position().toPoint(), m->button(), m->buttons() });
            return true; // the layer itself is tested on its own
        }
        default:
            return false;
        }
    }
};

// Runs step count times and notes the scale after each run; the start value is not in the list.
// step must act on the same view that is passed in.
QList<float> steps(int count, const std::function<void()>& step, const CustomizeViewer& view)
{
    QList<float> out;
    for (int i = 0; i < count; ++i) {
        step();
        out << view.Scale();
    }
    return out;
}

} // namespace

class TestCustomizeViewer : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from a fresh view in move mode. The filter goes in after the item is shown
    // and reset, and the list is emptied last, so a test sees just the events it causes.
    void init()
    {
        MoveModeOn = true;
        view = std::make_unique<CustomizeViewer>();
        view->resize(800, 600);
        view->SetCurItemData2(QStringLiteral("/nonexistent.png")); // shows the item, 500 x 700
        view->ResetView();
        view->Editor()->Layer()->installEventFilter(&spy);
        spy.seen.clear();
    }
    void cleanup()
    {
        // The view goes first, then the global mode is put back for the next test.
        view.reset();
        MoveModeOn = true;
    }

    // The tables fix the step sizes. Buttons move by 0.5 above 1.0 and by 0.1 near the lower end,
    // between the limits 0.5 and 7. At a limit a further step leaves the scale where it is, which
    // is why the last value is repeated.
    void zoomSteps_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<float>("start");
        QTest::addColumn<QList<float>>("expected");
        QTest::newRow("buttons out") << "out" << 2.0f
                                     << QList<float> { 1.5f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f };
        // The step size follows the scale before the step: 1.0 still takes 0.1, and 1.1 already
        // takes 0.5.
        QTest::newRow("buttons in from 1.0") << "in" << 1.0f
                                             << QList<float> { 1.1f, 1.6f, 2.1f, 2.6f };
        QTest::newRow("buttons in stop at 7") << "in" << 6.5f << QList<float> { 7.0f, 7.0f };
        // The wheel changes over later than the buttons: from 2.0 it still adds 0.1, then 0.5 from
        // 2.1 on.
        QTest::newRow("wheel up from 2.0") << "up" << 2.0f << QList<float> { 2.1f, 2.6f, 3.1f };
        // Downwards the wheel keeps to 0.1 even at 2.0, where the button would take 0.5.
        QTest::newRow("wheel down from 2.0") << "down" << 2.0f << QList<float> { 1.9f, 1.8f, 1.7f };
        QTest::newRow("wheel down stops at 0.5") << "down" << 0.7f << QList<float> { 0.6f, 0.5f, 0.5f };
    }
    // Walks to the start scale, repeats one kind of step, then compares the scales with the row.
    void zoomSteps()
    {
        QFETCH(QString, how);
        QFETCH(float, start);
        QFETCH(QList<float>, expected);
        // Walk to the start value with the steps the user has.
        while (view->Scale() > start + 0.01f)
            view->ZoomOut();
        while (view->Scale() < start - 0.01f)
            view->ZoomIn();
        // The walk begins at the reset scale 2.0 and can land just on values the buttons reach:
        // 6.5 is met by steps of 0.5, while a start such as 1.2 would be passed over and stop the
        // test here.
        QVERIFY(qAbs(view->Scale() - start) < 0.011f);
        std::function<void()> step;
        if (how == QLatin1String("out"))
            step = [&] { view->ZoomOut(); };
        else if (how == QLatin1String("in"))
            step = [&] { view->ZoomIn(); };
        else
            step = [&, how] {
                // One notch of a common wheel is 120 units of angle; the sign gives the direction.
                QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(),
                    QPoint(0, how == QLatin1String("up") ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                // A scroll area gets its wheel events through the viewport, so that is where this
                // one is sent.
                QCoreApplication::sendEvent(view->viewport(), &wheel);
            };
        const QList<float> got = steps(int(expected.size()), step, *view);
        // Repeated 0.1 steps are not exact in float, hence the tolerance.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qAbs(got[i] - expected[i]) < 0.001f, qPrintable(QString::number(got[i])));
        // The scale the view reports must also be the one set on the picture item.
        QCOMPARE(float(view->PictureItem()->scale()), got.last());
    }

    // The angle is a running sum and does not wrap: four right turns give 360, not 0, and one left
    // turn then gives 270. ResetView clears it and returns to scale 2.0.
    void quarterTurnsAddUp()
    {
        for (int i = 0; i < 4; ++i)
            view->RotateRight();
        QCOMPARE(ViewRotationAngle, 360);
        QCOMPARE(view->PictureItem()->rotation(), 360.0);
        view->RotateLeft();
        QCOMPARE(ViewRotationAngle, 270);
        view->ResetView();
        QCOMPARE(ViewRotationAngle, 0);
        QCOMPARE(view->Scale(), 2.0f);
    }

    void toolModeForwardsEditorPixels()
    {
        MoveModeOn = false;
        // A fractional point, so that the conversion to whole pixels is really put to use.
        const QPointF scene = view->PictureItem()->mapToScene(QPointF(120.75, 40.25));
        const QPoint at = view->mapFromScene(scene);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
        QCOMPARE(spy.seen.size(), 1);
        QCOMPARE(spy.seen[0].type, QEvent::MouseButtonPress);
        QCOMPARE(spy.seen[0].button, Qt::LeftButton);
        // The event passed on names the pressed button but reports none as held; code in the layer
        // can't rely on buttons() during a press.
        QCOMPARE(spy.seen[0].buttons, Qt::NoButton);
        // Worked out from the viewport pixel that was pressed, because mapFromScene had already
        // rounded the point. The layer expects the fraction cut off, so 120.75 would be 120 and
        // not 121.
        const QPointF back = view->PictureItem()->mapFromScene(view->mapToScene(at));
        QCOMPARE(spy.seen[0].pos, QPoint(int(back.x()), int(back.y())));

        // Outside the picture: the left press still goes, the right one does not.
        spy.seen.clear();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(spy.seen.size(), 1);
        QCOMPARE(spy.seen[0].button, Qt::LeftButton);
    }

    // In move mode the left button belongs to panning, so its press and release must not reach the
    // layer, while a right press over the picture still does.
    void moveModeForwardsOnlyRightPressesOnThePicture()
    {
        const QPoint centre = view->mapFromScene(view->PictureItem()->sceneBoundingRect().center());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, centre);
        QCOMPARE(spy.seen.size(), 1);
        QCOMPARE(spy.seen[0].button, Qt::RightButton);
    }

    void dragPansThePicture()
    {
        const QPointF before = view->PictureItem()->pos();
        const QPoint centre = view->mapFromScene(view->PictureItem()->sceneBoundingRect().center());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
        // A move has no button of its own; the held left button in the next argument is what makes
        // it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(30, -20)), QPointF(), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre + QPoint(30, -20));
        // The item moves by just the pointer's way, 30 right and 20 up, whatever the zoom.
        QCOMPARE(view->PictureItem()->pos(), before + QPointF(30, -20));
        // A pan from press to release leaves nothing for the annotation layer.
        QVERIFY(spy.seen.isEmpty());
    }

    void doubleClickOutsideResetsAndMoves()
    {
        // Zoom and angle are both moved off their defaults, so that the reset has something to
        // undo.
        view->ZoomOut();
        view->RotateRight();
        // Right double clicks never reset.
        QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(ViewRotationAngle, 90);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(ViewRotationAngle, 0);
        QCOMPARE(view->Scale(), 2.0f);
        // After the reset the item's position is the clicked point in scene coordinates.
        QCOMPARE(view->PictureItem()->pos(), view->mapToScene(QPoint(3, 3)));
    }

    // Choosing tool 2 leaves a shown region alone; choosing 14 hides it.
    void toolTypes()
    {
        AnnotationLayerWidget* layer = view->Editor()->Layer();
        layer->SetRegionShown(true);
        view->SetToolType(2);
        QCOMPARE(layer->GetTool(), 2);
        QVERIFY(layer->IsRegionShown());
        view->SetToolType(14);
        QCOMPARE(layer->GetTool(), 14);
        QVERIFY(!layer->IsRegionShown());
        QVERIFY(MoveModeOn); // the tool never changes the mode
    }

    // The view paints no plain fill under its tile: the tile must cover every pixel the picture
    // leaves free, zoomed out and turned.
    void tileCoversTheFreeArea()
    {
        // Two steps bring the scale from 2.0 to 1.0, which frees the corners sampled below.
        view->ZoomOut();
        view->ZoomOut();
        view->RotateRight();
        const QImage shown = view->viewport()->grab().toImage();
        const QRect free(0, 0, 12, 12);
        // The tile's two greys serve as bounds: a pixel must be opaque, with red and green between
        // them. An unpainted pixel would fall outside.
        const QColor light(0xd0, 0xd3, 0xcd), dark(0xc6, 0xc9, 0xc3);
        for (const QPoint corner : { QPoint(0, 0), QPoint(shown.width() - free.width(), 0),
                 QPoint(0, shown.height() - free.height()),
                 QPoint(shown.width() - free.width(), shown.height() - free.height()) }) {
            // A guard for the test itself: a block that touched the picture would test the
            // picture's pixels instead of the tile.
            QVERIFY(!view->PictureItem()->sceneBoundingRect().intersects(
                view->mapToScene(free.translated(corner)).boundingRect()));
            for (int y = 0; y < free.height(); ++y)
                for (int x = 0; x < free.width(); ++x) {
                    const QColor c = shown.pixelColor(corner + QPoint(x, y));
                    QVERIFY2(c.alpha() == 255 && c.red() >= dark.red() && c.red() <= light.red()
                            && c.green() >= dark.green() && c.green() <= light.green(),
                        qPrintable(c.name(QColor::HexArgb)));
                }
        }
    }

    // A page taller than the view opens at its top, also after another page was scrolled to its
    // end, where the view's grown scene would otherwise leave it.
    void tallPageOpensAtItsTop()
    {
        QTemporaryDir dir;
        QImage page(1240, 1754, QImage::Format_RGB32);
        page.fill(Qt::white);
        const QString first = dir.filePath("first.png"), second = dir.filePath("second.png");
        QVERIFY(page.save(first) && page.save(second));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The picture's top edge in viewport pixels: 0 at the upper border, negative once it is
        // scrolled out above.
        const auto topInView = [this] {
            return view->mapFromScene(view->PictureItem()->sceneBoundingRect().topLeft()).y();
        };
        for (const QString& path : { first, second }) {
            view->SetCurItemData2(path);
            // Tried repeatedly, because the scroll position may settle after the call returns; up
            // to two pixels of margin are allowed.
            QTRY_VERIFY2(topInView() >= 0 && topInView() <= 2,
                qPrintable(QString("%1: top at %2").arg(path).arg(topInView())));
            // The page must really be taller than the view, or opening at the top would prove
            // nothing.
            QVERIFY(view->PictureItem()->sceneBoundingRect().height()
                > view->mapToScene(view->viewport()->rect()).boundingRect().height());
            // Leaves the view at its far end, so the second page is loaded from the position that
            // could mislead it.
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            QVERIFY(topInView() < 0);
        }
    }

    void emptyPathHidesTheItem()
    {
        QVERIFY(view->PictureItem()->isVisible());
        view->SetCurItemData2(QString());
        QVERIFY(!view->PictureItem()->isVisible());
        // LoadPicture takes over the new path but does not bring a hidden item back.
        view->LoadPicture(QStringLiteral("/another.png"));
        QVERIFY(!view->PictureItem()->isVisible());
        QCOMPARE(view->GetCurItemPath(), QStringLiteral("/another.png"));
    }

private:
    std::unique_ptr<CustomizeViewer> view;
    // Shared by all tests of the class, so init() has to empty it.
    LayerSpy spy;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestCustomizeViewer)
#include "tst_customizeviewer.moc"
