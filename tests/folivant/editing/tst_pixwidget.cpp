// The picture editor's loading and colour modes, driven through the central view.
#include "AnnotationLayerWidget.h"
#include "Codepage.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "EditorFixtures.h"
#include "Language.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QtTest>

using namespace EditorFixtures;

namespace {

// Four kinds of picture, each holding the same three colours in its own way.
QString writeKind(const QString& folder, const QString& kind)
{
    // A kind not matched by the first three names falls through to the ARGB picture. Each one is
    // 30 x 20 with an odd pixel at (0, 0), which a test can tell from the fill around it.
    QImage image;
    if (kind == QLatin1String("grey8")) {
        image = QImage(30, 20, QImage::Format_Grayscale8);
        image.fill(200);
        image.scanLine(0)[0] = 60;
    } else if (kind == QLatin1String("mono")) {
        image = QImage(30, 20, QImage::Format_Mono);
        // Index 0 is white and index 1 black, so the fill with 0 gives a white page and the one
        // pixel set to 1 is black. The bits mean nothing without this table.
        image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
        image.fill(0);
        image.setPixel(0, 0, 1);
    } else if (kind == QLatin1String("rgb")) {
        image = QImage(30, 20, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 50));
        image.setPixel(0, 0, qRgb(255, 0, 0));
    } else {
        image = QImage(30, 20, QImage::Format_ARGB32);
        // The fill is fully transparent yet keeps a colour beneath its alpha, and the corner is
        // half transparent. These are the cases in which a colour mode has to deal with alpha.
        image.fill(qRgba(200, 100, 50, 0));
        image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    }
    const QString path = folder + QLatin1Char('/') + kind + QStringLiteral(".png");
    // An empty string stands for a failed save. The file name depends on the kind alone, so a
    // second call for the same kind overwrites the first file.
    return image.save(path) ? path : QString();
}

// Gives the picture as the editor holds it, after the colour mode and at full size, not as it is
// scaled on screen. The image format is whatever the pixmap yields, so whole images are converted
// to one format before they are compared.
QImage shown(CustomizeViewer& view) { return view.Editor()->Picture().toImage(); }

} // namespace

// Every test function runs on its own view and its own scripted prompts, made in init and dropped
// in cleanup. The temporary folder is shared by all of them, so a file left by one test is still
// there for the next.
class TestPixWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The expected messages are looked up with LanguageText, so the language has to be loaded
        // before any test runs.
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        // As the programs do at start.
        QImageReader::setAllocationLimit(1024);
    }
    void init()
    {
        // The prompts exist before the view is built and outlive it in cleanup, so a dialog opened
        // at any time in the view's life meets a scripted answer.
        prompts = std::make_unique<ScriptedPrompts>();
        view = std::make_unique<CustomizeViewer>();
        view->resize(1000, 800);
    }
    void cleanup()
    {
        // The view goes first, while the prompts are still in place. QtTest calls this after a
        // failed test as well.
        view.reset();
        prompts.reset();
    }

    void modesOnEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mode");
        // Four kinds by three modes make twelve rows, named like "grey8 invert". Adaptive
        // threshold is left to its own tests, as it depends on a library.
        for (const char* kind : { "grey8", "mono", "rgb", "argb" })
            for (const char* mode : { "invert", "grey", "threshold" })
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(QLatin1String(kind), QLatin1String(mode))))
                    << QString::fromLatin1(kind) << QString::fromLatin1(mode);
    }
    void modesOnEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        const QString path = writeKind(dir.path(), kind);
        QVERIFY(!path.isEmpty());
        view->SetCurItemData2(path);
        const QImage plain = shown(*view);
        QCOMPARE(plain.size(), QSize(30, 20));

        // The expectation is the same file read directly and passed through the ColorModes
        // function, so this test covers the way through the view. The arithmetic itself is pinned
        // by fixed numbers in other tests, such as 87 in oneModeAtATime.
        QImage expected = QImage(path);
        if (mode == QLatin1String("invert")) {
            view->DoReverse(true);
            ColorModes::Invert(expected);
        } else if (mode == QLatin1String("grey")) {
            view->DoGray(true);
            ColorModes::Gray(expected);
        } else {
            view->DoThreshold(true);
            // 128 is the level a new editor starts with, as thresholdDialogSetsTheLevel checks,
            // and nothing here moves the slider.
            ColorModes::Threshold(expected, 128);
            QCOMPARE(prompts->count(Prompts::Kind::Dialog), 1);
        }
        const QImage result = shown(*view).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result.size(), QSize(30, 20));
        // The first point is the odd corner pixel, the other two lie in the fill, with (29, 19)
        // the very last pixel of 30 x 20. QColor built from a QRgb ignores alpha, so only red,
        // green and blue are compared.
        for (const QPoint p : { QPoint(0, 0), QPoint(5, 5), QPoint(29, 19) })
            QCOMPARE(QColor(result.pixel(p)), QColor(expected.pixel(p)));
        // The mode leaves no alpha behind.
        QVERIFY(!result.hasAlphaChannel());

        // Switching it off shows the plain file again.
        if (mode == QLatin1String("invert"))
            view->DoReverse(false);
        else if (mode == QLatin1String("grey"))
            view->DoGray(false);
        else
            view->DoThreshold(false);
        QVERIFY(!view->Editor()->AnyColorModeOn());
        // Both sides go to ARGB32 because QImage compares pixels in a common format, and the two
        // pixmaps need not yield the same one.
        QCOMPARE(shown(*view).convertToFormat(QImage::Format_ARGB32),
            plain.convertToFormat(QImage::Format_ARGB32));
    }

    void oneModeAtATime()
    {
        view->SetCurItemData2(writeKind(dir.path(), QStringLiteral("rgb")));
        PixWidget* editor = view->Editor();
        view->DoReverse(true);
        QVERIFY(editor->IsReverseOn());
        // Switching a mode on switches the previous one off, and the new one starts from the file.
        // The red corner gives 255 * 11 / 32 = 87 in grey; its inverse (0, 255, 255) would have
        // given 167.
        view->DoGray(true);
        QVERIFY(editor->IsGrayOn());
        QVERIFY(!editor->IsReverseOn());
        QCOMPARE(QColor(shown(*view).pixel(0, 0)), QColor(qRgb(87, 87, 87))); // qGray, not 0.299 R
        view->DoAdapThresh(true);
        QVERIFY(editor->IsAdapThresholdOn() && !editor->IsGrayOn());
        view->DoThreshold(true);
        QVERIFY(editor->IsThresholdOn() && !editor->IsAdapThresholdOn());
        view->DoReverse(true);
        QVERIFY(editor->IsReverseOn() && !editor->IsThresholdOn());
        // Switching off a mode that isn't the current one still clears whichever is on: invert is
        // on here, and DoGray(false) leaves none.
        view->DoGray(false);
        QVERIFY(!editor->AnyColorModeOn());
    }

    void modeAppliedAnewOnEachLoad()
    {
        const QString first = writeKind(dir.path(), QStringLiteral("rgb"));
        const QString second = writeKind(dir.path(), QStringLiteral("grey8"));
        view->SetCurItemData2(first);
        view->DoReverse(true);
        // The corner of the rgb picture is (255, 0, 0), so its inverse is (0, 255, 255).
        QCOMPARE(QColor(shown(*view).pixel(0, 0)), QColor(0, 255, 255));
        view->SetCurItemData2(second);
        // The mode belongs to the editor and not to the file, so it carries over to the next
        // picture. The grey corner of 60 then shows as 195.
        QVERIFY(view->Editor()->IsReverseOn());
        QCOMPARE(QColor(shown(*view).pixel(0, 0)), QColor(195, 195, 195));
        // Reading the same file again inverts it once, not twice.
        view->SetCurItemData2(first);
        // The path is already the current one. Were the shown picture inverted again instead of
        // the file, the corner would return to (255, 0, 0).
        view->SetCurItemData2(first);
        QCOMPARE(QColor(shown(*view).pixel(0, 0)), QColor(0, 255, 255));
        QCOMPARE(view->GetCurItemPath(), first);
    }

    // Each change works from the file as read: steps of the threshold in both directions, and a
    // file replaced or rewritten on disk (a quarter turn) is read again.
    void changesStartFromTheFile()
    {
        QImage image(2000, 1500, QImage::Format_RGB32);
        image.fill(qRgb(150, 150, 150));
        const QString path = dir.filePath(QStringLiteral("steps.png"));
        QVERIFY(image.save(path));
        view->SetCurItemData2(path);
        view->DoThreshold(true);
        // A pixel turns black when its grey is at or below the level: 150 is white at 100 and 149,
        // black at 150 and 200. Going from 100 up to 200 would stay white if the step worked on
        // the previous result, since that is already 255 everywhere.
        for (const int level : { 100, 200, 100, 200, 149, 150 }) {
            view->Editor()->setChangeThresh(level);
            QCOMPARE(QColor(shown(*view).pixel(1000, 700)),
                QColor(level >= 150 ? Qt::black : Qt::white));
        }
        // The last level, 150, left the picture black. Getting 150 back shows that the grey mode
        // was worked out from the file.
        view->DoGray(true);
        QCOMPARE(QColor(shown(*view).pixel(1000, 700)), QColor(150, 150, 150));

        // Replaced by another file under the same name, then rewritten in place.
        image.fill(qRgb(30, 30, 30));
        const QString other = dir.filePath(QStringLiteral("other.png"));
        QVERIFY(image.save(other));
        // QFile::rename doesn't overwrite an existing file, so the old one has to go first. The
        // path stays the same throughout, so only a fresh read can reveal the change.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
        // Grey is already on. Asking for it once more must still read the file, which now holds 30
        // instead of 150.
        view->DoGray(true);
        QCOMPARE(QColor(shown(*view).pixel(1000, 700)), QColor(30, 30, 30));
        image.fill(qRgb(90, 90, 90));
        QVERIFY(image.save(path));
        view->DoReverse(true);
        // 255 - 90 = 165, from the contents just written. Switching off afterwards shows 90, the
        // plain value of the rewritten file.
        QCOMPARE(QColor(shown(*view).pixel(1000, 700)), QColor(165, 165, 165));
        view->DoReverse(false);
        QCOMPARE(QColor(shown(*view).pixel(1000, 700)), QColor(90, 90, 90));
    }

    void thresholdDialogSetsTheLevel()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(qRgb(150, 150, 150));
        const QString path = dir.filePath(QStringLiteral("mid.png"));
        QVERIFY(image.save(path));
        view->SetCurItemData2(path);
        QString title, label;
        int start = 0, minimum = 0, maximum = 0;
        // This runs inside DoThreshold while the dialog is open. The values are copied out because
        // the dialog's widgets can't be relied on once the call has returned.
        prompts->answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            auto* slider = dialog->findChild<QSlider*>();
            start = slider->value();
            minimum = slider->minimum();
            maximum = slider->maximum();
            // The label is read after the slider has moved, so it has to follow the slider at
            // once. The answer of 0 that ends the dialog doesn't take the new level back: the
            // editor still holds 200 afterwards.
            slider->setValue(200);
            label = dialog->findChild<QLabel*>()->text();
            return 0;
        });
        view->DoThreshold(true);
        QCOMPARE(title, LanguageText(QStringLiteral("STRING_FAZHI_SHEZHI")));
        QCOMPARE(start, 128);
        QCOMPARE(minimum, 1);
        QCOMPARE(maximum, 255);
        QCOMPARE(label, QStringLiteral("200"));
        QCOMPARE(view->Editor()->Threshold(), qint16(200));
        QCOMPARE(QColor(shown(*view).pixel(3, 3)), QColor(Qt::black));
        // The level outlives the dialog, and the dialog opens again with it, even with no picture.
        CustomizeViewer empty;
        // A second viewer with its own editor and nothing loaded. Setting the level must work
        // without a picture, and the dialog has to start from this editor's 40, not from the 200
        // of the other view.
        empty.Editor()->setChangeThresh(40);
        prompts->answerDialog([&](QDialog* dialog) {
            start = dialog->findChild<QSlider*>()->value();
            return 0;
        });
        empty.DoThreshold(true);
        QCOMPARE(start, 40);
    }

    void adaptiveThresholdThroughTheLibrary()
    {
        QRect ink, paper;
        // gradientPage fills in the two rectangles that are measured below: paper should come out
        // white and ink black.
        const QImage page = gradientPage(&ink, &paper);
        const QString path = dir.filePath(QStringLiteral("lit from the left.jpg"));
        QVERIFY(page.save(path, nullptr, 95));
        view->SetCurItemData2(path);

        view->DoThreshold(true);
        // Checks the page before the mode under test: at a fixed level more than 30% of the paper
        // area is black. Without this the next checks could pass on a page that is easy to
        // threshold.
        QVERIFY2(blackShare(shown(*view), paper) > 0.3, "a fixed level blackens the dim paper");

        view->DoAdapThresh(true);
        const QImage result = shown(*view);
        QCOMPARE(result.size(), page.size());
        QVERIFY(blackShare(result, paper) < 0.01);
        QVERIFY(blackShare(result, ink) > 0.8);
        QCOMPARE(prompts->asked.size(), 1); // the threshold dialog only
    }

    void adaptiveThresholdWithoutLibrary()
    {
        const QString path = writeKind(dir.path(), QStringLiteral("rgb"));
        ScopedProgramFolder noLibrary;
        view->SetCurItemData2(path);
        view->DoAdapThresh(true);
        // With no library to call, the mode counts as on while the picture stays plain: the corner
        // is still pure red and the size is unchanged. No message is shown, unlike for a path that
        // can't be handed over.
        QVERIFY(view->Editor()->IsAdapThresholdOn());
        QCOMPARE(QColor(shown(*view).pixel(0, 0)), QColor(255, 0, 0));
        QCOMPARE(shown(*view).size(), QSize(30, 20));
        QVERIFY(prompts->asked.isEmpty());
    }

    // The library takes a path of any length; one that cannot be handed to it is said, and the
    // mode goes off rather than showing the plain picture under it.
    void adaptiveThresholdOnLongPaths()
    {
        QRect ink, paper;
        const QImage page = gradientPage(&ink, &paper);
        // Two folder levels, as one name can't be that long on common file systems: 80 characters
        // of three UTF-8 bytes make 240, and the second has 200. In GBK the first takes two bytes
        // per character, so the two with their slash come to 361 bytes.
        const QString folder = dir.filePath(
            QString(80, QChar(0x9875)) + QLatin1Char('/') + QString(200, QLatin1Char('p')));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.png");
        QVERIFY(page.save(path));
        // A precondition, not a result: were the temporary path encoded any shorter than this, the
        // test would pass without trying a long path.
        QVERIFY(ToGbk(path).size() > 259);
        view->SetCurItemData2(path);
        view->DoAdapThresh(true);
        QVERIFY(view->Editor()->IsAdapThresholdOn());
        QVERIFY(blackShare(shown(*view), paper) < 0.01);
        QVERIFY(blackShare(shown(*view), ink) > 0.8);
        QVERIFY(prompts->asked.isEmpty());

        // U+D800 is half of a surrogate pair and no character by itself, so the path has no valid
        // encoding. No file is written under it. Adaptive mode is still on from the load before,
        // which is what makes this load need the library.
        const QString broken
            = dir.filePath(QStringLiteral("a")) + QChar(0xD800) + QStringLiteral(".png");
        view->SetCurItemData2(broken);
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().text,
            LanguageText(QStringLiteral("STRING_LUJING_WUFA_ZISHIYING_FAZHI")));
        QVERIFY(!view->Editor()->AnyColorModeOn());
    }

    // Shown smaller than its size, a page is drawn smoothly: columns of one pixel blend into grey
    // instead of showing whichever column each screen pixel happens to hit.
    void zoomedOutPictureIsDrawnSmoothly()
    {
        // Even columns are black and odd ones white, so a smooth reduction averages to about 127,
        // while picking single columns gives 0 or 255.
        QImage stripes(2000, 1500, QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(stripes.scanLine(y));
            for (int x = 0; x < stripes.width(); ++x)
                row[x] = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
        // A red corner shows where the picture's edge lands on screen.
        for (int y = 1400; y < 1500; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(stripes.scanLine(y)) + 1900, 100, qRgb(255, 0, 0));
        const QString path = dir.filePath(QStringLiteral("stripes.png"));
        QVERIFY(stripes.save(path));
        view->resize(780, 580);
        view->show();
        // The screen is grabbed further down, which needs a window that is really on display.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->SetCurItemData2(path);
        // 500 x 375 editor pixels at a scale of 0.9: 450 x 337 on screen, under a quarter of the
        // picture's size.
        QCOMPARE(view->Editor()->size(), QSize(500, 375));
        view->ZoomOut();
        view->ZoomOut();
        view->ZoomOut();
        QCOMPARE(view->Scale(), 0.9f);
        // The second pass repeats the checks after a quarter turn. The points are given in editor
        // coordinates and mapped through the item, so the same numbers hold for both.
        for (const bool turned : { false, true }) {
            if (turned)
                view->RotateRight();
            // What the window shows, painted the way the window paints (not rendered anew).
            view->viewport()->repaint();
            // The grab is made from the view's own window, where the viewport may sit inside a
            // frame. Its offset is passed along so that the grabbed image starts at the viewport's
            // corner.
            const QPoint corner = view->viewport()->mapTo(view.get(), QPoint(0, 0));
            const QImage screen = view->screen()
                                      ->grabWindow(view->winId(), corner.x(), corner.y(),
                                          view->viewport()->width(), view->viewport()->height())
                                      .toImage();
            // Goes from editor to scene to viewport coordinates. The grab covers just the
            // viewport, so the result can be used directly as a pixel position in it.
            auto onScreen = [&](const QPointF& editorPoint) {
                return view->mapFromScene(view->PictureItem()->mapToScene(editorPoint));
            };
            QVERIFY(screen.rect().contains(onScreen(QPointF(500, 375)))
                && screen.rect().contains(onScreen(QPointF(0, 0))));
            // Four file pixels make one editor pixel, so the red square from (1900, 1400) begins
            // at (475, 350) in the editor. (495, 370) lies inside it and (470, 345) just outside,
            // which pins the picture's scale and place.
            QCOMPARE(QColor(screen.pixel(onScreen(QPointF(495, 370)))), QColor(255, 0, 0));
            QVERIFY(qRed(screen.pixel(onScreen(QPointF(470, 345)))) < 200);
            const QPoint centre = onScreen(QPointF(250, 187));
            for (int dy = -10; dy <= 10; dy += 5)
                for (int dx = -10; dx <= 10; ++dx) {
                    // Every column from -10 to 10 is looked at, on five rows. Each screen pixel
                    // spans about 4.4 file columns, so a blended value stays near the middle,
                    // whereas one sampled column would be far outside the allowed range.
                    const int g = qGray(screen.pixel(centre + QPoint(dx, dy)));
                    QVERIFY2(g > 90 && g < 165,
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(g).arg(dx).arg(dy)));
                }
        }
        // The file is not touched by how it is shown.
        QCOMPARE(shown(*view).size(), stripes.size());
    }

    void fitAndPlace()
    {
        QImage image(2592, 1944, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QString path = dir.filePath(QStringLiteral("camera.png"));
        QVERIFY(image.save(path));
        view->ZoomIn();
        view->SetCurItemData2(path);
        // The width becomes 500 and the height follows: 1944 * 500 / 2592 = 375. The annotation
        // layer has the same size, so its coordinates are editor coordinates.
        QCOMPARE(view->Editor()->size(), QSize(500, 375));
        QCOMPARE(view->Editor()->Layer()->size(), QSize(500, 375));
        // At 2.0 the editor covers 1000 x 750 of the 1000 x 800 that init gives the view.
        QCOMPARE(view->PictureItem()->scale(), 2.0);
        QVERIFY(view->PictureItem()->isVisible());
        QCOMPARE(shown(*view).size(), QSize(2592, 1944));

        // Keeping the view: left, top and width stay, the height follows the picture.
        const QRect before = view->Editor()->geometry();
        QImage tall(600, 900, QImage::Format_RGB32);
        tall.fill(Qt::white);
        QVERIFY(tall.save(path));
        // The taller picture was saved under the path being shown, and this call picks it up. Its
        // height becomes 900 * 500 / 600 = 750.
        view->Editor()->addRemarkAreaSlot(3.0f);
        QCOMPARE(RemarkAreaFactor, 3.0f);
        QCOMPARE(view->Editor()->geometry(), QRect(before.topLeft(), QSize(500, 750)));
        // The factor is shared by the whole program and outlives the view, so it is set back for
        // the tests that follow.
        RemarkAreaFactor = 2.0f;
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("message");
        // The start of image and a whole JFIF segment, then nothing: no frame to decode.
        QTest::newRow("broken jpeg")
            << QByteArray::fromHex("FFD8FFE000104A46494600010100000100010000") << "broken.jpg"
            << false;
        QTest::newRow("zero bytes") << QByteArray() << "empty.png" << false;
        QTest::newRow("not a picture")
            << QByteArray("%PDF-1.4 nothing to see\n") << "text.jpg" << false;
        // An empty name tells badInput to write no file and to use a path that doesn't exist.
        QTest::newRow("missing file") << QByteArray() << "" << false;
        // At four bytes a pixel this would need about 3433 MB, well over the limit of 1024 set in
        // initTestCase. It is the only row that expects a message.
        QTest::newRow("30000 x 30000 png") << pngHeaderClaiming(30000, 30000) << "huge.png" << true;
    }
    void badInput()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(bool, message);
        const QString good = writeKind(dir.path(), QStringLiteral("rgb"));
        view->SetCurItemData2(good);
        const QRect geometry = view->Editor()->geometry();
        QString path = dir.filePath(QStringLiteral("no such file.jpg"));
        if (!name.isEmpty()) {
            path = dir.filePath(name);
            QVERIFY(WriteFile(path, content));
        }
        // A colour mode is on while the bad file loads, so the mode has to cope with having no
        // picture to work on.
        view->DoGray(true);
        view->SetCurItemData2(path);
        QVERIFY(view->Editor()->Picture().isNull());
        // The editor keeps the place and size of the last good picture, yet the current path moves
        // on to the unreadable file.
        QCOMPARE(view->Editor()->geometry(), geometry);
        QCOMPARE(view->GetCurItemPath(), path);
        // Where the picture would be, the editor says it cannot be read: not a blank page.
        const QImage note = view->Editor()->grab().toImage();
        // Counts dark pixels as a sign of drawn text. The wording isn't checked, only that more
        // than 30 pixels are darker than grey 100.
        int ink = 0;
        for (int y = 0; y < note.height(); ++y)
            for (int x = 0; x < note.width(); ++x)
                ink += qGray(note.pixel(x, y)) < 100;
        QVERIFY2(ink > 30, qPrintable(QString("%1 dark pixels").arg(ink)));
        if (message) {
            QCOMPARE(prompts->asked.size(), 1);
            QCOMPARE(prompts->asked.first().text,
                LanguageFullText(QStringLiteral("STRING_TUPIAN_TAIDA_WUFA_DAKAI")));
        } else {
            QVERIFY(prompts->asked.isEmpty());
        }
        // The next good picture shows as usual.
        view->SetCurItemData2(good);
        QCOMPARE(shown(*view).size(), QSize(30, 20));
    }

    void emptyPathChangesNothing()
    {
        const QString path = writeKind(dir.path(), QStringLiteral("rgb"));
        view->SetCurItemData2(path);
        // Unlike a path that can't be read, an empty one hides the item but leaves the path and
        // the loaded picture as they were. A null item passed to SetCurItemData leaves the path
        // alone too.
        view->SetCurItemData2(QString());
        QVERIFY(!view->PictureItem()->isVisible());
        QCOMPARE(view->GetCurItemPath(), path);
        QVERIFY(!view->Editor()->Picture().isNull());
        view->SetCurItemData(nullptr);
        QCOMPARE(view->GetCurItemPath(), path);
    }

private:
    // Made once for the whole class and deleted with it. Being declared first, it is destroyed
    // after the view and the prompts.
    QTemporaryDir dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CustomizeViewer> view;
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestPixWidget)
#include "tst_pixwidget.moc"
