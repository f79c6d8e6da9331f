#include "Startup.h"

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
#include "SystemLanguage.h"

#include <QApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>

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
    const QString title = QStringLiteral("提示");
    Prompts::information(nullptr, title, code);
    Prompts::information(nullptr, title, QStringLiteral("选择语言初始化失败！"));
    return false;
}

int RunFolivant(int argc, char** argv)
{
    // Held until the process ends; the kernel lets go of it however the process ends.
    NamedMutex instance(QStringLiteral("Folivant.exe"));
    if (instance.alreadyExisted())
        return 0;

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(FromSystemCodepage(QByteArray(argv[i])));

    QApplication app(argc, argv);
    // Long composed pictures and large scans exceed Qt's default 128 MB.
    QImageReader::setAllocationLimit(1024);
    ApplyCommandLine(args);

    LanguageCode = ChooseStartupLanguage(SystemLanguageId());
    QTranslator qtTranslator;
    InstallQtTranslation(qtTranslator, LanguageCode);
    LoadStartupLanguage(LanguageCode);

    Folivant window;
    window.showMaximized();
    // Whether a camera is connected changes nothing the user sees, so it need not delay the window.
    window.IsDeviceConnected();
    return app.exec();
}
