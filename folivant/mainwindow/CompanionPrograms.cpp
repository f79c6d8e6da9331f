/*
 * Stateless helpers that choose a companion program, build its argument and check disk space.
 */
#include "CompanionPrograms.h"

namespace CompanionPrograms {

QString ScreenCaptureProgram(const QString& languageCode)
{
    // Compared as exact text, so an empty or unknown code falls through to GlimpetEN.
    if (languageCode == QLatin1String("0") || languageCode == QLatin1String("13"))
        return QStringLiteral("Glimpet");
    return QStringLiteral("GlimpetEN");
}

QString CaptureArgument(const QString& captureFolder, qint64 windowId)
{
    // Folder /a/b and window 42 give /a/b/|42.
    return captureFolder + QStringLiteral("/|") + QString::number(windowId);
}

// The limit itself passes: 5242880 is enough, 5242879 is not.
bool HasRoomForCaptures(qint64 freeBytes) { return freeBytes >= CaptureMinFreeBytes; }

} // namespace CompanionPrograms
