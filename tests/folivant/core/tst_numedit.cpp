// The drag number box: its arithmetic, and the signals a press, a drag and typing bring.
#include "CVxFloatNumEdit.h"
#include "CVxNumLineEdit.h"
#include "NumEditMapping.h"

#include <QIntValidator>
#include <QtTest>

namespace {

// Every signal of the box, in order, as short text.
struct Recorder {
    QStringList log;
    // The lambdas capture this and have no context object, so the Recorder must stay alive at the
    // same address while the box can emit. Signals sent before it is constructed are not logged.
    explicit Recorder(CVxFloatNumEdit* box)
    {
        // arg() writes a float with up to six significant digits and no trailing zeros, so 5.0f is
        // logged as "5" and 127.5f as "127.5".
        QObject::connect(box, &CVxFloatNumEdit::numValueChanged, [this](const float& v, bool f) {
            log << QStringLiteral("num %1%2").arg(v).arg(f ? " final" : "");
        });
        QObject::connect(box, &CVxFloatNumEdit::valueChangedSignal,
            [this](const float& v) { log << QStringLiteral("float %1").arg(v); });
        QObject::connect(box, &CVxFloatNumEdit::valueChangedInt,
            [this](const int& v) { log << QStringLiteral("int %1").arg(v); });
        QObject::connect(box, &CVxFloatNumEdit::BeginChange, [this] { log << "begin"; });
        QObject::connect(box, &CVxFloatNumEdit::EndChange, [this] { log << "end"; });
    }
};

// The three value signals of one value.
QStringList values(const QString& num, const QString& shown, int reported, bool final)
{
    // The order is part of the expectation: num, then float, then int. Only the first carries the
    // final mark.
    return { QStringLiteral("num %1%2").arg(num, final ? " final" : ""),
        QStringLiteral("float %1").arg(shown), QStringLiteral("int %1").arg(reported) };
}

} // namespace

// The first test checks the arithmetic without a widget; the others drive real boxes with
// simulated mouse and key events. Tests that use a Recorder attach it after the box is set up, so
// the log holds just what the interaction caused.
class TestNumEdit : public QObject {
    Q_OBJECT
private slots:
    void mapping()
    {
        using namespace NumEditMapping;
        // One pixel moves at least one unit of the last shown digit.
        QCOMPARE(PressSpans(0, -10, 10, 0).up, 120.0f);
        // A span is the change in value over 120 px. The 10 units above 0 in -10..10 are too few
        // for whole numbers and are raised to 120, while 255 units are already enough and stay.
        QCOMPARE(PressSpans(0, 0, 255, 0).up, 255.0f);
        // With one decimal the smallest useful step is 0.1 per pixel, and 120 * 0.1 = 12.
        QCOMPARE(PressSpans(0, -10, 10, 1).up, 12.0f);
        QCOMPARE(PressSpans(0, -10, 10, 1).down, 12.0f);
        const Spans integer = PressSpans(0, -10, 10, 0);
        // Moving up is a negative distance and raises the value: 5 px * 120 / 120 = 5. At 40 px
        // the raw result of 40 is cut to the maximum of 10.
        QCOMPARE(DragValue(0, -5, integer, -10, 10), 5.0f);
        QCOMPARE(DragValue(0, -10, integer, -10, 10), 10.0f);
        QCOMPARE(DragValue(0, -40, integer, -10, 10), 10.0f);
        QCOMPARE(DragValue(0, 3, integer, -10, 10), -3.0f);
        const Spans wide = PressSpans(0, 0, 255, 0);
        QCOMPARE(DragValue(0, -120, wide, 0, 255), 255.0f);
        // Half of the 120 px gives half the span: 60 * 255 / 120 = 127.5.
        QCOMPARE(DragValue(0, -60, wide, 0, 255), 127.5f);
        // The int is cut towards zero, not rounded, and a float beyond the int range saturates
        // instead of overflowing.
        QCOMPARE(ReportedInt(127.5f), 127);
        QCOMPARE(ReportedInt(-2.7f), -2);
        QCOMPARE(ReportedInt(1e20f), std::numeric_limits<int>::max());
        // The sign of the move picks the direction and the step sets the amount. From 9 a step of
        // 2 would give 11, which is held at 10.
        QCOMPARE(StepValue(3, -1, 2, 0, 10), 5.0f);
        QCOMPARE(StepValue(3, 1, 2, 0, 10), 1.0f);
        QCOMPARE(StepValue(9, -1, 2, 0, 10), 10.0f);

        // The drawn text truncates, and -0.5 must come out as "0" without a minus sign.
        QCOMPARE(ShownText(2.7f, 0), QStringLiteral("2"));
        QCOMPARE(ShownText(-0.5f, 0), QStringLiteral("0"));
        QCOMPARE(ShownText(2.7f, 1), QStringLiteral("2.7"));
        // The editor rounds where the drawn text truncates, so 2.7 is drawn as "2" but opens for
        // typing as "3".
        QCOMPARE(EditorText(2.7f, 0), QStringLiteral("3"));
        QCOMPARE(EditorText(2.26f, 1), QStringLiteral("2.3"));

        // A number outside the range is clamped, not refused. That includes 1e300, which doesn't
        // fit in a float, so the clamp has to come before the narrowing.
        QCOMPARE(TypedValue("300", 0, 255), std::optional<float>(255.0f));
        QCOMPARE(TypedValue("-4", 0, 255), std::optional<float>(0.0f));
        QCOMPARE(TypedValue(" 7 ", 0, 255), std::optional<float>(7.0f));
        QCOMPARE(TypedValue("1e300", 0, 255), std::optional<float>(255.0f));
        // Text that is no finite number gives no value at all. The comma is refused as a decimal
        // sign.
        for (const char* refused : { "", "abc", "nan", "inf", "-inf", "1,5" })
            QVERIFY2(!TypedValue(refused, 0, 255), refused);

        // For the range 0..10 a step must be above 0 and at most 10; both 0 and 10.5 fall outside.
        QVERIFY(AcceptsStep(0.5f, 0, 10));
        QVERIFY(AcceptsStep(10, 0, 10));
        QVERIFY(!AcceptsStep(0, 0, 10));
        QVERIFY(!AcceptsStep(-1, 0, 10));
        QVERIFY(!AcceptsStep(10.5f, 0, 10));
    }

    // Pointer scripts: "p Y" press, "m Y" move, "r" release, all at x 20; "d" double click;
    // "t TEXT" types TEXT into the open editor and presses Return.
    void events_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("start");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        // The press itself reports the current value as final, before any move. A release without
        // a drag adds nothing.
        QTest::newRow("press without a move")
            << 0 << -10.f << 10.f << 0.f << QStringList { "p 40", "r" }
            << values("0", "0", 0, true);
        // "begin" comes with the first move, not with the press. On release "end" precedes the
        // final value.
        QTest::newRow("5 px up gives 5")
            << 0 << -10.f << 10.f << 0.f << QStringList { "p 40", "m 35", "r" }
            << values("0", "0", 0, true) + QStringList { "begin" } + values("5", "5", 5, false)
                + QStringList { "end" } + values("5", "5", 5, true);
        // The second move changes nothing, as 35 px is still held at 10, yet it is reported again:
        // signals follow moves, not changes of value.
        QTest::newRow("10 px and more stay at 10")
            << 0 << -10.f << 10.f << 0.f << QStringList { "p 40", "m 30", "m 5", "r" }
            << values("0", "0", 0, true) + QStringList { "begin" } + values("10", "10", 10, false)
                + values("10", "10", 10, false) + QStringList { "end" }
                + values("10", "10", 10, true);
        // At 60 px the float signals carry 127.5 while the int signal truncates it to 127.
        QTest::newRow("0..255, 60 px reports 127")
            << 0 << 0.f << 255.f << 0.f << QStringList { "p 200", "m 140", "m 80", "r" }
            << values("0", "0", 0, true) + QStringList { "begin" }
                + values("127.5", "127.5", 127, false) + values("255", "255", 255, false)
                + QStringList { "end" } + values("255", "255", 255, true);
        // 5 px at 0.1 per pixel give 0.5, which the int signal reports as 0.
        QTest::newRow("one decimal: 12 per 120 px")
            << 1 << -10.f << 10.f << 0.f << QStringList { "p 40", "m 35", "r" }
            << values("0", "0", 0, true) + QStringList { "begin" } + values("0.5", "0.5", 0, false)
                + QStringList { "end" } + values("0.5", "0.5", 0, true);
        // The release compares with the value at the press. Both are 0, so "end" comes without a
        // final report.
        QTest::newRow("a drag back to the press value")
            << 0 << -10.f << 10.f << 0.f << QStringList { "p 40", "m 38", "m 40", "r" }
            << values("0", "0", 0, true) + QStringList { "begin" } + values("2", "2", 2, false)
                + values("0", "0", 0, false) + QStringList { "end" };

        const QStringList open { "begin" };
        // Refused text closes the editor with "end" and no value signals, so the box keeps its old
        // value.
        QTest::newRow("Return on an empty text")
            << 0 << 0.f << 255.f << 0.f << QStringList { "d", "t " }
            << open + QStringList { "end" };
        QTest::newRow("Return on abc") << 0 << 0.f << 255.f << 0.f << QStringList { "d", "t abc" }
                                       << open + QStringList { "end" };
        QTest::newRow("Return on nan") << 0 << 0.f << 255.f << 0.f << QStringList { "d", "t nan" }
                                       << open + QStringList { "end" };
        // The typed 300 is clamped to 255. Here the final value comes before "end", the reverse of
        // a drag.
        QTest::newRow("Return on 300 in 0..255")
            << 0 << 0.f << 255.f << 0.f << QStringList { "d", "t 300" }
            << open + values("255", "255", 255, true) + QStringList { "end" };
        QTest::newRow("Return on 12.5 with one decimal")
            << 1 << 0.f << 255.f << 0.f << QStringList { "d", "t 12.5" }
            << open + values("12.5", "12.5", 12, true) + QStringList { "end" };
    }

    void events()
    {
        QFETCH(int, decimals);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, start);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);

        CVxFloatNumEdit box(nullptr, qint16(decimals));
        // The height of 240 keeps the scripted positions, up to y 200, inside the box.
        box.resize(60, 240);
        box.SetRange(minimum, maximum);
        box.SetValue(start);
        box.show();
        box.activateWindow();
        // The editor can hold the keyboard focus only in an active window, and the double click
        // step checks for that focus.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        Recorder rec(&box);
        for (const QString& step : script) {
            // The argument starts after the letter and a blank, so "t " yields an empty text and
            // "r" has none.
            const QString arg = step.mid(2);
            switch (step.at(0).toLatin1()) {
            case 'p':
                QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, arg.toInt()));
                break;
            case 'm':
                QTest::mouseMove(&box, QPoint(20, arg.toInt()));
                break;
            case 'r':
                QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(20, 0));
                break;
            case 'd':
                QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(20, 40));
                QVERIFY(box.GetEditor()->isVisible());
                // Hiding a focused editor ends the typing a second time, through its focus.
                QVERIFY(box.GetEditor()->hasFocus());
                break;
            case 't':
                box.GetEditor()->setText(arg);
                QTest::keyClick(box.GetEditor(), Qt::Key_Return);
                QVERIFY(!box.GetEditor()->isVisible());
                break;
            }
        }
        // The whole log is compared, so an extra, missing or reordered signal fails the row.
        QVERIFY2(rec.log == expected, qPrintable(rec.log.join('|')));
    }

    void integerModeShowsTruncatedAndEditsRounded()
    {
        CVxFloatNumEdit box(nullptr, 0);
        box.resize(80, 30);
        box.SetValue(2.7f);
        Recorder rec(&box);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 10));
        // The press reports the stored 2.7 unrounded; only the int signal loses the fraction.
        QCOMPARE(rec.log, values("2.7", "2.7", 2, true));
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(box.GetEditor()->text(), QStringLiteral("3"));
        // In integer mode the whole text is selected, so typing replaces the number.
        QCOMPARE(box.GetEditor()->selectedText(), QStringLiteral("3"));

        CVxFloatNumEdit decimal(nullptr, 2);
        decimal.resize(80, 30);
        decimal.SetValue(2.5f);
        QTest::mouseDClick(&decimal, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(decimal.GetEditor()->text(), QStringLiteral("2.50"));
        // With decimals just the digits after the point are selected, leaving "2." in place when
        // typing starts.
        QCOMPARE(decimal.GetEditor()->selectedText(), QStringLiteral("50"));
    }

    void rangesAndSteps()
    {
        CVxFloatNumEdit box(nullptr, 0);
        // A range needs its lower bound strictly below the upper one. An equal or reversed pair is
        // ignored and the box keeps -10..10.
        for (const auto& [lo, hi] : { std::pair { 5.f, 5.f }, std::pair { 6.f, 5.f } }) {
            box.SetRange(lo, hi);
            QCOMPARE(box.GetMinimum(), -10.0f);
            QCOMPARE(box.GetMaximum(), 10.0f);
        }
        // The pointer is used again after the next SetRange, so the box has to adjust this
        // validator rather than install another.
        auto* validator = qobject_cast<const QIntValidator*>(box.GetEditor()->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), -10);
        // The validator works on whole numbers, so both bounds lose their fraction: 0.5 becomes 0
        // and 255.9 becomes 255.
        box.SetRange(0.5f, 255.9f);
        QCOMPARE(validator->bottom(), 0);
        QCOMPARE(validator->top(), 255);
        // Values outside the range and the current value change nothing.
        box.SetValue(300);
        QCOMPARE(box.GetValue(), 0.0f);

        // A step of 0 still turns step mode on, with a step of 1 in its place. The 1000 below
        // exceeds the range and leaves that step unchanged.
        box.SetStep(0);
        QVERIFY(box.IsStepMode());
        QCOMPARE(box.GetStep(), 1.0f);
        box.SetStep(1000);
        QCOMPARE(box.GetStep(), 1.0f);
        box.SetStep(5);
        QCOMPARE(box.GetStep(), 5.0f);
        QCOMPARE(box.GetDecimals(), qint16(0));
        // Steps count from the current value, one per move.
        box.resize(40, 200);
        box.SetValue(100);
        Recorder rec(&box);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 100));
        QTest::mouseMove(&box, QPoint(10, 90));
        QTest::mouseMove(&box, QPoint(10, 80));
        // This move goes down from 80 but is still above the press at 100, so it adds too: 100,
        // 105, 110, 115.
        QTest::mouseMove(&box, QPoint(10, 85));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 85));
        QCOMPARE(box.GetValue(), 115.0f); // every move above the press adds

        // A negative count of decimals is taken as 0.
        CVxFloatNumEdit negative(nullptr, -3);
        QCOMPARE(negative.GetDecimals(), qint16(0));
    }

    // A negative value in a right-to-left window still shows its sign before the digits, drawn
    // and while typed.
    void negativeValueReadsLeftToRightInArabic()
    {
        auto shown = [](Qt::LayoutDirection direction) {
            // The direction is set before the box exists, so the box is created under it, as in a
            // window of that language.
            QApplication::setLayoutDirection(direction);
            CVxFloatNumEdit box(nullptr, 0);
            box.SetRange(-10, 10);
            box.SetValue(-5);
            box.resize(60, 24);
            // The picture is taken before the double click, so it shows the drawn number and not
            // the editor.
            const QImage drawn = box.grab().toImage();
            QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(30, 12));
            return std::make_pair(drawn, box.findChild<CVxNumLineEdit*>()->layoutDirection());
        };
        const auto [leftToRight, editorLtr] = shown(Qt::LeftToRight);
        const auto [rightToLeft, editorRtl] = shown(Qt::RightToLeft);
        // The direction belongs to the whole application. It is restored before the checks because
        // a failed QVERIFY returns at once and would leave the later tests right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(leftToRight == rightToLeft);
        QCOMPARE(editorRtl, Qt::LeftToRight);
    }

    void disabledBoxIsGreyAndTakesNoPress()
    {
        CVxFloatNumEdit box(nullptr, 0);
        box.resize(80, 40);
        box.SetValue(8);
        box.SetFontSize(20);
        box.SetEditEnabled(false);
        Recorder rec(&box);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&box, QPoint(10, 0));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 0));
        // The 10 px move would have raised the value of 8 if the disabled box had started a drag.
        QVERIFY(!rec.log.contains("begin"));
        QCOMPARE(box.GetValue(), 8.0f);

        const QImage shot = box.grab().toImage();
        // (4, 4) lies in the fill and (0, 20) on the left edge, halfway down; each has its own
        // colour when disabled.
        QCOMPARE(QColor(shot.pixel(4, 4)), QColor(80, 80, 80));
        QCOMPARE(QColor(shot.pixel(0, 20)), QColor(20, 20, 20));
        bool greyText = false;
        // Smoothed glyph edges blend with the fill, so one pixel of the exact text colour is
        // enough.
        for (int y = 0; y < shot.height() && !greyText; ++y)
            for (int x = 0; x < shot.width() && !greyText; ++x)
                greyText = QColor(shot.pixel(x, y)) == QColor(150, 150, 150);
        QVERIFY(greyText);

        box.SetEditEnabled(true);
        const QImage enabled = box.grab().toImage();
        QCOMPARE(QColor(enabled.pixel(0, 20)), QColor(0, 0, 0));
        QVERIFY(QColor(enabled.pixel(4, 4)) != QColor(80, 80, 80));

        // A double click still opens the editor.
        box.SetEditEnabled(false);
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
        // The box is never shown, so isVisible() would be false whatever happened; isVisibleTo
        // asks whether the editor would show along with its box.
        QVERIFY(box.GetEditor()->isVisibleTo(&box));
    }
};

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
