#pragma once

#include "PrintDialogs.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <initializer_list>
#include <memory>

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
class QPrinter;
class QLabel;
class QSlider;
class QToolBar;
class QComboBox;
class QDialog;
class QGroupBox;
class QPushButton;
namespace WindowBus {
class Endpoint;
struct Message;
}

// One work path of the parameter dialog: the folder and the registry value it is stored under.
struct WorkPathEntry {
    QString path;
    QString valueName; // "workpath" and its 1-based number
};

// The worker of OcrThread (argument: the main window); nothing starts that thread.
void OcrProgramThreadProc(void* window);

namespace FileWork {
struct TreeResult;
}

// The main window. Every view reaches it through MainWindowPtr and the fields below.
// A child that is not built is null, and the slots that need it do nothing.
class Folivant : public QMainWindow {
    Q_OBJECT
public:
    explicit Folivant(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Folivant() override;

    // Start-up paints the window before it builds what the window does not show: the capture
    // dialog, the compose, free-compose, PDF, remark and parameter windows, the wait window and
    // the progress dialog, and the window's place on the window bus (unless a launcher waits for
    // its id); the stored paths of the side files below the listed folder are brought up to date
    // after it too. Set before a window is made, this leaves them to BuildHiddenWindows() for
    // that one window; it is cleared as the window takes it, so any other window gets them at
    // once.
    static bool BuildHiddenWindowsLater;
    // Builds whatever of them is not built yet, and updates the side files held back.
    void BuildHiddenWindows();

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
    QColorDialog* ColorDialog = nullptr; // built by GetColorDialog
    QFontDialog* FontDialog = nullptr; // built by GetFontDialog
    TSQThread* OcrThread = nullptr;
    InfoDlg* WaitDialog = nullptr;
    QProgressDialog* ProgressDialog = nullptr;

    // Actions (createActions), in the order of their tool bars.
    QAction* ImgProcPageAction = nullptr;
    QAction* VideoPageAction = nullptr;
    QAction* AdvancePageAction = nullptr;
    QAction* ExportPageAction = nullptr;
    QAction* MoveAction = nullptr;
    QAction* RectSelectAction = nullptr;
    QAction* CutAction = nullptr;
    QAction* ZoomInAction = nullptr;
    QAction* ZoomOutAction = nullptr;
    QAction* RotateLeftAction = nullptr;
    QAction* RotateRightAction = nullptr;
    QAction* EditAction = nullptr;
    QAction* MarkAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* ScreenRecAction = nullptr;
    QAction* OcrAction = nullptr;
    QAction* OcrAdvanceAction = nullptr;
    QAction* SendEmailAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* PdfExportAction = nullptr;
    QAction* PrintPreviewAction = nullptr;
    QAction* PrintAction = nullptr;
    QAction* PdfAction = nullptr;
    QAction* PicComposeAction = nullptr;
    QAction* PicCompose2Action = nullptr;
    QAction* ReverseAction = nullptr;
    QAction* GrayAction = nullptr;
    QAction* ThresholdAction = nullptr;
    QAction* AdaptiveThresholdAction = nullptr;
    QAction* NormalAction = nullptr;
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
    QAction* DeleteAction = nullptr;
    QAction* EraserAction = nullptr;
    QAction* EraserLineAction = nullptr;
    QAction* ClearAction = nullptr;
    QAction* SetColorAction = nullptr;
    QAction* SetFontAction = nullptr;
    QAction* TransAction = nullptr;
    QAction* LineThinAction = nullptr;
    // In no tool bar of the running program.
    QAction* CaptureAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* ExitAction = nullptr;
    QAction* OutAction = nullptr;
    QAction* OpenFileAction = nullptr;
    QAction* InsertRemarkAction = nullptr;
    QAction* DrawLineTextAction = nullptr;
    QAction* SetPenTypeAction = nullptr;
    QAction* VideoRecAction = nullptr;
    QAction* BarcodeAction = nullptr;
    QAction* ParamSetAction = nullptr;
    QAction* MoveDirAction = nullptr;
    QAction* CopyAction = nullptr;
    // View toggles (the popup menu of the dock and tool-bar area holds some of them).
    QAction* BasicBarToggle = nullptr;
    QAction* EditBarToggle = nullptr;
    QAction* EraserBarToggle = nullptr;
    QAction* ClassifyDockToggle = nullptr;
    QAction* FileViewDockToggle = nullptr;

    // How each action got its texts: the language key (or a literal) and the kind of tip, kept
    // beside the action so a language switch can set them again.
    struct ActionText {
        enum class Tip { None, FullText, OwnText, OtherKey, Literal };
        QAction* Action = nullptr;
        QString Key; // a STRING_ key, else a literal passed through tr()
        Tip TipKind = Tip::None;
        QString TipSource; // the other key or the literal
        bool StatusTip = false; // the tip is a status tip, else a tool tip
    };
    QList<ActionText> ActionTexts;
    // Sets the action's text and tip from the current language.
    void ApplyActionText(const ActionText& entry);

    // Tool bars (createToolBars).
    QToolBar* BasicBar = nullptr;
    QToolBar* ImgProcBar = nullptr;
    QToolBar* VideoBar = nullptr;
    QToolBar* AdvanceBar = nullptr;
    QToolBar* ExportBar = nullptr;
    QToolBar* OutBar = nullptr;
    QToolBar* EditBar = nullptr;
    QToolBar* MarkBar = nullptr;
    QToolBar* EditBar2 = nullptr;
    QToolBar* EraserBar = nullptr;

    // Menus: only createMenus sets them, and nothing calls it.
    QMenu* FileMenu = nullptr;
    QMenu* CaptureMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    // The printer of every print and preview, so the print dialog's choices carry over. Made on
    // first use: making a printer loads printing and asks the print system, which would slow
    // every start. Null when printing cannot be loaded, which `error` then says.
    PrintDialogs::PrinterPtr Printer;
    QPrinter* GetPrinter(QString* error = nullptr);

    // The slider and the value label of the most recent opacity dialog.
    QSlider* OpacitySlider = nullptr;
    QLabel* OpacityLabel = nullptr;

    // Values the views read.
    double Opacity = 1.0;
    int PageWidth = 2592;
    int PageHeight = 1944;
    QColor PenColor { 255, 0, 0, 255 };
    int PenSize = 1;
    QString SecondListFolder;
    qint64 CaptureProgramWindow = 0;
    QString BasicFolderPath;

    // The parameter dialog (FolivantParamDialog.cpp): work paths and the interface language.
    QDialog* ParamDialog = nullptr;
    QGroupBox* WorkPathGroup = nullptr;
    QLabel* WorkPathLabel = nullptr;
    QComboBox* WorkPathCombo = nullptr;
    QPushButton* SetCurrentWorkPathButton = nullptr;
    QPushButton* AddWorkPathButton = nullptr;
    QGroupBox* LanguageGroup = nullptr;
    QLabel* LanguageLabel = nullptr;
    QComboBox* LanguageCombo = nullptr; // its current index is the language code
    QList<WorkPathEntry> WorkPaths;
    void CreateParamDialog();
    // The work paths and the work root, kept in the registry between runs.
    void SaveWorkPaths();
    void LoadWorkPaths();
    // Gives the window and the children it reaches their texts in the current language.
    void Retext();
    // Waits until the language chosen last is stored for the next start.
    static void FinishLanguageStore();

    // The window's id on the window bus (0 until it is registered).
    qint64 WindowId() const;
    WindowBus::Endpoint* Bus = nullptr;

    // The colour and font dialogs, built on first use: the font list takes long to gather.
    QColorDialog* GetColorDialog();
    QFontDialog* GetFontDialog();

    // Whether the camera library reports a connected camera (false when it cannot be loaded).
    bool IsDeviceConnected() const;

    // Unchecks the four colour-mode actions without triggering them.
    void UncheckColorModeActions();
    // Back to the start scale and rotation, in move mode with the pointer tool.
    void EnterMoveMode();

    void createActions();
    void createToolBars();
    void createMenus();
    // The PDF window (FolivantOutput.cpp).
    void createPdfWindow();

    // Text recognition (FolivantOcr.cpp): one picture file into a result file the user names;
    // the progress of a run, from its worker.
    void OcrPictureFile(QString path);
    void ReportOcrStep(int step);

signals:
    void CheckMoveStateSignal(bool on);
    void OCRStepSignal(int step);
    void SetStep1(int step);

public slots:
    void clickPixItem(const int& index);
    void clickPixItem2(const int& index);
    void curPixChangedSlot();
    void SetStep2(int step);
    void ShowProgramCtrl(bool show);
    void pdfExpSlot();

    // Pages and bars.
    void switchToImgProc();
    void switchToVideo();
    void switchToAdvance();
    void switchToExport();
    void switchEditSlot();
    void switchMarkSlot();
    void switchOutSlot();
    void showBasicBarSlot(bool on);
    void showEditBarSlot(bool on);
    void showEraserBarSlot(bool on);
    void showClassifySlot(bool on);
    void showFileViewSlot(bool on);

    // Files.
    void saveSlot();
    void saveAsSlot();
    void printSlot();
    void printPreviewSlot();
    void printPreview(QPrinter* printer);
    void RotateLeftSlot();
    void RotateRightSlot();
    void undoSlot();
    void redoSlot();

    // Editing tools.
    void movePicSlot();
    void rectSelectSlot();
    void cutSlot();
    void zoomInSlot();
    void zoomOutSlot();
    void normalSlot();
    void drawLineSlot();
    void drawBreakLineSlot();
    void drawRectSlot();
    void drawEllipseSlot();
    void drawArrowheadSlot();
    void pencilSlot();
    void drawTextSlot();
    void drawLineTextSlot();
    void drawArrowTextSlot();
    void drawHighlightSlot();
    void eraserSlot();
    void eraserLineSlot();
    void insertRamarkSlot();
    void flashLineSlot();
    void deleteSlot();
    void clearSlot();
    void setColorSlot();
    void SetFontSlot();
    void switchOpenFileSlot();
    void SetLineWidthSlot();
    void lineWidthChangedSlot(const QString& text);
    void SetPenTypeSlot();
    void graySlot();
    void thresholdSlot();
    void reverseSlot();
    void adaptiveThresholdSlot();

    // Opacity and line width.
    void transSlot();
    void setChangeOpcity(int transparency);
    void GetSize(int index);
    void linethinSlot();

    // Commands of later steps.
    void openPreview();
    void screenRecSlot();
    void videoRecSlot();
    void aboutSlot();
    void barcodeSlot();
    void paramSetSlot();
    void futouRecSlot();
    void addDirectory();
    void setWorkPathSlot();
    void SelectLanguageSlot(const QString& text);
    void sendEmailSlot();
    void moveDirSlot();
    void pdfSlot();
    void picComposeSlot();
    void picCompose2Slot();
    void ocrSlot();
    void ocrAdvanceSlot();

    // The window's native-message handler: capture reports and window messages from the bus.
    void winEvent(const WindowBus::Message& message);
    // Ends every running process of this user with this executable name.
    static void CloseCompanionProcesses(const QString& executableName);

public slots:
    // The folder tree's "open folder": the current folder in the desktop's file browser.
    void openCurWorkPathSlot();

public:
    // Copies everything in the folder source into the existing folder target, with progress and
    // Cancel; existing files and folders are never replaced. True when everything was copied;
    // false when either folder is missing. result, when given, receives the counts.
    bool CopyFolderTree(QString source, QString target, FileWork::TreeResult* result = nullptr);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    QMenu* createPopupMenu() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void AnswerLauncher();
    void joinWindowBus();
    void createWaitWindows();
    void createPreviewDialog();
    void HandleCaptureReport(const WindowBus::Message& message);
    void handleReportNow(const WindowBus::Message& message);
    void scheduleReportDrain(int ms);
    void drainPendingReports();
    // Reports that arrived while a question was open; handled, in order, once it has closed, a
    // slice at a time. At most MaxPendingReports wait; the reports beyond are dropped and counted,
    // and the current folder is listed again once those waiting are handled.
    QList<WindowBus::Message> pendingReports;
    int droppedReports = 0;
    bool reportDrainScheduled = false;
    bool handlingReport = false;

public:
    static constexpr int MaxPendingReports = 500;
    // How long one slice of waiting reports may take before the window paints again.
    static constexpr int ReportSliceMs = 20;

private:
    // The 15 checkable tool actions (the flash line is not one of them).
    QList<QAction*> toolGroupActions() const;
    // The tool group without these actions.
    QList<QAction*> toolGroupWithout(std::initializer_list<QAction*> kept) const;
    // Sets the tool, enters editing mode and leaves own as the one checked tool action.
    void chooseDrawingTool(int tool, QAction* own);
    void switchToOtherPage(QAction* pageAction, QToolBar* pageBar);
    QMenu* buildPopupMenu();
    void showNoPictureBox();
    void showPrintFailure(const QString& why);
    // Draws the files, one a page, with the wait window's count and Cancel.
    void printFiles(QPrinter* printer, const QStringList& files, bool showProgress);
    void turnShownPicture(bool clockwise);
    QAction* makeAction(QAction** field, const QString& key, const char* icon,
        ActionText::Tip tip = ActionText::Tip::None, bool statusTip = false,
        const QString& tipSource = QString());
};
