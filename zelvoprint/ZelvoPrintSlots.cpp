// Calibration, exposure, deskew and the small switches of the settings form.

#include "ZelvoPrint.h"

#include "DpiCalibration.h"
#include "Language.h"
#include "Prompts.h"

#include <QSignalBlocker>

// The boxes belong to the settings window, where the button was pressed: with the main window as
// their parent, closing one raised the main window over the settings.
void ZelvoPrint::OnCheckDPI()
{
    const QString title = LanguageText(QStringLiteral("STRING_PRINT_TIPS"));
    // Read once, so the prompt and the measurement below use the same card even if the flag
    // changes in between.
    const bool a4Card = m_nIsA4Card != 0;
    QWidget* const parent = m_pConfigWidget ? m_pConfigWidget : this;
    Prompts::information(parent, title,
        LanguageText(a4Card ? QStringLiteral("STRING_PRINT_PUTA4_CARD")
                            : QStringLiteral("STRING_PRINT_PUTA5_CARD")));
    const ZelvoHandle frame = ZelvoVideo_CreateImage(m_hVideo, 0, m_hView);
    if (!frame) {
        // Measuring a missing frame would throw away a good calibration.
        Prompts::information(parent, title, LanguageText(QStringLiteral("STRING_PRINT_NOPICTURE")));
        return;
    }
    const QSize size(ZelvoImage_GetWidth(frame), ZelvoImage_GetHeight(frame));
    // Only the frame's width and height are measured, so its handle is given back before the
    // calculation.
    ZelvoImage_Release(frame);

    // The margins follow the deskew in force, not an unconfirmed change of the form.
    const CalibrationResult r = MeasureCalibration(
        size, a4Card ? CalibrationCard::A4 : CalibrationCard::A5, m_nIsDeskew != 0);
    // The measured values replace the live page sizes and resolution before they are judged, so on
    // a rejection OnRestore has to run ahead of SavePrintConfig.
    A4Width = r.a4Width;
    A4Height = r.a4Height;
    A3Width = r.a3Width;
    A3Height = r.a3Height;
    CurXDpi = r.xDpi;
    CurYDpi = r.yDpi;
    const bool accepted = IsCalibrationAccepted(CurXDpi, CurYDpi, DefaultA4DPI, DefaultA3DPI);
    // A nonzero m_ischangeDPI keeps OnScanSizeA4 and OnScanSizeA3 from loading presets over the
    // calibrated sizes.
    if (accepted)
        m_ischangeDPI = 1;
    else
        OnRestore();
    // A calibration is worth keeping at once, not only at a clean exit.
    SavePrintConfig();
    Prompts::information(parent, title,
        LanguageText(accepted ? QStringLiteral("STRING_PRINT_CHECKDPI_COMPLETE")
                              : QStringLiteral("STRING_PRINT_CHECKDPI_OUTRANGE")));
}

void ZelvoPrint::OnCbHandCrop() { }

// Fits the exposure controls to the range the device reports, then sends it the stored mode and
// value. Without a device the form stays as it is.
void ZelvoPrint::SetupExposureControls()
{
    if (!m_hDevice)
        return;
    auto& c = configUi;
    const int maximum = ZelvoDevice_GetCameraControl(m_hDevice, ZelvoControlExposure, ZelvoControlMaximum);
    const int minimum = ZelvoDevice_GetCameraControl(m_hDevice, ZelvoControlExposure, ZelvoControlMinimum);
    // A range with no room to move, or a maximum beyond 500 either way, hides the controls and
    // leaves the device's exposure alone: 0 to 0 is hidden, -11 to -2 is shown.
    if (maximum > 500 || maximum < -500 || maximum == minimum) {
        c.label_ExposureValue->hide();
        c.Slider_Exposure->hide();
        c.spinBox_exposure->hide();
        return;
    }
    c.label_ExposureValue->show();
    c.Slider_Exposure->show();
    c.spinBox_exposure->show();
    const int defaultValue
        = ZelvoDevice_GetCameraControl(m_hDevice, ZelvoControlExposure, ZelvoControlDefault);
    // A stored value may not fit this device: with a range of -11 to -2, a stored 5 gives way to
    // the device's default.
    if (m_nExposureValue < minimum || m_nExposureValue > maximum)
        m_nExposureValue = defaultValue;
    m_nPendingExposureValue = m_nExposureValue;
    {
        // The controls show the stored value; setting them is no choice of the user's.
        const QSignalBlocker sliderBlock(c.Slider_Exposure);
        const QSignalBlocker spinBlock(c.spinBox_exposure);
        // Both blockers must exist before this call, since setRange can clamp the old value and
        // emit valueChanged by itself.
        c.Slider_Exposure->setRange(minimum, maximum);
        c.spinBox_exposure->setRange(minimum, maximum);
        c.Slider_Exposure->setValue(m_nExposureValue);
        c.spinBox_exposure->setValue(m_nExposureValue);
    }
    // The last argument tells the modes apart: 1 goes with automatic and a value of 0, 0 with a
    // manual value.
    if (m_nIsAutoExposure != 0) {
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, 0, 1);
        c.Slider_Exposure->setEnabled(false);
        c.spinBox_exposure->setEnabled(false);
        c.cB_AutoExposure->setChecked(true);
    } else {
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, m_nExposureValue, 0);
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposurePriority, 0, 0);
        c.Slider_Exposure->setEnabled(true);
        c.spinBox_exposure->setEnabled(true);
        c.cB_AutoExposure->setChecked(false);
    }
}

// The argument is ignored and the slider is read, so the slider must already hold the new value.
// The device follows at once, while m_nExposureValue keeps the stored setting.
void ZelvoPrint::setExposureValue(int)
{
    m_nPendingExposureValue = configUi.Slider_Exposure->value();
    ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, m_nPendingExposureValue, 0);
}

void ZelvoPrint::OnCbAutoExposure()
{
    auto& c = configUi;
    const bool automatic = c.cB_AutoExposure->isChecked();
    c.Slider_Exposure->setEnabled(!automatic);
    c.spinBox_exposure->setEnabled(!automatic);
    // Only the pending flag changes here; SetupExposureControls goes by m_nIsAutoExposure.
    m_nPendingIsAutoExposure = automatic ? 1 : 0;
    if (automatic)
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, 0, 1);
    else
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, m_nExposureValue, 0);
}

// Switches the video's deskew at once but leaves m_nIsDeskew alone, so OnCheckDPI still measures
// with the earlier setting.
void ZelvoPrint::OnCbDeskew()
{
    if (configUi.rB_Deskew->isChecked()) {
        ZelvoVideo_DisableDeskew(m_hVideo);
        ZelvoVideo_EnableDeskew(m_hVideo, 1);
    } else {
        ZelvoVideo_DisableDeskew(m_hVideo);
    }
}

// Goes by the stored m_nIsDeskew, not the form's button, and does nothing when that is 0 or there
// is no video.
void ZelvoPrint::ReapplyDeskew()
{
    if (m_hVideo && m_nIsDeskew != 0)
        ZelvoVideo_EnableDeskew(m_hVideo, 0);
}

// The presets are loaded only while no calibration has been accepted; after one, only the button
// changes.
void ZelvoPrint::OnScanSizeA4()
{
    configUi.rB_A3->setChecked(false);
    if (m_ischangeDPI == 0)
        UseDefaultPageSizes(false);
}

void ZelvoPrint::OnScanSizeA3()
{
    configUi.rB_A4_2->setChecked(false);
    if (m_ischangeDPI == 0)
        UseDefaultPageSizes(true);
}

// The uncalibrated presets of a scan size: its resolution and its A4 and A3 page sizes.
void ZelvoPrint::UseDefaultPageSizes(bool a3Scan)
{
    // Resolution and page sizes change together because ComposePageForPrint uses both for one
    // page. The presets have one resolution for both axes, whereas a calibration sets each apart.
    CurXDpi = CurYDpi = float(a3Scan ? DefaultA3DPI : DefaultA4DPI);
    A4Width = a3Scan ? m_A3HA4WidthDef : m_A4HA4WidthDef;
    A4Height = a3Scan ? m_A3HA4HeightDef : m_A4HA4HeightDef;
    A3Width = a3Scan ? m_A3HA3WidthDef : m_A4HA3WidthDef;
    A3Height = a3Scan ? m_A3HA3HeightDef : m_A4HA3HeightDef;
}

// Sets both buttons itself, and unlike OnScanSizeA3 loads no presets in its own body.
void ZelvoPrint::OnCbA3()
{
    configUi.rB_A3->setChecked(true);
    configUi.rB_A4_2->setChecked(false);
}

void ZelvoPrint::OnCbA4()
{
    configUi.rB_A4_2->setChecked(true);
    configUi.rB_A3->setChecked(false);
}

// Chooses the card OnCheckDPI asks for and measures against, not the size of the printed page.
void ZelvoPrint::OnRbA4() { m_nIsA4Card = 1; }

void ZelvoPrint::OnRbA5() { m_nIsA4Card = 0; }

// The count stays pending: OnPrintPic reads m_PrintNum, which this leaves unchanged.
void ZelvoPrint::OnSetPrintNum(int value) { m_nPendingPrintNum = value; }
