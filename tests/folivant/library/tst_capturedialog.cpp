// The capture dialog with its live view on the synthetic camera: starting, the picture controls,
// snapshots into the capture folder and the first list, names it refuses, and cameras that fail.
#include "CVxLineEditBox.h"
#include "CVxListView.h"
#include "Camera.h"
#include "CustomEvents.h"
#include "CustomizeViewer.h"
#include "LiveFrame.h"
#include "MainWindowScope.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "VideoEditWidget.h"
#include "VideoView.h"
#include "VideoWidget.h"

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
        PreviewRunning = false;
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
            const int number = s.dialog->NextFileNumber;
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
        const int number = s.dialog->NextFileNumber;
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
        const int number = s.dialog->NextFileNumber;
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
        // loaded machine that takes well over a frame's time.
        QTest::qWait(1000);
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
        const int number = s.dialog->NextFileNumber;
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
};

QTEST_MAIN(TestCaptureDialog)
#include "tst_capturedialog.moc"
