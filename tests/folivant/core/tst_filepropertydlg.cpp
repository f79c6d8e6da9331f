/*
 * Checks a file-name dialog in its initial state, once shown, and after its two buttons are
 * clicked. initTestCase loads a language before the other slots run, because many expected texts
 * are looked up with LanguageText. okSlot takes its rows from okSlot_data and builds a fresh
 * dialog for each, while ScriptedPrompts takes the place of message boxes and records them in
 * asked. The last test sends one dialog through two scripted runs to see what survives between
 * them.
 */
#include "FilePropertyDlg.h"
#include "Language.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
const QString kCharMessage = QStringLiteral("文件名不能为包含\\/:*?\"<>|; 等符号！");
}

class TestFilePropertyDlg : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this slot first and skips the other tests if it fails.
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void construction()
    {
        // Declared before the dialog so that the dialog is destroyed first and leaves its parent's
        // child list. In the other order the parent would delete an object on the stack.
        QWidget owner;
        FilePropertyDlg dlg(&owner);
        QCOMPARE(dlg.windowTitle(), LanguageText("STRING_SHEZHI_WENJIANMING"));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), QSize(300, 100));
        QCOMPARE(dlg.maximumSize(), QSize(300, 100));
        QCOMPARE(dlg.NameLabel->text(), QStringLiteral("File name "));
        QCOMPARE(dlg.OkButton->text(), QStringLiteral("ok"));
        QCOMPARE(dlg.NoButton->text(), QStringLiteral("no"));
        QVERIFY(dlg.NameEdit->text().isEmpty());
        QCOMPARE(dlg.FormatCombo->count(), 4);
        QCOMPARE(dlg.FormatCombo->itemText(3), QStringLiteral("TIF"));
        QCOMPARE(dlg.PropertyGroup->title(), QStringLiteral("属性"));
        QVERIFY(dlg.QuestionTypeGroup->isCheckable() && !dlg.QuestionTypeGroup->isChecked());
        QVERIFY(dlg.NotConqueredRadio->isChecked() && !dlg.ConqueredRadio->isChecked());
        QVERIFY(dlg.SpecialAttentionCheck->isChecked());
        QVERIFY(!dlg.DifficultCheck->isChecked() && !dlg.WrongCheck->isChecked());
        QVERIFY(dlg.SingleChoiceRadio->isChecked());

        auto* grid = qobject_cast<QGridLayout*>(dlg.layout());
        QVERIFY(grid);
        int row, column, rowSpan, columnSpan;
        // The edit starts at row 0, column 1 and spans 2 rows and 5 columns, so it ends in column
        // 5; the no button sits in that column on row 2, just below it.
        grid->getItemPosition(grid->indexOf(dlg.NameEdit), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 0, 1, 2, 5 }));
        grid->getItemPosition(grid->indexOf(dlg.NoButton), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({ row, column }), QList<int>({ 2, 5 }));
        // indexOf gives -1 for a widget the layout does not manage: the group exists but has no
        // cell.
        QCOMPARE(grid->indexOf(dlg.PropertyGroup), -1);
    }

    void propertyControlsNeverShow()
    {
        FilePropertyDlg dlg;
        // Enabling and checking change a control's state only. isVisible also needs the widget and
        // its parents to be shown, so these calls must not bring the group up.
        dlg.PropertyGroup->setEnabled(true);
        dlg.DifficultCheck->setChecked(true);
        dlg.ConqueredRadio->setChecked(true);
        dlg.show();
        QVERIFY(dlg.NameEdit->isVisible() && dlg.OkButton->isVisible());
        QVERIFY(!dlg.PropertyGroup->isVisible() && !dlg.DifficultCheck->isVisible());
        QVERIFY(!dlg.QuestionTypeGroup->isVisible() && !dlg.FormatCombo->isVisible());
        // The conquered pair stays exclusive.
        QVERIFY(!dlg.NotConqueredRadio->isChecked());
    }

    void showUnchecksTheQuestionTypeGroup()
    {
        FilePropertyDlg dlg;
        // The group starts unchecked, so it is checked here first; otherwise the test would pass
        // even if showing the dialog did nothing.
        dlg.QuestionTypeGroup->setChecked(true);
        dlg.show();
        QVERIFY(!dlg.QuestionTypeGroup->isChecked());
    }

    void okSlot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title"); // empty: accepted
        QTest::addColumn<QString>("message");
        // The lookup works here because data functions run after initTestCase.
        const QString error = LanguageText("STRING_CUOWU");
        QTest::newRow("plain") << "page"
                               << ""
                               << "";
        QTest::newRow("inner blank") << "a b"
                                     << ""
                                     << "";
        QTest::newRow("with a dot") << "a.b"
                                    << ""
                                    << "";
        QTest::newRow("30 characters") << QString(30, 'x') << ""
                                       << "";
        QTest::newRow("Chinese") << QStringLiteral("试卷") << ""
                                 << "";
        QTest::newRow("empty") << "" << error << LanguageText("STRIGN_WENJIANMING_BUNENG_WEIKONG");
        QTest::newRow("semicolon") << "a;b" << QStringLiteral("错误") << kCharMessage;
        QTest::newRow("slash") << "a/b" << QStringLiteral("错误") << kCharMessage;
        QTest::newRow("backslash") << "a\\b" << QStringLiteral("错误") << kCharMessage;
        QTest::newRow("colon") << "c:x" << QStringLiteral("错误") << kCharMessage;
        QTest::newRow("dot dot") << ".." << error
                                 << LanguageText("STRING_MINGCHENG_BUNENG_SHI_DIAN");
        QTest::newRow("newline") << "a\nb" << error
                                 << LanguageText("STRING_MINGCHENG_BUNENG_BAOHAN_KONGZHIFU");
        // Gets the message about blanks at the ends, not the one for an empty name, so a name must
        // not be trimmed before the empty test.
        QTest::newRow("blanks only")
            << "   " << error << LanguageText("STRING_MINGCHENG_SHOUWEI_BUNENG_KONGGE");
        QTest::newRow("trailing blank")
            << "a " << error << LanguageText("STRING_MINGCHENG_SHOUWEI_BUNENG_KONGGE");
        // U+5B57 takes 3 bytes in UTF-8, so 100 characters make 300 bytes. The length that counts
        // here is in bytes.
        QTest::newRow("300 bytes")
            << QString(100, QChar(0x5B57)) << error << LanguageText("STRING_MINGCHENG_TAICHANG");
    }

    void okSlot()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Must exist before the click, which may raise a message. One per row also means asked
        // starts empty.
        ScriptedPrompts prompts;
        FilePropertyDlg dlg;
        // Shown first, so that isVisible after the click tells whether the dialog closed.
        dlg.show();
        dlg.NameEdit->setText(name);
        QTest::mouseClick(dlg.OkButton, Qt::LeftButton);
        // An empty title marks a row whose name is accepted: no message, dialog closed, result 1
        // and the name returned unchanged.
        if (title.isEmpty()) {
            QVERIFY(prompts.asked.isEmpty());
            QVERIFY(!dlg.isVisible());
            QCOMPARE(dlg.result(), 1);
            QCOMPARE(dlg.GetFileName(), name);
        } else {
            // QCOMPARE leaves the function on failure, so first() below is not reached with an
            // empty list. It also holds a refused name to a single message.
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Information);
            QCOMPARE(prompts.asked.first().title, title);
            QCOMPARE(prompts.asked.first().text, message);
            QVERIFY(dlg.isVisible());
        }
    }

    void noClosesWithZero()
    {
        ScriptedPrompts prompts;
        FilePropertyDlg dlg;
        dlg.show();
        // The refused empty name leaves the dialog open; the no button must then close it without
        // checking the name.
        dlg.NameEdit->setText("");
        QTest::mouseClick(dlg.OkButton, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.NoButton, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
    }

    void secondRunKeepsTheTypedName()
    {
        ScriptedPrompts prompts;
        FilePropertyDlg dlg;
        // The handler plays the user during the next Prompts::exec. The cast holds because &dlg is
        // the only dialog executed here.
        prompts.answerDialog([](QDialog* d) {
            auto* f = static_cast<FilePropertyDlg*>(d);
            f->show();
            f->NameEdit->setText("first");
            f->OkButton->click();
            return f->result();
        });
        QCOMPARE(Prompts::exec(&dlg), 1);
        // The second run needs its own handler, set before exec. It types nothing, so the name
        // read at the end can only come from the first run.
        prompts.answerDialog([](QDialog* d) {
            auto* f = static_cast<FilePropertyDlg*>(d);
            f->show();
            f->NoButton->click();
            return f->result();
        });
        QCOMPARE(Prompts::exec(&dlg), 0);
        QCOMPARE(dlg.GetFileName(), QStringLiteral("first"));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestFilePropertyDlg)
#include "tst_filepropertydlg.moc"
