// The slider and the slider box: geometry, the signals of presses and drags, the handle's looks.
#include "CVxFloatNumEdit.h"
#include "CVxLineEditBox.h"
#include "CVxSlider.h"
#include "SliderGeometry.h"

#include <QLabel>
#include <QtTest>

#include <cmath>

namespace {

QString number(float v) { return QString::number(double(v), 'g', 6); }

// Writes the slider's signals into one list in the order they arrive, so a test can compare whole
// sequences. The connections capture this object's address, so it must not be copied or moved, and
// must live as long as the slider can still emit.
struct SliderRecorder {
    QStringList log;
    // Stays false once a single infinite or NaN value has been reported.
    bool allFinite = true;
    explicit SliderRecorder(CVxSlider* s)
    {
        QObject::connect(s, &CVxSlider::valueChanged, [this](const float& v, bool f) {
            allFinite = allFinite && std::isfinite(v);
            log << QStringLiteral("v %1%2").arg(number(v), f ? " final" : "");
        });
        QObject::connect(s, &CVxSlider::valueChanged2, [this](const float& v, bool f) {
            allFinite = allFinite && std::isfinite(v);
            log << QStringLiteral("v2 %1%2").arg(number(v), f ? " final" : "");
        });
        QObject::connect(s, &CVxSlider::BeginChange, [this] { log << "begin"; });
        QObject::connect(s, &CVxSlider::EndChange, [this] { log << "end"; });
    }
};

// Runs a script on a slider: "p X"/"m X"/"r" left press, move, release at the groove's height;
// "P X"/"R" right press and release; "s V" setValue.
void run(CVxSlider& slider, const QStringList& script)
{
    // For a slider 35 high this is 17, inside the groove's rows 15 to 18.
    const int y = slider.height() / 2;
    for (const QString& step : script) {
        // Skips the letter and the blank. For a bare "r" or "R" this is an empty string, which
        // those steps don't use.
        const QString arg = step.mid(2);
        switch (step.at(0).toLatin1()) {
        case 'p':
            QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(arg.toInt(), y));
            break;
        case 'm':
            QTest::mouseMove(&slider, QPoint(arg.toInt(), y));
            break;
        case 'r':
            // The release is at x = 0 whatever the last move was. The expected values show that
            // the release keeps the value of the last press or move and does not read its own
            // position.
            QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(0, y));
            break;
        case 'P':
            QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(arg.toInt(), y));
            break;
        case 'R':
            QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(0, y));
            break;
        case 's':
            slider.setValue(arg.toFloat());
            break;
        }
    }
}

} // namespace

// Starts with the pure geometry, then drives real widgets with simulated mouse events and compares
// their signals, values and handle places. Many expected numbers come from a slider of 211 x 35:
// its groove runs from 5 to 205, so with the range -50 to 50 two pixels make one unit.
class TestSlider : public QObject {
    Q_OBJECT
private slots:
    void geometry()
    {
        using namespace SliderGeometry;
        // The groove leaves 5 pixels free at each end: 211 - 10 = 201 wide. Its 4 rows sit in the
        // middle, (35 - 4) / 2 cut down to 15.
        const QRect groove = Groove(QSize(211, 35), 1);
        QCOMPARE(groove, QRect(5, 15, 201, 4));
        QCOMPARE(Groove(QSize(100, 40), 2), QRect(40, 5, 20, 30));
        // Value to pixel divides by the width, pixel to value by the width minus one.
        QCOMPARE(ValueX(groove, 0, -50, 50), 105);
        // 5 + 201 = 206 would lie one pixel past the groove, so the result is limited to its last
        // pixel, 205. The middle value gives 5 + 100.5, cut down to 105.
        QCOMPARE(ValueX(groove, 50, -50, 50), 205);
        QCOMPARE(ValueX(groove, 1e30f, -50, 50), 205);
        // A range of no width must not divide by zero; the value sits at the left end.
        QCOMPARE(ValueX(groove, 3, 3, 3), 5);
        QCOMPARE(HandleForValue(groove, 205), QRect(196, 9, 17, 17));
        // 5 - 8.5 = -3.5 is cut towards zero to -3, not down to -4. The same rule gives 196 for
        // 205.
        QCOMPARE(HandleForValue(groove, 5), QRect(-3, 9, 17, 17));
        // Centring puts the left edge at 197, one pixel right of where HandleForValue puts it for
        // the same x. The two must stay apart, as handlePlacesAndRanges() checks both.
        QCOMPARE(HandleCentredOn(groove, 205).center(), QPoint(205, 17));
        // (105 - 5) / 200 is one half, the middle of the range. Positions outside the groove are
        // limited to its ends first.
        QCOMPARE(ValueAtX(groove, 105, -50, 50), std::optional<float>(0.0f));
        QCOMPARE(ValueAtX(groove, -40, -50, 50), std::optional<float>(-50.0f));
        QCOMPARE(ValueAtX(groove, 900, -50, 50), std::optional<float>(50.0f));
        QCOMPARE(ValueAtX(groove, 80, 2, 2), std::optional<float>(2.0f));
        // The width minus one is zero here, so no value can be worked out and the result is empty.
        // Callers must check it before use.
        QVERIFY(!ValueAtX(QRect(5, 0, 1, 4), 5, 0, 1));
        QVERIFY(!ValueAtX(QRect(5, 0, -5, 4), 5, 0, 1));
        // A groove of negative width has its right edge left of its left edge; the left one wins.
        QCOMPARE(LimitToGroove(QRect(5, 0, -5, 4), 100), 5);

        const BoxLayout box = LineEditBoxLayout(QSize(300, 24), 50);
        QCOMPARE(box.caption, QRect(0, 6, 60, 24));
        // The slider gets what the caption's 60 and the number box's 50 leave: 300 - 60 - 50 =
        // 190.
        QCOMPARE(box.slider, QRect(60, 0, 190, 24));
        QCOMPARE(box.numberBox, QRect(260, 0, 50, 24));
        // 80 - 60 - 50 would be -30, so the width is held at 0.
        QCOMPARE(LineEditBoxLayout(QSize(80, 24), 50).slider.width(), 0);
    }

    void events_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<float>("value");

        // Pixel 45 is (45 - 5) / 200 = 0.2 of the range, so -30. The press reports it as final at
        // once; the release adds the end and both value signals because the value differs from the
        // one before the press.
        QTest::newRow("click away from the handle")
            << QStringList { "p 45", "r" }
            << QStringList { "begin", "v -30 final", "end", "v -30 final", "v2 -30 final" }
            << -30.f;
        // The value was 0 before the press and is 0 after it, so the release reports nothing.
        QTest::newRow("click that keeps the value")
            << QStringList { "p 105", "r" } << QStringList { "begin", "v 0 final" } << 0.f;
        QTest::newRow("drag beyond both ends") << QStringList { "p 105", "m -50", "m 400", "r" }
                                               << QStringList { "begin", "v 0 final", "v -50",
                                                      "v 50", "end", "v 50 final", "v2 50 final" }
                                               << 50.f;
        // Pixel 100 gives 0.475 of the range, so -2.5. Coming back to -30 matches the value before
        // the press, and the release stays silent although the drag went elsewhere.
        QTest::newRow("drag back to the value of the press")
            << QStringList { "s -30", "p 45", "m 100", "m 45", "r" }
            << QStringList { "begin", "v -30 final", "v -2.5", "v -30" } << -30.f;
        QTest::newRow("every move reports, changed or not")
            << QStringList { "p 45", "m 45", "m 45", "r" }
            << QStringList { "begin", "v -30 final", "v -30", "v -30", "end", "v -30 final",
                   "v2 -30 final" }
            << -30.f;
        // Values outside the range are ignored, not limited to its ends: after 80 and -51 the
        // slider still has 0.
        QTest::newRow("setValue outside the range or to the value: nothing")
            << QStringList { "s 80", "s -51", "s 0" } << QStringList {} << 0.f;
        // Setting 20 does not move the value that a release compares with, since only a left press
        // takes it. The right release thus finds 20 against the initial 0 and reports a change
        // with no begin before it.
        QTest::newRow("right press does nothing, its release reports a set value")
            << QStringList { "s 20", "P 45", "R" }
            << QStringList { "end", "v 20 final", "v2 20 final" } << 20.f;
    }

    void events()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        QFETCH(float, value);
        CVxSlider slider(nullptr, 0);
        slider.resize(211, 35);
        SliderRecorder rec(&slider);
        run(slider, script);
        // Compares the full list and prints it when it fails, so a wrong order or an extra signal
        // is as visible as a wrong value.
        QVERIFY2(rec.log == expected, qPrintable(rec.log.join('|')));
        QCOMPARE(slider.GetValue(), value);
    }

    void handlePlacesAndRanges()
    {
        CVxSlider slider(nullptr, 0);
        slider.resize(211, 35);
        slider.setValue(50);
        QCOMPARE(slider.GetHandleRect().left(), 196); // trunc(right - 8.5)
        run(slider, { "p 100", "m 600" });
        QCOMPARE(slider.GetHandleRect().center().x(), 205); // a drag centres it on right
        run(slider, { "r" });
        slider.resize(300, 35); // the handle stays where the drag left it
        QCOMPARE(slider.GetHandleRect().center().x(), 205);
        slider.setValue(-50);
        QCOMPARE(slider.GetHandleRect().left(), -3);

        // A range with its ends swapped is refused as a whole, while one with equal ends is taken.
        slider.SetRange(10, 5);
        QCOMPARE(slider.GetMinimum(), -50.0f);
        slider.SetRange(5, 5);
        QCOMPARE(slider.GetMinimum(), 5.0f);
        QCOMPARE(slider.GetMaximum(), 5.0f);
        SliderRecorder rec(&slider);
        // With equal ends each pixel stands for 5. The drag must give that value and no NaN from
        // dividing by the empty range.
        run(slider, { "p 150", "m 170", "r" });
        QVERIFY(rec.allFinite);
        QCOMPARE(slider.GetValue(), 5.0f);
    }

    void narrowSlidersTakeNoInput()
    {
        // The groove's width runs from -10 to 1 here, where a pixel has no value. A value set by
        // code must still survive the presses and moves.
        for (int w = 0; w <= 11; ++w) {
            CVxSlider slider(nullptr, 0);
            slider.resize(w, 35);
            slider.setValue(10);
            SliderRecorder rec(&slider);
            run(slider, { "p 3", "m 8", "m 0", "r" });
            QVERIFY(rec.allFinite);
            // A groove of w - 10 pixels: under 2 up to 11.
            QVERIFY2(!rec.log.contains("begin"), qPrintable(QString::number(w)));
            QCOMPARE(slider.GetValue(), 10.0f);
            slider.grab(); // paints without trouble
        }
        // One pixel wider than the loop's last slider: the groove is 2 wide, the least that can
        // turn a pixel into a value.
        CVxSlider wide(nullptr, 0);
        wide.resize(12, 35);
        SliderRecorder rec(&wide);
        run(wide, { "p 6", "r" });
        QCOMPARE(rec.log.first(), QStringLiteral("begin"));
        QVERIFY(rec.allFinite);
    }

    void handleLooks()
    {
        CVxSlider slider(nullptr, 0);
        slider.resize(211, 35);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        const QRect handle = slider.GetHandleRect();
        // Renders just the handle's rectangle, so a difference between two images can come from
        // nowhere but the handle.
        const auto look = [&] { return slider.grab(handle).toImage(); };
        // The states seen in this test are 2 at rest, 1 with the pointer over the handle and 3
        // while it is pressed.
        QCOMPARE(slider.GetHandleState(), 2);
        const QImage normal = look();
        QTest::mouseMove(&slider, handle.center());
        QCOMPARE(slider.GetHandleState(), 1);
        const QImage hover = look();
        QTest::mouseMove(&slider, QPoint(180, 17));
        QCOMPARE(slider.GetHandleState(), 2);
        QTest::mousePress(&slider, Qt::LeftButton, {}, handle.center());
        QCOMPARE(slider.GetHandleState(), 3);
        // Asks for the rectangle again, since the press sets a value from its pixel and may shift
        // the handle.
        const QImage pressed = slider.grab(slider.GetHandleRect()).toImage();
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle.center());
        // The release goes straight back to the resting state, though the pointer is still over
        // the handle; without a move there is no hover.
        QCOMPARE(slider.GetHandleState(), 2);
        QVERIFY(normal != hover);
        QVERIFY(hover != pressed);
        QVERIFY(normal != pressed);
    }

    void boxKeepsItsControlsInStep()
    {
        CVxLineEditBox box(nullptr, 0, 50);
        box.resize(300, 24);
        box.show();
        QCOMPARE(box.CaptionLabel->geometry(), QRect(0, 6, 60, 24));
        QCOMPARE(box.Slider->geometry(), QRect(60, 0, 190, 24));
        QCOMPARE(box.NumberBox->geometry(), QRect(260, 0, 50, 24));

        QStringList log;
        connect(&box, &CVxLineEditBox::valueChangedSignal, [&](const float& v, bool f) {
            log << QStringLiteral("value %1%2").arg(number(v), f ? " final" : "");
        });
        connect(&box, &CVxLineEditBox::changed,
            [&](bool f) { log << QStringLiteral("changed %1").arg(f); });
        connect(&box, &CVxLineEditBox::valueChange, [&] { log << "valueChange"; });
        connect(&box, &CVxLineEditBox::BeginChange, [&] { log << "begin"; });
        connect(&box, &CVxLineEditBox::EndChange, [&] { log << "end"; });

        // Before SetRange the slider reaches -50..50, the number box only -10..10.
        const QRect groove = box.Slider->GetGrooveRect();
        // The slider is 190 wide and its groove 180, so x is 5 + 144 = 149. That stands for -50 +
        // 100 x 144 / 179, about 30.4, well beyond the number box's 10.
        const int x = groove.left() + groove.width() * 4 / 5;
        const float far = *SliderGeometry::ValueAtX(groove, x, -50, 50);
        QVERIFY(far > 10);
        QTest::mousePress(box.Slider, Qt::LeftButton, {}, QPoint(x, 12));
        QTest::mouseRelease(box.Slider, Qt::LeftButton, {}, QPoint(x, 12));
        const QString v = number(far);
        // The box passes each change on as three signals in a fixed order. The release gives one
        // such group, although the slider itself emits two value signals then.
        QCOMPARE(log,
            QStringList({ "begin", "value " + v + " final", "changed 1", "valueChange", "end",
                "value " + v + " final", "changed 1", "valueChange" }));
        // The number box refuses 30.4 and keeps 0, and the box reports the number box's value,
        // while the slider stays where it was clicked.
        QCOMPARE(box.GetValue(), 0.0f);
        QCOMPARE(box.Slider->GetValue(), far);

        // A drag on the number box moves the slider along.
        box.SetRange(0, 100);
        box.setValue(20);
        QCOMPARE(box.Slider->GetValue(), 20.0f);
        log.clear();
        QTest::mousePress(box.NumberBox, Qt::LeftButton, {}, QPoint(20, 20));
        // Five pixels up add 5 to the value, 20 to 25. Unlike the slider, the number box reports
        // its value before the begin signal.
        QTest::mouseMove(box.NumberBox, QPoint(20, 15));
        QTest::mouseRelease(box.NumberBox, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(log,
            QStringList({ "value 20 final", "changed 1", "valueChange", "begin", "value 25",
                "changed 0", "valueChange", "end", "value 25 final", "changed 1", "valueChange" }));
        QCOMPARE(box.Slider->GetValue(), 25.0f);
        QCOMPARE(box.GetValue(), 25.0f);

        // Each control applies its own test to a range.
        box.SetRange(5, 5);
        QCOMPARE(box.GetMinimum(), 5.0f);
        // The slider takes equal ends but the number box refuses them and keeps the 0 to 100 set
        // before.
        QCOMPARE(box.NumberBox->GetMinimum(), 0.0f);

        box.SetCaption(QStringLiteral("Brightness"));
        QCOMPARE(box.CaptionLabel->alignment(), Qt::Alignment(Qt::AlignLeft));
        box.resize(80, 24);
        QCOMPARE(box.Slider->width(), 0);
    }
};

QTEST_MAIN(TestSlider)
#include "tst_slider.moc"
