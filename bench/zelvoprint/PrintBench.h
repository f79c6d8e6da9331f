#pragma once

// Shared set-up of the print tool's benchmarks: a private program folder with the shipped files,
// the synthetic camera, prompts that answer at once, and the median of a run.

#include "Prompts.h"
#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"
#include "ZelvoPrint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace PrintBench {

inline const char16_t* U(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

inline double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Before QApplication: the process as the program sets it up, the synthetic camera and the
// offscreen platform.
inline void PrepareEnvironment()
{
    PrepareZelvoPrintProcess();
    qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A private program folder with the shipped files, so a bench leaves the real one alone. The
// settings file gets the extra "Print param" lines.
class ProgramFolder {
public:
    explicit ProgramFolder(const QByteArray& printParam = {})
    {
        const QByteArray shipped = qgetenv("FOLIVANT_PROGRAM_FOLDER");
        const QString from = shipped.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin"
                                               : QString::fromLocal8Bit(shipped);
        for (const char* name : { "cameras.ini", "lang.xml", "QDilgCameraConfig.ini" })
            QFile::copy(from + "/" + name, dir.path() + "/" + name);
        if (!printParam.isEmpty()) {
            QFile ini(dir.path() + "/QDilgCameraConfig.ini");
            if (ini.open(QIODevice::Append))
                ini.write("\n[Print param]\n" + printParam);
        }
        qputenv("FOLIVANT_PROGRAM_FOLDER", dir.path().toLocal8Bit());
        qputenv("FOLIVANT_WRITABLE_FOLDER", dir.path().toLocal8Bit());
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// Every message gets OK; a dialog gets what answerDialog says.
class Answers : public Prompts::Handler {
public:
    Answers() { Prompts::setHandler(this); }
    ~Answers() override { Prompts::setHandler(nullptr); }
    std::function<int(QDialog*)> answerDialog = [](QDialog*) { return int(QDialog::Rejected); };
    int messages = 0;

    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
    int exec(QDialog* dialog) override { return answerDialog(dialog); }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// Waits until the window's video delivers frames of the camera's full size.
inline bool WaitForFullFrames(const ZelvoPrint& window, int width = 2592)
{
    return QTest::qWaitFor(
        [&] {
            const ZelvoHandle frame
                = window.m_hVideo ? ZelvoVideo_CreateImage(window.m_hVideo, 0, 0) : 0;
            const bool full = frame && ZelvoImage_GetWidth(frame) == width;
            ZelvoImage_Release(frame);
            return full;
        },
        15000);
}

} // namespace PrintBench
