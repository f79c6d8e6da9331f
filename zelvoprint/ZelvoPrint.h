#pragma once

#include "PrintSettings.h"
#include "ZelvoDll.h"
#include "ui_PrintConfigDlg.h"
#include "ui_zelvoprint.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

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
    void SetupExposureControls();
    void ReapplyDeskew();
    void UseDefaultPageSizes(bool a3Scan);

    // Capture and page composition.
    QString NewCapturePath() const;
    void SaveA4CapturePage(ZelvoHandle source, const QString& path);
    void SaveA3CapturePage(ZelvoHandle source, const QString& path);
    void SaveCropPage(ZelvoHandle source, const QString& path);
    void NotifySavedPicture(const QString& path);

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
    // Composes the source on a page of the kind and saves it; true when the page was saved.
    bool SaveComposedPage(ZelvoHandle source, const QString& path, PageKind kind);
    void ReleaseDevices();
};

// The one window, through which the device library's callbacks act; null while there is none.
extern ZelvoPrint* PrintWindowPtr;

// Device-library callbacks.
void DeviceEventCallback(int deviceClass, int index, int event, void* user);
void VideoEventCallback(ZelvoHandle video, int event, void* user);
void VideoSecondCallback(ZelvoHandle video, void* user);
void ViewEventCallback(ZelvoHandle view, int x, ZelvoHandle video, int y, void* user);
void ViewSecondCallback(ZelvoHandle view, int event, int reserved, void* user);

// The program: application, window, event loop.
int RunZelvoPrint(int argc, char** argv);
