// Saving the edited picture: its own size, its colour mode, its shapes where they were drawn;
// failures keep the old file and the edits; other names and other pages are never lost.
#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "EditorFixtures.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Imaging.h"
#include "Language.h"
#include "MainWindowScope.h"
#include "PixListViewer.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "Unprivileged.h"
#include "ViewDriver.h"
#include "VisualTextEdit.h"
#include "annotations/AnnotationBase.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <unistd.h>

namespace {

// Wide bounds, because JPEG and smoothed edges shift the pen's colour. Pages must stay clear of
// this range where a test looks for a line.
bool isRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }

// Returns the path so a test can create and name its file in one line. A failed write gives an
// empty path, which the checks that follow will not accept. The suffix picks the format.
QString saveBlank(const QString& path, const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// A page as a camera or scanner writes it: one colour, the resolution recorded.
QImage pageAt(const QSize& size, int dpi, QRgb paper)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(paper);
    // QImage keeps dots per metre as whole numbers: 300 dpi is 300 / 0.0254 = 11811.02, stored as
    // 11811.
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    return page;
}

// Blue ink on light paper: the glyphs of a blue text, not its red leader.
bool isBlueInk(QRgb p) { return qBlue(p) - qMax(qRed(p), qGreen(p)) > 80; }

// The box around every blue-ink pixel, or a null box.
QRect blueInkBox(const QImage& image)
{
    // A null rectangle united with another gives that other one, so the box starts at the first
    // ink pixel and grows from there.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlueInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPictureSaving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        QImageReader::setAllocationLimit(1024);
    }
    // The order matters. The scripted answers stand ready before the window is built, so nothing
    // it asks can wait for a user, and StartPath is set before the window that reads the folder
    // tree.
    void init()
    {
        // Replacing the pointer removes the folder of the test before.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        prompts = std::make_unique<ScriptedPrompts>();
        // A work root of the test's own, so the folder tree lists nothing else.
        StartPath = dir->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(StartPath));
        main = std::make_unique<MainWindowScope>();
        main->window.resize(1200, 900);
        main->window.show();
        main->window.activateWindow();
        // Typed keys go to the focused widget of an active window, so the text tests depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&main->window));
        // A borrowed pointer: the window owns the view.
        view = main->window.CentralView;
        QVERIFY(view);
        driver.view = view;
        // A global that a finished save changes, so each test starts from the same value.
        RemarkAreaFactor = 2.0f;
    }
    void cleanup()
    {
        // The window goes first, while the scripted answers still exist for anything it may ask on
        // closing. The view pointers are stale from here until the next init().
        main.reset();
        prompts.reset();
        MoveModeOn = true;
    }

    // A 2000 x 1500 picture is shown at 500 x 375: one editor pixel is four file pixels.
    void fileKeepsSizeModeAndShapes()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("page.png")), { 2000, 1500 }, qRgb(255, 255, 255));
        view->SetCurItemData2(own);
        QCOMPARE(view->Editor()->size(), QSize(500, 375));
        // Turns the white page black, so that in the file the burnt-in mode can be told from the
        // untouched page.
        view->DoReverse(true);
        // Tool 2 draws a rectangle. The shape keeps editor pixels; the step to file pixels comes
        // with the save.
        driver.drag(2, QPoint(100, 100), QPoint(300, 200));
        QCOMPARE(view->Editor()->Layer()->ShapeCount(), 1);
        QCOMPARE(view->Editor()->Layer()->ShapeAt(0)->start, QPoint(100, 100));
        QCOMPARE(view->Editor()->Layer()->ShapeAt(0)->end, QPoint(300, 200));

        const QString target = dir->filePath(QStringLiteral("out.png"));
        QVERIFY(view->SaveToFile(target));
        // The last prompt of a good save is the one that reports it as done.
        QCOMPARE(prompts->asked.last().text, LanguageFullText(QStringLiteral("STRING_BAOCUN_WANCHENG")));
        const QImage file(target);
        QCOMPARE(file.size(), QSize(2000, 1500));
        // The outline lands four times as far out (a rectangle's outline runs along its last row
        // and column plus one, as QRect draws); the mode (invert) is burnt in around it.
        for (const QPoint p : { QPoint(800, 400), QPoint(800, 804), QPoint(400, 600), QPoint(1204, 600) })
            QVERIFY2(isRed(file.pixel(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Inside the rectangle, twice outside it, and 20 rows under its top edge at row 400: each
        // must be the inverted white.
        for (const QPoint p : { QPoint(800, 600), QPoint(1600, 1200), QPoint(200, 200), QPoint(800, 420) })
            QCOMPARE(QColor(file.pixel(p)), QColor(Qt::black));
        // Strokes stay sharp: one editor pixel is about four file pixels, no more.
        QVERIFY(!isRed(file.pixel(800, 394)) && !isRed(file.pixel(800, 406)));
        // The shapes are in the file now, so the layer gives them up; kept, they would be offered
        // for saving again.
        QVERIFY(!view->HasShapes());
        QCOMPARE(RemarkAreaFactor, 2.5f);
        // The mode is in the file now, not on the view: the own file shows as it is.
        QVERIFY(!view->Editor()->AnyColorModeOn());
        // Saving to another file this way does not make that file the current picture.
        QCOMPARE(view->GetCurItemPath(), own);
    }

    // A text and a callout land in the file where and as large as they were shown over the
    // picture, whatever resolution the file records; the file keeps the resolution it recorded.
    void textLandsAsShownWhateverTheResolution_data()
    {
        // The same text is tried at several recorded resolutions, because a painter on an image
        // derives its font size from the image's dots per metre: 16 points are 67 pixels at 300
        // dpi but 16 at 72. Tool 6 is the text, 8 the callout.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tool");
        QTest::newRow("300-dpi camera page, text") << 300 << "page.jpg" << 6;
        QTest::newRow("72-dpi copy, text") << 72 << "page.jpg" << 6;
        QTest::newRow("300-dpi camera page, callout") << 300 << "page.jpg" << 8;
        QTest::newRow("600-dpi scan, png, text") << 600 << "scan.png" << 6;
    }
    void textLandsAsShownWhateverTheResolution()
    {
        QFETCH(int, dpi);
        QFETCH(QString, name);
        QFETCH(int, tool);
        const QImage page = pageAt({ 2592, 1944 }, dpi, qRgb(236, 234, 228));
        const QString own = dir->filePath(name);
        QVERIFY(page.save(own, nullptr, 95));
        // Read back from the file instead of from page, since a format may round the value it
        // stores; the saved copy is held against this number.
        const int recorded = QImage(own).dotsPerMeterX();
        QCOMPARE(qRound(recorded * 0.0254), dpi);

        view->SetCurItemData2(own);
        PixWidget* editor = view->Editor();
        AnnotationLayerWidget* layer = editor->Layer();
        // 2592 x 1944 is shown at 500 x 375, so one editor pixel is 5.184 file pixels.
        QCOMPARE(editor->size(), QSize(500, 375));
        // Blue text sets the ink apart from both the light paper and the callout's red leader,
        // which is what blueInkBox relies on.
        main->window.PenColor = QColor(0, 0, 255);
        view->SetPenColor(QColor(0, 0, 255));
        QFont font = layer->GetTextFont();
        font.setPointSize(16);
        view->SetTextFont(font);
        // In move mode a left press would pan the picture and not reach the layer.
        MoveModeOn = false;
        view->SetToolType(tool);
        // A click without a drag opens the entry field at that point.
        driver.send(QEvent::MouseButtonPress, QPoint(120, 150), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(120, 150), Qt::LeftButton, Qt::NoButton);
        QVERIFY(layer->TextEditor()->isVisible());
        QTest::keyClicks(layer->TextEditor(), QStringLiteral("Good work, Tom!"));
        // A press elsewhere ends the entry.
        driver.send(QEvent::MouseButtonPress, QPoint(400, 330), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(400, 330), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!layer->TextEditor()->isVisible());
        // One shape, so the press that ended the entry did not begin a second text.
        QCOMPARE(layer->ShapeCount(), 1);

        // What the user sees over the picture, in editor pixels.
        QImage shown(layer->size(), QImage::Format_RGB32);
        // The same paper colour as the page, so that ink is told from paper alike in both
        // pictures.
        shown.fill(page.pixel(0, 0));
        // DrawChildren without the window background: the layer's own fill would cover the paper.
        layer->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect shownBox = blueInkBox(shown);
        // A missing text gives a null box of height 0, which must not pass as a match below.
        QVERIFY(shownBox.height() > 10);

        const QString target = dir->filePath(QStringLiteral("saved.") + QFileInfo(name).suffix());
        QVERIFY(view->SaveToFile(target));
        const QImage file(target);
        QCOMPARE(file.size(), page.size());
        // Exact equality, not a tolerance: drawing the text at the right size must not cost the
        // file its resolution.
        QCOMPARE(file.dotsPerMeterX(), recorded);
        QCOMPARE(file.dotsPerMeterY(), recorded);
        const QRect fileBox = blueInkBox(file);
        // The file's box brought back to editor pixels (2592 / 500 file pixels each).
        const double f = 2592.0 / 500.0;
        // For example, a box that starts at file column 622 comes back at 622 / 5.184 = 120.0.
        const QRectF back(
            fileBox.left() / f, fileBox.top() / f, fileBox.width() / f, fileBox.height() / f);
        // Put together when called, for the failure message: both boxes in the same unit.
        const auto report = [&] {
            return QStringLiteral("shown %1,%2 %3x%4, file (editor pixels) %5,%6 %7x%8")
                .arg(shownBox.left())
                .arg(shownBox.top())
                .arg(shownBox.width())
                .arg(shownBox.height())
                .arg(back.left(), 0, 'f', 1)
                .arg(back.top(), 0, 'f', 1)
                .arg(back.width(), 0, 'f', 1)
                .arg(back.height(), 0, 'f', 1);
        };
        // Two editor pixels are about ten file pixels. The width, which sums up a whole line of
        // glyphs, gets one more.
        QVERIFY2(qAbs(back.left() - shownBox.left()) <= 2 && qAbs(back.top() - shownBox.top()) <= 2
                && qAbs(back.width() - shownBox.width()) <= 3
                && qAbs(back.height() - shownBox.height()) <= 2,
            qPrintable(report()));
    }

    // A callout aimed near an edge of a 300-dpi page keeps its whole text on the page, in the
    // file as on the screen: its box goes to the other side of the point where the tool's place
    // (up and to the right) would leave the picture, and stays as placed where that fits.
    void calloutNearAnEdgeKeepsItsText_data()
    {
        // The aim is a share and not a pixel position, so the rows hold for whatever size the page
        // is shown at.
        QTest::addColumn<QPointF>("aim"); // as a share of the editor's width and height
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("asPlaced"); // up and to the right, as the tool places it
        const QStringList one { QStringLiteral("Good work, Tom!") };
        QTest::newRow("right column") << QPointF(0.92, 0.5) << one << false;
        QTest::newRow("top right corner") << QPointF(0.95, 0.01) << one << false;
        // Two lines make a taller box, which has to find room at the bottom corner as well.
        QTest::newRow("bottom right corner, two lines")
            << QPointF(0.95, 0.995) << QStringList { "Good work,", "Tom! See page 2." } << false;
        QTest::newRow("top edge") << QPointF(0.3, 0.01) << one << false;
        QTest::newRow("left column") << QPointF(0.1, 0.5) << one << true;
    }
    void calloutNearAnEdgeKeepsItsText()
    {
        QFETCH(QPointF, aim);
        QFETCH(QStringList, lines);
        QFETCH(bool, asPlaced);
        const QImage page = pageAt({ 2480, 3508 }, 300, qRgb(255, 255, 255));
        const QString own = dir->filePath(QStringLiteral("page300.jpg"));
        QVERIFY(page.save(own, nullptr, 92));
        view->SetCurItemData2(own);
        AnnotationLayerWidget* layer = view->Editor()->Layer();
        // Taken from the layer, so the test does not fix the shown size itself.
        const QSize shownSize = layer->size();
        main->window.PenColor = QColor(0, 0, 255);
        view->SetPenColor(QColor(0, 0, 255));
        QFont font = layer->GetTextFont();
        font.setPointSize(14);
        view->SetTextFont(font);
        // Picks the callout tool the way the user does, through the main window's slot.
        main->window.drawArrowTextSlot();
        // Height less one keeps the lowest aim on the last row at most.
        const QPoint target(
            int(aim.x() * shownSize.width()), int(aim.y() * (shownSize.height() - 1)));
        driver.send(QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        QVERIFY(layer->TextEditor()->isVisible());
        // Return within the entry starts a new line of the same callout, so two lines still make
        // one shape.
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(layer->TextEditor(), Qt::Key_Return);
            QTest::keyClicks(layer->TextEditor(), lines[i]);
        }
        // A press far from the aimed points ends the entry.
        driver.send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(layer->ShapeCount(), 1);
        const AnnotationBase* callout = layer->ShapeAt(0);
        // Built from two corner points, so both corners belong to the box.
        const QRect box(callout->start, callout->end);
        // Checked on screen before the save: the box has to lie on the picture as a whole,
        // otherwise its text would be lost at the edge.
        QVERIFY2(QRect(QPoint(), shownSize).contains(box),
            qPrintable(QStringLiteral("box %1,%2 %3x%4 on %5x%6")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(shownSize.width())
                           .arg(shownSize.height())));
        // Where nothing is in the way the box stays 50 to the right and 40 above the aimed point.
        if (asPlaced)
            QCOMPARE(box.topLeft(), target + QPoint(50, -40));

        // The whole text as it draws on its own, in editor pixels.
        QImage alone(shownSize * 2, QImage::Format_RGB32);
        // Twice the shown size, with the text begun at (20, 20), so the reference can't be cut by
        // its own image.
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 255));
            // Same font, colour and line breaks as the callout; TextDontClip lets the text run
            // past its rectangle.
            painter.drawText(QRect(QPoint(20, 20), shownSize), Qt::TextDontClip, lines.join('\n'));
        }
        const QRect whole = blueInkBox(alone);
        // Makes sure that the reference holds a text at all.
        QVERIFY(whole.width() > 40);

        const QString target300 = dir->filePath(QStringLiteral("saved.jpg"));
        QVERIFY(view->SaveToFile(target300));
        const QImage file(target300);
        QCOMPARE(file.size(), page.size());
        const QRect fileBox = blueInkBox(file);
        // File pixels to one editor pixel; width alone is enough, as the page keeps its
        // proportions.
        const double f = 2480.0 / shownSize.width();
        const QString report = QStringLiteral("text %1x%2 in the file (editor pixels) at %3,%4; "
                                              "whole %5x%6")
                                   .arg(fileBox.width() / f, 0, 'f', 1)
                                   .arg(fileBox.height() / f, 0, 'f', 1)
                                   .arg(fileBox.left() / f, 0, 'f', 1)
                                   .arg(fileBox.top() / f, 0, 'f', 1)
                                   .arg(whole.width())
                                   .arg(whole.height());
        // A text cut at an edge or by its box would leave less ink than the reference, so its size
        // is compared and not just its presence.
        QVERIFY2(qAbs(fileBox.width() / f - whole.width()) <= 3
                && qAbs(fileBox.height() / f - whole.height()) <= 3,
            qPrintable(report));
        // Not cut by an edge of the page.
        QVERIFY2(fileBox.left() > 0 && fileBox.top() > 0 && fileBox.right() < file.width() - 1
                && fileBox.bottom() < file.height() - 1,
            qPrintable(report));
        // The red leader leaves the box on the side of the point it names: it crosses no text.
        int redOverText = 0;
        // Counts red pixels within the text's box; a leader drawn across the letters would leave
        // some.
        for (int y = fileBox.top(); y <= fileBox.bottom(); ++y)
            for (int x = fileBox.left(); x <= fileBox.right(); ++x)
                redOverText += isRed(file.pixel(x, y)) ? 1 : 0;
        QCOMPARE(redOverText, 0);
    }

    // Before it writes over the picture's own file, the editor checks that the file is still the
    // one it read: one replaced or rewritten on disk since is replaced only when the user says
    // so, and may go under another name instead. One removed is not brought back: its edits can
    // only go under a new name, asked for with the save dialog.
    void ownFileChangedOnDiskAsks_data()
    {
        // answer is what the question about the changed file returns. With -1 no such dialog is
        // prepared: either nothing has changed, or the quiet save must refuse without asking.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer"); // 1 replace, 2 another name, 0 cancel
        QTest::newRow("unchanged: no question") << "none"
                                                << "save" << -1;
        QTest::newRow("replaced, save, cancel") << "replaced"
                                                << "save" << 0;
        QTest::newRow("replaced, save, replace") << "replaced"
                                                 << "save" << 1;
        QTest::newRow("replaced, save, another name") << "replaced"
                                                      << "save" << 2;
        QTest::newRow("rewritten in place, save, cancel") << "rewritten"
                                                          << "save" << 0;
        QTest::newRow("rewritten in place, next picture, another name") << "rewritten"
                                                                        << "switch" << 2;
        QTest::newRow("replaced, next picture, cancel") << "replaced"
                                                        << "switch" << 0;
        QTest::newRow("removed, save, cancel") << "removed"
                                               << "save" << 0;
        QTest::newRow("replaced, quiet save refuses") << "replaced"
                                                      << "quiet" << -1;
    }
    // Shows and edits a picture, changes its file behind the editor's back in one of three ways,
    // saves in one of three ways, then checks what is on disk and whether the edits are still
    // there.
    void ownFileChangedOnDiskAsks()
    {
        QFETCH(QString, change);
        QFETCH(QString, how);
        QFETCH(int, answer);
        const QString own = saveBlank(
            dir->filePath(QStringLiteral("page.jpg")), { 800, 600 }, qRgb(255, 255, 255));
        view->SetCurItemData2(own);
        // Tool 0 draws a line. The 800 pixels are shown at 500, a factor of 1.6, so the editor
        // point (200, 50) on it is file pixel (320, 80), which the checks below look at.
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));

        // A copy or a sync writes the file while it is shown.
        QImage other(800, 600, QImage::Format_RGB32);
        other.fill(qRgb(0, 0, 255));
        // Encoded in memory first, so that both ways of changing the file put down the same bytes.
        QBuffer encoded;
        QVERIFY(encoded.open(QIODevice::WriteOnly));
        QVERIFY(other.save(&encoded, "JPG"));
        // A rename sets another file in the old one's place: same path, different file.
        if (change == QLatin1String("replaced")) {
            const QString fresh = dir->filePath(QStringLiteral("fresh.jpg"));
            QVERIFY(WriteFile(fresh, encoded.data()));
            QVERIFY(
                ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(own).constData())
                == 0);
        } else if (change == QLatin1String("rewritten")) {
            // Here the file itself stays and gets new content, so a check that looked just at the
            // file's identity would miss it.
            QFile file(own);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            QCOMPARE(file.write(encoded.data()), qint64(encoded.data().size()));
            // Five seconds ahead, so that the time differs from the one read even on a file system
            // with coarse times.
            QVERIFY(file.setFileTime(
                QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(own));
        }
        // Taken after the change: "untouched" below means the other program's bytes, not the first
        // picture.
        const QByteArray onDisk = ReadFile(own);

        QString askedText;
        // Says yes to the ordinary question, so the changed file alone decides what is asked next.
        prompts->answer(QMessageBox::Yes);
        if (answer >= 0) {
            // Notes the question's text and returns the row's answer as the dialog's result. The
            // checked cast turns a wrong dialog into a readable mismatch.
            prompts->answerDialog([&](QDialog* dialog) {
                auto* ask = qobject_cast<AskInfoDlg2*>(dialog);
                askedText = ask ? ask->TextLabel->text() : QStringLiteral("another dialog");
                return answer;
            });
        }
        // Answer 2 leads on to the name dialog, so a second reply is queued behind the first. The
        // name is typed without its extension.
        if (answer == 2) {
            prompts->answerDialog([](QDialog* dialog) {
                static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText(
                    QStringLiteral("page edited"));
                return 1;
            });
        }
        bool saved = false;
        // The user's save, the save offered when pictures are switched, and the save that asks
        // nothing.
        if (how == QLatin1String("save"))
            saved = view->SaveCurrent();
        else if (how == QLatin1String("switch"))
            saved = view->SaveChangedImage(own);
        else
            saved = view->SaveOverOwnFile();

        // Holds for all rows: refusing or asking is not reported as an error.
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 0);
        const QString copy = dir->filePath(QStringLiteral("page edited.jpg"));
        if (change == QLatin1String("none")) {
            QVERIFY(saved);
            QCOMPARE(prompts->count(Prompts::Kind::Dialog), 0);
            QVERIFY(isRed(QImage(own).pixel(320, 80)));
            return;
        }
        // Without a question it may ask, the quiet save has to leave both the file and the edits
        // alone.
        if (how == QLatin1String("quiet")) {
            QVERIFY(!saved);
            QCOMPARE(ReadFile(own), onDisk);
            QVERIFY(view->HasShapes());
            return;
        }
        // No question about replacing, since there is nothing to replace: the save dialog comes
        // instead. It has no file name scripted, so nothing is saved and the removed file stays
        // away.
        if (change == QLatin1String("removed")) {
            QCOMPARE(askedText, QString());
            QCOMPARE(prompts->count(Prompts::Kind::SaveFile), 1);
            QVERIFY(!saved);
            QVERIFY(!QFileInfo::exists(own));
            QVERIFY(view->HasShapes());
            return;
        }
        QCOMPARE(askedText, LanguageText(QStringLiteral("STRING_TUPIAN_WENJIAN_YI_BIANGENG")));
        switch (answer) {
        case 0:
            QCOMPARE(ReadFile(own), onDisk);
            QVERIFY(!QFileInfo::exists(copy));
            if (how == QLatin1String("save")) {
                QVERIFY(!saved);
                QVERIFY(view->HasShapes());
            }
            break;
        case 1:
            QVERIFY(saved);
            QVERIFY(isRed(QImage(own).pixel(320, 80)));
            // White away from the line shows that the edited picture was written, not a line over
            // the blue file from disk.
            QCOMPARE(QImage(own).pixel(600, 400), qRgb(255, 255, 255));
            break;
        case 2:
            QVERIFY(saved);
            // Under another name both survive: the other program's file as it is, the edits in the
            // copy. The copy also comes first in the file list.
            QCOMPARE(ReadFile(own), onDisk);
            QVERIFY(isRed(QImage(copy).pixel(320, 80)));
            QCOMPARE(main->window.FileListPanel->FirstList->GetItemPath(0), copy);
            break;
        }
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 0);
    }

    // A JPEG cut short (a copy still writing it) shows its upper part: the editor says so when it
    // shows it, once, and never saves over the file without asking.
    void truncatedJpegSaysSoAndAsks_data()
    {
        // The answers mean the same as in the test above: 1 replaces, 2 takes another name, 0
        // cancels, -1 is for the save that asks nothing.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("save, cancel") << "save" << 0;
        QTest::newRow("save, another name") << "save" << 2;
        QTest::newRow("save, replace") << "save" << 1;
        QTest::newRow("next picture, cancel") << "switch" << 0;
        QTest::newRow("quiet save refuses") << "quiet" << -1;
    }
    void truncatedJpegSaysSoAndAsks()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        const QString own = dir->filePath(QStringLiteral("camera.jpg"));
        const QByteArray cut = EditorFixtures::linedPageFile("JPG", 0.6);
        QVERIFY(!cut.isEmpty());
        QVERIFY(WriteFile(own, cut));

        view->SetCurItemData2(own);
        // The part that could be read is shown, and the editor remembers that the rest is missing.
        QVERIFY(!view->Editor()->Picture().isNull());
        QVERIFY(view->Editor()->IsReadIncomplete());
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts->asked.last().text,
            LanguageText(QStringLiteral("STRING_TUPIAN_DUQU_BUWANZHENG")));
        // Said once: a mode switched on and off reads the same file again.
        view->DoGray(true);
        // Switching the mode off must not bring the warning again, hence the unchanged count
        // below.
        view->DoGray(false);
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 1);

        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        QString askedText;
        prompts->answer(QMessageBox::Yes);
        if (answer >= 0) {
            prompts->answerDialog([&](QDialog* dialog) {
                auto* ask = qobject_cast<AskInfoDlg2*>(dialog);
                askedText = ask ? ask->TextLabel->text() : QStringLiteral("another dialog");
                return answer;
            });
        }
        if (answer == 2) {
            prompts->answerDialog([](QDialog* dialog) {
                static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText(
                    QStringLiteral("camera 2"));
                return 1;
            });
        }
        bool saved = false;
        if (how == QLatin1String("save"))
            saved = view->SaveCurrent();
        else if (how == QLatin1String("switch"))
            saved = view->SaveChangedImage(own);
        else
            saved = view->SaveOverOwnFile();
        // The question names the incomplete reading and not a change on disk, as the file is still
        // the one that was read.
        if (answer >= 0)
            QCOMPARE(
                askedText, LanguageText(QStringLiteral("STRING_TUPIAN_BUWANZHENG_SHIFOU_FUGAI")));
        const QString copy = dir->filePath(QStringLiteral("camera 2.jpg"));
        switch (answer) {
        // A refusal and a cancel leave the same state behind: the cut file byte for byte, and no
        // copy.
        case -1:
        case 0:
            QCOMPARE(ReadFile(own), cut);
            QVERIFY(!QFileInfo::exists(copy));
            if (how != QLatin1String("switch")) {
                QVERIFY(!saved);
                QVERIFY(view->HasShapes());
            }
            break;
        case 1:
            QVERIFY(saved);
            // The line's editor point (200, 50) lies at (480, 120) here, 2.4 file pixels to one
            // editor pixel.
            QVERIFY(isRed(QImage(own).pixel(480, 120)));
            // The file now holds a whole picture, so the mark has to go; otherwise the next save
            // would ask again.
            QVERIFY(!view->Editor()->IsReadIncomplete());
            break;
        case 2:
            QVERIFY(saved);
            QCOMPARE(ReadFile(own), cut);
            QVERIFY(isRed(QImage(copy).pixel(480, 120)));
            break;
        }
        // Still just the one from opening: no way of saving adds a warning.
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 1);
    }

    // Wherever the editor adds an extension to a typed name, the name with it is the one asked
    // about: a file of that name is never replaced unasked.
    void typedNameGetsItsExtensionBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("cut region") << "cut";
        QTest::newRow("save under another name") << "other name";
        QTest::newRow("another name for a file changed on disk") << "changed";
        QTest::newRow("save as, typed without extension") << "save as";
    }
    void typedNameGetsItsExtensionBeforeTheQuestion()
    {
        QFETCH(QString, dialog);
        const QString own = saveBlank(
            dir->filePath(QStringLiteral("page.jpg")), { 800, 600 }, qRgb(255, 255, 255));
        const QString existing = dir->filePath(QStringLiteral("homework.jpg"));
        // Not even a picture, so any write to it would show in the last comparison.
        QVERIFY(WriteFile(existing, "a picture the user keeps"));
        CurFolderPath = dir->path();
        view->SetCurItemData2(own);
        // Types the name without an extension, for every branch that asks for one.
        const auto typeHomework = [](QDialog* d) {
            static_cast<FilePropertyDlg*>(d)->NameEdit->setText(QStringLiteral("homework"));
            return 1;
        };
        QString overwriteAsked;
        const QString overwriteText
            = LanguageFullText(QStringLiteral("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"));
        if (dialog == QLatin1String("cut")) {
            // Tool 16 marks the region to cut. Two dialogs follow in order, the name and then the
            // question about homework.jpg, which is declined with 0.
            driver.drag(16, QPoint(50, 100), QPoint(149, 149));
            prompts->answerDialog(typeHomework);
            prompts->answerDialog([&](QDialog* d) {
                overwriteAsked = static_cast<AskInfoDlg2*>(d)->TextLabel->text();
                return 0;
            });
            view->CutRegion();
            QCOMPARE(overwriteAsked, overwriteText);
        } else if (dialog == QLatin1String("other name") || dialog == QLatin1String("changed")) {
            driver.drag(0, QPoint(10, 50), QPoint(400, 50));
            if (dialog == QLatin1String("changed")) {
                // Changes the own file, so the way to the name dialog leads through the question
                // about a changed file, answered with 2.
                QVERIFY(WriteFile(own, "written by another program"));
                prompts->answer(QMessageBox::Yes);
                prompts->answerDialog(2);
            } else {
                prompts->answer(QMessageBox::No);
            }
            prompts->answerDialog(typeHomework);
            // The reply to the question about homework.jpg. Declining it must end the save with
            // the shapes kept.
            prompts->answer(QMessageBox::No);
            QVERIFY(!view->SaveCurrent());
            QCOMPARE(prompts->asked.last().kind, Prompts::Kind::Question);
            QCOMPARE(prompts->asked.last().text, overwriteText);
            QVERIFY(view->HasShapes());
        } else {
            // The main window's save as adds no extension: a name without one is refused with
            // the reason, and nothing is written.
            main->window.FileListPanel->FirstList->SetFileFolder(dir->path());
            driver.drag(0, QPoint(10, 50), QPoint(400, 50));
            // The file dialog returns the bare name.
            prompts->answerFile(dir->filePath(QStringLiteral("homework")));
            // Called by its name through Qt's meta-object system.
            QVERIFY(QMetaObject::invokeMethod(&main->window, "saveAsSlot"));
            QVERIFY(
                prompts->asked.last().text.startsWith(QStringLiteral("The file save failed！")));
            QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("homework"))));
            QVERIFY(view->HasShapes());
        }
        QCOMPARE(ReadFile(existing), QByteArray("a picture the user keeps"));
    }

    // Under another name, with grey on: the list then shows the copy, and the original, whose
    // grey look went into the copy, is neither offered again nor touched.
    void saveUnderNewNameWithModeKeepsTheOriginal()
    {
        const QString own
            = saveBlank(dir->filePath(QStringLiteral("a.png")), { 800, 600 }, qRgb(200, 10, 10));
        const QByteArray before = ReadFile(own);
        CVxListView* list = main->window.FileListPanel->FirstList;
        list->SetFileFolder(dir->path());
        QCOMPARE(list->Count(), 1);
        // Opened through the list, as a user would, because the list's own state is part of what
        // is tested.
        main->window.clickPixItem(0);
        QCOMPARE(view->GetCurItemPath(), own);
        view->DoGray(true);
        // No to replacing the own file leads to the name dialog.
        prompts->answer(QMessageBox::No);
        prompts->answerDialog([](QDialog* dialog) {
            static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText(QStringLiteral("grey a"));
            return 1;
        });
        QVERIFY(view->SaveCurrent());

        // Any further question would be answered Yes; none may come.
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QCOMPARE(ReadFile(own), before);
        QCOMPARE(QImage(own).pixel(400, 300), qRgb(200, 10, 10));
        const QString copy = dir->filePath(QStringLiteral("grey a.png"));
        QCOMPARE(view->GetCurItemPath(), copy);
        QVERIFY(!view->Editor()->AnyColorModeOn());
        // (11 * 200 + 16 * 10 + 5 * 10) / 32 = 2410 / 32, cut to 75.
        const int g = qGray(200, 10, 10);
        QCOMPARE(QImage(copy).pixel(400, 300), qRgb(g, g, g));
        // The view shows the copy as saved, with the grey mode off and the grey now in the pixels.
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(400, 300)), QColor(g, g, g));

        // The order of the two files in the list is not assumed.
        main->window.clickPixItem(list->GetItemPath(0) == own ? 0 : 1);
        QCOMPARE(view->GetCurItemPath(), own);
        // Going back to the original asks nothing: the count is still the one from the save.
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QCOMPARE(ReadFile(own), before);
    }

    // Over the own file with invert on: the file is inverted once, the view shows the file as it
    // now is, and the next picture switch offers nothing (which could flip the file back).
    void saveOverOwnFileWithInvertShowsTheFile()
    {
        const QString own
            = saveBlank(dir->filePath(QStringLiteral("own.png")), { 100, 100 }, qRgb(200, 10, 10));
        view->SetCurItemData2(own);
        view->DoReverse(true);
        prompts->answer(QMessageBox::Yes);
        QVERIFY(view->SaveCurrent());
        // 255 - 200 = 55 and 255 - 10 = 245.
        const QRgb inverted = qRgb(55, 245, 245);
        QCOMPARE(QImage(own).pixel(5, 5), inverted);
        // With the mode still on, the inverted file would be inverted again and show (200, 10,
        // 10).
        QCOMPARE(view->Editor()->Picture().toImage().pixel(5, 5), inverted);
        QVERIFY(!view->Editor()->AnyColorModeOn());
        // Empties the record, so the check below concerns the picture switch alone.
        prompts->clear();
        QVERIFY(view->SaveChangedImage(own));
        QVERIFY(prompts->asked.isEmpty());
        QCOMPARE(QImage(own).pixel(5, 5), inverted);
    }

    // A grey picture is written as 8-bit grey, a black-and-white one as one bit a pixel, where the
    // format has them; coloured shapes keep the file in colour.
    void greyModesWriteGrey_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<int>("bits"); // 8 or 1 for grey, 0 for colour
        QTest::newRow("grey png") << "grey"
                                  << "out.png" << false << 8;
        QTest::newRow("threshold png") << "threshold"
                                       << "out.png" << false << 1;
        QTest::newRow("threshold tif") << "threshold"
                                       << "out.tif" << false << 1;
        QTest::newRow("threshold bmp") << "threshold"
                                       << "out.bmp" << false << 1;
        // JPEG has no form with one bit a pixel, so black and white goes out as 8-bit grey.
        QTest::newRow("threshold jpg") << "threshold"
                                       << "out.jpg" << false << 8;
        QTest::newRow("grey jpg") << "grey"
                                  << "out.jpg" << false << 8;
        QTest::newRow("grey bmp") << "grey"
                                  << "out.bmp" << false << 8;
        // One coloured shape is enough to keep the whole file in colour, or its red would turn
        // grey.
        QTest::newRow("grey png with a red line") << "grey"
                                                  << "out.png" << true << 0;
        // Inverting leaves colours in the page, so this mode does not narrow the file.
        QTest::newRow("invert png") << "invert"
                                    << "out.png" << false << 0;
    }
    void greyModesWriteGrey()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(bool, withLine);
        QFETCH(int, bits);
        // Light paper above, dark ink below; shown at its own size, so editor pixels are file
        // pixels.
        QImage page(400, 300, QImage::Format_RGB32);
        // As grey the ink is (220 + 480 + 300) / 32 = 31 and the paper (2530 + 3520 + 1000) / 32 =
        // 220, one on each side of the level 128. Threshold thus gives both black and white.
        page.fill(QColor(20, 30, 60));
        // Writes whole pixels straight into the rows, which fits because RGB32 keeps one QRgb a
        // pixel; 400 is the full width.
        for (int y = 0; y < 150; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(page.scanLine(y)), 400, qRgb(230, 220, 200));
        const QString own = dir->filePath(QStringLiteral("page.png"));
        QVERIFY(page.save(own));
        view->SetCurItemData2(own);
        if (mode == QLatin1String("grey"))
            view->DoGray(true);
        else if (mode == QLatin1String("invert"))
            view->DoReverse(true);
        else
            view->DoThreshold(true); // the dialog closes at once; the level stays 128
        // Taken before the line and before the save, since a finished save switches the mode off.
        const QImage expected = view->Editor()->Picture().toImage();
        if (withLine) {
            // A line wide enough to leave a clear red pixel in the middle.
            main->window.PenSize = 4;
            driver.drag(0, QPoint(10, 280), QPoint(390, 280));
        }
        const QString target = dir->filePath(name);
        QVERIFY(view->SaveToFile(target));
        const QImage file(target);
        QCOMPARE(file.size(), page.size());
        // Depth alone would not do for 8 bits: a palette of colours has the same depth, so the
        // grey test goes with it.
        if (bits == 8)
            QVERIFY(file.depth() == 8 && file.isGrayscale());
        else if (bits == 1)
            QCOMPARE(file.depth(), 1);
        else
            QVERIFY(file.depth() > 8);
        const bool lossless = !name.endsWith(QLatin1String(".jpg"));
        // One point on the paper and one in the ink, both clear of the line at row 280. JPEG may
        // shift a grey by up to two levels.
        for (const QPoint p : { QPoint(200, 50), QPoint(200, 250) }) {
            if (lossless)
                QCOMPARE(QColor(file.pixel(p)), QColor(expected.pixel(p)));
            else
                QVERIFY(qAbs(qGray(file.pixel(p)) - qGray(expected.pixel(p))) <= 2);
        }
        if (withLine)
            QVERIFY(isRed(file.pixel(200, 280)));
    }

    // A phone's or camera's JPEG tagged "turn a quarter clockwise" opens upright and is saved
    // upright, without the tag, so every other viewer shows it the same way.
    void exifTurnedJpegIsUprightOpenedAndSaved()
    {
        QImage sensor(400, 200, QImage::Format_RGB32);
        // Red fills the left quarter. Turned clockwise, the left edge becomes the top, so the
        // upright picture is 200 x 400 with red in rows 0 to 99.
        sensor.fill(Qt::white);
        for (int y = 0; y < 200; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(sensor.scanLine(y)), 100, qRgb(255, 0, 0));
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QVERIFY(sensor.save(&bytes, "JPG", 95));
        const QString own = dir->filePath(QStringLiteral("phone.jpg"));
        // Orientation 6 is the EXIF value for a quarter turn clockwise.
        QVERIFY(WriteFile(own, WithExifOrientation(bytes.data(), 6)));
        // Makes sure that the tag is in place and read, or the test would pass on a plain file.
        QCOMPARE(QImageReader(own).transformation(), QImageIOHandler::TransformationRotate90);

        view->SetCurItemData2(own);
        const QImage shown = view->Editor()->Picture().toImage();
        QCOMPARE(shown.size(), QSize(200, 400));
        QVERIFY(isRed(shown.pixel(100, 20)));
        QVERIFY(!isRed(shown.pixel(100, 380)));

        prompts->answer(QMessageBox::Yes);
        QVERIFY(view->SaveCurrent());
        // QImageReader does not apply the tag unless told to, so this reads the pixels as they are
        // stored.
        QImageReader plain(own);
        // Upright pixels with the tag still there would be turned a second time by other viewers.
        QCOMPARE(plain.transformation(), QImageIOHandler::TransformationNone);
        const QImage file = plain.read();
        QCOMPARE(file.size(), QSize(200, 400));
        QVERIFY(isRed(file.pixel(100, 20)));
        QVERIFY(!isRed(file.pixel(100, 380)));
    }

    void saveCurrentOverOwnFile()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("own.jpg")), { 800, 600 }, qRgb(255, 255, 255));
        view->SetCurItemData2(own);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->answer(QMessageBox::Yes);
        QVERIFY(view->SaveCurrent());
        QCOMPARE(prompts->asked.first().text, LanguageFullText(QStringLiteral("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN")));
        const QImage file(own);
        QCOMPARE(file.size(), QSize(800, 600));
        QVERIFY(isRed(file.pixel(320, 80)));
        // Writing over the own file makes no new picture, so the list gains no entry.
        QCOMPARE(main->window.FileListPanel->FirstList->Count(), 0);
    }

    void saveCurrentUnderNewName()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 800, 600 }, qRgb(255, 255, 255));
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->answer(QMessageBox::No);
        QString offered;
        // Notes the name on offer before typing over it: the current one, without its extension.
        prompts->answerDialog([&](QDialog* dialog) {
            auto* names = static_cast<FilePropertyDlg*>(dialog);
            offered = names->NameEdit->text();
            names->NameEdit->setText(QStringLiteral("copy of a"));
            return 1;
        });
        QVERIFY(view->SaveCurrent());
        QCOMPARE(offered, QStringLiteral("a"));
        // The copy takes its extension from the original.
        const QString copy = dir->filePath(QStringLiteral("copy of a.png"));
        QVERIFY(isRed(QImage(copy).pixel(320, 80)));
        QCOMPARE(ReadFile(own), before);
        CVxListView* list = main->window.FileListPanel->FirstList;
        // Just the copy enters the list; the original was opened directly and not through it.
        QCOMPARE(list->Count(), 1);
        QCOMPARE(list->GetItemPath(0), copy);
    }

    void newNameNeverReplacesUnasked_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("replace");
        QTest::newRow("kept") << QMessageBox::No;
        QTest::newRow("replaced after asking") << QMessageBox::Yes;
    }
    void newNameNeverReplacesUnasked()
    {
        QFETCH(QMessageBox::StandardButton, replace);
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 800, 600 }, qRgb(255, 255, 255));
        // Small and blue, so its size alone tells whether it was replaced.
        const QString other = saveBlank(dir->filePath(QStringLiteral("b.png")), { 30, 30 }, qRgb(0, 0, 255));
        const QByteArray otherBytes = ReadFile(other);
        view->SetCurItemData2(own);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        // Three replies in the order they are needed: No to replacing a.png, the new name b, then
        // the row's answer on replacing b.png.
        prompts->answer(QMessageBox::No);
        prompts->answerDialog([](QDialog* dialog) {
            static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText(QStringLiteral("b"));
            return 1;
        });
        prompts->answer(replace);
        const bool saved = view->SaveCurrent();
        QCOMPARE(prompts->count(Prompts::Kind::Question), 2);
        // Entry 2 is the third prompt, after the first question and the name dialog.
        QCOMPARE(prompts->asked.at(2).text, LanguageFullText(QStringLiteral("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN")));
        if (replace == QMessageBox::No) {
            QVERIFY(!saved);
            QCOMPARE(ReadFile(other), otherBytes);
            QVERIFY(view->HasShapes());
        } else {
            QVERIFY(saved);
            QCOMPARE(QImage(other).size(), QSize(800, 600));
        }
    }

    // Both ways out are tried in turn: cancelling the first question, and choosing another name
    // but closing that dialog with 0. After either, the file, the shapes and the grey mode must be
    // as before.
    void cancelKeepsEdits()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 800, 600 }, qRgb(255, 255, 255));
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        view->DoGray(true);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->answer(QMessageBox::Cancel);
        QVERIFY(!view->SaveCurrent());
        prompts->answer(QMessageBox::No);
        prompts->answerDialog(0);
        QVERIFY(!view->SaveCurrent());
        QCOMPARE(ReadFile(own), before);
        QVERIFY(view->HasShapes());
        QVERIFY(view->Editor()->IsGrayOn());
    }

    // Most row names below are also the file name or path the test uses, so changing one changes
    // the test.
    void failedWriteKeepsOriginalAndEdits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("own file of a format with no writer") << "own.xyz";
        QTest::newRow("save as an unknown extension") << "as.xyz";
        QTest::newRow("save as into a missing folder") << "missing/as.png";
        QTest::newRow("save as onto a folder") << "folder.png";
        QTest::newRow("read-only folder") << "read-only";
    }
    void failedWriteKeepsOriginalAndEdits()
    {
        QFETCH(QString, how);
        // Root may write into a folder whatever its permissions say, so this row needs an ordinary
        // user.
        if (how == QLatin1String("read-only"))
            ZELVO_RUN_UNPRIVILEGED();
        const QString folder = dir->filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QString ownName = how == QLatin1String("own.xyz") ? QStringLiteral("own.xyz") : QStringLiteral("own.png");
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString own = folder + QLatin1Char('/') + ownName;
        {
            // PNG data goes in through an open file, so own.xyz can be read by its content while
            // its suffix has no writer.
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&f, "PNG"));
        }
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        QVERIFY(!view->Editor()->Picture().isNull());
        view->DoReverse(true);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));

        // Starts as true, so that the check below passes on the save's own answer.
        bool saved = true;
        QString failureText;
        if (how == QLatin1String("own.xyz") || how == QLatin1String("read-only")) {
            // The folder can still be listed and entered, and the picture read, but no file in it
            // can be created or replaced.
            if (how == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            prompts->answer(QMessageBox::Yes);
            saved = view->SaveCurrent();
            failureText = LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI"));
            // Write access comes back before the checks, so that the temporary folder can be
            // removed even when one of them fails.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            // A folder already has the target's name, so no file can take that place.
            if (how == QLatin1String("folder.png"))
                QVERIFY(QDir().mkpath(dir->filePath(how)));
            saved = view->SaveToFile(dir->filePath(how));
            failureText = QStringLiteral("The file save failed！");
        }
        QVERIFY(!saved);
        // The failure, and below it why.
        QVERIFY2(prompts->asked.last().text.startsWith(failureText + QLatin1Char('\n')),
            qPrintable(prompts->asked.last().text));
        QCOMPARE(ReadFile(own), before);
        QVERIFY(view->HasShapes());
        QVERIFY(view->Editor()->IsReverseOn());
        // The shown picture is the inverted file again, without the shapes burnt in.
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::black));
        // The shown picture is back at the file's size too.
        QCOMPARE(view->Editor()->Picture().size(), QSize(800, 600));
        // Hidden files count as well: a failed save must not leave a temporary file beside the
        // picture.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { ownName });
    }

    // A save that fails leaves no trace of the shapes in the picture as read: neither on screen nor
    // under a colour mode switched on afterwards.
    void failedSaveLeavesThePictureAsRead()
    {
        const QString own = saveBlank(
            dir->filePath(QStringLiteral("own.png")), { 800, 600 }, qRgb(255, 255, 255));
        view->SetCurItemData2(own);
        main->window.PenSize = 4;
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        // No writer knows this extension, so the save fails once it has the edits in hand.
        QVERIFY(!view->SaveToFile(dir->filePath(QStringLiteral("out.xyz"))));
        QVERIFY(view->HasShapes());
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::white));
        view->DoReverse(true);
        // Black under the line: the mode is worked out from the picture as read. Had the red
        // stayed in it, this pixel would be cyan.
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::black));
        QVERIFY(!view->SaveToFile(dir->filePath(QStringLiteral("out.xyz"))));
        // The second failure came with a mode on; switching it off has to give back the plain
        // white page.
        view->DoReverse(false);
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::white));
    }

    void multiPageTiffKeepsItsOtherPages()
    {
        // The three pages differ in size, format and colour, so a lost, swapped or repeated page
        // can't pass.
        QImage first(800, 600, QImage::Format_RGB32);
        first.fill(Qt::white);
        QImage second(300, 200, QImage::Format_Grayscale8);
        second.fill(90);
        QImage third(100, 100, QImage::Format_RGB32);
        third.fill(qRgb(0, 128, 255));
        const QString own = dir->filePath(QStringLiteral("pages.tif"));
        QVERIFY(Imaging::WriteMultiPageTiff(own, { first, second, third }));
        view->SetCurItemData2(own);
        QCOMPARE(view->Editor()->Picture().size(), QSize(800, 600));
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->answer(QMessageBox::Yes);
        QVERIFY(view->SaveCurrent());

        QImageReader reader(own);
        // Only the first page was shown and edited, but the save has to write all three.
        QCOMPARE(reader.imageCount(), 3);
        const QImage page1 = reader.read();
        QVERIFY(isRed(page1.pixel(320, 80)));
        QVERIFY(reader.jumpToNextImage());
        // Brought to the format the page was made in, because the reader may hand it out in
        // another one while the pixels are equal.
        QCOMPARE(reader.read().convertToFormat(QImage::Format_Grayscale8), second);
        QVERIFY(reader.jumpToNextImage());
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), third);
    }

    void saveChangedImageAsksForModesAlone()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 100, 100 }, qRgb(200, 10, 10));
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        // The action may be null. It is checked by hand here, since the mode is switched on
        // through the view and not through the action.
        if (main->window.GrayAction)
            main->window.GrayAction->setChecked(true);
        view->DoGray(true);
        // No means the edits are given up. The call still returns true, as the switch to another
        // picture may go ahead.
        prompts->answer(QMessageBox::No);
        QVERIFY(view->SaveChangedImage(own));
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QCOMPARE(prompts->asked.first().text, LanguageText(QStringLiteral("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN")));
        QVERIFY(!view->Editor()->AnyColorModeOn());
        if (main->window.GrayAction)
            QVERIFY(!main->window.GrayAction->isChecked());
        QCOMPARE(ReadFile(own), before);
        // Nothing edited: nothing asked.
        prompts->clear();
        // The mode was dropped with the first answer, so nothing is left to ask about.
        QVERIFY(view->SaveChangedImage(own));
        QVERIFY(prompts->asked.isEmpty());
    }

    void saveChangedImageThatFailsKeepsEdits()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 100, 100 }, qRgb(200, 10, 10));
        view->SetCurItemData2(own);
        view->DoGray(true);
        driver.drag(0, QPoint(10, 50), QPoint(90, 50));
        prompts->answer(QMessageBox::Yes);
        // The path to write has an extension without a writer. The user asked to save, so false
        // has to stop the switch while the edits are still there.
        QVERIFY(!view->SaveChangedImage(dir->filePath(QStringLiteral("a.xyz"))));
        QVERIFY(view->HasShapes());
        QVERIFY(view->Editor()->IsGrayOn());
    }

    // Switching pictures offers the picture the view shows, then shows the clicked one.
    void clickingAnotherPictureOffersTheShownOne()
    {
        const QString a = saveBlank(dir->filePath(QStringLiteral("a.png")), { 800, 600 }, qRgb(255, 255, 255));
        const QString b = saveBlank(dir->filePath(QStringLiteral("b.png")), { 800, 600 }, qRgb(0, 0, 255));
        CVxListView* list = main->window.FileListPanel->FirstList;
        list->SetFileFolder(dir->path());
        QCOMPARE(list->Count(), 2);
        // Worked out from the paths, as the list's order is not assumed.
        const int indexA = list->GetItemPath(0) == a ? 0 : 1;
        main->window.clickPixItem(indexA);
        QCOMPARE(view->GetCurItemPath(), a);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->clear();
        // Yes saves the edits into a.png, the picture being left, and not into the one clicked.
        prompts->answer(QMessageBox::Yes);
        main->window.clickPixItem(1 - indexA);
        QCOMPARE(prompts->asked.first().title, LanguageText(QStringLiteral("STRING_SHIFOU_BAOCUN")));
        QVERIFY(isRed(QImage(a).pixel(320, 80)));
        QCOMPARE(view->GetCurItemPath(), b);
        // The shapes went into a.png; left on the layer they would lie over b.png.
        QVERIFY(!view->HasShapes());

        // -1 (the folder emptied) offers the same way, then clears the view.
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->clear();
        // This time the edits are turned down, so b.png keeps its blue where the line was drawn.
        prompts->answer(QMessageBox::No);
        main->window.clickPixItem(-1);
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QVERIFY(!view->HasShapes());
        QVERIFY(!view->PictureItem()->isVisible());
        QCOMPARE(QImage(b).pixel(320, 80), qRgb(0, 0, 255));
    }

    void clickStaysWhenTheSaveFails()
    {
        const QString a = dir->filePath(QStringLiteral("a.xyz"));
        {
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            QFile f(a);
            // PNG data under a suffix without a writer again: the picture opens, but its save
            // fails.
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&f, "PNG"));
        }
        const QString b = saveBlank(dir->filePath(QStringLiteral("b.png")), { 100, 100 }, qRgb(0, 0, 255));
        CVxListView* list = main->window.FileListPanel->FirstList;
        list->SetFileFolder(dir->path());
        view->SetCurItemData2(a);
        driver.drag(0, QPoint(10, 50), QPoint(90, 50));
        prompts->answer(QMessageBox::Yes);
        const int indexB = list->GetItemPath(0) == b ? 0 : list->Count() - 1;
        // Makes sure that the click below really aims at b.png.
        QCOMPARE(list->GetItemPath(indexB), b);
        main->window.clickPixItem(indexB);
        // The failed save keeps the view on a.xyz, because moving on would lose the line.
        QCOMPARE(view->GetCurItemPath(), a);
        QVERIFY(view->HasShapes());
    }

private:
    // Members are destroyed from the last to the first, so the window goes before the prompts and
    // the prompts before the folder, the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowScope> main;
    CustomizeViewer* view = nullptr;
    // Has no view until init() gives it the current window's.
    ViewDriver driver { nullptr };
};

QTEST_MAIN(TestPictureSaving)
#include "tst_picturesaving.moc"
