// The main window's events: capture-program reports, window-state mirroring, close.
#include "Folivant.h"
#include "FolivantCompose.h"

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CustomizeViewer.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProcessList.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RemarkWidget.h"
#include "WindowBus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

void Folivant::winEvent(const WindowBus::Message& message)
{
    switch (message.kind) {
    case WindowBus::MessageKind::CopyData:
        HandleCaptureReport(message);
        break;
    case WindowBus::MessageKind::Show:
        show();
        break;
    case WindowBus::MessageKind::Hide:
        hide();
        break;
    case WindowBus::MessageKind::Raise:
        raise();
        activateWindow();
        break;
    }
}

// A report opens the save question of the shown picture; another report must not run inside
// that question's loop, so it waits until the question has closed, behind those already waiting.
void Folivant::HandleCaptureReport(const WindowBus::Message& message)
{
    if (handlingReport || Prompts::ModalDepth() > 0 || !pendingReports.isEmpty()) {
        // A capture program reports what it saves, a few at a time; a sender that floods us while
        // a question is open must not grow the queue without end. The pictures of reports beyond
        // it stay in the capture folder, which is listed again once the queue has drained.
        if (pendingReports.size() < MaxPendingReports)
            pendingReports.append(message);
        else
            ++droppedReports;
        scheduleReportDrain(50);
        return;
    }
    handleReportNow(message);
}

void Folivant::scheduleReportDrain(int ms)
{
    if (reportDrainScheduled)
        return;
    reportDrainScheduled = true;
    QTimer::singleShot(ms, this, &Folivant::drainPendingReports);
}

// One slice of the waiting reports, then the window paints and takes input before the next.
void Folivant::drainPendingReports()
{
    reportDrainScheduled = false;
    if (handlingReport || Prompts::ModalDepth() > 0) {
        scheduleReportDrain(50);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (!pendingReports.isEmpty() && !handlingReport && Prompts::ModalDepth() == 0) {
        handleReportNow(pendingReports.takeFirst());
        if (slice.elapsed() >= ReportSliceMs)
            break;
    }
    if (!pendingReports.isEmpty()) {
        scheduleReportDrain(handlingReport || Prompts::ModalDepth() > 0 ? 50 : 1);
        return;
    }
    if (droppedReports > 0) {
        std::fprintf(stderr,
            "Folivant: dropped %d capture report(s) that came while a question was open, beyond "
            "the %d kept; the folder is listed again\n",
            droppedReports, MaxPendingReports);
        droppedReports = 0;
        // Every picture on disk, those of the dropped reports among them.
        if (FileListPanel)
            FileListPanel->FirstList->SetFileFolder(CurFolderPath);
    }
}

void Folivant::handleReportNow(const WindowBus::Message& message)
{
    if (!message.hasStruct)
        return;
    if (message.dwData == 0 && message.bytes.isEmpty() && message.nullData) {
        if (FolderPanel)
            FolderPanel->ToolWidget->Tree->refreshWorkPathSlot();
        return;
    }
    if (message.bytes.size() % 2 != 0) {
        std::fprintf(stderr, "Folivant: dropped a capture report with an odd byte count\n");
        return;
    }
    if (CaptureProgramWindow == 0)
        CaptureProgramWindow = static_cast<qint64>(message.dwData);

    // UTF-16 up to the first zero code unit.
    const int units = message.bytes.size() / 2;
    QString text(reinterpret_cast<const QChar*>(message.bytes.constData()), units);
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    if (text.size() <= 3)
        return;
    if (text == QLatin1String("close")) {
        CaptureProgramWindow = 0;
        return;
    }
    if (!text.isValidUtf16()) {
        std::fprintf(stderr, "Folivant: dropped a capture report that is not valid UTF-16\n");
        return;
    }
    QString path = text;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A report says the capture program has saved a file: a file that is not there gets no entry.
    if (!QFileInfo(path).isFile()) {
        static QElapsedTimer lastLine;
        static int missing = 0;
        ++missing;
        if (!lastLine.isValid() || lastLine.elapsed() >= 1000) {
            std::fprintf(stderr,
                "Folivant: %d capture report(s) named a file that does not exist (the latest: "
                "%s)\n",
                missing, qPrintable(path));
            missing = 0;
            lastLine.start();
        }
        return;
    }
    QString name = path;
    if (PreviewDialog)
        name.remove(PreviewDialog->ScanFolder + QLatin1Char('/'));
    if (!FileListPanel)
        return;
    handlingReport = true;
    FileListPanel->FirstList->AddFile(path, name);
    handlingReport = false;
}

void Folivant::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && CaptureProgramWindow != 0) {
        const Qt::WindowStates state = windowState();
        // Posted: a capture program that does not answer must not hold up the window.
        if (state & Qt::WindowMinimized)
            WindowBus::PostShowWindow(CaptureProgramWindow, false);
        else if (state & Qt::WindowMaximized)
            WindowBus::PostShowWindow(CaptureProgramWindow, true);
        else if (state & Qt::WindowActive || isActiveWindow())
            WindowBus::PostShowWindow(CaptureProgramWindow, true);
    }
    QMainWindow::changeEvent(e);
}

void Folivant::CloseCompanionProcesses(const QString& executableName)
{
    ProcessList::TerminateByName(executableName);
}

void Folivant::closeEvent(QCloseEvent* e)
{
    // A save the user asked for that failed keeps the window open, with the edits.
    if (CentralView && !CentralView->SaveChangedImage(CentralView->GetCurItemPath())) {
        e->ignore();
        return;
    }
    if (PreviewDialog)
        PreviewDialog->close();
    CloseCompanionProcesses(QStringLiteral("Kestrom.exe"));
    if (PreviewDialog) {
        PreviewDialog->ClearFormatLists();
        PreviewDialog->StopPreview();
    }
    if (WorkflowMode == 4)
        CloseComposeWindows(this);
    if (RemarkPanel && RemarkPanel->isVisible())
        RemarkPanel->close();
    e->accept();
}

QMenu* Folivant::createPopupMenu()
{
    return buildPopupMenu();
}

namespace {

// A field where Delete edits text: the annotation text being typed, a name being entered. Keys for
// a widget inside a graphics view (the editor in the central view) arrive at the view first.
bool takesTyping(QWidget* w)
{
    if (auto* graphics = qobject_cast<QGraphicsView*>(w); graphics && graphics->scene()) {
        auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(graphics->scene()->focusItem());
        if (proxy && proxy->widget() && proxy->widget()->focusWidget())
            w = proxy->widget()->focusWidget();
    }
    if (!w->isVisible())
        return false;
    if (auto* edit = qobject_cast<QTextEdit*>(w))
        return !edit->isReadOnly();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return !edit->isReadOnly();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return !edit->isReadOnly();
    return qobject_cast<QAbstractSpinBox*>(w) != nullptr;
}

} // namespace

// Delete removes the selected annotation shapes wherever the focus is in the window, except in a
// field being typed into, where it deletes text.
bool Folivant::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete
        && CentralView) {
        QWidget* w = qobject_cast<QWidget*>(watched);
        // A key event travels up the parent chain; act once, at the widget that has the focus.
        if (w && w == QApplication::focusWidget() && w->window() == this && !takesTyping(w))
            CentralView->DeleteSelectedShapes();
    }
    return QMainWindow::eventFilter(watched, e);
}
