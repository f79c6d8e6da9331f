// The live video's deskew: the angle is measured again when the page moves, periodically while it
// lies still, and at once after a restart; frames are cut to the page.

#include "DeskewTracker.h"

#include "Camera.h"
#include "ZelvoTestHelpers.h"

#include <QtTest>

namespace {
const QSize FrameSize(1280, 720);
QImage page(double skew) { return SyntheticCamera::drawPage(FrameSize, skew); }
}

class TestDeskewTracker : public QObject {
    Q_OBJECT

private slots:
    void firstFrameIsStraightenedAtOnce_data();
    void firstFrameIsStraightenedAtOnce();
    void followsAPageTurnedAnew_data();
    void followsAPageTurnedAnew();
    void stillPageIsMeasuredAgainPeriodically();
};

void TestDeskewTracker::firstFrameIsStraightenedAtOnce_data()
{
    QTest::addColumn<double>("skew");
    QTest::newRow("clockwise") << 5.0;
    QTest::newRow("anticlockwise") << -3.0;
    QTest::newRow("level") << 0.0;
}

void TestDeskewTracker::firstFrameIsStraightenedAtOnce()
{
    QFETCH(double, skew);
    DeskewTracker tracker;
    const QImage out = tracker.straighten(page(skew));
    QCOMPARE(tracker.measurementCount(), 1);
    QCOMPARE(out.format(), QImage::Format_RGB32);
    // Cut to the upright page lying in the middle of the wide frame.
    QVERIFY2(out.width() < FrameSize.width() / 2 && out.height() < FrameSize.height(),
        qPrintable(QStringLiteral("%1x%2").arg(out.width()).arg(out.height())));
    QVERIFY(out.height() > FrameSize.height() / 2);
    const double left = MeasuredSkew(out);
    QVERIFY2(std::abs(left) < 0.5, qPrintable(QString::number(left)));
}

void TestDeskewTracker::followsAPageTurnedAnew_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("restart");
    QTest::newRow("turned the other way") << 5.0 << -3.0 << false;
    QTest::newRow("turned further") << -1.0 << 4.0 << false;
    QTest::newRow("restart") << 5.0 << -3.0 << true;
}

void TestDeskewTracker::followsAPageTurnedAnew()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, restart);
    DeskewTracker tracker;
    tracker.straighten(page(first));
    const QImage turned = page(second);
    QImage out;
    if (restart) {
        // The angle is forgotten: the next frame is measured before it leaves.
        tracker.restart();
        out = tracker.straighten(turned);
        QCOMPARE(tracker.measurementCount(), 2);
    } else {
        // One frame of the moved page is enough to have it measured, long before the periodic
        // measurement is due.
        tracker.straighten(turned);
        QTRY_COMPARE(tracker.measurementCount(), 2);
        out = tracker.straighten(turned);
    }
    const double left = MeasuredSkew(out);
    QVERIFY2(std::abs(left) < 0.5, qPrintable(QString::number(left)));
}

void TestDeskewTracker::stillPageIsMeasuredAgainPeriodically()
{
    DeskewTracker tracker;
    const QImage still = page(4.0);
    for (int i = 0; i <= DeskewTracker::RemeasureFrames; ++i)
        tracker.straighten(still);
    QTRY_COMPARE(tracker.measurementCount(), 2);
    const double left = MeasuredSkew(tracker.straighten(still));
    QVERIFY2(std::abs(left) < 0.5, qPrintable(QString::number(left)));
}

QTEST_GUILESS_MAIN(TestDeskewTracker)
#include "tst_deskewtracker.moc"
