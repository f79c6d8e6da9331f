// The picture button: its looks and signals for every mouse event, and what it paints.
#include "BmpPushButton.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends one step of a script: enter, leave, press, release, rpress, rrelease, outside (a left
// release far outside the button), disable, enable, check, uncheck.
void act(BmpPushButton& button, const QString& step)
{
    // Lies within the button at both sizes used with act, 40 by 20 and 30 by 20. The enter event
    // takes this one point as its local, scene and global position.
    const QPoint inside(5, 5);
    if (step == "enter") {
        // QTest has no call for enter and leave, so both are sent as events. sendEvent delivers at
        // once, so the look can be read right after the step.
        QEnterEvent e { QPointF(inside), QPointF(inside), QPointF(inside) };
        QCoreApplication::sendEvent(&button, &e);
    } else if (step == "leave") {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &e);
    } else if (step == "press") {
        QTest::mousePress(&button, Qt::LeftButton, {}, inside);
    } else if (step == "mpress") {
        QTest::mousePress(&button, Qt::MiddleButton, {}, inside);
    } else if (step == "release") {
        QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
    } else if (step == "mrelease") {
        QTest::mouseRelease(&button, Qt::MiddleButton, {}, inside);
    } else if (step == "outside") {
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 400));
    } else if (step == "rpress") {
        QTest::mousePress(&button, Qt::RightButton, {}, inside);
    } else if (step == "rrelease") {
        QTest::mouseRelease(&button, Qt::RightButton, {}, inside);
    } else if (step == "disable") {
        button.SetButtonEnabled(false);
    } else if (step == "enable") {
        button.SetButtonEnabled(true);
    } else if (step == "check") {
        button.SetChecked(true);
    } else if (step == "uncheck") {
        button.SetChecked(false);
    } else {
        // QFAIL returns from act alone: the failure is recorded, and the loop in mouseEvents goes
        // on to the next step.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Draws the button into an image of its own size filled with ground. DrawWindowBackground is left
// out of the flags, so a pixel that the button does not paint keeps the ground colour; the tests
// for missing pictures rest on that.
QImage paintedOver(BmpPushButton& button, QColor ground)
{
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(ground);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// The looks that GetState returns are numbered 0 normal, 1 hover, 2 pressed and 3 disabled, the
// order in which SetPixmaps takes the pictures.
class TestBmpPushButton : public QObject {
    Q_OBJECT
private slots:
    void startsAsAPlainPushButton()
    {
        BmpPushButton button;
        QCOMPARE(button.GetButtonId(), -1);
        QCOMPARE(button.GetTag(), 0);
        QCOMPARE(button.GetState(), 0);
        QCOMPARE(button.GetCheckMode(), 0);
        QVERIFY(!button.IsChecked());
        QVERIFY(button.IsButtonEnabled());
        QVERIFY(button.hasMouseTracking());
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        button.SetButtonId(7);
        button.SetTag(9);
        QCOMPARE(button.GetButtonId(), 7);
        QCOMPARE(button.GetTag(), 9);
    }

    // Mode, a script of steps, then the signals expected (P pressed, C clicked, R right click),
    // the look and the checked flag.
    void mouseEvents_data()
    {
        // Mode 0 is a plain button, mode 1 turns its checked flag over at each click, mode 2 sets
        // it at a click and keeps it until SetChecked(false). Mode 5 behaves as mode 0.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("checked");

        QTest::newRow("hover") << 0 << "enter" << "" << 1 << false;
        QTest::newRow("hover and leave") << 0 << "enter leave" << "" << 0 << false;
        QTest::newRow("press") << 0 << "enter press" << "P" << 2 << false;
        QTest::newRow("click") << 0 << "enter press release" << "PC" << 1 << false;
        // The press gives P and look 2; the release at (500, 400) still gives C and look 1, though
        // no enter came before.
        QTest::newRow("release outside still clicks") << 0 << "press outside" << "PC" << 1 << false;
        QTest::newRow("middle button as left") << 0 << "mpress mrelease" << "PC" << 1 << false;
        // A right click is reported at its press, with the hover look 1 left as it is; the release
        // in the next row adds nothing.
        QTest::newRow("right press keeps the look") << 0 << "enter rpress" << "R" << 1 << false;
        QTest::newRow("right release emits nothing") << 0 << "rrelease" << "" << 0 << false;
        QTest::newRow("disabled ignores all")
            << 0 << "disable enter press release rpress leave" << "" << 3 << false;
        QTest::newRow("enabled again") << 0 << "disable enable" << "" << 0 << false;
        QTest::newRow("push button cannot be checked") << 0 << "check" << "" << 0 << false;
        QTest::newRow("mode 5 is not checkable") << 5 << "check press release" << "PC" << 1 << false;
        QTest::newRow("toggle on") << 1 << "enter press release" << "PC" << 2 << true;
        QTest::newRow("toggle keeps pressed look on leave")
            << 1 << "enter press release leave" << "PC" << 2 << true;
        // The first click ends checked in look 2; the second clears the flag, and the look goes to
        // 1 for the mouse still over the button.
        QTest::newRow("toggle off shows hover")
            << 1 << "press release press release" << "PCPC" << 1 << false;
        QTest::newRow("latch stays checked")
            << 2 << "press release press release leave" << "PCPC" << 2 << true;
        QTest::newRow("latch unchecked by call") << 2 << "press release uncheck" << "PC" << 0 << false;
        QTest::newRow("checked by call shows pressed") << 1 << "check" << "" << 2 << true;
        // The flag and the look part here: SetChecked sets the flag on a disabled button while
        // look 3 stays. In the next row enabling goes to look 0 with the flag still set.
        QTest::newRow("disabled keeps its look when checked") << 1 << "disable check" << "" << 3 << true;
        QTest::newRow("enabled checked button shows normal")
            << 1 << "check disable enable" << "" << 0 << true;
    }
    void mouseEvents()
    {
        QFETCH(int, mode);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(int, state);
        QFETCH(bool, checked);

        BmpPushButton button;
        button.resize(40, 20);
        button.SetCheckMode(mode);
        QString emitted;
        // Each signal adds one letter as it is emitted, so the string checks order and number
        // together: PCPC is two whole clicks.
        connect(&button, &BmpPushButton::buttonPressed, [&] { emitted += 'P'; });
        connect(&button, &BmpPushButton::buttonClicked, [&] { emitted += 'C'; });
        connect(&button, &BmpPushButton::buttonMouseRClicked, [&] { emitted += 'R'; });
        for (const QString& step : script.split(' ', Qt::SkipEmptyParts))
            act(button, step);
        QCOMPARE(emitted, expected);
        QCOMPARE(button.GetState(), state);
        QCOMPARE(button.IsChecked(), checked);
    }

    void paintsThePictureOfItsLook()
    {
        // Each picture is one solid colour, so a single pixel tells which was drawn. At 8 by 8 it
        // must be stretched to reach pixel (29, 19), the last corner of a 30 by 20 button.
        QPixmap normal(8, 8), hover(8, 8), disabled(8, 8);
        normal.fill(Qt::red);
        hover.fill(Qt::green);
        disabled.fill(Qt::blue);
        BmpPushButton button;
        button.resize(30, 20);
        button.SetPixmaps(&normal, &hover, nullptr, &disabled);
        // Scaled into the whole button.
        QCOMPARE(paintedOver(button, Qt::white).pixelColor(29, 19), QColor(Qt::red));
        act(button, "enter");
        QCOMPARE(paintedOver(button, Qt::white).pixelColor(15, 10), QColor(Qt::green));
        // No pressed picture: nothing at all is painted.
        act(button, "press");
        const QImage pressed = paintedOver(button, Qt::white);
        for (int y = 0; y < pressed.height(); ++y)
            for (int x = 0; x < pressed.width(); ++x)
                QCOMPARE(pressed.pixelColor(x, y), QColor(Qt::white));
        act(button, "disable");
        QCOMPARE(paintedOver(button, Qt::white).pixelColor(0, 0), QColor(Qt::blue));
    }

    void nullHoverPicturePaintsNothing()
    {
        QPixmap normal(8, 8);
        normal.fill(Qt::red);
        BmpPushButton button;
        button.resize(30, 20);
        // Only the hover picture is null; the normal one is not drawn in its place.
        button.SetPixmaps(&normal, nullptr, &normal, &normal);
        act(button, "enter");
        QCOMPARE(button.GetState(), 1);
        const QImage image = paintedOver(button, QColor(1, 2, 3));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(1, 2, 3));
    }

    // Without pictures a caption-mode button paints only its caption, in the look's colour.
    void captionWithoutPicturesIsAllThatShows()
    {
        BmpPushButton button;
        button.resize(120, 40);
        button.SetText("WWWW");
        button.SetFontSize(20);
        const QImage image = paintedOver(button, Qt::black);
        bool grey = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A grey caption blended over black gives only greys no lighter than the caption
                // itself, here 204 at most. Coloured font smoothing would break the equality of
                // the three channels.
                QVERIFY(c.red() == c.green() && c.green() == c.blue() && c.red() <= 204);
                grey = grey || c.red() > 100;
            }
        // An image left all black would pass the checks above, so one clearly lit pixel must be
        // found.
        QVERIFY(grey);
    }

    void longCaptionIsCutOnACharacterBoundary()
    {
        BmpPushButton button;
        // 42 three-byte characters are 126 bytes; one more would end at byte 129.
        const QByteArray text = QString(43, QChar(0x4E2D)).toUtf8();
        button.SetText(text.constData());
        // The limit is 127 bytes of text: byte 127 would be the first of the 43rd character, so
        // the cut falls back to 42 whole ones. ASCII text fills all 127.
        QCOMPARE(QByteArray(button.GetText()), text.left(126));
        const QByteArray ascii(300, 'a');
        button.SetText(ascii.constData());
        QCOMPARE(QByteArray(button.GetText()), ascii.left(127));
        button.SetText("short");
        QCOMPARE(QByteArray(button.GetText()), QByteArray("short"));
    }
};

QTEST_MAIN(TestBmpPushButton)
#include "tst_bmppushbutton.moc"
