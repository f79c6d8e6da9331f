// Every window and dialog of the main program in each of the fourteen languages: no Chinese outside
// the Chinese packages (names written to disk excepted) and every text whole; so too the messages
// the program shows once its work is done.
#include "../output/ComposeTestKit.h"
#include "AnnotationLayerWidget.h"
#include "BmpPushButton.h"
#include "CVxListView.h"
#include "Camera.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "ComposePreImgW.h"
#include "ComposeView.h"
#include "ComposeWidget.h"
#include "CustomizeViewer.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "FreeComposeView.h"
#include "FreeComposeWidget.h"
#include "InfoDlg.h"
#include "Language.h"
#include "LiteralTranslator.h"
#include "MakePDFView.h"
#include "MakePDFWidget.h"
#include "OcrExport.h"
#include "PixListToolWidget.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QtTranslation.h"
#include "RemarkWidget.h"
#include "ScriptedPrompts.h"
#include "SelectUseView.h"
#include "TestUtil.h"
#include "TextAudit.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace {

// With ZELVO_TEXT_SHOTS set, each window checked is kept there as a picture, to look at.
void Keep(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZELVO_TEXT_SHOTS");
    if (folder.isEmpty())
        return;
    QString file = LanguageCode + "-" + name;
    file.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "_");
    window->grab().save(folder + "/" + file.left(80) + ".png");
}

// Where a label draws its text, in its parent's coordinates.
QRect TextRect(const QLabel* label)
{
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
        | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics()
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
}

// The capture dialog's labels that touch the field or the label beside them: a right-to-left
// text ends at its label's edge, which the column puts against the field.
QStringList TouchingLabels(const PreVideoDlg* d)
{
    const std::pair<QLabel*, QWidget*> neighbours[] = { { d->ColorModeLabel, d->ColorModeList },
        { d->ResolutionLabel, d->ResolutionList }, { d->FileTypeLabel, d->FileTypeList },
        { d->NameRuleLabel, d->NameRuleList }, { d->FileNameLabel, d->PrefixLabel },
        { d->FileNameLabel, d->PrefixEdit }, { d->PrefixLabel, d->PrefixEdit },
        { d->SuffixLengthLabel, d->PrefixEdit }, { d->SuffixLengthLabel, d->SuffixLengthEdit },
        { d->StepLabel, d->SuffixLengthEdit }, { d->StepLabel, d->StepEdit } };
    QStringList touching;
    for (const auto& [label, other] : neighbours) {
        if (!label->isVisible() || !other->isVisible() || label->text().isEmpty())
            continue;
        const QRect text = TextRect(label);
        auto* otherLabel = qobject_cast<QLabel*>(other);
        const QRect near = otherLabel ? TextRect(otherLabel) : other->geometry();
        if (text.bottom() < near.top() || near.bottom() < text.top())
            continue;
        const int gap = text.left() > near.right() ? text.left() - near.right() - 1
                                                   : near.left() - text.right() - 1;
        // Two texts a word space apart read as one phrase.
        const int least
            = otherLabel ? 2 * label->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 2;
        if (gap < least)
            touching.append(
                QStringLiteral("\"%1\" touches \"%2\" (%3 px apart)")
                    .arg(label->text(),
                        otherLabel ? otherLabel->text() : other->metaObject()->className())
                    .arg(gap));
    }
    return touching;
}

// The width Qt's own file dialog opens with: its title bar.
int FileDialogWidth(const QString& caption)
{
    QFileDialog dialog(nullptr, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QCoreApplication::processEvents();
    return dialog.frameGeometry().width();
}

// Answers every prompt as ScriptedPrompts does, after checking what it shows.
class AuditedPrompts : public ScriptedPrompts {
public:
    explicit AuditedPrompts(TextAudit& audit)
        : audit(audit)
    {
    }
    QString place;

    QMessageBox::StandardButton message(Prompts::Kind kind, QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override
    {
        std::unique_ptr<QMessageBox> box
            = Prompts::MessageBox(kind, parent, title, text, buttons, defaultButton);
        box->show();
        audit.checkTitle(title, box->frameGeometry().width(), place + " message box");
        audit.checkWindow(box.get(), place + " message box");
        Keep(box.get(), "message " + title);
        box->hide();
        return ScriptedPrompts::message(kind, parent, title, text, buttons, defaultButton);
    }
    int exec(QDialog* dialog) override
    {
        // Qt's own dialogs are Qt's texts in the language (checked for Chinese only).
        const bool qts = qobject_cast<QColorDialog*>(dialog) || qobject_cast<QFontDialog*>(dialog);
        dialog->show();
        if (qts) {
            audit.checkText(dialog->windowTitle(), place + " Qt dialog");
        } else {
            // The program's own dialogs: their titles whole too, which the window manager cuts.
            audit.checkWindow(dialog, place + " dialog \"" + dialog->windowTitle() + "\"");
            audit.checkTitle(
                dialog->windowTitle(), dialog->frameGeometry().width(), place + " dialog");
        }
        Keep(dialog, "dialog " + dialog->windowTitle());
        dialog->hide();
        return ScriptedPrompts::exec(dialog);
    }
    QStringList fileNames(Prompts::Kind kind, QWidget* parent, const QString& caption,
        const QString& dir, const QString& filter) override
    {
        audit.checkText(caption, place + " file dialog caption");
        audit.checkTitleHint(caption, FileDialogWidth(caption), place + " file dialog");
        audit.checkText(filter, place + " file dialog types");
        return ScriptedPrompts::fileNames(kind, parent, caption, dir, filter);
    }
    void fileDialogHint(const QString& hint) override
    {
        audit.checkText(hint, place + " file dialog hint");
        ScriptedPrompts::fileDialogHint(hint);
    }
    QAction* menu(QMenu* menu, const QPoint& pos) override
    {
        audit.checkMenu(menu, place);
        return ScriptedPrompts::menu(menu, pos);
    }

private:
    TextAudit& audit;
};

// The windows the program shows maximised have the size of a common screen.
constexpr QSize kScreen(1920, 1080);

// Names as users give their pictures: Latin with a digit, Chinese, Arabic, 60 characters.
const QStringList& PictureNames()
{
    static const QStringList names = { QStringLiteral("Seite1_korrigiert.jpg"),
        QString::fromUtf8("期中考试第一页.jpg"), QString::fromUtf8("صفحة_الاختبار.jpg"),
        QStringLiteral("Protokoll_der_Elternversammlung_vom_12_Maerz_Seite_00001.jpg") };
    return names;
}

} // namespace

class TestInterfaceTexts : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;

    // A program folder with the language file and the literal translations.
    static void shipTexts(const ScopedProgramFolder& folder, const QString& shipped)
    {
        QFile::copy(shipped + "/lang.xml", folder.file("lang.xml"));
        // The capture dialog's preview starts only with a camera the table knows.
        QFile::copy(shipped + "/cameras.ini", folder.file("cameras.ini"));
        QDir().mkpath(folder.file("translations"));
        for (const QString& name : QDir(shipped + "/translations").entryList(QDir::Files))
            QFile::copy(shipped + "/translations/" + name, folder.file("translations/" + name));
    }

    static void useLanguage(const QString& code)
    {
        LangPackageList.clear();
        CurLangPackage = LangPackage();
        FallbackLangPackage = LangPackage();
        LanguageCode = code;
        ApplyQtTranslation(code);
        QVERIFY(LoadLanguage(code));
    }

    static void showAt(QWidget* window, QSize size)
    {
        window->resize(size);
        window->show();
        QCoreApplication::processEvents();
    }

    // The windows the main window owns that are not shown yet: each is shown, checked, hidden.
    static void checkOwnWindows(Folivant& w, TextAudit& audit)
    {
        const QList<QWidget*> windows = { w.PreviewDialog, w.ComposeWindow, w.FreeComposeWindow,
            w.PdfWindow, w.RemarkPanel, w.ParamDialog, w.ProgressDialog, w.WaitDialog };
        for (QWidget* window : windows) {
            if (!window)
                continue;
            // The lists of the PDF and compose windows with the pictures the main list shows.
            for (const QString& name : PictureNames()) {
                const QString path = CurFolderPath + "/" + name;
                if (window == w.PdfWindow)
                    w.PdfWindow->PageList->AddItem(path);
                else if (window == w.ComposeWindow)
                    w.ComposeWindow->List->AppendFile(path);
            }
            const bool large = window == w.PreviewDialog || window == w.ComposeWindow
                || window == w.FreeComposeWindow || window == w.PdfWindow;
            if (large)
                showAt(window, kScreen);
            else
                window->show();
            QCoreApplication::processEvents();
            // The remark panel's height label has the 24 pixels before its slider: a word of
            // two Chinese characters; other languages' words show elided, whole in the tool tip.
            if (window == w.RemarkPanel)
                audit.allowElided(w.RemarkPanel->HeightLabel);
            audit.checkWindow(window, window->metaObject()->className());
            audit.checkTitle(window->windowTitle(), window->frameGeometry().width(),
                window->metaObject()->className());
            Keep(window, window->metaObject()->className());
            window->hide();
        }
        // The capture dialog with its lists filled by a running preview, at its smallest size and
        // on a large screen, under the naming rule that shows the numbering fields and the one
        // that hides them.
        if (PreVideoDlg* capture = w.PreviewDialog) {
            capture->show();
            capture->StartPreview();
            QVERIFY(PreviewRunning);
            QVERIFY(capture->NameRuleList->count() == 3);
            for (const QSize size : { capture->minimumSize(), kScreen }) {
                for (const int rule : { 0, 1 }) {
                    capture->NameRuleList->setCurrentIndex(rule);
                    showAt(capture, size);
                    const QString name = QStringLiteral("capture dialog %1x%2 rule %3")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(rule);
                    audit.checkWindow(capture, name);
                    for (const QString& touching : TouchingLabels(capture))
                        audit.problems.append(name + ": " + touching);
                    Keep(capture, name);
                }
            }
            capture->NameRuleList->setCurrentIndex(0);
            capture->StopPreview();
            capture->hide();
        }
        // Every other dialog the windows built in advance (name, property and wait dialogs).
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (!dialog || windows.contains(dialog) || dialog->isVisible()
                || qobject_cast<QColorDialog*>(dialog) || qobject_cast<QFontDialog*>(dialog)
                || qobject_cast<QFileDialog*>(dialog) || qobject_cast<QMessageBox*>(dialog))
                continue;
            dialog->show();
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("dialog %1 \"%2\"")
                                     .arg(dialog->metaObject()->className(), dialog->windowTitle());
            audit.checkWindow(dialog, name);
            audit.checkTitle(dialog->windowTitle(), dialog->frameGeometry().width(), name);
            Keep(dialog, dialog->metaObject()->className() + dialog->windowTitle());
            dialog->hide();
        }
        // Menus: the menu bar's, the region menu, the lists' and the folder tree's.
        for (QAction* a : w.menuBar()->actions())
            if (a->menu())
                audit.checkMenu(a->menu(), "menu bar");
        if (QMenu* region = w.CentralView->Editor()->Layer()->RegionMenu())
            audit.checkMenu(region, "region menu");
        CVxListView* list = w.FileListPanel->FirstList;
        audit.checkMenu(list->ContextMenu, "list menu");
        audit.checkMenu(list->ViewModeMenu, "list view menu");
        ClassifyWidget* tree = w.FolderPanel->ToolWidget->Tree;
        audit.checkMenu(tree->ItemMenu, "folder menu");
        audit.checkMenu(tree->AreaMenu, "folder area menu");
        // What the small dialogs and the file dialogs show.
        w.transSlot();
        w.linethinSlot();
        w.CentralView->DoThreshold(true);
        w.CentralView->DoThreshold(false);
        audit.checkText(OcrExport::SaveFilter(), "recognition's save dialog types");
        // The recognition's save dialog (answered with no name).
        w.OcrPictureFile(QString());
    }

private slots:
    void initTestCase()
    {
        qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
        SyntheticCamera::Plug();
        StartPath = workRoot.path();
        QImage page(240, 340, QImage::Format_RGB32);
        page.fill(Qt::white);
        for (const QString& name : PictureNames())
            QVERIFY(page.save(workRoot.filePath(name)));
    }
    // Back to Qt's English and the literals as written, for the tests that follow.
    void cleanup()
    {
        ScopedProgramFolder withoutTranslations;
        ApplyQtTranslation("1");
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("code");
        for (int code = 0; code < 14; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << QString::number(code);
    }
    void everyWindow()
    {
        QFETCH(QString, code);
        const QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
        ScopedProgramFolder folder;
        shipTexts(folder, shipped);
        useLanguage(code);
        TextAudit audit(code, folder.path());
        AuditedPrompts prompts(audit);

        {
            // The learning-mode start screen and its six workflows.
            SelectUseView screen;
            showAt(&screen, kScreen);
            audit.checkWindow(&screen, "start screen");
            Keep(&screen, "start screen");
            BmpPushButton* buttons[6] = { screen.ScanButton, screen.CutButton, screen.BackButton,
                screen.EditButton, screen.OutButton, screen.BrowseButton };
            // Without a camera the buttons of the first five workflows are disabled: those that
            // start no capture program are entered as a click with a camera enters them.
            const char* entries[6] = { nullptr, "cutFilesSlot", "backToOriginalSlot",
                "editFilesSlot", "composeAndPdfSlot", "browsePixSlot" };
            for (int i = 0; i < 6; ++i) {
                prompts.place = QStringLiteral("workflow %1").arg(i);
                if (buttons[i]->IsButtonEnabled() || !entries[i])
                    QTest::mouseClick(buttons[i], Qt::LeftButton, {}, QPoint(5, 5));
                else
                    QVERIFY(QMetaObject::invokeMethod(&screen, entries[i]));
                showAt(screen.MainWindow, kScreen);
                audit.checkWindow(screen.MainWindow, prompts.place);
                Keep(screen.MainWindow, prompts.place);
                if (screen.MainWindow->PreviewDialog)
                    screen.MainWindow->PreviewDialog->hide();
            }
            screen.MainWindow->hide();
        }
        MainWindowPtr = nullptr;

        {
            prompts.place = "main window";
            Folivant w;
            showAt(&w, kScreen);
            audit.checkWindow(&w, "main window");
            Keep(&w, "main window");
            checkOwnWindows(w, audit);
        }
        MainWindowPtr = nullptr;

        // What the language costs the layout: smaller fonts, more lines, elided texts.
        for (const QString& fitted : std::as_const(audit.fitted))
            qInfo().noquote() << "fitted:" << fitted;
        QVERIFY(audit.checkedTexts > 300);
        for (const QString& problem : std::as_const(audit.problems))
            qWarning().noquote() << problem;
        QVERIFY2(audit.problems.isEmpty(),
            qPrintable(QString::number(audit.problems.size())
                + " texts not shown whole or in the language"));
    }

    // A switch gives the windows already built their literal texts in the new language, and back.
    void literalsFollowASwitch()
    {
        const QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
        ScopedProgramFolder folder;
        shipTexts(folder, shipped);
        useLanguage("0");
        ScriptedPrompts prompts;
        Folivant w;
        // A text fitted into its place is found by its whole text.
        auto whole = [](QAbstractButton* b) {
            const QVariant text = b->property(kWholeTextProperty);
            return text.isValid() ? text.toString() : b->text();
        };
        auto literal = [](const char* context, const char* source) {
            return QCoreApplication::translate(context, source);
        };
        const struct {
            std::function<QString()> shown;
            const char* context;
            const char* source;
        } literals[] = {
            { [&] { return w.PicComposeAction->text(); }, "Folivant", "图片组合" },
            { [&] { return w.ZoomInAction->statusTip(); }, "Folivant", "放大图片" },
            { [&] { return w.ImgProcBar->windowTitle(); }, "Folivant", "图像处理功能工具条" },
            { [&] { return w.windowTitle(); }, "Folivant", "文档管理" },
            { [&] { return w.LanguageCombo->itemText(3); }, "Folivant", "Deutsch(德语)" },
            { [&] { return w.PreviewDialog->windowTitle(); }, "PreVideoDlg", "视频预览" },
            { [&] { return whole(w.PreviewDialog->CaptureButton); }, "PreVideoDlg", "拍照" },
            { [&] { return w.ComposeWindow->windowTitle(); }, "ComposeView", "组合图片" },
            { [&] { return w.ComposeWindow->List->NameDialog()->windowTitle(); }, "ComposeWidget",
                "File name" },
            { [&] { return w.ComposeWindow->PreviewPane->NameDialog()->windowTitle(); },
                "ComposePreImgW", "File name" },
        };
        QCOMPARE(literals[0].shown(), QString("图片组合"));
        QCOMPARE(literals[8].shown(), QString("File name"));
        for (const int code : { 3, 7, 2, 0 }) {
            w.LanguageCombo->setCurrentIndex(code);
            QCOMPARE(LanguageCode, QString::number(code));
            for (const auto& l : literals) {
                const QString expected = literal(l.context, l.source);
                if (code != 0)
                    QVERIFY2(expected != QString::fromUtf8(l.source), l.source);
                // The window title is the language package's after a switch.
                if (QByteArray(l.source) == "文档管理")
                    continue;
                QCOMPARE(l.shown(), expected);
            }
        }
        QCOMPARE(literals[0].shown(), QString("图片组合"));
    }

    // The messages shown once a piece of work ends, done or failed, are in the language too: a
    // literal that lost its translation shows there as written, in Chinese or as it was given.
    void messagesAfterWork()
    {
        const QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
        ScopedProgramFolder folder;
        shipTexts(folder, shipped);
        // Each language's message titles and texts, the work folder named alike in all.
        QHash<QString, QStringList> shown;
        for (const QString code : { "1", "3", "4" }) {
            useLanguage(code);
            TextAudit audit(code, folder.path());
            ScriptedPrompts prompts;
            QTemporaryDir work;
            using ComposeTestKit::MakePicture;
            const QString red = MakePicture(work.filePath("red.png"), { 400, 300 }, Qt::red);
            const QString blue = MakePicture(work.filePath("blue.png"), { 300, 400 }, Qt::blue);
            QVERIFY(WriteFile(work.filePath("plain"), "x"));
            const QString out = work.filePath("out");
            QVERIFY(QDir().mkpath(out));
            {
                Folivant w;
                ComposeWidget* list = w.ComposeWindow->List;
                FreeComposeWidget* canvas = w.FreeComposeWindow->Canvas;
                auto compose = [&](const QString& into) {
                    CurFolderPath = into;
                    w.ComposeWindow->show();
                    ComposeTestKit::DropFiles(list, QPoint(5, list->height() - 5), { red, blue });
                    ComposeTestKit::AnswerName(prompts, "composed");
                    w.ComposeWindow->SaveButton->click();
                    QTRY_VERIFY_WITH_TIMEOUT(!list->IsSaving(), 60000);
                    list->clearItemsSlot();
                    w.ComposeWindow->hide();
                };
                const struct {
                    const char* work;
                    std::function<void()> run;
                } works[] = {
                    { "compose", [&] { compose(out); } },
                    // A folder below a plain file can never be written.
                    { "compose that fails", [&] { compose(work.filePath("plain/out")); } },
                    { "free compose",
                        [&] {
                            CurFolderPath = out;
                            w.PicCompose2Action->trigger();
                            ComposeTestKit::DropFiles(canvas, QPoint(0, 0), { red });
                            ComposeTestKit::AnswerName(prompts, "free");
                            w.FreeComposeWindow->ComposeButton->click();
                            QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsSaving(), 60000);
                            w.FreeComposeWindow->hide();
                        } },
                    { "PDF",
                        [&] {
                            w.PdfWindow->show();
                            w.PdfWindow->PageList->AddItem(red);
                            prompts.answerFile(work.filePath("pages.pdf"));
                            w.PdfWindow->MakeButton->click();
                            QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty()
                                    && prompts.asked.last().kind == Prompts::Kind::Information,
                                60000);
                            w.PdfWindow->hide();
                        } },
                    { "save",
                        [&] {
                            CurFolderPath = work.path();
                            w.FileListPanel->FirstList->SetFileFolder(work.path());
                            w.CentralView->SetCurItemData2(red);
                            w.GrayAction->trigger();
                            w.SaveAction->trigger();
                        } },
                };
                for (const auto& job : works) {
                    prompts.clear();
                    job.run();
                    if (QTest::currentTestFailed())
                        return;
                    const QString place = code + " " + job.work;
                    QVERIFY2(!prompts.asked.isEmpty()
                            && (prompts.asked.last().kind == Prompts::Kind::Information
                                || prompts.asked.last().kind == Prompts::Kind::Warning),
                        qPrintable(place + " ends without a message"));
                    for (const ScriptedPrompts::Entry& asked : std::as_const(prompts.asked)) {
                        audit.checkText(asked.title, place + " title");
                        audit.checkText(asked.text, place + " text");
                        if (asked.kind <= Prompts::Kind::Question)
                            shown[code] << asked.title
                                        << QString(asked.text).replace(work.path(), "WORK");
                    }
                }
            }
            MainWindowPtr = nullptr;
            for (const QString& problem : std::as_const(audit.problems))
                qWarning().noquote() << problem;
            QVERIFY2(audit.problems.isEmpty(),
                qPrintable(QString::number(audit.problems.size()) + " texts not in the language"));
        }
        // The same message in English and in another language is a literal left untranslated.
        for (const QString code : { "3", "4" }) {
            QCOMPARE(shown[code].size(), shown["1"].size());
            for (int i = 0; i < shown[code].size(); ++i)
                QVERIFY2(shown[code].at(i) != shown["1"].at(i),
                    qPrintable(code + ": \"" + shown[code].at(i) + "\" as in English"));
        }
    }
};

QTEST_MAIN(TestInterfaceTexts)
#include "tst_interfacetexts.moc"
