#pragma once

#include "PrintSettings.h"
#include "ZelvoDll.h"
#include "ui_PrintConfigDlg.h"
#include "ui_zelvoprint.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QTimer;

// The print tool's one window: live camera view, capture onto calibrated A4 or A3 page images,
// the thumbnail strip of the pages and printing. Camera, view, strip and every image operation
// belong to the device library; the window holds their handles (0: none) and releases each
// exactly once. The settings of QDilgCameraConfig.ini are its inherited members.
class ZelvoPrint : public QWidget, public PrintSettings {
    Q_OBJECT

public:
    explicit ZelvoPrint(QWidget* parent = nullptr);
    ~ZelvoPrint() override;

    // Opens a file with the desktop (the help file) and calls failed when nothing could show it;
    // tests put their own in its place.
    static std::function<void(const QString& path, QObject* context, std::function<void()> failed)>
        ShellOpenHook;

    // Forms; the slots show, hide, enable and relabel their controls.
    Ui_zelvoprint ui;
    Ui_PrintConfigDlg configUi;
    QWidget* m_pConfigWidget = nullptr;

    // Pending values of the settings form, committed by OK.
    int m_nPendingIsDeskew = 0;
    int m_nPendingPrintSize = 0;
    int m_nPendingIsCombine = 0;
    int m_nPendingIsOrignal = 0;
    int m_nPendingPrintNum = 0;
    int m_nPendingIsAutoExposure = 0;
    int m_nPendingExposureValue = 0;
    int m_nIsA4Card = 0;

    QString m_strAppPath;
    QString m_strSaveFileExt;

    // Device-library handles; 0 means none.
    QList<ZelvoHandle> m_vecDevices;
    ZelvoHandle m_hDevice = 0;
    ZelvoHandle m_hVideo = 0;
    ZelvoHandle m_hView = 0;
    ZelvoHandle m_hThumbnail = 0;
    ZelvoHandle m_hCaptureImage = 0;
    ZelvoHandle m_hPrintPage = 0;
    ZelvoHandle m_hIdCardPage = 0;
    ZelvoHandle m_hPreviewImageA = 0;
    ZelvoHandle m_hPreviewImageB = 0;
    ZelvoHandle m_hCropImage = 0;
    ZelvoHandle m_hCropRect = 0;
    bool m_bVideoMode = true;
    bool m_bCropping = false;
    bool m_bPreviewToggle = false;
    QString m_strCurPicturePath;
    QString m_strCropPagePath;

    // Settings file (read once at construction, written once at destruction).
    void LoadPrintConfig();
    bool SavePrintConfig();
    void UpdateCaptureExtension();
    QString PrintConfigReadPath() const;
    QString PrintConfigWritePath() const;

    // Device events and the live video.
    void HandleDeviceEvent(int deviceClass, int index, int event);
    void OpenVideo();
    void CloseVideo();
    // The open video's camera stopped or never sent a frame: the next camera takes over.
    void HandleVideoLost(ZelvoHandle video);
    void SetupExposureControls();
    void ReapplyDeskew();
    void UseDefaultPageSizes(bool a3Scan);

    // Capture and page composition.
    QString NewCapturePath() const;
    void SaveA4CapturePage(ZelvoHandle source, const QString& path);
    void SaveA3CapturePage(ZelvoHandle source, const QString& path);
    void SaveCropPage(ZelvoHandle source, const QString& path);
    void NotifySavedPicture(const QString& path);

    // Printing, identity-card mode.
    void ComposePageForPrint(ZelvoHandle picture);
    void ComposeIdCardPage(ZelvoHandle card, const QString& path);

    // Settings form.
    void CreateSettingsWindow();
    void CollectSettingsForm();
    void ApplyButtonStyles();
    void ApplyLanguageTexts();

public slots:
    void OnScanPrint();
    void OnScanPrint2();
    void OnScanPrintA3();
    void OnCheckDPI();
    void OnPrintPic();
    void OnSetPrintNum(int value);
    void OnStopPrint();
    void OnCbA3();
    void OnCbA4();
    void OnCbAutoExposure();
    void OnRbA4();
    void OnRbA5();
    void OnCbDeskew();
    void OnCbHandCrop();
    void OnSwitchView();
    void OnSelectSavePath();
    void OnCbSelectAll();
    void OnConfigDlg();
    void OnScanSizeA3();
    void OnScanSizeA4();
    void OnRestore();
    void OnCut();
    void OnSure();
    void OnCancel();
    void OnHelp();
    void setThresholdValue(int value);
    void setExposureValue(int value);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class PageKind { A4Capture, A3Capture, Crop };
    // Composes the source on a page of the kind and saves it; true when the page was saved. A
    // source that is a page picture already is not enlarged again. keptPage, when given, receives
    // the saved page instead of its being released.
    bool SaveComposedPage(ZelvoHandle source, const QString& path, PageKind kind,
        bool enlarge = true, ZelvoHandle* keptPage = nullptr);
    // Saves the hand crop of the preview picture as its page; true when saved.
    bool SavePreviewCrop(ZelvoHandle crop, const QString& path);
    // Writes the crop page the threshold slider left waiting, if any.
    void WritePendingCropPage();
    void ReleaseDevices();
    // Opens the video of the first camera from the list's index on that gives one; false when none.
    bool OpenVideoFrom(int firstIndex);
    void ShowNoCameraText();
    void LoadLanguageTexts();
    QStringList CheckedStripFiles() const;
    // Prints the files, each copies times, as one job on the printer; names what was not printed.
    void PrintFiles(QPrinter& printer, const QStringList& files, int copies);
    void EnterPreview();
    void LeavePreview();
    static QString RichTooltip(const QString& text);

    // The slider's last crop, shown and not yet written to its page (not owned: it is one of the
    // two preview pictures), and the pause after which it is written.
    ZelvoHandle m_hPendingCropPage = 0;
    // The threshold the shown preview picture was made with; -1: none yet. The slider and its
    // spin box both report every change, and one picture a value is enough.
    int m_nShownThreshold = -1;
    QTimer* m_pCropPageTimer = nullptr;
    int m_nVideoDeviceIndex = -1; // the place in m_vecDevices of the camera the video shows
    bool m_bPreviewFileIsPage = false; // the preview file holds the page, not the raw frame
    bool m_bIdCardPageA3 = false; // the half-done identity-card page is an A3 page
    bool m_bLanguageLoaded = false;
    QString m_strLanguageCode;
    std::unique_ptr<QPrinter> m_pPrinter;
    QPrintDialog* m_pPrintDialog = nullptr; // child of the window, made with m_pPrinter
};

// The one window, through which the device library's callbacks act; null while there is none.
extern ZelvoPrint* PrintWindowPtr;

// Device-library callbacks.
void DeviceEventCallback(int deviceClass, int index, int event, void* user);
void VideoEventCallback(ZelvoHandle video, int event, void* user);
void VideoSecondCallback(ZelvoHandle video, void* user);
void ViewEventCallback(ZelvoHandle view, int x, ZelvoHandle video, int y, void* user);
void ViewSecondCallback(ZelvoHandle view, int event, int reserved, void* user);

// The process settings the program runs with (before the application object is made).
void PrepareZelvoPrintProcess();
// The program: application, window, event loop.
int RunZelvoPrint(int argc, char** argv);
