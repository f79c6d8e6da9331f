#include "Startup.h"

#include "ApplicationStyle.h"
#include "AtomicFile.h"
#include "Camera.h"
#include "CameraTableText.h"
#include "CenterOnScreen.h"
#include "Codepage.h"
#include "CommandLine.h"
#include "Folivant.h"
#include "Language.h"
#include "LanguageChoice.h"
#include "NamedMutex.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QtTranslation.h"
#include "SelectUseView.h"
#include "SystemLanguage.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImageReader>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>
#include <thread>

static const QString kLanguageIni = QStringLiteral("Language.ini");

QString DefaultStartPath() { return WritableFolder() + QStringLiteral("/WorkPath"); }

void ApplyCommandLine(const QStringList& args)
{
    const CommandLineValues values = ParseCommandLine(args, DefaultStartPath());
    LauncherWindow = values.LauncherWindow;
    StartPath = values.StartPath;
}

QString ChooseStartupLanguage(std::uint16_t systemLanguageId)
{
    ProfileIni ini;
    ini.load(ReadableProgramFile(kLanguageIni));
    const QString value = ini.GetString(QStringLiteral("Country"), QStringLiteral("ID"));
    const LanguageChoice choice = ChooseLanguageCode(value, systemLanguageId);
    if (choice.WriteBack) {
        // The shipped file may sit in a read-only program folder: the copy goes where we write.
        ini.WriteString(QStringLiteral("Country"), QStringLiteral("ID"), choice.Code);
        ini.save(WritableFolder() + QLatin1Char('/') + kLanguageIni);
    }
    return choice.Code;
}

bool LoadStartupLanguage(const QString& code)
{
    if (LoadLanguage(code))
        return true;
    const QString title = QCoreApplication::translate("Folivant", "提示");
    Prompts::information(nullptr, title, code);
    Prompts::information(
        nullptr, title, QCoreApplication::translate("Folivant", "选择语言初始化失败！"));
    return false;
}

namespace {

// Runs a job once the window has painted for the first time, behind whatever that paint queued:
// start-up work the user does not see waits until the user sees the window.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> job)
        : QObject(window)
        , window(window)
        , job(std::move(job))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window) {
            qApp->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }
    void customEvent(QEvent*) override
    {
        job();
        deleteLater();
    }

private:
    QWidget* window;
    std::function<void()> job;
};

// Waits for a thread before deleting it.
struct JoiningDeleter {
    void operator()(QThread* thread) const
    {
        thread->wait();
        delete thread;
    }
};
using JoinedThread = std::unique_ptr<QThread, JoiningDeleter>;

// Every text the window measures waits for the font list, which takes longer to gather than
// the window takes to build. The system's font configuration, the larger part, needs nothing of
// Qt and is read from before the application starts; the list is made from it on a helper
// thread while the window is being built.
std::thread StartReadingFontConfiguration()
{
    return std::thread([] { FcInit(); });
}

JoinedThread StartWarmingUp(std::thread fontConfiguration)
{
    JoinedThread thread(QThread::create([configuration = std::move(fontConfiguration)]() mutable {
        configuration.join();
        QFontDatabase::families();
    }));
    thread->start();
    return thread;
}

// Qt reads some of its own pictures by name (the tool bars' extension button, the group box's
// frame), and the first picture read by name loads every image plugin to ask whether it reads the
// format. Loaded here on a thread of its own while the window is built, they are there by then.
JoinedThread StartLoadingImagePlugins()
{
    JoinedThread thread(QThread::create([] { QImageReader::supportedImageFormats(); }));
    thread->start();
    return thread;
}

} // namespace

bool ReportMissingWritableFolder(QWidget* parent)
{
    if (HasWritableFolder())
        return false;
    Prompts::warning(parent, LanguageText(QStringLiteral("STRING_TISHI")),
        LanguageText(QStringLiteral("STRING_MEIYOU_KEXIERU_WEIZHI")) + QLatin1Char('\n')
            + QDir::toNativeSeparators(WritableFolder()));
    return true;
}

bool ReportCameraTableMistakes(QWidget* parent)
{
    const QString text = CameraTableMistakeText(CameraTable::load());
    if (text.isEmpty())
        return false;
    Prompts::warning(parent, LanguageText(QStringLiteral("STRING_TISHI")), text);
    return true;
}

void FinishStartup(Folivant& window, bool askCamera)
{
    // Whether a camera is connected changes nothing the user sees.
    if (askCamera)
        window.IsDeviceConnected();
    // A wrong line of the camera table would otherwise show only as a camera not found.
    ReportCameraTableMistakes(&window);
    // Built now, so that the first use does not wait for the font list.
    window.GetColorDialog();
    window.GetFontDialog();
    ReportMissingWritableFolder(&window);
}

int RunFolivant(
    int argc, char** argv, bool startScreen, const std::function<void(Folivant&)>& started)
{
    IgnoreFileSizeSignal();
    // Held until the process ends; the kernel lets go of it however the process ends.
    NamedMutex instance(QStringLiteral("Folivant.exe"));
    if (instance.alreadyExisted())
        return 0;

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(FromSystemCodepage(QByteArray(argv[i])));

    std::thread fontConfiguration = StartReadingFontConfiguration();
    QApplication app(argc, argv);
    app.setStyle(new ApplicationStyle);
    QuitOnTerminationSignals();
    const JoinedThread warmUp = StartWarmingUp(std::move(fontConfiguration));
    const JoinedThread imagePlugins = StartLoadingImagePlugins();
    // Long composed pictures and large scans exceed Qt's default 128 MB.
    QImageReader::setAllocationLimit(1024);
    ApplyCommandLine(args);

    LanguageCode = ChooseStartupLanguage(SystemLanguageId());
    ApplyQtTranslation(LanguageCode);
    LoadStartupLanguage(LanguageCode);

    // The windows the first paint does not show are built right after it.
    Folivant::BuildHiddenWindowsLater = true;
    if (startScreen) {
        // The screen has asked for the camera already; it owns the main window.
        SelectUseView screen;
        new AfterFirstPaint(&screen, [&screen] {
            screen.MainWindow->BuildHiddenWindows();
            FinishStartup(*screen.MainWindow, false);
        });
        ShowMaximizedOnScreen(&screen);
        return app.exec();
    }
    Folivant window;
    new AfterFirstPaint(&window, [&window, started] {
        window.BuildHiddenWindows();
        FinishStartup(window);
        if (started)
            started(window);
    });
    ShowMaximizedOnScreen(&window);
    return app.exec();
}
