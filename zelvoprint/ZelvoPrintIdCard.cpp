// Identity-card mode: two captures, the front and the back of a card, on one upright page.

#include "ZelvoPrint.h"

#include "Language.h"
#include "PageComposition.h"
#include "Prompts.h"

namespace {

// Builds one upright page from two captures, one for each side of a card. m_hIdCardPage carries
// the state between calls: while it is 0, the next capture is a first side, which creates the page
// and leaves it waiting; otherwise the capture is the second side, which completes, saves and
// releases the page. The file is written only with the second side, so the path passed with the
// first goes unused. U borrows the string's buffer, so the string must live through the call.
const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

QString T(const char* key) { return LanguageText(QString::fromLatin1(key)); }

void Blend(ZelvoHandle page, const PageLayout& layout, ZelvoHandle card)
{
    const QRect& d = layout.destination;
    const QRect& s = layout.source;
    const ZelvoHandle destination = ZelvoGlobal_CreateRect(d.x(), d.y(), d.width(), d.height());
    const ZelvoHandle source = ZelvoGlobal_CreateRect(s.x(), s.y(), s.width(), s.height());
    ZelvoImage_Blend(page, destination, card, source, 0, 0);
    ZelvoRect_Release(destination);
    ZelvoRect_Release(source);
}

} // namespace

void ZelvoPrint::OnScanPrint2()
{
    if (m_hCaptureImage) {
        ZelvoImage_Release(m_hCaptureImage);
        m_hCaptureImage = 0;
    }
    m_hCaptureImage = ZelvoVideo_CreateImage(m_hVideo, 0, m_hView);
    if (!m_hCaptureImage)
        return;
    if (!configUi.cB_Original->isChecked())
        ZelvoImage_AdaptiveThreshold(m_hCaptureImage, m_nThresholdValue);
    ComposeIdCardPage(m_hCaptureImage, NewCapturePath());
}

void ZelvoPrint::ComposeIdCardPage(ZelvoHandle card, const QString& path)
{
    // Clears the prompt for the other side that a first capture leaves on the view.
    ZelvoView_SetMessage(m_hView, nullptr);
    const QString title = T("STRING_PRINT_TIPS");

    QSize size(ZelvoImage_GetWidth(card), ZelvoImage_GetHeight(card));
    const QSize enlarged = EnlargedSize(size);
    const bool resized = ZelvoImage_Resize(card, enlarged.width(), enlarged.height(), 0) != 0;
    if (resized)
        size = enlarged;

    // The second side goes on the page the first one started, whatever size is chosen now.
    const bool secondSide = m_hIdCardPage != 0;
    bool a3Page = !configUi.rB_A4_2->isChecked();
    IdCardPage page = IdCardPageOf(a3Page ? QSize(A3Width, A3Height) : QSize(A4Width, A4Height));
    if (secondSide) {
        // Page kind and size come from the page already held, so a change of the size button or
        // the calibration between the two sides does not alter the layout the second one is placed
        // by.
        a3Page = m_bIdCardPageA3;
        page = IdCardPage { ZelvoImage_GetWidth(m_hIdCardPage),
            ZelvoImage_GetHeight(m_hIdCardPage) };
    }

    // A refused side leaves m_hIdCardPage as it was: after a refused first side the next capture
    // is again a first, and after a refused second it is again a second.
    if (resized && IdCardTooLarge(size, page, a3Page)) {
        Prompts::information(this, title,
            T(a3Page ? "STRING_PRINT_IDCARDCOMBINE_OVERRANGEA4"
                     : "STRING_PRINT_IDCARDCOMBINE_OVERRANGEA5"));
        return;
    }

    if (!secondSide) {
        const int format
            = configUi.cB_Original->isChecked() ? ZelvoImageColour : ZelvoImageBlackWhite;
        m_hIdCardPage = ZelvoGlobal_CreateImage(page.r, page.s, format);
        if (!m_hIdCardPage) {
            // Without a page the first side has nowhere to wait: the user starts again.
            Prompts::warning(this, title,
                T("STRING_PRINT_PAGEFAILED")
                    + QStringLiteral(" (%1 x %2)").arg(page.r).arg(page.s));
            return;
        }
        m_bIdCardPageA3 = a3Page;
        // The page is upright: its resolutions are the landscape page's, exchanged.
        ZelvoImage_SetXDPI(m_hIdCardPage, int(CurYDpi));
        ZelvoImage_SetYDPI(m_hIdCardPage, int(CurXDpi));
        Prompts::information(this, title, T("STRING_PRINT_IDCARDCOMBINE_START"));
        Blend(m_hIdCardPage, PlaceIdCardSide(size, page, false), card);
        ZelvoView_SetMessage(m_hView, U(T("STRING_PRINT_OTHERHAND")));
        return;
    }

    ZelvoImage_SetXDPI(m_hIdCardPage, int(CurYDpi));
    ZelvoImage_SetYDPI(m_hIdCardPage, int(CurXDpi));
    Blend(m_hIdCardPage, PlaceIdCardSide(size, page, true), card);
    // Each card was resized after OnScanPrint2 had thresholded it, so the finished page goes
    // through the threshold once more as a whole.
    if (!configUi.cB_Original->isChecked())
        ZelvoImage_AdaptiveThreshold(m_hIdCardPage, m_nThresholdValue);
    const bool saved = ZelvoImage_Save(m_hIdCardPage, U(path), m_iJPEGQulitVal) != 0;
    if (saved) {
        ZelvoThumbnail_Add(m_hThumbnail, U(path));
        NotifySavedPicture(path);
    }
    // The page is given up whether or not the save worked. The zero makes the next capture a first
    // side, so after a failed save both sides have to be captured again.
    ZelvoImage_Release(m_hIdCardPage);
    m_hIdCardPage = 0;
    if (saved)
        Prompts::information(this, title, T("STRING_PRINT_IDCARDCOMBINE_END"));
    else
        Prompts::warning(this, title, T("STRING_WENJIAN_BAOCUN_SHIBAI") + QLatin1Char('\n') + path);
}
