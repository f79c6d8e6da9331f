// The print preview: a still taken from the video, its threshold and the hand crop.

#include "ZelvoPrint.h"

#include "CaptureNaming.h"
#include "Language.h"
#include "PageComposition.h"

#include <QTimer>

namespace {

const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

QString T(const char* key) { return LanguageText(QString::fromLatin1(key)); }

void Release(ZelvoHandle& image)
{
    if (image) {
        ZelvoImage_Release(image);
        image = 0;
    }
}

} // namespace

void ZelvoPrint::OnSwitchView()
{
    if (m_bVideoMode)
        EnterPreview();
    else
        LeavePreview();
}

void ZelvoPrint::EnterPreview()
{
    m_bVideoMode = false;
    ui.label_PreView->setText(T("STRING_PRINT_VIDEOPREVIEW"));
    ui.pB_switchView->setToolTip(RichTooltip(T("STRING_PRINT_VIDEOPREVIEW")));
    ui.pB_ScanPrint->setEnabled(false);
    ui.label_cut->setText(T("STRING_PRINT_CUT"));
    ui.pB_Cut->show();
    ui.label_3->show();
    ui.m_ThresholdSlider->show();
    ui.spinBox_Threshold->show();
    ui.pB_ScanPrint->hide();
    ui.label_Scan->setText(QString());
    // Calibration measures a live frame; the greyed button says so.
    configUi.pB_CheckDPI->setEnabled(false);
    configUi.pB_CheckDPI->setToolTip(RichTooltip(T("STRING_PRINT_CHECKDPI_XUYAO_SHISHI_SHIPIN")));

    Release(m_hPreviewImageA);
    Release(m_hPreviewImageB);
    m_strCurPicturePath.clear();
    m_bPreviewFileIsPage = false;
    m_nShownThreshold = -1;

    const QString rawPath = NewCapturePath();
    m_hPreviewImageA = ZelvoVideo_CreateImage(m_hVideo, 0, m_hView);
    if (!m_hPreviewImageA) {
        // No frame: nothing to show, threshold, crop or print.
        ZelvoView_SelectImage(m_hView, 0);
        return;
    }
    if (ZelvoImage_Save(m_hPreviewImageA, U(rawPath), 0))
        m_strCurPicturePath = rawPath;

    if (configUi.cB_Original->isChecked()) {
        // The page replaces the raw file, and the view shows that page: a crop then cuts what
        // the user sees.
        ZelvoHandle page = 0;
        if (SaveComposedPage(m_hPreviewImageA, rawPath, PageKind::A4Capture, true, &page)) {
            Release(m_hPreviewImageA);
            m_hPreviewImageA = page;
            m_strCurPicturePath = rawPath;
            m_bPreviewFileIsPage = true;
        }
    } else {
        ZelvoImage_AdaptiveThreshold(m_hPreviewImageA, m_nThresholdValue);
        const QString pagePath = UniqueCapturePath(m_CurPrintImageSavePath,
            CaptureTimeStamp(QDateTime::currentDateTime()) + QLatin1Char('1'), m_strSaveFileExt);
        SaveA4CapturePage(m_hPreviewImageA, pagePath);
    }
    ZelvoView_SelectImage(m_hView, m_hPreviewImageA);
}

void ZelvoPrint::LeavePreview()
{
    WritePendingCropPage();
    ZelvoView_SelectVideo(m_hView, m_hVideo, nullptr, this);
    m_bVideoMode = true;
    m_bCropping = false;
    // A crop begun and not finished must not leave the live view in selection.
    ZelvoView_SetSelectedRect(m_hView, 0);
    ZelvoView_SetState(m_hView, ZelvoViewNormal);
    ui.label_cut->setText(T("STRING_PRINT_CUT"));
    ui.pB_Cut->setToolTip(RichTooltip(T("STRING_PRINT_CUT")));
    if (m_hCropRect) {
        ZelvoRect_Release(m_hCropRect);
        m_hCropRect = 0;
    }
    Release(m_hCropImage);
    Release(m_hPreviewImageA);
    Release(m_hPreviewImageB);
    ui.label_PreView->setText(T("STRING_DAYING_YULAN"));
    ui.pB_switchView->setToolTip(RichTooltip(T("STRING_DAYING_YULAN")));
    ui.label_3->hide();
    ui.m_ThresholdSlider->hide();
    ui.spinBox_Threshold->hide();
    ui.pB_Cut->hide();
    ui.label_cut->setText(QString());
    ui.pB_ScanPrint->setEnabled(true);
    ui.pB_ScanPrint->show();
    ui.label_Scan->setText(T("STRING_PRINT_SCAN"));
    configUi.pB_CheckDPI->setEnabled(true);
    configUi.pB_CheckDPI->setToolTip(QString());
}

void ZelvoPrint::setThresholdValue(int)
{
    m_nThresholdValue = ui.m_ThresholdSlider->value();
    // The live video is never covered by a still of an earlier preview.
    if (m_strCurPicturePath.isEmpty() || m_bVideoMode || m_nThresholdValue == m_nShownThreshold)
        return;
    ZelvoHandle& target = m_bPreviewToggle ? m_hPreviewImageA : m_hPreviewImageB;
    Release(target);
    target = ZelvoGlobal_CreateImageFromFile(U(m_strCurPicturePath), 0);
    if (!target)
        return; // the file went away: the view keeps what it shows
    ZelvoImage_AdaptiveThreshold(target, m_nThresholdValue);
    if (m_hCropRect) {
        ZelvoImage_Crop(target, m_hCropRect);
        // Its page follows when the slider rests (or before anything reads it).
        m_hPendingCropPage = target;
        m_pCropPageTimer->start();
    }
    ZelvoView_SelectImage(m_hView, target);
    m_bPreviewToggle = !m_bPreviewToggle;
    m_nShownThreshold = m_nThresholdValue;
}

void ZelvoPrint::WritePendingCropPage()
{
    m_pCropPageTimer->stop();
    if (!m_hPendingCropPage)
        return;
    const ZelvoHandle crop = m_hPendingCropPage;
    m_hPendingCropPage = 0;
    SavePreviewCrop(crop, m_strCropPagePath);
}

void ZelvoPrint::OnCut()
{
    if (!m_bCropping) {
        ZelvoView_SetState(m_hView, ZelvoViewSelectRect);
        m_bCropping = true;
        ui.label_cut->setText(T("STRING_PRINT_SURECUT"));
        ui.pB_Cut->setToolTip(RichTooltip(T("STRING_PRINT_SURECUT")));
        return;
    }

    ui.label_cut->setText(T("STRING_PRINT_CUT"));
    ui.pB_Cut->setToolTip(RichTooltip(T("STRING_PRINT_CUT")));
    WritePendingCropPage(); // the crop before this one keeps its last threshold
    const ZelvoHandle selection = ZelvoView_GetSelectedRect(m_hView);
    const QSize videoSize(ZelvoVideo_GetWidth(m_hVideo), ZelvoVideo_GetHeight(m_hVideo));
    if (selection && !m_strCurPicturePath.isEmpty()) {
        const QRect selected(ZelvoRect_GetLeft(selection), ZelvoRect_GetTop(selection),
            ZelvoRect_GetWidth(selection), ZelvoRect_GetHeight(selection));
        const ZelvoHandle picture = ZelvoGlobal_CreateImageFromFile(U(m_strCurPicturePath), 0);
        std::optional<QRect> previous;
        if (m_hCropRect)
            previous = QRect(ZelvoRect_GetLeft(m_hCropRect), ZelvoRect_GetTop(m_hCropRect),
                ZelvoRect_GetWidth(m_hCropRect), ZelvoRect_GetHeight(m_hCropRect));
        const std::optional<QRect> crop = MapCropSelection(selected, videoSize,
            QSize(ZelvoImage_GetWidth(picture), ZelvoImage_GetHeight(picture)), previous);
        if (picture && crop) {
            Release(m_hCropImage);
            m_hCropImage = picture;
            if (m_hCropRect)
                ZelvoRect_Release(m_hCropRect);
            m_hCropRect
                = ZelvoGlobal_CreateRect(crop->x(), crop->y(), crop->width(), crop->height());
            ZelvoImage_Crop(m_hCropImage, m_hCropRect);
            if (!configUi.cB_Original->isChecked())
                ZelvoImage_AdaptiveThreshold(m_hCropImage, m_nThresholdValue);
            m_strCropPagePath = NewCapturePath();
            ZelvoView_SelectImage(m_hView, m_hCropImage);
            m_nShownThreshold = -1; // the next slider value shows the new crop
            // Only a crop that reached its file enters the strip.
            if (SavePreviewCrop(m_hCropImage, m_strCropPagePath))
                ZelvoThumbnail_Add(m_hThumbnail, U(m_strCropPagePath));
        } else if (picture) {
            ZelvoImage_Release(picture);
        }
    }
    if (selection)
        ZelvoRect_Release(selection);
    m_bCropping = false;
    ZelvoView_SetSelectedRect(m_hView, 0);
    ZelvoView_SetState(m_hView, ZelvoViewNormal);
}

bool ZelvoPrint::SavePreviewCrop(ZelvoHandle crop, const QString& path)
{
    // A crop of the saved page is enlarged already; a crop of the raw frame is enlarged as a
    // capture is. Either way the crop page prints at the size it had under the camera.
    return SaveComposedPage(crop, path, PageKind::Crop, !m_bPreviewFileIsPage);
}
