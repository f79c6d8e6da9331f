#pragma once

// Shared set-up of the print tool's window tests: a private program folder with the shipped files,
// the synthetic camera switched on before the camera layer is first touched, and helpers.

#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "ZelvoDllTesting.h"
#include "ZelvoPrint.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

#include <functional>
#include <memory>

constexpr unsigned short kCameraVendor = 0x1d6b;
constexpr unsigned short kCameraGroupA = 0xfa01;
constexpr unsigned short kCameraGroupB = 0xfb01;

inline const QStringList& ShippedFiles()
{
    static const QStringList files = { "cameras.ini", "lang.xml", "QDilgCameraConfig.ini",
        "ZelvoPrint.html" };
    return files;
}

// Call first in initTestCase: the camera layer reads the switch when it starts.
inline void SwitchOnSyntheticCamera() { qputenv("ZELVO_SYNTHETIC_CAMERA", "1"); }

inline QString ViewText(ZelvoHandle view)
{
    const char16_t* text = ZelvoTest_ViewText(view);
    return text ? QString::fromUtf16(text) : QStringLiteral("<no view>");
}

inline QString ConfigPath(const ScopedProgramFolder& folder)
{
    return folder.file("QDilgCameraConfig.ini");
}

// Waits until the window's live video delivers frames.
inline bool WaitForFrames(const ZelvoPrint& window)
{
    return QTest::qWaitFor([&] {
        if (!window.m_hVideo)
            return false;
        const ZelvoHandle frame = ZelvoVideo_CreateImage(window.m_hVideo, 0, 0);
        if (!frame)
            return false;
        ZelvoImage_Release(frame);
        return true;
    }, 10000);
}

inline const char16_t* U16(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// An answer to the print dialog: the job goes into the PDF file. The copy count the dialog came
// with is stored in shownCopies; copies, when not 0, is what the user enters.
inline std::function<int(QDialog*)> PrintToPdf(
    const QString& pdf, int* shownCopies = nullptr, int copies = 0)
{
    return [=](QDialog* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        QPrinter* printer = printDialog->printer();
        if (shownCopies)
            *shownCopies = printer->copyCount();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        if (copies)
            printer->setCopyCount(copies);
        return int(QDialog::Accepted);
    };
}

// Adds a picture file to the window's strip, checked.
inline void AddChecked(ZelvoPrint& window, const QString& path)
{
    ZelvoThumbnail_Add(window.m_hThumbnail, U16(path));
    ZelvoThumbnail_SetCheck(
        window.m_hThumbnail, ZelvoThumbnail_GetCount(window.m_hThumbnail) - 1, 1);
}

// A page picture as the capture saves it: white, at the resolution, with a coloured block.
inline QImage PagePicture(QSize size, int dpi, QColor mark = Qt::transparent, QRect block = {})
{
    QImage page(size, QImage::Format_RGB888);
    page.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    if (mark != Qt::transparent) {
        QPainter painter(&page);
        painter.fillRect(block.isNull() ? page.rect() : block, mark);
    }
    return page;
}

// The library image of a picture (through a lossless file in the folder).
inline ZelvoHandle ImageOf(const QImage& picture, const QString& folder)
{
    const QString path = folder + QStringLiteral("/picture-source.png");
    if (!picture.save(path))
        return 0;
    return ZelvoGlobal_CreateImageFromFile(U16(path), 0);
}
