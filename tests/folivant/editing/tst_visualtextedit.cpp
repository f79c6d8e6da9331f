/*
 * Checks two text editors: one that floats over a parent widget and grows with its text, and one
 * that takes pictures. The floating editor is driven by real key, focus and mouse events, and its
 * signals are compared with its geometry and text. Each test gets a new parent window, which must
 * be active before focus can move between the editor and the line edit beside it. The picture
 * editor is made inside its own tests and judged by the contents of its document.
 */
#include "ImageTextEdit.h"
#include "VisualTextEdit.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

class TestVisualTextEdit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        other = new QLineEdit(host.get());
        other->setGeometry(0, 380, 100, 20);
        editor = new VisualTextEdit(host.get());
        // One pixel wider than the minimum of 60 x 15, so nearly any typed text forces the box to
        // grow.
        editor->setGeometry(100, 100, 61, 15);
        host->show();
        host->activateWindow();
        // Keyboard focus is given only within an active window, and the focus tests depend on it.
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }
    // Deleting the parent also deletes the line edit and the editor, which are its children.
    void cleanup() { host.reset(); }

    void startsHiddenAtMinimumSize()
    {
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->minimumSize(), QSize(60, 15));
    }

    void hiddenEditorIgnoresTextChanges()
    {
        QSignalSpy spy(editor, &VisualTextEdit::sigGeometryChanged);
        editor->setPlainText(QStringLiteral("a much longer text than the box"));
        // The text would not fit the box, yet neither the signal nor the geometry reacts while the
        // editor is hidden.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(editor->geometry(), QRect(100, 100, 61, 15));
    }

    void growsSidewaysThenDownward()
    {
        editor->show();
        editor->setFocus();
        QSignalSpy spy(editor, &VisualTextEdit::sigGeometryChanged);
        QTest::keyClicks(editor, QStringLiteral("a long line that does not wrap"));
        QVERIFY(spy.count() > 0);
        // The signal carries the new geometry, and its last report must agree with where the
        // editor ends up.
        const QRect oneLine = spy.last().first().toRect();
        QCOMPARE(oneLine, editor->geometry());
        QCOMPARE(oneLine.topLeft(), QPoint(100, 100));
        QVERIFY(oneLine.width() > 60);
        // Still one paragraph, so the growth so far came from the width and not from a line break.
        QCOMPARE(editor->document()->blockCount(), 1);

        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("x"));
        const QRect twoLines = editor->geometry();
        QCOMPARE(twoLines.topLeft(), QPoint(100, 100));
        QVERIFY(twoLines.height() > oneLine.height());
        // The second line is only "x", so the longer first line still decides the width.
        QCOMPARE(twoLines.width(), oneLine.width());
    }

    // The editor grows to its text, so nothing of what is typed scrolls out of sight: the first
    // letters stay whole while the last are typed.
    void typedTextStaysInView()
    {
        editor->show();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Good work, Tom!"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("Well done"));
        QCOMPARE(editor->horizontalScrollBar()->value(), 0);
        QCOMPARE(editor->verticalScrollBar()->value(), 0);
        // idealWidth() is fractional and is cut to whole pixels before the comparison.
        QVERIFY(editor->viewport()->width() >= int(editor->document()->idealWidth()));
    }

    void neverSmallerThanMinimum()
    {
        editor->show();
        editor->setPlainText(QStringLiteral("x"));
        // Emptying the document lets the box shrink again, but not below 60 x 15.
        editor->setPlainText(QString());
        QVERIFY(editor->width() >= 60);
        QVERIFY(editor->height() >= 15);
    }

    void focusOutHandsInTextAndHides_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("text") << QStringLiteral("note");
        // An empty text must be handed in as well, not silently dropped.
        QTest::newRow("empty") << QString();
    }

    void focusOutHandsInTextAndHides()
    {
        QFETCH(QString, typed);
        editor->show();
        editor->setFocus();
        QSignalSpy spy(editor, &VisualTextEdit::sigSendString);
        QTest::keyClicks(editor, typed);
        other->setFocus();
        // Exactly one signal: hiding the editor as part of losing focus must not hand the text in
        // a second time.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), typed);
        QVERIFY(!editor->isVisible());
    }

    // Presses arrive in the parent's coordinates: a press at the box's left edge puts the caret
    // at the start of the text.
    void pressIsMappedFromParent()
    {
        editor->show();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("abcdef"));
        QCOMPARE(editor->textCursor().position(), 6);
        // Here x is 102 in the parent and 2 within the editor. Taken as the editor's own
        // coordinate, 102 would lie far to the right of the first letter.
        const QPoint inParent(editor->x() + 2, editor->y() + editor->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(inParent), QPointF(inParent),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Sent directly, because QTest's mouse functions take positions in the widget's own
        // coordinates.
        QCoreApplication::sendEvent(editor, &press);
        QCOMPARE(editor->textCursor().position(), 0);
    }

    void imageIsInsertedAtEightyPercentWidth()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(path));

        ImageTextEdit edit(host.get());
        edit.resize(500, 300);
        edit.InsertImageFile(path);
        // The first fragment of the first block, which is the picture itself in a document that
        // was empty.
        const QTextCharFormat format = edit.document()->begin().begin().fragment().charFormat();
        QVERIFY(format.isImageFormat());
        const QTextImageFormat imageFormat = format.toImageFormat();
        // 80 percent of the editor's width of 500 is 400. The height follows the picture's 2:1
        // shape, so the 200 x 100 picture is enlarged to 400 x 200.
        QCOMPARE(imageFormat.width(), 400.0);
        QCOMPARE(imageFormat.height(), 200.0);
        QCOMPARE(imageFormat.name(), QStringLiteral("file://%1").arg(path));
    }

    void unreadableImageInsertsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing writes the buffered bytes out, so the editor meets the broken contents and not
        // an empty file.
        file.close();
        ImageTextEdit edit(host.get());
        edit.resize(500, 300);
        edit.InsertImageFile(path);
        edit.InsertImageFile(dir.filePath(QStringLiteral("missing.png")));
        // An inserted picture takes up one character in the document, so an empty document rules
        // out even a placeholder for either file.
        QVERIFY(edit.document()->isEmpty());
    }

private:
    std::unique_ptr<QWidget> host;
    // This pointer and the next are owned by the host and are valid only between init() and
    // cleanup().
    QLineEdit* other = nullptr;
    VisualTextEdit* editor = nullptr;
};

QTEST_MAIN(TestVisualTextEdit)
#include "tst_visualtextedit.moc"
