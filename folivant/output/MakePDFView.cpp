/*
 * Shows the page list with its two buttons and turns the listed pictures into a PDF on a worker
 * thread. A click on the make button passes the checks of MakePdfSlot, then Job.Prepare and
 * Job.Start; the thread enters MakePdfThreadProc, which goes through WritePdf to Job.Work. Events
 * reach the job first through event() and go to the base class when it does not handle them.
 * Interface and worker share the job, so it is prepared after isRunning() has returned false, and
 * the destructor ends the run before it deletes the wait dialog.
 */
#include "MakePDFView.h"

#include "InfoDlg.h"
#include "Language.h"
#include "MakePDFWidget.h"
#include "NameValidator.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "SaveDialogs.h"
#include "TSQThread.h"
#include "TextFit.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

// Called on the worker thread with the untyped pointer given to SetThreadFunc, so the window must
// outlive the run.
void MakePdfThreadProc(void* window)
{
    if (window)
        static_cast<MakePDFView*>(window)->WritePdf();
}

MakePDFView::MakePDFView(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("PDF"));
    setFixedSize(160, 620);

    ScrollArea = new QScrollArea(this);
    ScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PageList = new MakePDFWidget;
    // The scroll area takes ownership of the list here, which is why the destructor does not
    // delete it.
    ScrollArea->setWidget(PageList);

    MakeButton = new QPushButton(LanguageText(QStringLiteral("STRING_SHENGCHENG_PDF")), this);
    ClearButton = new QPushButton(LanguageText(QStringLiteral("STRING_QINGKONG")), this);
    connect(MakeButton, &QPushButton::clicked, this, &MakePDFView::MakePdfSlot);
    connect(ClearButton, &QPushButton::clicked, this, &MakePDFView::ClearPdfSlot);

    // The dialog gets no parent here, so the destructor has to delete it.
    WaitDialog = new InfoDlg(
        LanguageFullText(QStringLiteral("STRING_ZHENGZAI_SHENGCHEN_PDF_QING_SHAODENG")));
    WaitDialog->hide();
    connect(WaitDialog, &InfoDlg::cancelRequested, this, [this] { Job.Cancel(); });
    Thread = new TSQThread;
    Thread->SetThreadFunc(MakePdfThreadProc, this);
}

MakePDFView::~MakePDFView()
{
    // Cancel before deleting the thread, or the wait would last for the whole run. The dialog goes
    // last because the run was started with it.
    Job.Cancel();
    delete Thread; // waits for the worker
    Thread = nullptr;
    delete WaitDialog;
    WaitDialog = nullptr;
}

void MakePDFView::Retext()
{
    MakeButton->setText(LanguageText(QStringLiteral("STRING_SHENGCHENG_PDF")));
    ClearButton->setText(LanguageText(QStringLiteral("STRING_QINGKONG")));
    WaitDialog->TextLabel->setText(
        LanguageFullText(QStringLiteral("STRING_ZHENGZAI_SHENGCHEN_PDF_QING_SHAODENG")));
    WaitDialog->setWindowTitle(LanguageFullText(QStringLiteral("STRING_TISHI")));
}

// The "PDF" folder beside the program when the user may write there; else the current folder, as
// a folder that does not exist would be offered as the file name, and a program installed
// read-only must not offer its own folder.
QString MakePDFView::StartFolder()
{
    const QFileInfo pdfFolder(ProgramFolder() + QStringLiteral("/PDF"));
    if (pdfFolder.isDir() && pdfFolder.isWritable())
        return pdfFolder.filePath();
    return SaveDialogs::CurrentFolder();
}

void MakePDFView::MakePdfSlot()
{
    if (PageList->Items().isEmpty()) {
        Prompts::information(this, LanguageFullText(QStringLiteral("STRING_TISHI")),
            LanguageFullText(QStringLiteral("STRING_QINGTONGGUO_SHUBIAO_TUODONG_JIARU_WENJIAN")));
        return;
    }
    if (Thread->isRunning())
        return;
    // The callback passes the chosen name through WithPdfExtension; an empty path ends the slot
    // with the job untouched.
    const QString path
        = SaveDialogs::AskSavePath(this, QString(), StartFolder(), tr("PDF files (*.pdf)"),
            [](const QString& chosen, const QString&) { return WithPdfExtension(chosen); });
    if (path.isEmpty())
        return;
    const NameProblem problem = ValidateName(QFileInfo(path).fileName());
    if (problem != NameProblem::None) {
        Prompts::warning(
            this, LanguageText(QStringLiteral("STRING_CUOWU")), NameProblemText(problem));
        return;
    }
    OutputPath = path;
    // ItemPaths builds a list of strings in page order, so the job is given paths and not the
    // entries, which the user interface owns and deletes.
    Job.Prepare(PageList->ItemPaths(), OutputPath);
    Job.Start(Thread, WaitDialog);
}

void MakePDFView::ClearPdfSlot() { PageList->ClearItems(); }

void MakePDFView::WritePdf() { Job.Work(); }

bool MakePDFView::event(QEvent* e)
{
    const bool handled = Job.HandleEvent(e, WaitDialog, Thread, this, [this] {
        Prompts::information(this, LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageText(QStringLiteral("STRING_PDFWENJIAN_SHENGCHENG_CHENGGONG")));
    });
    return handled || QWidget::event(e);
}

void MakePDFView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(80, 80, 80)); }

void MakePDFView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // At the fixed size of 160 by 620 the list becomes 149 wide and the scroll area 533 high. Once
    // the list has fixed its own height, Qt holds the height passed here to that value.
    PageList->setGeometry(0, 0, int(w * 0.9 + 5), int(h * 0.86));
    ScrollArea->setGeometry(0, 0, w, int(h * 0.86));
    MakeButton->setGeometry(int(w * 0.2), int(h * 0.88), int(w * 0.6), int(h * 0.04));
    ClearButton->setGeometry(int(w * 0.2), int(h * 0.94), int(w * 0.6), int(h * 0.04));
    KeepTextWhole(MakeButton);
    KeepTextWhole(ClearButton);
}
