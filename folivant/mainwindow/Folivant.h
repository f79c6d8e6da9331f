#pragma once

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QDockWidget;
class QColorDialog;
class QFontDialog;
class QProgressDialog;
class CustomizeViewer;
class PreVideoDlg;
class PixListViewer;
class ClassifyView;
class ComposeView;
class FreeComposeView;
class MakePDFView;
class RemarkWidget;
class TSQThread;
class InfoDlg;
class QMenu;
namespace WindowBus {
class Endpoint;
struct Message;
}

// The worker of OcrThread (argument: the main window); nothing starts that thread.
void OcrProgramThreadProc(void* window);

// The main window. Every view reaches it through MainWindowPtr and the fields below.
// A child that is not built is null, and the slots that need it do nothing.
class Folivant : public QMainWindow {
    Q_OBJECT
public:
    explicit Folivant(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Folivant() override;

    // Children.
    CustomizeViewer* CentralView = nullptr;
    PreVideoDlg* PreviewDialog = nullptr;
    QDockWidget* FileViewDock = nullptr;
    PixListViewer* FileListPanel = nullptr;
    QDockWidget* ClassifyDock = nullptr;
    ClassifyView* FolderPanel = nullptr;
    ComposeView* ComposeWindow = nullptr;
    FreeComposeView* FreeComposeWindow = nullptr;
    MakePDFView* PdfWindow = nullptr;
    RemarkWidget* RemarkPanel = nullptr;
    QColorDialog* ColorDialog = nullptr;
    QFontDialog* FontDialog = nullptr;
    TSQThread* OcrThread = nullptr;
    InfoDlg* WaitDialog = nullptr;
    QProgressDialog* ProgressDialog = nullptr;

    // Actions the editor and the annotation layer reach (the rest come with the tool bars).
    QAction* MoveAction = nullptr;
    QAction* NormalAction = nullptr;
    QAction* RectSelectAction = nullptr;
    QAction* InsertRemarkAction = nullptr;
    QAction* DrawHighlightAction = nullptr;
    QAction* PencilAction = nullptr;
    QAction* FlashLineAction = nullptr;
    QAction* DrawLineAction = nullptr;
    QAction* DrawBreakLineAction = nullptr;
    QAction* DrawRectAction = nullptr;
    QAction* DrawEllipseAction = nullptr;
    QAction* DrawArrowheadAction = nullptr;
    QAction* DrawTextAction = nullptr;
    QAction* DrawArrowTextAction = nullptr;
    QAction* DrawLineTextAction = nullptr;
    QAction* EraserAction = nullptr;
    QAction* EraserLineAction = nullptr;
    QAction* ReverseAction = nullptr;
    QAction* GrayAction = nullptr;
    QAction* ThresholdAction = nullptr;
    QAction* AdaptiveThresholdAction = nullptr;

    // Values the views read.
    double Opacity = 1.0;
    int PageWidth = 2592;
    int PageHeight = 1944;
    QColor PenColor { 255, 0, 0, 255 };
    int PenSize = 1;
    QString SecondListFolder;
    qint64 CaptureProgramWindow = 0;
    QString BasicFolderPath;

    // The window's id on the window bus (0 until it is registered).
    qint64 WindowId() const;
    WindowBus::Endpoint* Bus = nullptr;

    // Whether the camera library reports a connected camera (false when it cannot be loaded).
    bool IsDeviceConnected() const;

    // Unchecks the four colour-mode actions without triggering them.
    void UncheckColorModeActions();

signals:
    void CheckMoveStateSignal(bool on);
    void OCRStepSignal(int step);
    void SetStep1(int step);

public slots:
    void clickPixItem(const int& index);
    void clickPixItem2(const int& index);
    void curPixChangedSlot();
    void normalSlot();
    void movePicSlot();
    void SetStep2(int step);
    void ShowProgramCtrl(bool show);
    void pdfExpSlot();
    void ocrSlot();

    // The window's native-message handler: capture reports and window messages from the bus.
    void winEvent(const WindowBus::Message& message);
    // Ends every running process of this user with this executable name.
    static void CloseCompanionProcesses(const QString& executableName);

public slots:
    // The folder tree's "open folder": the current folder in the desktop's file browser.
    void openCurWorkPathSlot();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    QMenu* createPopupMenu() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void AnswerLauncher();
    void HandleCaptureReport(const WindowBus::Message& message);
    void drainPendingReports();
    // Reports that arrived while a question was open; handled, in order, once it has closed.
    QList<WindowBus::Message> pendingReports;
    bool handlingReport = false;

    // The drawing-tool actions that the tool slots check and uncheck together.
    QList<QAction*> drawingToolActions() const;
};
