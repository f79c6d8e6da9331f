// The main window's own events around the editor: closing with edits, Delete while typing.
#include "../editing/ViewDriver.h"
#include "Folivant.h"
#include "Language.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "VisualTextEdit.h"
#include "annotations/AnnotationBase.h"
#include "annotations/YText.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

struct MainWindowScope {
    Folivant window;
    ~MainWindowScope() { MainWindowPtr = nullptr; }
};

} // namespace

class TestFolivantEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(LoadLanguage(QStringLiteral("1"))); }
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        prompts = std::make_unique<ScriptedPrompts>();
        StartPath = dir->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(StartPath));
        main = std::make_unique<MainWindowScope>();
        main->window.resize(1200, 900);
        main->window.show();
        main->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main->window));
        view = main->window.CentralView;
        driver.view = view;
    }
    void cleanup()
    {
        main.reset();
        prompts.reset();
        MoveModeOn = true;
    }

    // A save at close that fails keeps the window open with its shapes; answering No then closes.
    void closeWithAFailedSaveStaysOpen()
    {
        // A picture whose own format no writer knows: it opens, but cannot be written back.
        const QString own = dir->filePath(QStringLiteral("scan.xyz"));
        {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&f, "PNG"));
        }
        const QByteArray before = ReadFile(own);
        view->SetCurItemData2(own);
        driver.drag(2, QPoint(50, 50), QPoint(200, 150));
        driver.drag(0, QPoint(20, 250), QPoint(300, 250));
        QCOMPARE(view->Editor()->Layer()->ShapeCount(), 2);

        prompts->answer(QMessageBox::Yes);
        QVERIFY(!main->window.close());
        QVERIFY(main->window.isVisible());
        QCOMPARE(view->Editor()->Layer()->ShapeCount(), 2);
        QCOMPARE(view->GetCurItemPath(), own);
        QCOMPARE(ReadFile(own), before);
        QVERIFY(prompts->asked.last().text.startsWith(QStringLiteral("The file save failed！")));

        prompts->answer(QMessageBox::No);
        QVERIFY(main->window.close());
        QVERIFY(!main->window.isVisible());
        QCOMPARE(ReadFile(own), before);
    }

    // Delete while a text box is being typed deletes text, never the box or another shape.
    void deleteWhileTypingEditsTheText()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString own = dir->filePath(QStringLiteral("page.png"));
        QVERIFY(image.save(own));
        view->SetCurItemData2(own);
        AnnotationLayerWidget* layer = view->Editor()->Layer();

        // A text box typed and ended, then a rectangle after it.
        MoveModeOn = false;
        view->SetToolType(6);
        driver.send(QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
        VisualTextEdit* editor = layer->TextEditor();
        QVERIFY(editor->isVisible());
        QTest::keyClicks(editor, QStringLiteral("Notes"));
        driver.drag(2, QPoint(200, 150), QPoint(300, 250));
        QCOMPARE(layer->ShapeCount(), 2);
        const QRect rect(layer->ShapeAt(1)->start, layer->ShapeAt(1)->end);

        // Picked and opened again, as a user does with a double click on it.
        view->SetToolType(14);
        driver.send(QEvent::MouseMove, QPoint(45, 45), Qt::NoButton, Qt::NoButton);
        driver.send(QEvent::MouseButtonPress, QPoint(45, 45), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(45, 45), Qt::LeftButton, Qt::NoButton);
        driver.send(QEvent::MouseButtonDblClick, QPoint(45, 45), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(editor->isVisible());
        QVERIFY(layer->ShapeAt(0)->selected);
        QVERIFY(editor->hasFocus());

        // Keys go where the keyboard sends them: to the window's focus widget, the central view.
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClick(keyboard, Qt::Key_Home);
        QTest::keyClick(keyboard, Qt::Key_Delete);
        QTest::keyClicks(keyboard, QStringLiteral("Last n"));
        QCOMPARE(layer->ShapeCount(), 2);
        QCOMPARE(layer->ShapeAt(0)->kind, int(KindText));
        QCOMPARE(QRect(layer->ShapeAt(1)->start, layer->ShapeAt(1)->end), rect);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Last notes"));

        // A click elsewhere ends the entry; then Delete removes the selected shape, as before.
        driver.send(QEvent::MouseMove, QPoint(380, 280), Qt::NoButton, Qt::NoButton);
        driver.send(QEvent::MouseButtonPress, QPoint(380, 280), Qt::LeftButton, Qt::LeftButton);
        driver.send(QEvent::MouseButtonRelease, QPoint(380, 280), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(static_cast<const YText*>(layer->ShapeAt(0))->text, QStringLiteral("Last notes"));
        QVERIFY(layer->ShapeAt(0)->selected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(layer->ShapeCount(), 1);
        QCOMPARE(layer->ShapeAt(0)->kind, int(KindRect));
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowScope> main;
    CustomizeViewer* view = nullptr;
    ViewDriver driver { nullptr };
};

QTEST_MAIN(TestFolivantEvents)
#include "tst_folivantevents.moc"
