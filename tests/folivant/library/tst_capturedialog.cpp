// The capture dialog with its live view on the synthetic camera: starting, the picture controls,
// snapshots into the capture folder and the first list, names it refuses, and cameras that fail.
#include "CVxFloatNumEdit.h"
#include "CVxLineEditBox.h"
#include "CVxListView.h"
#include "CVxNumLineEdit.h"
#include "Camera.h"
#include "CustomEvents.h"
#include "CustomizeViewer.h"
#include "Language.h"
#include "LiveFrame.h"
#include "MainWindowScope.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "QInitFileSetting.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "Unprivileged.h"
#include "VideoEditWidget.h"
#include "VideoView.h"
#include "VideoWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Counts the frame events that reach the live view.
class FrameCounter : public QObject {
public:
    int live = 0;
    int snapshots = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == CustomEvents::LiveFrameEvent)
            ++live;
        else if (e->type() == CustomEvents::SnapshotFrameEvent)
            ++snapshots;
        return false;
    }
};

const QString kBusyText = QStringLiteral("错误信息:\n\n设备已经被其他程序使用.");

// How far two pictures of the same size differ: the mean of the grey differences of their
// 64 x 64 reductions.
double Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.scaled(64, 64).convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.scaled(64, 64).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 64; ++col)
            sum += qAbs(int(x.constScanLine(row)[col]) - int(y.constScanLine(row)[col]));
    return sum / (64 * 64);
}

bool IsGrey(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 7)
        for (int x = 0; x < rgb.width(); x += 7) {
            const QRgb p = rgb.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    return true;
}

// The share of white pixels, or -1 when some pixel is neither black nor white.
double WhiteShare(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 white = 0, all = 0;
    for (int y = 0; y < rgb.height(); y += 5)
        for (int x = 0; x < rgb.width(); x += 5) {
            const QRgb p = rgb.pixel(x, y) & 0xffffff;
            if (p != 0 && p != 0xffffff)
                return -1;
            white += p == 0xffffff;
            ++all;
        }
    return double(white) / all;
}

// The skew of the synthetic page in degrees, clockwise on the screen: the slope of its top edge
// over the middle of the page.
double MeasuredSkew(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    const double pageW = qMin(h * 0.86 / 1.4142, w * 0.9);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int x = int(w / 2.0 - pageW * 0.3); x <= int(w / 2.0 + pageW * 0.3); ++x) {
        for (int y = 0; y < h; ++y) {
            if (grey.constScanLine(y)[x] > 145) {
                sx += x;
                sy += y;
                sxx += double(x) * x;
                sxy += double(x) * y;
                ++n;
                break;
            }
        }
    }
    return std::atan((n * sxy - sx * sy) / (n * sxx - sx * sx)) * 180.0 / M_PI;
}

// Types a value into a number box as a user does: a double click opens its editor.
void TypeValue(CVxLineEditBox* box, const QString& value)
{
    QTest::mouseDClick(box->NumberBox, Qt::LeftButton, {}, QPoint(10, 5));
    QLineEdit* editor = box->NumberBox->GetEditor();
    QVERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, value);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Replaces what an edit holds by typing, as a user does.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestCaptureDialog : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    struct Session {
        MainWindowScope main;
        ScriptedPrompts prompts;
        PreVideoDlg* dialog = nullptr;
        VideoWidget* live = nullptr;
        CVxListView* list = nullptr;
    };

    // A main window whose first list and capture dialog show the test's folder, the preview
    // running and showing frames.
    void open(Session& s, bool waitForFrame = true)
    {
        s.dialog = s.main.window.PreviewDialog;
        s.live = s.dialog->PreviewView->LiveView;
        s.list = s.main.window.FileListPanel->FirstList;
        CurFolderPath = folder.path();
        s.list->SetFileFolder(folder.path());
        s.dialog->setCurFolderSlot(folder.path());
        s.dialog->show();
        s.dialog->StartPreview();
        QVERIFY(PreviewRunning);
        if (waitForFrame)
            QTRY_VERIFY_WITH_TIMEOUT(!s.live->DisplayFrame.isNull(), 8000);
    }

    // Takes one picture with the capture button and waits until it is saved or refused.
    static void capture(Session& s)
    {
        s.dialog->CaptureButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(s.dialog->CaptureButton->isEnabled(), 8000);
    }

private slots:
    void initTestCase()
    {
        qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
        QVERIFY(folder.isValid());
    }

    void init()
    {
        QVERIFY(!MainWindowPtr);
        SyntheticCamera::Unplug();
        SyntheticCamera::Plug();
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(name));
    }

    void cleanup()
    {
        SyntheticCamera::SetBusy(false);
        SyntheticCamera::HoldFrames(false);
        SyntheticCamera::SetControlMissing(CameraControl::Exposure, false);
        SyntheticCamera::SetUnbindable(SyntheticCamera::ProductId, false);
        CaptureRotation = 1;
        CaptureGrayOn = false;
        CaptureThresholdOn = false;
        CaptureThreshold = 128;
        PreviewRunning = false;
        qunsetenv("ZELVO_SYNTHETIC_SKEW");
    }

    void startsWithoutWaitingAndFillsTheControls()
    {
        Session s;
        SyntheticCamera::HoldFrames(true);
        open(s, false);
        // The preview runs before any frame has come.
        QVERIFY(s.live->DisplayFrame.isNull());
        QStringList formats;
        s.live->GetFormats(formats);
        QCOMPARE(formats.first(), QString("2592 X 1944"));
        for (const QString& f : formats)
            QVERIFY2(ResolutionSize(f).width() > 800, qPrintable(f));
        QCOMPARE(s.dialog->ResolutionList->count(), formats.size());
        // The sizes read left to right also in a right-to-left window.
        const QImage leftToRight = s.dialog->ResolutionList->grab().toImage();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = s.dialog->ResolutionList->grab().toImage();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(leftToRight == rightToLeft);
        QCOMPARE(s.dialog->FileTypeList->currentText(), QString("JPG"));
        QCOMPARE(s.main.window.PageWidth, 2592);

        const CameraControls controls(s.live->Device());
        CameraControlRange brightness;
        QVERIFY(controls.range(CameraControl::Brightness, &brightness));
        QCOMPARE(s.dialog->BrightnessBox->GetMinimum(), float(brightness.minimum));
        QCOMPARE(s.dialog->BrightnessBox->GetMaximum(), float(brightness.maximum));
        int exposure = 0;
        bool automatic = true;
        QVERIFY(controls.value(CameraControl::Exposure, &exposure));
        QVERIFY(controls.isAutoExposure(&automatic));
        QCOMPARE(exposure, -5);
        QVERIFY(!automatic);

        // A value of 3.7 reaches the camera as 3.
        s.dialog->setBrightSlot(3.7f, true);
        int value = 0;
        QVERIFY(controls.value(CameraControl::Brightness, &value));
        QCOMPARE(value, 3);

        SyntheticCamera::HoldFrames(false);
        QTRY_VERIFY_WITH_TIMEOUT(!s.live->DisplayFrame.isNull(), 8000);
        s.dialog->close();
        QVERIFY(!PreviewRunning);
    }

    void cameraSearch()
    {
        const QString none = QStringLiteral("找不到设备！");
        {
            MainWindowScope main;
            ScriptedPrompts prompts;
            SyntheticCamera::Unplug();
            QVERIFY(!main.window.PreviewDialog->PreviewView->LiveView->FindCamera());
            QCOMPARE(prompts.asked.size(), 1);
            QVERIFY(prompts.hasText(none));
        }
        // The first camera cannot be reached: it is named, still sets the page size, and the
        // search goes on to the next one, whose class sets 2048 x 1536.
        SyntheticCamera::Plug();
        SyntheticCamera::Plug(SyntheticCamera::VendorId, SyntheticCamera::SecondProductId);
        SyntheticCamera::SetUnbindable(SyntheticCamera::ProductId, true);
        MainWindowScope main;
        ScriptedPrompts prompts;
        VideoWidget* live = main.window.PreviewDialog->PreviewView->LiveView;
        QVERIFY(live->FindCamera());
        QVERIFY(prompts.hasText(QStringLiteral("BindToStorage 错误")));
        QCOMPARE(live->ProductId, QString("fb01"));
        QCOMPARE(live->CameraClass, 300);
        QCOMPARE(main.window.PageWidth, 2048);
        QCOMPARE(main.window.PageHeight, 1536);

        // None of them usable: one message after trying them all.
        prompts.clear();
        SyntheticCamera::SetUnbindable(SyntheticCamera::SecondProductId, true);
        QVERIFY(!live->FindCamera());
        QCOMPARE(prompts.count(Prompts::Kind::Information), 3);
        QCOMPARE(prompts.asked.last().text, none);
        SyntheticCamera::SetUnbindable(SyntheticCamera::SecondProductId, false);
    }

    void missingControlKeepsTheRange()
    {
        Session s;
        SyntheticCamera::SetControlMissing(CameraControl::Exposure, true);
        const float minimum = s.main.window.PreviewDialog->ExposureBox->GetMinimum();
        const float maximum = s.main.window.PreviewDialog->ExposureBox->GetMaximum();
        open(s, false);
        QCOMPARE(s.dialog->ExposureBox->GetMinimum(), minimum);
        QCOMPARE(s.dialog->ExposureBox->GetMaximum(), maximum);
    }

    void snapshotsOfEachFileTypeLandInTheFolderAndTheList()
    {
        Session s;
        open(s);
        const QSize frame = s.live->DisplayFrame.size();
        const struct {
            const char* type;
            const char* suffix;
            const char* format;
        } types[] = { { "JPG", "jpg", "jpeg" }, { "PNG", "png", "png" }, { "BMP", "bmp", "bmp" },
            { "TIF", "tif", "tiff" } };
        int listed = s.list->Count();
        for (const auto& t : types) {
            s.dialog->FileTypeList->setCurrentText(t.type);
            const qint64 number = s.dialog->NextFileNumber;
            capture(s);
            const QString path = folder.filePath(
                QStringLiteral("zelvo%1.%2").arg(number, 5, 10, QChar('0')).arg(t.suffix));
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray(t.format));
            QCOMPARE(reader.size(), frame); // the whole frame as the view shows it
            QCOMPARE(s.list->Count(), ++listed);
            QCOMPARE(s.dialog->NextFileNumber, number + 1);
        }
        QVERIFY(!s.prompts.count(Prompts::Kind::Information));
    }

    // The snapshot is shown from the frame in memory, not read back from the JPEG just written.
    void snapshotIsShownFromTheFrame()
    {
        Session s;
        open(s);
        CaptureJpegQuality = 1; // a file read back would show its blocks
        const qint64 number = s.dialog->NextFileNumber;
        capture(s);
        CaptureJpegQuality = 80;
        const QString path
            = folder.filePath(QStringLiteral("zelvo%1.jpg").arg(number, 5, 10, QChar('0')));
        CustomizeViewer* view = s.main.window.CentralView;
        QCOMPARE(view->GetCurItemPath(), path);
        const QImage shown = view->Editor()->Picture().toImage();
        const QImage file(path);
        QCOMPARE(shown.size(), file.size());
        QVERIFY(shown.convertToFormat(file.format()) != file);
    }

    void overwriteAsksFirst()
    {
        Session s;
        open(s);
        s.dialog->NameRuleList->setCurrentIndex(1); // manual: the name as it stands
        s.dialog->PrefixEdit->setText("page");
        capture(s);
        const QString path = folder.filePath("page.jpg");
        QVERIFY(QFile::exists(path));
        const QByteArray first = ReadFile(path);
        QCOMPARE(s.list->Count(), 1);

        CaptureGrayOn = true; // a later frame differs from the first
        QTest::qWait(300);
        s.prompts.answerDialog(0);
        capture(s);
        QCOMPARE(ReadFile(path), first);
        QCOMPARE(s.list->Count(), 1);

        s.prompts.answerDialog(1);
        capture(s);
        QVERIFY(ReadFile(path) != first);
        QCOMPARE(s.list->Count(), 1); // the entry replaced, not doubled
    }

    void refusedNamesTakeNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("21 characters") << QString(21, 'a');
        QTest::newRow("parent folder") << QString("../x");
        QTest::newRow("control character") << QString("a\x01b");
    }
    void refusedNamesTakeNoPicture()
    {
        QFETCH(QString, name);
        Session s;
        open(s);
        s.dialog->PrefixEdit->setText(name);
        const qint64 number = s.dialog->NextFileNumber;
        capture(s);
        QCOMPARE(s.prompts.asked.size(), 1);
        QCOMPARE(s.dialog->NextFileNumber, number);
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void twentyCharactersAreTaken()
    {
        Session s;
        open(s);
        s.dialog->NameRuleList->setCurrentIndex(1);
        s.dialog->PrefixEdit->setText(QString(20, 'b'));
        capture(s);
        QVERIFY(QFile::exists(folder.filePath(QString(20, 'b') + ".jpg")));
    }

    void missingCaptureFolderTakesNoPicture()
    {
        Session s;
        open(s);
        for (const QString& gone : { QString(), folder.filePath("gone") }) {
            s.dialog->ScanFolder = gone;
            capture(s);
        }
        QCOMPARE(s.prompts.asked.size(), 2);
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void busyCameraIsReportedLaterAndClosesTheDialog()
    {
        Session s;
        SyntheticCamera::SetBusy(true);
        open(s, false); // the start itself succeeds: the refusal comes later
        QTRY_VERIFY_WITH_TIMEOUT(s.prompts.hasText(kBusyText), 8000);
        QTRY_VERIFY(!PreviewRunning);
        QVERIFY(!s.dialog->isVisible());
    }

    void unplugWithARequestPending()
    {
        Session s;
        open(s);
        SyntheticCamera::HoldFrames(true);
        // A frame made just before the hold may still be on its way through the pipeline; on a
        // loaded machine that takes well over a frame's time. Quiet for a second: none is left.
        FrameCounter counter;
        s.live->installEventFilter(&counter);
        QElapsedTimer quiet, all;
        quiet.start();
        all.start();
        for (int seen = counter.live; quiet.elapsed() < 1000 && all.elapsed() < 20000;) {
            QTest::qWait(50);
            if (counter.live != seen) {
                seen = counter.live;
                quiet.restart();
            }
        }
        s.dialog->CaptureButton->click();
        QVERIFY(!s.dialog->CaptureButton->isEnabled());
        SyntheticCamera::Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(s.dialog->CaptureButton->isEnabled(), 8000);
        QTRY_VERIFY(!PreviewRunning);
        QVERIFY(s.prompts.asked.size() >= 1);
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void aBlockedGuiThreadFindsOneFrameWaiting()
    {
        Session s;
        open(s);
        FrameCounter counter;
        s.live->installEventFilter(&counter);
        const quint64 before = s.live->FramesSuperseded();
        // Frames keep coming while the GUI thread is held, as by a question open.
        QElapsedTimer held;
        held.start();
        while (s.live->FramesSuperseded() < before + 2 && held.elapsed() < 10000)
            QThread::msleep(50);
        QCoreApplication::sendPostedEvents(s.live);
        QCOMPARE(counter.live, 1);
        QVERIFY(s.live->FramesSuperseded() >= before + 2);
    }

    void aRequestGivesOneSnapshotFrameNotShown()
    {
        Session s;
        open(s);
        FrameCounter counter;
        s.live->installEventFilter(&counter);
        const QImage shown = s.live->DisplayFrame;
        SyntheticCamera::HoldFrames(true);
        QTest::qWait(200);
        s.live->RequestSnapshot(folder.filePath("one.png"));
        counter.live = 0;
        SyntheticCamera::HoldFrames(false);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("one.png")), 8000);
        QTRY_VERIFY(counter.live > 0);
        QCOMPARE(counter.snapshots, 1);
    }

    void previewAreaZoomsAndSwitchesModes()
    {
        Session s;
        open(s, false);
        VideoView* view = s.dialog->PreviewView;
        for (int i = 0; i < 15; ++i)
            view->ZoomIn();
        QCOMPARE(view->Scale, 7.0f);
        view->Scale = 1.0f;
        for (int i = 0; i < 6; ++i)
            view->ZoomOut();
        QCOMPARE(view->Scale, 0.5f);
        view->Scale = 1.5f;
        QWheelEvent up(QPointF(10, 10), view->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &up);
        QCOMPARE(view->Scale, 1.6f);

        // A right click switches to cropping and back, the buttons following.
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(!view->MoveMode);
        QVERIFY(s.dialog->SelectButton->isChecked());
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(view->MoveMode);
        QVERIFY(s.dialog->MoveButton->isChecked());

        // A double click resets the zoom.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(view->Scale, 1.0f);
    }

    void cropDrawnThroughThePreviewAreaSavesThatPart()
    {
        Session s;
        CaptureRotation = 4; // a full turn: the frame as the camera gives it
        open(s);
        s.dialog->ResolutionList->setCurrentText("1600 X 1200");
        QTRY_VERIFY_WITH_TIMEOUT(s.live->DisplayFrame.size() == QSize(1600, 1200), 8000);
        VideoView* view = s.dialog->PreviewView;
        view->Proxy->setPos(0, 0);
        s.dialog->cutSlot();
        // View and item coincide at the item's place: scroll so that the item's origin is at the
        // viewport's.
        const QPoint origin = view->mapFromScene(view->Proxy->mapToScene(QPointF(0, 0)));
        QWidget* viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, origin + QPoint(175, 91));
        QTest::mouseMove(viewport, origin + QPoint(525, 140));
        QCOMPARE(s.live->LiveCropRect, QRect(QPoint(175, 91), QPoint(525, 140)));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, origin + QPoint(525, 140));
        QVERIFY(s.live->IsRunning());

        s.dialog->FileTypeList->setCurrentText("PNG");
        const qint64 number = s.dialog->NextFileNumber;
        capture(s);
        const QImage saved(
            folder.filePath(QStringLiteral("zelvo%1.png").arg(number, 5, 10, QChar('0'))));
        QCOMPARE(saved.size(), QSize(1200 - 400 + 1, 120 - 8 + 1));
    }

    void overlayDragAndHover()
    {
        Session s;
        open(s, false);
        VideoEditWidget* overlay = s.live->Overlay;
        QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(overlay, QPoint(300, 250));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(300, 250));
        QCOMPARE(s.live->LiveCropRect, QRect(QPoint(100, 100), QPoint(300, 250)));

        // Resting on the top side grabs it; it does not come within 10 pixels of the bottom.
        QMouseEvent hover(QEvent::MouseMove, QPointF(200, 103), QPointF(200, 103), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &hover);
        QCOMPARE(overlay->GrabbedSide, 1);
        QCOMPARE(s.dialog->PreviewView->viewport()->cursor().shape(), Qt::SizeVerCursor);
        QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(200, 103));
        QTest::mouseMove(overlay, QPoint(200, 245));
        QCOMPARE(s.live->LiveCropRect.top(), 100);
        QTest::mouseMove(overlay, QPoint(200, 150));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(s.live->LiveCropRect, QRect(QPoint(100, 150), QPoint(300, 250)));

        // Too narrow a rectangle, and a click, clear it.
        QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &away);
        QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(overlay, QPoint(91, 150));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(91, 150));
        QCOMPARE(s.live->LiveCropRect, QRect(0, 0, 0, 0));
    }

    // Each press of a turn button turns the frames a quarter further, round the four turns.
    void rotateButtonsTurnTheFrames()
    {
        Session s;
        CaptureRotation = 4; // a full turn: the frame as the camera gives it
        open(s);
        s.dialog->ResolutionList->setCurrentText("1280 X 720");
        QTRY_VERIFY_WITH_TIMEOUT(s.live->DisplayFrame.size() == QSize(1280, 720), 8000);
        const QImage upright = s.live->DisplayFrame;
        const QImage turned[] = { upright.transformed(QTransform().rotate(90)),
            upright.transformed(QTransform().rotate(180)),
            upright.transformed(QTransform().rotate(270)), upright };
        for (int expected : { 1, 2, 3, 4, 1 }) {
            s.dialog->RotateClockwiseButton->click();
            QCOMPARE(CaptureRotation, expected);
            const QImage& want = turned[expected - 1];
            QTRY_VERIFY_WITH_TIMEOUT(Difference(s.live->DisplayFrame, want) < 8, 8000);
        }
        for (int expected : { 4, 3 }) {
            s.dialog->RotateAnticlockwiseButton->click();
            QCOMPARE(CaptureRotation, expected);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Difference(s.live->DisplayFrame, turned[2]) < 8, 8000);
        // The snapshot is turned as shown.
        s.dialog->FileTypeList->setCurrentText("PNG");
        const qint64 number = s.dialog->NextFileNumber;
        capture(s);
        const QImage saved(
            folder.filePath(QStringLiteral("zelvo%1.png").arg(number, 5, 10, QChar('0'))));
        QVERIFY(Difference(saved, turned[2]) < 8);
    }

    // Colour, grey, black and white; the threshold box only for black and white, and its value
    // decides what turns white.
    void colourModesAndThreshold()
    {
        Session s;
        open(s);
        QCOMPARE(s.dialog->ColorModeList->count(), 3);
        QCOMPARE(s.dialog->ColorModeList->currentIndex(), 0);
        QVERIFY(!s.dialog->ThresholdBox->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!IsGrey(s.live->DisplayFrame), 8000);

        s.dialog->ColorModeList->setCurrentIndex(1);
        QVERIFY(CaptureGrayOn);
        QVERIFY(!CaptureThresholdOn);
        QVERIFY(!s.dialog->ThresholdBox->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(IsGrey(s.live->DisplayFrame), 8000);
        QVERIFY(WhiteShare(s.live->DisplayFrame) < 0); // grey, not black and white

        s.dialog->ColorModeList->setCurrentIndex(2);
        QVERIFY(!CaptureGrayOn);
        QVERIFY(CaptureThresholdOn);
        QVERIFY(s.dialog->ThresholdBox->isVisible());
        QCOMPARE(s.dialog->ThresholdBox->GetMinimum(), 0.0f);
        QCOMPARE(s.dialog->ThresholdBox->GetMaximum(), 255.0f);
        TypeValue(s.dialog->ThresholdBox, "128");
        QCOMPARE(int(CaptureThreshold), 128);

        // The page (250) is white under 128 and black under 252.
        QTRY_VERIFY_WITH_TIMEOUT(WhiteShare(s.live->DisplayFrame) > 0.15, 8000);
        TypeValue(s.dialog->ThresholdBox, "252");
        QCOMPARE(int(CaptureThreshold), 252);
        QCOMPARE(s.dialog->Settings->ThresholdValue, 252);
        QTRY_VERIFY_WITH_TIMEOUT(WhiteShare(s.live->DisplayFrame) == 0, 8000);

        s.dialog->ColorModeList->setCurrentIndex(0);
        QVERIFY(!CaptureGrayOn);
        QVERIFY(!CaptureThresholdOn);
        QVERIFY(!s.dialog->ThresholdBox->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!IsGrey(s.live->DisplayFrame), 8000);
    }

    // "0" typed into the step or the suffix-length edit becomes 1; the numbers of the next
    // pictures follow both edits.
    void stepAndSuffixLengthEdits()
    {
        Session s;
        open(s);
        QVERIFY(WriteFile(folder.filePath("zelvo00006.jpg"), "an older picture"));
        Retype(s.dialog->StepEdit, "0");
        QCOMPARE(s.dialog->StepEdit->text(), QString("1"));
        QCOMPARE(s.dialog->NumberStep, 1);
        Retype(s.dialog->StepEdit, "3");
        QCOMPARE(s.dialog->NumberStep, 3);
        Retype(s.dialog->SuffixLengthEdit, "5");
        QCOMPARE(s.dialog->NextFileNumber, 7);
        capture(s);
        capture(s);
        QVERIFY(QFile::exists(folder.filePath("zelvo00007.jpg")));
        QVERIFY(QFile::exists(folder.filePath("zelvo00010.jpg")));
        QCOMPARE(s.dialog->NextFileNumber, 13);

        // Suffix length 1: the five-digit names are not of the rule; numbering starts again.
        Retype(s.dialog->SuffixLengthEdit, "0");
        QCOMPARE(s.dialog->SuffixLengthEdit->text(), QString("1"));
        QCOMPARE(s.dialog->SuffixLength, 1);
        QCOMPARE(s.dialog->NextFileNumber, 0);
        capture(s);
        QVERIFY(QFile::exists(folder.filePath("zelvo0.jpg")));
        QCOMPARE(s.dialog->NextFileNumber, 3);
    }

    // Numbers past the largest a 32-bit count holds go on; past the largest that can be counted at
    // all, the dialog says so and takes no picture rather than wrap round.
    void largeNumbersGoOnAndNeverWrap()
    {
        Session s;
        open(s);
        s.dialog->PrefixEdit->setText("IMG");
        QVERIFY(WriteFile(folder.filePath("IMG2147483647.jpg"), "the last 32-bit number"));
        s.dialog->SuffixLengthEdit->setText("10"); // wider than the edit lets a user type
        QCOMPARE(s.dialog->NextFileNumber, Q_INT64_C(2147483648));
        capture(s);
        QVERIFY(QFile::exists(folder.filePath("IMG2147483648.jpg")));
        QCOMPARE(s.prompts.asked.size(), 0);

        QVERIFY(WriteFile(folder.filePath("IMG9223372036854775807.jpg"), "the largest"));
        s.dialog->SuffixLengthEdit->setText("19");
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        capture(s);
        QCOMPARE(s.prompts.asked.size(), 1);
        QCOMPARE(s.prompts.asked[0].text, LanguageText("STRING_WENJIAN_BIANHAO_YIYONGJIN"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
        // A number too long to count at all is no number to follow either.
        QVERIFY(QFile::rename(folder.filePath("IMG9223372036854775807.jpg"),
            folder.filePath("IMG9999999999999999999.jpg")));
        s.dialog->SuffixLengthEdit->setText("19");
        s.dialog->modifyFileNumber();
        capture(s);
        QCOMPARE(s.prompts.asked.size(), 2);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), before.size());
    }

    // Save as: a folder asked for, the name as typed with the file type's extension, whatever the
    // naming rule; the number stays. A cancelled folder dialog takes no picture.
    void saveAsTakesThePictureIntoTheChosenFolder()
    {
        Session s;
        open(s);
        QTemporaryDir elsewhere;
        s.dialog->FileTypeList->setCurrentText("PNG");
        s.dialog->PrefixEdit->setText("kept");
        const qint64 number = s.dialog->NextFileNumber;
        s.prompts.answerFile(QString()); // cancelled
        s.dialog->SaveAsButton->click();
        QTest::qWait(500);
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        s.prompts.answerFile(elsewhere.path());
        s.dialog->SaveAsButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(elsewhere.filePath("kept.png")), 8000);
        QCOMPARE(QImageReader(elsewhere.filePath("kept.png")).format(), QByteArray("png"));
        QCOMPARE(s.prompts.count(Prompts::Kind::Folder), 2);
        QCOMPARE(s.dialog->NextFileNumber, number);
        QVERIFY(s.dialog->CaptureButton->isEnabled());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    // Deskew and black-edge removal through the device library: a page turned 5 degrees is saved
    // level, without the dark surround. Without the library the picture is saved as it came,
    // with a word for the black edges only.
    void deskewAndBlackEdges_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("deskew");
        QTest::addColumn<bool>("blackEdges");
        QTest::newRow("neither") << true << false << false;
        QTest::newRow("deskew") << true << true << false;
        QTest::newRow("black edges") << true << false << true;
        QTest::newRow("both") << true << true << true;
        QTest::newRow("deskew, no library") << false << true << false;
        QTest::newRow("black edges, no library") << false << false << true;
    }
    void deskewAndBlackEdges()
    {
        QFETCH(bool, library);
        QFETCH(bool, deskew);
        QFETCH(bool, blackEdges);
        qputenv("ZELVO_SYNTHETIC_SKEW", "5");
        std::unique_ptr<ScopedProgramFolder> withoutLibrary;
        if (!library)
            withoutLibrary = std::make_unique<ScopedProgramFolder>(QStringList { "lang.xml" });
        Session s;
        CaptureRotation = 4;
        open(s);
        s.dialog->ResolutionList->setCurrentText("1600 X 1200");
        QTRY_VERIFY_WITH_TIMEOUT(s.live->DisplayFrame.size() == QSize(1600, 1200), 8000);
        s.dialog->FileTypeList->setCurrentText("PNG");
        s.dialog->DeskewBox->setChecked(deskew);
        s.dialog->BlackEdgeBox->setChecked(blackEdges);
        const qint64 number = s.dialog->NextFileNumber;
        capture(s);
        const QImage saved(
            folder.filePath(QStringLiteral("zelvo%1.png").arg(number, 5, 10, QChar('0'))));
        QVERIFY(!saved.isNull());

        const bool levelled = library && deskew;
        const bool cropped = library && blackEdges;
        const double skew = MeasuredSkew(saved);
        QVERIFY2(
            levelled ? qAbs(skew) < 0.5 : qAbs(skew - 5) < 0.5, qPrintable(QString::number(skew)));
        if (!cropped) {
            QVERIFY(saved.width() >= 1600 && saved.height() >= 1200);
        } else {
            // The page alone is left, as it lies: its turned outline, or the level page.
            const double pageH = 1200 * 0.86, pageW = pageH / 1.4142;
            const double turn = levelled ? 0 : 5 * M_PI / 180;
            const QSize page(qRound(pageW * std::cos(turn) + pageH * std::sin(turn)),
                qRound(pageH * std::cos(turn) + pageW * std::sin(turn)));
            QVERIFY2(qAbs(saved.width() - page.width()) <= 12
                    && qAbs(saved.height() - page.height()) <= 12,
                qPrintable(QStringLiteral("%1 x %2").arg(saved.width()).arg(saved.height())));
        }
        if (cropped && levelled) {
            // No dark surround at the middle of any side.
            const int w = saved.width(), h = saved.height();
            for (const QPoint& p :
                { QPoint(w / 2, 3), QPoint(w / 2, h - 4), QPoint(3, h / 2), QPoint(w - 4, h / 2) })
                QVERIFY2(qGray(saved.pixel(p)) > 200,
                    qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        const bool warned = s.prompts.hasText(QStringLiteral("加载失败"));
        QCOMPARE(warned, !library && blackEdges);
        QCOMPARE(s.prompts.asked.size(), warned ? 1 : 0);
    }

    // A capture folder the user may not write to: the failure is told, nothing is written or
    // listed, and the capture button works again.
    void snapshotIntoReadOnlyFolder()
    {
        ZELVO_RUN_UNPRIVILEGED();
        Session s;
        open(s);
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(
                folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const int listed = s.list->Count();
        capture(s);
        QCOMPARE(s.prompts.asked.size(), 1);
        QVERIFY2(
            s.prompts.asked.first().text.contains(LanguageText("STRING_MEIYOU_XIERU_QUANXIAN")),
            qPrintable(s.prompts.asked.first().text));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(s.list->Count(), listed);
        QVERIFY(s.dialog->CaptureButton->isEnabled());
    }

    // The frame work keeps to its pool of three buffers over 200 frames, and again after the
    // dialog is closed and opened anew.
    void threeFrameBuffersOverTwoHundredFrames()
    {
        Session s;
        for (int opening = 0; opening < 2; ++opening) {
            const int allocatedBefore = s.live ? s.live->FrameBuffersAllocated() : 0;
            open(s);
            FrameCounter counter;
            s.live->installEventFilter(&counter);
            const quint64 superseded = s.live->FramesSuperseded();
            QTRY_VERIFY_WITH_TIMEOUT(
                counter.live + (s.live->FramesSuperseded() - superseded) >= 200, 90000);
            s.live->removeEventFilter(&counter);
            const int allocated = s.live->FrameBuffersAllocated() - allocatedBefore;
            QVERIFY2(allocated <= 3,
                qPrintable(
                    QStringLiteral("opening %1: %2 buffers").arg(opening + 1).arg(allocated)));
            s.dialog->close();
            QVERIFY(!PreviewRunning);
        }
    }

    // A closed dialog holds no frame: not the one shown, not one still on its way to the view
    // when it closed, and no spare buffer of its frame work; it shows video again when reopened.
    void closedDialogHoldsNoFrame()
    {
        Session s;
        open(s);
        // The GUI thread held until a frame waits for it, as when the close button is pressed.
        const quint64 before = s.live->FramesSuperseded();
        QElapsedTimer held;
        held.start();
        while (s.live->FramesSuperseded() < before + 1 && held.elapsed() < 10000)
            QThread::msleep(20);
        QVERIFY(s.live->FramesSuperseded() > before);
        s.dialog->close();
        QVERIFY(!PreviewRunning);
        QCoreApplication::processEvents();
        QTest::qWait(100);
        QVERIFY(s.live->LatestFrame.isNull());
        QVERIFY(s.live->DisplayFrame.isNull());
        QCOMPARE(s.live->SpareFrameBuffers(), 0);

        open(s);
        QVERIFY(!s.live->DisplayFrame.isNull());
        s.dialog->close();
    }
};

QTEST_MAIN(TestCaptureDialog)
#include "tst_capturedialog.moc"
