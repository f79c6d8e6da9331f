#include "ZelvoPrint.h"

#include "AtomicFile.h"
#include "Camera.h"
#include "CameraTableText.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <malloc.h>

ZelvoPrint* PrintWindowPtr = nullptr;

namespace {

const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// The four characters of a capture-device path that spell the camera's USB product id.
constexpr int kProductIdPosition = 33;
constexpr unsigned int kWhite = 0xffffff;

void ApplyPresets(PrintSettings& s, const CameraPresets& p)
{
    s.DefaultA4DPI = p.DefaultA4DPI;
    s.DefaultA3DPI = p.DefaultA3DPI;
    s.m_A4HA4WidthDef = p.m_A4HA4WidthDef;
    s.m_A4HA4HeightDef = p.m_A4HA4HeightDef;
    s.m_A4HA3WidthDef = p.m_A4HA3WidthDef;
    s.m_A4HA3HeightDef = p.m_A4HA3HeightDef;
    s.m_A3HA4WidthDef = p.m_A3HA4WidthDef;
    s.m_A3HA4HeightDef = p.m_A3HA4HeightDef;
    s.m_A3HA3WidthDef = p.m_A3HA3WidthDef;
    s.m_A3HA3HeightDef = p.m_A3HA3HeightDef;
}

template <typename Release>
void ReleaseHandle(ZelvoHandle& handle, Release release)
{
    if (handle) {
        release(handle);
        handle = 0;
    }
}

} // namespace

ZelvoPrint::ZelvoPrint(QWidget* parent)
    : QWidget(parent)
{
    m_strAppPath = ProgramFolder();
    m_CurPrintImageSavePath = WritableFolder();
    PrintWindowPtr = this;

    ui.setupUi(this);

    LoadPrintConfig();
    UpdateCaptureExtension();
    // The texts are needed from the first camera report on.
    LoadLanguageTexts();

    m_vecDevices.clear();

    m_hThumbnail = ZelvoGlobal_CreateThumbnail(ui.listWidget_forPrintThumb, 0, 1);
    ZelvoThumbnail_SetMenuItem(m_hThumbnail, 1, 1);
    ZelvoThumbnail_SetMenuItem(m_hThumbnail, 4, 2972);
    if (m_strLanguageCode == QLatin1String("0"))
        ZelvoThumbnail_SetLanguage(m_hThumbnail, 1);
    else if (m_strLanguageCode == QLatin1String("1"))
        ZelvoThumbnail_SetLanguage(m_hThumbnail, 3);

    m_hView = ZelvoGlobal_CreateView(ui.W_PrintVideoDlg, 0, 0);

    // Cameras already connected are reported (and their video opened) inside this call.
    ZelvoGlobal_InitDevs(DeviceEventCallback, this);

    if (m_vecDevices.isEmpty()) {
        m_hDevice = 0;
        ShowNoCameraText();
    } else {
        for (ZelvoHandle device : std::as_const(m_vecDevices))
            if (ZelvoDevice_GetZelvoType(device) == 1)
                m_hDevice = device;
    }

    setMouseTracking(true);

    // A crop page is written once the slider rests, not at every step of a drag.
    m_pCropPageTimer = new QTimer(this);
    m_pCropPageTimer->setSingleShot(true);
    m_pCropPageTimer->setInterval(300);
    connect(m_pCropPageTimer, &QTimer::timeout, this, &ZelvoPrint::WritePendingCropPage);

    connect(ui.pB_Print, &QPushButton::clicked, this, &ZelvoPrint::OnPrintPic);
    connect(ui.pB_Memu, &QPushButton::clicked, this, &ZelvoPrint::OnConfigDlg);
    connect(ui.pB_ScanPrint, &QPushButton::clicked, this, &ZelvoPrint::OnScanPrint);
    connect(ui.pB_switchView, &QPushButton::clicked, this, &ZelvoPrint::OnSwitchView);
    connect(ui.pB_Cut, &QPushButton::clicked, this, &ZelvoPrint::OnCut);
    connect(ui.m_ThresholdSlider, &QSlider::valueChanged, ui.spinBox_Threshold, &QSpinBox::setValue);
    connect(ui.spinBox_Threshold, &QSpinBox::valueChanged, ui.m_ThresholdSlider, &QSlider::setValue);
    connect(ui.m_ThresholdSlider, &QSlider::valueChanged, this, &ZelvoPrint::setThresholdValue);
    connect(ui.spinBox_Threshold, &QSpinBox::valueChanged, this, &ZelvoPrint::setThresholdValue);
    connect(ui.cB_SelectAll, &QCheckBox::clicked, this, &ZelvoPrint::OnCbSelectAll);

    // The slider limits the stored threshold to its range and reports the limited value back.
    ui.m_ThresholdSlider->setValue(m_nThresholdValue);
    ui.spinBox_Threshold->setValue(m_nThresholdValue);
    ui.m_ThresholdSlider->hide();
    ui.spinBox_Threshold->hide();
    ui.label_3->hide();
    ui.pB_Cut->hide();
    ui.label_cut->setText(QString());
    ui.label_kongbai->hide();
    // A caption under a picture button is as wide as the form's minimum, which the label takes:
    // the form's smaller maximum has the layout reserve less room than that, and a right-to-left
    // layout then puts the caption beside its button and over the next caption.
    for (QLabel* caption : { ui.label_Config, ui.label_cut, ui.label_Scan, ui.label_Print })
        caption->setMaximumWidth(caption->minimumWidth());

    // Without a calibration the A4 scan size's presets apply, whatever scan size is stored.
    if (m_ischangeDPI == 0)
        UseDefaultPageSizes(false);

    CreateSettingsWindow();
    ApplyButtonStyles();
    ApplyLanguageTexts();

    // Once the window shows: a wrong line of the camera table would otherwise show only as
    // "no camera".
    QTimer::singleShot(0, this, &ZelvoPrint::ReportCameraTableMistakes);
}

void ZelvoPrint::ReportCameraTableMistakes()
{
    const QString text = CameraTableMistakeText(CameraTable::load());
    if (!text.isEmpty())
        Prompts::warning(this, LanguageText(QStringLiteral("STRING_PRINT_TIPS")), text);
}

ZelvoPrint::~ZelvoPrint()
{
    WritePendingCropPage();
    // The dialog works on the printer, which goes with the members, before the children.
    delete m_pPrintDialog;
    m_pPrintDialog = nullptr;
    for (ZelvoHandle* image : { &m_hCaptureImage, &m_hPrintPage, &m_hIdCardPage, &m_hPreviewImageA,
             &m_hPreviewImageB, &m_hCropImage })
        ReleaseHandle(*image, ZelvoImage_Release);
    ReleaseHandle(m_hCropRect, ZelvoRect_Release);
    ReleaseHandle(m_hThumbnail, ZelvoThumbnail_Release);
    ReleaseHandle(m_hVideo, ZelvoVideo_Release);
    ReleaseHandle(m_hView, ZelvoView_Release);
    ReleaseDevices();
    ZelvoGlobal_DeinitDevs();
    if (PrintWindowPtr == this)
        PrintWindowPtr = nullptr;

    delete m_pConfigWidget;
    m_pConfigWidget = nullptr;

    SavePrintConfig();
}

void ZelvoPrint::ReleaseDevices()
{
    // The exposure device is one of the listed devices, or one kept from before a removal.
    if (m_hDevice && !m_vecDevices.contains(m_hDevice))
        ZelvoDevice_Release(m_hDevice);
    m_hDevice = 0;
    for (ZelvoHandle device : std::as_const(m_vecDevices))
        ZelvoDevice_Release(device);
    m_vecDevices.clear();
}

void ZelvoPrint::closeEvent(QCloseEvent* event) { event->accept(); }

void ZelvoPrint::HandleDeviceEvent(int deviceClass, int index, int event)
{
    if (deviceClass != 1)
        return;
    if (event == ZelvoDeviceArrived) {
        const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, index);
        if (ZelvoDevice_GetZelvoType(device) != 1) {
            ZelvoDevice_Release(device); // not ours: nothing keeps it
            return;
        }
        m_vecDevices.append(device);
        const char16_t* name = ZelvoGlobal_GetDisplayName(1, index);
        const QString productId
            = name ? QString::fromUtf16(name).mid(kProductIdPosition, 4) : QString();
        // The presets point into the table: it must outlive their use.
        const CameraTable table = CameraTable::load();
        if (const CameraPresets* presets = table.presetsForProductId(productId))
            ApplyPresets(*this, *presets);
        OpenVideo();
    } else if (event == ZelvoDeviceRemoved && !m_vecDevices.isEmpty()) {
        CloseVideo();
        // The exposure device stays usable after a removal; the others are not needed any more.
        for (ZelvoHandle device : std::as_const(m_vecDevices))
            if (device != m_hDevice)
                ZelvoDevice_Release(device);
        m_vecDevices.clear();
    }
}

void ZelvoPrint::OpenVideo()
{
    // One live video at a time: a new arrival opens it again from the first camera.
    if (!OpenVideoFrom(0))
        ShowNoCameraText();
}

bool ZelvoPrint::OpenVideoFrom(int firstIndex)
{
    ReleaseHandle(m_hVideo, ZelvoVideo_Release);
    m_nVideoDeviceIndex = -1;
    for (int i = qMax(0, firstIndex); i < m_vecDevices.size(); ++i) {
        const ZelvoHandle device = m_vecDevices.at(i);
        if (ZelvoDevice_GetZelvoType(device) != 1)
            continue;
        const int mode = (ZelvoDevice_GetSubtype(device) & 2) ? 2 : 1;
        m_hVideo = ZelvoDevice_CreateVideo(device, 0, mode, VideoEventCallback, nullptr,
            VideoSecondCallback, this, 0, 2);
        if (m_hVideo) {
            m_nVideoDeviceIndex = i;
            // A camera plugged in after a start without one: "no device" no longer holds.
            ZelvoView_SetText(m_hView, nullptr, 0);
            ZelvoView_SelectVideo(m_hView, m_hVideo, ViewEventCallback, this);
            ZelvoView_SetCallback(m_hView, ViewSecondCallback, this);
            return true;
        }
    }
    return false;
}

void ZelvoPrint::HandleVideoLost(ZelvoHandle video)
{
    // A camera that refuses to stream or stays silent would leave a dark view for good.
    if (!video || video != m_hVideo)
        return;
    if (!OpenVideoFrom(m_nVideoDeviceIndex + 1))
        ShowNoCameraText();
}

void ZelvoPrint::ShowNoCameraText()
{
    const QString text = m_bLanguageLoaded
        ? LanguageText(QStringLiteral("STRING_WEI_JIANCE_DAO_SHEBEI"))
        : tr("未检测到设备");
    ZelvoView_SetText(m_hView, U(text), kWhite);
}

void ZelvoPrint::CloseVideo()
{
    ZelvoView_SetText(m_hView, nullptr, 0);
    ReleaseHandle(m_hVideo, ZelvoVideo_Release);
    m_nVideoDeviceIndex = -1;
}

void DeviceEventCallback(int deviceClass, int index, int event, void*)
{
    if (PrintWindowPtr)
        PrintWindowPtr->HandleDeviceEvent(deviceClass, index, event);
}

void VideoEventCallback(ZelvoHandle, int event, void*)
{
    if (event == ZelvoVideoReady && PrintWindowPtr) {
        PrintWindowPtr->SetupExposureControls();
        PrintWindowPtr->ReapplyDeskew();
    }
}

void VideoSecondCallback(ZelvoHandle video, void*)
{
    if (PrintWindowPtr)
        PrintWindowPtr->HandleVideoLost(video);
}

void ViewEventCallback(ZelvoHandle, int x, ZelvoHandle, int y, void*)
{
    if (x == 1 && y == 1 && PrintWindowPtr)
        PrintWindowPtr->ReapplyDeskew();
}

void ViewSecondCallback(ZelvoHandle, int, int, void*) { }

void PrepareZelvoPrintProcess()
{
    // Page images of large scans exceed Qt's default 128 MB.
    QImageReader::setAllocationLimit(1024);
    // Every capture, print and preview step makes and drops page-sized pictures (8 to 35 MB).
    // Handed back to the system and asked for again, each costs its pages' first touch anew;
    // kept in the heap, the next picture of the same size reuses them.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

int RunZelvoPrint(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    PrepareZelvoPrintProcess();
    QApplication app(argc, argv);
    QuitOnTerminationSignals();
    SetLanguageReaderFlavor(LanguageReaderFlavor::ZelvoPrint);
    int result = 0;
    {
        ZelvoPrint window;
        window.show();
        result = app.exec();
    }
    return result;
}
