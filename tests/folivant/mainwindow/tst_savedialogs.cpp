// The file dialogs that write: a name that only gets its extension after the dialog is asked about
// before an existing file of the final name is replaced, in every such dialog; and where each file
// dialog of the main window starts.
#include "../output/ComposeTestKit.h"
#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "ComposePreImgW.h"
#include "ComposeView.h"
#include "ComposeWidget.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "FreeComposeView.h"
#include "FreeComposeWidget.h"
#include "InfoDlg.h"
#include "Language.h"
#include "MakePDFView.h"
#include "MakePDFWidget.h"
#include "PdfExporter.h"
#include "PixListViewer.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "SaveDialogs.h"
#include "TSQThread.h"
#include "Unprivileged.h"

#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

using namespace ComposeTestKit;

namespace {

enum class Dialog { PdfWindow, PdfExport, OcrSelection, OcrRegion, Compose, FreeCompose, Preview };

// The file dialog's own question about a file that exists.
QString replaceQuestion(const QString& fileName)
{
    return QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?")
        .arg(fileName);
}

// Sets an environment variable for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : name(name)
        , old(qgetenv(name))
        , had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    QByteArray old;
    bool had;
};

} // namespace

Q_DECLARE_METATYPE(Dialog)

class TestSaveDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    std::unique_ptr<Folivant> mainWindow;
    QString picture;

    // One main window for the whole run (made on first use: the unprivileged re-run needs none).
    Folivant& window()
    {
        if (!mainWindow) {
            StartPath = workRoot.path();
            mainWindow = std::make_unique<Folivant>();
            // Shown, so their lists and canvas have their sizes.
            mainWindow->PdfWindow->show();
            mainWindow->ComposeWindow->show();
            mainWindow->FreeComposeWindow->show();
        }
        return *mainWindow;
    }

    QString out(const QString& name) const { return CurFolderPath + QLatin1Char('/') + name; }

    void selectAll()
    {
        CVxListView* list = window().FileListPanel->FirstList;
        list->SetFileFolder(CurFolderPath);
        list->SetAllSelected(true);
    }

    // Opens the dialog's command with the picture of the current folder as its material; the
    // answers are queued already.
    void run(Dialog dialog)
    {
        Folivant& w = window();
        switch (dialog) {
        case Dialog::PdfWindow:
            w.PdfWindow->PageList->AddItem(picture);
            w.PdfWindow->MakePdfSlot();
            break;
        case Dialog::PdfExport:
            selectAll();
            w.pdfExpSlot();
            break;
        case Dialog::OcrSelection:
            selectAll();
            w.ocrSlot();
            break;
        case Dialog::OcrRegion:
            w.OcrPictureFile(picture);
            break;
        case Dialog::Compose:
            w.ComposeWindow->List->AppendFile(picture);
            w.ComposeWindow->SaveButton->click();
            break;
        case Dialog::FreeCompose:
            w.FreeComposeWindow->Canvas->AddItem(picture, QPoint(0, 0));
            w.FreeComposeWindow->ComposeButton->click();
            break;
        case Dialog::Preview: {
            QImage shown(300, 200, QImage::Format_RGB32);
            shown.fill(Qt::darkGreen);
            w.ComposeWindow->PreviewPane->SetPreview(shown);
            w.ComposeWindow->PreviewPane->SetSaveFolder(CurFolderPath);
            w.ComposeWindow->PreviewPane->saveSlot();
            break;
        }
        }
    }

    void waitForRuns()
    {
        Folivant& w = window();
        QTRY_VERIFY_WITH_TIMEOUT(!w.PdfWindow->Thread->isRunning()
                && !w.PdfWindow->WaitDialog->isVisible() && !w.ComposeWindow->List->IsSaving()
                && !w.FreeComposeWindow->Canvas->IsSaving(),
            60000);
        if (auto* exporter = w.findChild<PdfExporter*>())
            QTRY_VERIFY_WITH_TIMEOUT(!exporter->IsRunning(), 60000);
    }

private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void init()
    {
        // Made first: it sets the current folder to the work root. The unprivileged re-run
        // needs none.
        if (qstrcmp(QTest::currentTestFunction(), "readOnlyPdfFolderIsPassedOver") != 0)
            window();
        CurFolderPath = workRoot.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '_'
            + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(QDir().mkpath(CurFolderPath));
        picture = MakePicture(out("page.png"), { 300, 200 }, Qt::darkCyan);
        QVERIFY(!picture.isEmpty());
    }

    void cleanup()
    {
        if (!mainWindow)
            return;
        waitForRuns();
        mainWindow->PdfWindow->ClearPdfSlot();
        mainWindow->ComposeWindow->ClearItems();
        mainWindow->FreeComposeWindow->ClearItems();
    }

    void cleanupTestCase() { mainWindow.reset(); }

    // Every save whose name gets its extension (or its suffix) from the program: the file of the
    // final name exists, and the user is asked before it is replaced. "No" keeps it.
    void completedNameIsAsked_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("finalName");
        QTest::newRow("PDF window") << Dialog::PdfWindow << "made.pdf";
        QTest::newRow("PDF export of the list") << Dialog::PdfExport << "made.pdf";
        // The first filter is the one chosen.
        QTest::newRow("OCR of the selection") << Dialog::OcrSelection << "made.doc";
        QTest::newRow("OCR of a region") << Dialog::OcrRegion << "made.doc";
        QTest::newRow("compose") << Dialog::Compose << "made.jpg";
        QTest::newRow("free compose") << Dialog::FreeCompose << "made(组合).jpg";
        QTest::newRow("compose preview") << Dialog::Preview << "made(组合).jpg";
    }
    void completedNameIsAsked()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, finalName);
        QVERIFY(WriteFile(out(finalName), "the user's older file"));
        const bool fileDialog = dialog == Dialog::PdfWindow || dialog == Dialog::PdfExport
            || dialog == Dialog::OcrSelection || dialog == Dialog::OcrRegion;
        ScriptedPrompts prompts;
        if (fileDialog) {
            prompts.answerFile(out("made")); // typed without the extension
            prompts.answer(QMessageBox::No);
            // The dialog comes back; then the user cancels.
        } else {
            AnswerName(prompts, "made");
            prompts.answerDialog(0); // the compose windows' own question: Cancel
        }
        run(dialog);
        waitForRuns();

        QCOMPARE(ReadFile(out(finalName)), QByteArray("the user's older file"));
        QCOMPARE(Entries(CurFolderPath), QStringList({ finalName, "page.png" }));
        if (fileDialog) {
            QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
            const auto question = std::find_if(prompts.asked.cbegin(), prompts.asked.cend(),
                [](const ScriptedPrompts::Entry& e) { return e.kind == Prompts::Kind::Warning; });
            QCOMPARE(question->text, replaceQuestion(finalName));
            // After "No" the dialog is shown again, at the final name.
            QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 2);
            QCOMPARE(prompts.asked.last().kind, Prompts::Kind::SaveFile);
            QCOMPARE(prompts.asked.last().dir, out(finalName));
        } else {
            QCOMPARE(prompts.count(Prompts::Kind::Dialog), 2); // the name, the question
            QCOMPARE(prompts.asked.size(), 2);
        }
    }

    // "Yes" to the question: the PDF is written under the final name, replacing the old file.
    void yesReplacesTheCompletedName_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::newRow("PDF window") << Dialog::PdfWindow;
        QTest::newRow("PDF export of the list") << Dialog::PdfExport;
    }
    void yesReplacesTheCompletedName()
    {
        QFETCH(Dialog, dialog);
        QVERIFY(WriteFile(out("made.pdf"), "the user's older file"));
        ScriptedPrompts prompts;
        prompts.answerFile(out("made"));
        prompts.answer(QMessageBox::Yes);
        run(dialog);
        waitForRuns();
        QVERIFY(prompts.hasText(replaceQuestion("made.pdf")));
        QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 1);
        QVERIFY(ReadFile(out("made.pdf")).startsWith("%PDF-1.4"));
        QCOMPARE(Entries(CurFolderPath), QStringList({ "made.pdf", "page.png" }));
    }

    // A name typed whole was asked about by the dialog itself: no second question.
    void wholeNameIsNotAskedAgain()
    {
        QVERIFY(WriteFile(out("made.pdf"), "the user's older file"));
        ScriptedPrompts prompts;
        prompts.answerFile(out("made.pdf"));
        run(Dialog::PdfWindow);
        waitForRuns();
        QVERIFY(!prompts.hasText(replaceQuestion("made.pdf")));
        QVERIFY(ReadFile(out("made.pdf")).startsWith("%PDF-1.4"));
    }

    // The question in another language: the file dialog's own words in that language.
    void questionInTheChosenLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(
            QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&german);
        QVERIFY(WriteFile(out("made.pdf"), "old"));
        ScriptedPrompts prompts;
        const bool replace = SaveDialogs::ConfirmReplace(nullptr, QString(), out("made.pdf"));
        QCoreApplication::removeTranslator(&german);
        QVERIFY(replace); // Yes is the scripted answer
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked[0].text.startsWith(QStringLiteral("Die Datei made.pdf")));
        QCOMPARE(prompts.asked[0].title, QStringLiteral("Speichern unter"));
    }

    // The OCR dialog lists Word, text and Excel files and says how a searchable PDF is had.
    void ocrDialogTellsOfPdf()
    {
        ScriptedPrompts prompts;
        window().OcrPictureFile(picture); // cancelled
        QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 1);
        // The title names the dialog; the hint, too long for a title bar, is a line in it.
        QCOMPARE(prompts.asked[0].title, LanguageText("STRING_BAOCUN_SHIBIE_JIEGUOWEI"));
        QCOMPARE(prompts.asked[0].text, LanguageText("STRING_SHIBIE_PDF_SHURU_KUOZHANMING"));
        QVERIFY(LanguageText("STRING_SHIBIE_PDF_SHURU_KUOZHANMING").contains(".pdf"));
    }

    // Where each file dialog of the main window starts: its own folder where the program gives
    // one, else the current folder; never the program's folder.
    void startFolders_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("start"); // "current": the current folder
        QTest::newRow("save as") << "save as"
                                 << "current";
        QTest::newRow("PDF export of the list") << "pdf export"
                                                << "current";
        QTest::newRow("OCR of the selection") << "ocr"
                                              << "current";
        QTest::newRow("OCR of a region") << "ocr region"
                                         << "current";
        QTest::newRow("PDF window without a PDF folder") << "pdf window"
                                                         << "current";
        QTest::newRow("PDF window with a PDF folder") << "pdf window, PDF folder"
                                                      << "PDF folder";
        QTest::newRow("open a picture") << "open"
                                        << "/home";
        QTest::newRow("move the folder") << "move"
                                         << "/home";
        QTest::newRow("add a work path") << "work path"
                                         << "/home";
        QTest::newRow("import files") << "import files"
                                      << "/home";
        QTest::newRow("import a folder") << "import folder"
                                         << "/home";
    }
    void startFolders()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, start);
        Folivant& w = window();
        // The program's own folder, as an installed program has it: the dialogs must not offer it.
        QTemporaryDir program;
        EnvironmentValue programFolder(
            "FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(program.path()));
        if (dialog.endsWith("PDF folder"))
            QVERIFY(QDir().mkpath(program.filePath("PDF")));
        ScriptedPrompts prompts; // every dialog is cancelled
        selectAll();
        if (dialog == "save as") {
            w.CentralView->LoadPicture(picture);
            w.saveAsSlot();
        } else if (dialog == "pdf export") {
            w.pdfExpSlot();
        } else if (dialog == "ocr") {
            w.ocrSlot();
        } else if (dialog == "ocr region") {
            w.OcrPictureFile(picture);
        } else if (dialog.startsWith("pdf window")) {
            w.PdfWindow->PageList->AddItem(picture);
            w.PdfWindow->MakePdfSlot();
        } else if (dialog == "open") {
            w.switchOpenFileSlot();
        } else if (dialog == "move") {
            w.moveDirSlot();
        } else if (dialog == "work path") {
            w.addDirectory();
        } else if (dialog == "import files") {
            QVERIFY(QMetaObject::invokeMethod(w.FolderPanel->ToolWidget->Tree, "importFilesSlot"));
        } else if (dialog == "import folder") {
            QVERIFY(QMetaObject::invokeMethod(
                w.FolderPanel->ToolWidget->Tree, "importChildFolderSlot"));
        }
        QCOMPARE(prompts.asked.size(), 1);
        const QString expected = start == "current" ? CurFolderPath
            : start == "PDF folder"                 ? program.filePath("PDF")
                                                    : start;
        QCOMPARE(prompts.asked[0].dir, expected);
        QVERIFY(!prompts.asked[0].dir.startsWith(program.path())
            || start == QLatin1String("PDF folder"));
    }

    // Without a current folder the dialogs start in the home folder.
    void noCurrentFolder()
    {
        CurFolderPath.clear();
        QCOMPARE(SaveDialogs::CurrentFolder(), QDir::homePath());
        CurFolderPath = workRoot.filePath("gone");
        QCOMPARE(SaveDialogs::CurrentFolder(), QDir::homePath());
    }

    // A PDF folder the user may not write to (beside a program installed read-only) is passed
    // over for the current folder.
    void readOnlyPdfFolderIsPassedOver()
    {
        ZELVO_RUN_UNPRIVILEGED();
        QTemporaryDir program;
        QTemporaryDir current;
        QVERIFY(program.isValid() && current.isValid());
        QVERIFY(QDir().mkpath(program.filePath("PDF")));
        EnvironmentValue programFolder(
            "FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(program.path()));
        CurFolderPath = current.path();
        QCOMPARE(MakePDFView::StartFolder(), program.filePath("PDF"));
        QVERIFY(QFile::setPermissions(program.filePath("PDF"), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(MakePDFView::StartFolder(), current.path());
        QFile::setPermissions(
            program.filePath("PDF"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"
