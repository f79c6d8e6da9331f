// The main window's PDF window, PDF export of the list's selection and e-mail of it.
#include "../output/PdfTestUtil.h"
#include "CVxListView.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "MakePDFView.h"
#include "PdfExporter.h"
#include "PixListViewer.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "ZelvoSDK.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// A failed QVERIFY here returns from this helper and not from the test, which is marked as failed
// but runs on.
void savePicture(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // 2835 dots per metre are 72 per inch (2835 × 0.0254 = 72.009), so one pixel is one PDF point
    // and page sizes can be compared with pixel sizes.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    QVERIFY(image.save(path));
}

// The calls of the recording xdg-email, one argument list each.
QList<QStringList> mailCalls(const QString& record)
{
    // The record has one JSON array per line. Its closing line break leaves an empty last piece,
    // which is skipped and not counted as a call.
    QList<QStringList> calls;
    for (const QByteArray& line : ReadFile(record).split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList args;
        for (const QJsonValue& v : QJsonDocument::fromJson(line).array())
            args << v.toString();
        calls << args;
    }
    return calls;
}

} // namespace

// Mail is tested through the environment: PATH leads to the recording program, one variable names
// its record and another sets its exit code. A started process inherits these, so they must be set
// before the mail is sent.
class TestFolivantOutput : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    QTemporaryDir mailRecord;
    QByteArray oldPath;

    // Selects exactly the named files: all are cleared first, then each entry is set by its name.
    // The selection keeps the list's order, not that of names, so tests that care about order ask
    // the list for it.
    static void select(Folivant& w, const QString& folder, const QStringList& names)
    {
        CurFolderPath = folder;
        CVxListView* list = w.FileListPanel->FirstList;
        list->SetFileFolder(folder);
        list->SetAllSelected(false);
        for (int i = 0; i < list->Count(); ++i)
            list->SetSelected(i, names.contains(list->Items.at(i).FileName));
    }

    QString record() const { return mailRecord.filePath("calls"); }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        StartPath = workRoot.path();
        // The recording stand-in for xdg-email comes first on PATH.
        oldPath = qgetenv("PATH");
        qputenv("PATH", QByteArray(FAKE_MAIL_DIR) + ':' + oldPath);
        qputenv("FAKE_MAIL_RECORD", record().toUtf8());
    }
    void cleanupTestCase() { qputenv("PATH", oldPath); }
    void init()
    {
        // Leftovers would change the next test: an old record adds calls, an exit code makes mail
        // fail, and the recipient in the settings file adds an address.
        QFile::remove(record());
        qunsetenv("FAKE_MAIL_EXIT");
        QFile::remove(WritableFolder() + "/Folivant.ini");
    }

    void pdfWindowIsHiddenUntilAsked()
    {
        Folivant w;
        QVERIFY(w.PdfWindow);
        QVERIFY(w.PdfWindow->isHidden());
        QCOMPARE(w.PdfWindow->parent(), &w);
        QCOMPARE(w.PdfWindow->geometry(), QRect(680, 110, 160, 620));
        // Both actions show the same window, so it is hidden in between; otherwise the second
        // check would pass without the second action doing anything.
        w.PdfAction->trigger();
        QVERIFY(w.PdfWindow->isVisible());
        w.PdfWindow->hide();
        w.PdfExportAction->trigger();
        QVERIFY(w.PdfWindow->isVisible());
    }

    void exportWithoutSelectionAsksNothing()
    {
        ScriptedPrompts prompts;
        Folivant w;
        w.pdfExpSlot();
        QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 0);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, LanguageText("STRING_TISHI"));
        QCOMPARE(prompts.asked.first().text, LanguageText("STRING_QINGXUANZE_YAOSHIBIEDE_TUPIAN_WENJIAN"));
    }

    void exportsTheSelectionPageByPage()
    {
        QTemporaryDir folder;
        // The third picture is not selected, so an export of the whole folder would show up as an
        // extra page.
        savePicture(folder.filePath("a.jpg"), QSize(2592, 1944));
        savePicture(folder.filePath("b.png"), QSize(1600, 1200));
        savePicture(folder.filePath("c.png"), QSize(10, 10));
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "a.jpg", "b.png" });
        const QString target = folder.filePath("export");
        prompts.answerFile(target);
        w.pdfExpSlot();
        // The exporter is looked up among the window's children, which gives access to its wait
        // dialog.
        auto* exporter = w.findChild<PdfExporter*>();
        QVERIFY(exporter);
        // The export goes on after pdfExpSlot() returns, so its end is awaited through the
        // message. Success is told by a prompt of the Warning kind too, hence the check of its
        // text.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(Prompts::Kind::Warning), 1, 30000);
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_PDF_WENJIAN_YIJING_SHENGCHEN"));
        QVERIFY(!exporter->WaitDialog->isVisible());
        // The name without extension got ".pdf". This stands before the skip so that it is checked
        // even without the Poppler tools.
        QVERIFY(ReadFile(target + ".pdf").startsWith("%PDF-1.4"));
        if (!PdfTest::HavePoppler())
            QSKIP("poppler-utils are not installed");
        // The expected pages follow the list's own order, whichever of the two pictures it puts
        // first.
        QStringList order;
        w.FileListPanel->FirstList->GetSelectedFiles(order);
        QList<QSize> expected;
        for (const QString& path : order)
            expected << (path.endsWith("a.jpg") ? QSize(2592, 1944) : QSize(1600, 1200));
        QCOMPARE(PdfTest::PageSizes(target + ".pdf"), expected);
    }

    void mailsTheSelectionInOrder()
    {
        // Blanks, Chinese, a leading "-" and a path of over 300 characters all pass as they are.
        QTemporaryDir folder;
        QString deep = folder.path();
        // Each step adds 41 characters, a slash and a name of 40, which stays within the usual
        // limit for one name. From 30 characters, seven steps give 317 and the eighth 358, where
        // the loop ends.
        while (deep.size() < 320)
            deep += "/" + QString(40, QChar('d'));
        QVERIFY(QDir().mkpath(deep));
        const QStringList names { "-lead.jpg", "a blank.png", "图片.png" };
        for (const QString& n : names)
            savePicture(deep + "/" + n, QSize(8, 8));
        ScriptedPrompts prompts;
        Folivant w;
        select(w, deep, names);
        QStringList selected;
        w.FileListPanel->FirstList->GetSelectedFiles(selected);
        QCOMPARE(selected.size(), 3);
        w.SendEmailAction->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(mailCalls(record()).size(), 1, 10000);
        // The whole argument list is compared: each path is an argument of its own after
        // "--attach", so blanks or a leading dash cannot split it or turn it into an option.
        QStringList expected { "--utf8", "--subject", "发送图片", "--body", "发送图片" };
        for (const QString& path : selected)
            expected << "--attach" << path;
        QCOMPARE(mailCalls(record()).first(), expected);
        QVERIFY(selected.first().size() > 300);
        // A late failure message would still arrive in this time, so the check for no prompts
        // means something.
        QTest::qWait(100);
        QCOMPARE(prompts.asked.size(), 0);

        // A configured recipient is the message's address, whatever it begins with.
        QVERIFY(WriteFile(WritableFolder() + "/Folivant.ini", "[Email]\nrecipient=-x@example.com\n"));
        // The same window is used again, so the recipient has to be read when the mail is sent and
        // not when the window is built.
        w.SendEmailAction->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(mailCalls(record()).size(), 2, 10000);
        QCOMPARE(mailCalls(record()).last().mid(mailCalls(record()).last().size() - 2),
            (QStringList { "--to", "-x@example.com" }));
    }

    void noSelectionStartsNoMailProgram()
    {
        ScriptedPrompts prompts;
        Folivant w;
        w.sendEmailSlot();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, LanguageText("STRING_XUANZE_XUYAO_FASONG_DE_TUPIAN"));
        // Something that must not happen cannot be waited for, so a program started by mistake
        // gets 200 ms to write its record. init() removed the old one.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(record()));
    }

    // Each row pairs an exit code of the mail program with the text the user must be shown: 3 for
    // no mail program, 2 for an attachment that cannot be read, 4 for a failed sending.
    void mailFailuresAreTold_data()
    {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QString>("key");
        QTest::newRow("no mail program") << QByteArray("3") << "STRING_YOUJIAN_CHENGXU_WUFA_QIDONG";
        QTest::newRow("a picture gone") << QByteArray("2") << "STRING_YOUJIAN_FUJIAN_WUFA_DUQU";
        QTest::newRow("failed") << QByteArray("4") << "STRING_YOUJIAN_FASONG_SHIBAI";
    }
    void mailFailuresAreTold()
    {
        QFETCH(QByteArray, exitCode);
        QFETCH(QString, key);
        qputenv("FAKE_MAIL_EXIT", exitCode);
        QTemporaryDir folder;
        savePicture(folder.filePath("a.png"), QSize(8, 8));
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "a.png" });
        w.sendEmailSlot();
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(Prompts::Kind::Warning), 1, 10000);
        QCOMPARE(prompts.asked.first().text, LanguageText(key));
    }

    void mailProgramMissing()
    {
        const QByteArray path = qgetenv("PATH");
        // With this PATH neither the recording program nor a real one can be found, so starting it
        // has to fail. The callback is awaited with a retry loop, as the answer may come after the
        // call returns.
        qputenv("PATH", QByteArray("/nonexistent"));
        bool told = false;
        QObject context;
        DirectSendEmail({}, "s", "b", { "/tmp/x.png" }, &context,
            [&](EmailFailure why) { told = why == EmailFailure::NoMailProgram; });
        QTRY_VERIFY_WITH_TIMEOUT(told, 10000);
        qputenv("PATH", path);
        // Empty subject and body leave out their options altogether, the recipient loses its outer
        // blanks, and the blank inside the path is kept.
        QCOMPARE(EmailArguments({ " a@b.c " }, QString(), QString(), { "/x y" }),
            (QStringList { "--utf8", "--attach", "/x y", "--to", "a@b.c" }));
    }
};

QTEST_MAIN(TestFolivantOutput)
#include "tst_folivantoutput.moc"
