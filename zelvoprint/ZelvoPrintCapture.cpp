// Capture: the current frame onto an A4 or A3 page image, saved under a time-stamp name.

#include "ZelvoPrint.h"

#include "CaptureNaming.h"
#include "Language.h"
#include "PageComposition.h"
#include "Prompts.h"

namespace {

// Turns the current video frame into a saved page image. The scan slots put a fresh frame into
// m_hCaptureImage, threshold it in place and pass it to SaveComposedPage, which lays it on a page,
// writes the file and tells the user of a failure. The preview and crop code goes through the same
// method with other page kinds. U lends out the QString's own UTF-16 buffer, so the string must
// outlive the call.
const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

} // namespace

QString ZelvoPrint::NewCapturePath() const
{
    return UniqueCapturePath(m_CurPrintImageSavePath, CaptureTimeStamp(QDateTime::currentDateTime()),
        m_strSaveFileExt);
}

void ZelvoPrint::OnScanPrint()
{
    // Identity-card mode is decided before the old frame is touched, because OnScanPrint2 does its
    // own release and grab.
    if (configUi.cB_IDCard->isChecked()) {
        OnScanPrint2();
        return;
    }
    // The last frame stays owned by this member between captures, so it is released before a new
    // handle replaces it.
    if (m_hCaptureImage) {
        ZelvoImage_Release(m_hCaptureImage);
        m_hCaptureImage = 0;
    }
    m_hCaptureImage = ZelvoVideo_CreateImage(m_hVideo, 0, m_hView);
    if (!m_hCaptureImage)
        return;
    const QString path = NewCapturePath();
    if (!configUi.cB_Original->isChecked())
        ZelvoImage_AdaptiveThreshold(m_hCaptureImage, m_nThresholdValue);
    if (configUi.rB_A3->isChecked())
        SaveA3CapturePage(m_hCaptureImage, path);
    else
        SaveA4CapturePage(m_hCaptureImage, path);
}

// Goes straight to a thresholded A3 page; the slot itself does not consult the identity-card,
// original or page-size controls.
void ZelvoPrint::OnScanPrintA3()
{
    if (m_hCaptureImage) {
        ZelvoImage_Release(m_hCaptureImage);
        m_hCaptureImage = 0;
    }
    m_hCaptureImage = ZelvoVideo_CreateImage(m_hVideo, 0, m_hView);
    if (!m_hCaptureImage)
        return;
    const QString path = NewCapturePath();
    ZelvoImage_AdaptiveThreshold(m_hCaptureImage, m_nThresholdValue);
    SaveA3CapturePage(m_hCaptureImage, path);
}

void ZelvoPrint::SaveA4CapturePage(ZelvoHandle source, const QString& path)
{
    SaveComposedPage(source, path, PageKind::A4Capture);
}

void ZelvoPrint::SaveA3CapturePage(ZelvoHandle source, const QString& path)
{
    SaveComposedPage(source, path, PageKind::A3Capture);
}

void ZelvoPrint::SaveCropPage(ZelvoHandle source, const QString& path)
{
    SaveComposedPage(source, path, PageKind::Crop);
}

// Returns true only when the file was written. The source stays the caller's to release, but
// enlarge resizes it in place. keptPage is filled only on success, and the caller then owns that
// page; otherwise the page is released here.
bool ZelvoPrint::SaveComposedPage(
    ZelvoHandle source, const QString& path, PageKind kind, bool enlarge, ZelvoHandle* keptPage)
{
    QSize size(ZelvoImage_GetWidth(source), ZelvoImage_GetHeight(source));
    if (enlarge) {
        const QSize enlarged = EnlargedSize(size);
        // The size follows only a resize that worked, so after a failed one the source rectangle
        // still matches the real pixels.
        if (ZelvoImage_Resize(source, enlarged.width(), enlarged.height(), 0))
            size = enlarged;
    }

    const bool isA3 = kind == PageKind::A3Capture;
    const QSize landscapePage = isA3 ? QSize(A3Width, A3Height) : QSize(A4Width, A4Height);
    PagePlacement landscape = PagePlacement::BorderDropped;
    PagePlacement portrait = PagePlacement::BorderDropped;
    // An A4 capture drops the border in both orientations, an A3 capture only in portrait, and a
    // crop in neither.
    if (kind == PageKind::A3Capture)
        landscape = PagePlacement::Whole;
    if (kind == PageKind::Crop)
        landscape = portrait = PagePlacement::Whole;
    const PageLayout layout = ComposePage(size, landscapePage, landscape, portrait);

    const QString title = LanguageText(QStringLiteral("STRING_PRINT_TIPS"));
    const int format = configUi.cB_Original->isChecked() ? ZelvoImageColour : ZelvoImageBlackWhite;
    const ZelvoHandle page
        = ZelvoGlobal_CreateImage(layout.page.width(), layout.page.height(), format);
    if (!page) {
        // Page sizes of 0 (nothing calibrated, no presets) or beyond reason: say why nothing came.
        Prompts::warning(this, title,
            LanguageText(QStringLiteral("STRING_PRINT_PAGEFAILED"))
                + QStringLiteral(" (%1 x %2)").arg(layout.page.width()).arg(layout.page.height()));
        return false;
    }
    const QRect& d = layout.destination;
    const QRect& s = layout.source;
    const ZelvoHandle destination = ZelvoGlobal_CreateRect(d.x(), d.y(), d.width(), d.height());
    const ZelvoHandle sourceRect = ZelvoGlobal_CreateRect(s.x(), s.y(), s.width(), s.height());
    ZelvoImage_SetXDPI(page, int(CurXDpi));
    ZelvoImage_SetYDPI(page, int(CurYDpi));
    ZelvoImage_Blend(page, destination, source, sourceRect, 0, 0);
    ZelvoRect_Release(destination);
    ZelvoRect_Release(sourceRect);

    const int quality = kind == PageKind::Crop ? 0 : m_iJPEGQulitVal;
    const bool saved = ZelvoImage_Save(page, U(path), quality) != 0;
    if (saved) {
        // Crops skip the strip here: OnCut adds a new crop itself, and WritePendingCropPage saves
        // to the same path again after a threshold change, which would enter the picture twice.
        if (kind != PageKind::Crop) {
            ZelvoGlobal_PlayCaptureVoice();
            ZelvoThumbnail_Add(m_hThumbnail, U(path));
        }
        NotifySavedPicture(path);
    } else {
        // A capture that silently went nowhere would lose the user's page.
        Prompts::warning(this, title,
            LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI")) + QLatin1Char('\n')
                + path);
    }
    if (keptPage && saved)
        *keptPage = page;
    else
        ZelvoImage_Release(page);
    return saved;
}

void ZelvoPrint::NotifySavedPicture(const QString& path)
{
    // Saved pictures were announced to a target window that nothing in this program ever names,
    // so there is no one to tell.
    Q_UNUSED(path)
}
