#pragma once

// Shared set-up of the print tool's window tests: a private program folder with the shipped files,
// the synthetic camera switched on before the camera layer is first touched, and helpers.

#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "ZelvoDllTesting.h"
#include "ZelvoPrint.h"

#include <QtTest>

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
