// Saving the edited picture: its own size, its colour mode, its shapes where they were drawn;
// failures keep the old file and the edits; other names and other pages are never lost.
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
#include "annotations/AnnotationBase.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QtTest>

#include <unistd.h>

namespace {

bool isRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }

QString saveBlank(const QString& path, const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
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
    void init()
    {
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
        QVERIFY(QTest::qWaitForWindowActive(&main->window));
        view = main->window.CentralView;
        QVERIFY(view);
        driver.view = view;
        RemarkAreaFactor = 2.0f;
    }
    void cleanup()
    {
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
        view->DoReverse(true);
        driver.drag(2, QPoint(100, 100), QPoint(300, 200));
        QCOMPARE(view->Editor()->Layer()->ShapeCount(), 1);
        QCOMPARE(view->Editor()->Layer()->ShapeAt(0)->start, QPoint(100, 100));
        QCOMPARE(view->Editor()->Layer()->ShapeAt(0)->end, QPoint(300, 200));

        const QString target = dir->filePath(QStringLiteral("out.png"));
        QVERIFY(view->SaveToFile(target));
        QCOMPARE(prompts->asked.last().text, LanguageFullText(QStringLiteral("STRING_BAOCUN_WANCHENG")));
        const QImage file(target);
        QCOMPARE(file.size(), QSize(2000, 1500));
        // The outline lands four times as far out (a rectangle's outline runs along its last row
        // and column plus one, as QRect draws); the mode (invert) is burnt in around it.
        for (const QPoint p : { QPoint(800, 400), QPoint(800, 804), QPoint(400, 600), QPoint(1204, 600) })
            QVERIFY2(isRed(file.pixel(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint p : { QPoint(800, 600), QPoint(1600, 1200), QPoint(200, 200), QPoint(800, 420) })
            QCOMPARE(QColor(file.pixel(p)), QColor(Qt::black));
        // Strokes stay sharp: one editor pixel is about four file pixels, no more.
        QVERIFY(!isRed(file.pixel(800, 394)) && !isRed(file.pixel(800, 406)));
        QVERIFY(!view->HasShapes());
        QCOMPARE(RemarkAreaFactor, 2.5f);
        // The mode is in the file now, not on the view: the own file shows as it is.
        QVERIFY(!view->Editor()->AnyColorModeOn());
        QCOMPARE(view->GetCurItemPath(), own);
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
        main->window.clickPixItem(0);
        QCOMPARE(view->GetCurItemPath(), own);
        view->DoGray(true);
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
        const int g = qGray(200, 10, 10);
        QCOMPARE(QImage(copy).pixel(400, 300), qRgb(g, g, g));
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(400, 300)), QColor(g, g, g));

        main->window.clickPixItem(list->GetItemPath(0) == own ? 0 : 1);
        QCOMPARE(view->GetCurItemPath(), own);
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
        const QRgb inverted = qRgb(55, 245, 245);
        QCOMPARE(QImage(own).pixel(5, 5), inverted);
        QCOMPARE(view->Editor()->Picture().toImage().pixel(5, 5), inverted);
        QVERIFY(!view->Editor()->AnyColorModeOn());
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
        QTest::newRow("threshold jpg") << "threshold"
                                       << "out.jpg" << false << 8;
        QTest::newRow("grey jpg") << "grey"
                                  << "out.jpg" << false << 8;
        QTest::newRow("grey bmp") << "grey"
                                  << "out.bmp" << false << 8;
        QTest::newRow("grey png with a red line") << "grey"
                                                  << "out.png" << true << 0;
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
        page.fill(QColor(20, 30, 60));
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
        const QImage expected = view->Editor()->Picture().toImage();
        if (withLine) {
            main->window.PenSize = 4;
            driver.drag(0, QPoint(10, 280), QPoint(390, 280));
        }
        const QString target = dir->filePath(name);
        QVERIFY(view->SaveToFile(target));
        const QImage file(target);
        QCOMPARE(file.size(), page.size());
        if (bits == 8)
            QVERIFY(file.depth() == 8 && file.isGrayscale());
        else if (bits == 1)
            QCOMPARE(file.depth(), 1);
        else
            QVERIFY(file.depth() > 8);
        const bool lossless = !name.endsWith(QLatin1String(".jpg"));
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
        sensor.fill(Qt::white);
        for (int y = 0; y < 200; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(sensor.scanLine(y)), 100, qRgb(255, 0, 0));
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QVERIFY(sensor.save(&bytes, "JPG", 95));
        const QString own = dir->filePath(QStringLiteral("phone.jpg"));
        QVERIFY(WriteFile(own, WithExifOrientation(bytes.data(), 6)));
        QCOMPARE(QImageReader(own).transformation(), QImageIOHandler::TransformationRotate90);

        view->SetCurItemData2(own);
        const QImage shown = view->Editor()->Picture().toImage();
        QCOMPARE(shown.size(), QSize(200, 400));
        QVERIFY(isRed(shown.pixel(100, 20)));
        QVERIFY(!isRed(shown.pixel(100, 380)));

        prompts->answer(QMessageBox::Yes);
        QVERIFY(view->SaveCurrent());
        QImageReader plain(own);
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
        prompts->answerDialog([&](QDialog* dialog) {
            auto* names = static_cast<FilePropertyDlg*>(dialog);
            offered = names->NameEdit->text();
            names->NameEdit->setText(QStringLiteral("copy of a"));
            return 1;
        });
        QVERIFY(view->SaveCurrent());
        QCOMPARE(offered, QStringLiteral("a"));
        const QString copy = dir->filePath(QStringLiteral("copy of a.png"));
        QVERIFY(isRed(QImage(copy).pixel(320, 80)));
        QCOMPARE(ReadFile(own), before);
        CVxListView* list = main->window.FileListPanel->FirstList;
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
        const QString other = saveBlank(dir->filePath(QStringLiteral("b.png")), { 30, 30 }, qRgb(0, 0, 255));
        const QByteArray otherBytes = ReadFile(other);
        view->SetCurItemData2(own);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->answer(QMessageBox::No);
        prompts->answerDialog([](QDialog* dialog) {
            static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText(QStringLiteral("b"));
            return 1;
        });
        prompts->answer(replace);
        const bool saved = view->SaveCurrent();
        QCOMPARE(prompts->count(Prompts::Kind::Question), 2);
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
        if (how == QLatin1String("read-only"))
            ZELVO_RUN_UNPRIVILEGED();
        const QString folder = dir->filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QString ownName = how == QLatin1String("own.xyz") ? QStringLiteral("own.xyz") : QStringLiteral("own.png");
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString own = folder + QLatin1Char('/') + ownName;
        {
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&f, "PNG"));
        }
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        QVERIFY(!view->Editor()->Picture().isNull());
        view->DoReverse(true);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));

        bool saved = true;
        QString failureText;
        if (how == QLatin1String("own.xyz") || how == QLatin1String("read-only")) {
            if (how == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            prompts->answer(QMessageBox::Yes);
            saved = view->SaveCurrent();
            failureText = LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI"));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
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
        QCOMPARE(view->Editor()->Picture().size(), QSize(800, 600));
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
        QVERIFY(!view->SaveToFile(dir->filePath(QStringLiteral("out.xyz"))));
        QVERIFY(view->HasShapes());
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::white));
        view->DoReverse(true);
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::black));
        QVERIFY(!view->SaveToFile(dir->filePath(QStringLiteral("out.xyz"))));
        view->DoReverse(false);
        QCOMPARE(QColor(view->Editor()->Picture().toImage().pixel(320, 80)), QColor(Qt::white));
    }

    void multiPageTiffKeepsItsOtherPages()
    {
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
        QCOMPARE(reader.imageCount(), 3);
        const QImage page1 = reader.read();
        QVERIFY(isRed(page1.pixel(320, 80)));
        QVERIFY(reader.jumpToNextImage());
        QCOMPARE(reader.read().convertToFormat(QImage::Format_Grayscale8), second);
        QVERIFY(reader.jumpToNextImage());
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), third);
    }

    void saveChangedImageAsksForModesAlone()
    {
        const QString own = saveBlank(dir->filePath(QStringLiteral("a.png")), { 100, 100 }, qRgb(200, 10, 10));
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        if (main->window.GrayAction)
            main->window.GrayAction->setChecked(true);
        view->DoGray(true);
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
        const int indexA = list->GetItemPath(0) == a ? 0 : 1;
        main->window.clickPixItem(indexA);
        QCOMPARE(view->GetCurItemPath(), a);
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->clear();
        prompts->answer(QMessageBox::Yes);
        main->window.clickPixItem(1 - indexA);
        QCOMPARE(prompts->asked.first().title, LanguageText(QStringLiteral("STRING_SHIFOU_BAOCUN")));
        QVERIFY(isRed(QImage(a).pixel(320, 80)));
        QCOMPARE(view->GetCurItemPath(), b);
        QVERIFY(!view->HasShapes());

        // -1 (the folder emptied) offers the same way, then clears the view.
        driver.drag(0, QPoint(10, 50), QPoint(400, 50));
        prompts->clear();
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
        QCOMPARE(list->GetItemPath(indexB), b);
        main->window.clickPixItem(indexB);
        QCOMPARE(view->GetCurItemPath(), a);
        QVERIFY(view->HasShapes());
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowScope> main;
    CustomizeViewer* view = nullptr;
    ViewDriver driver { nullptr };
};

QTEST_MAIN(TestPictureSaving)
#include "tst_picturesaving.moc"
