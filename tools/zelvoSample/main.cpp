// Stand-in for the maker's capture program. It speaks the capture protocol over the window bus:
// started with "folder/|id", it saves pictures into the capture folder and reports each one to
// that window, takes the folder message, and obeys show, hide and raise. It holds the named mutex
// "zelvosample.exe" while it runs.
// Tests drive it through standard input, one command a line, or, when it is started by another
// program, through the file that ZELVOSAMPLE_COMMANDS names (its lines run once it is ready):
//   capture FILE   copy FILE into the capture folder as a new capture and report it
//   snap           save a drawn page into the capture folder and report it
//   report TEXT    send TEXT as a report
//   close          send the "close" report
//   refresh        send the all-zero message
//   quit           send "close" and end
// It prints what happens to it on standard output, and appends it to the file that ZELVOSAMPLE_LOG
// names: "argument ARG" for each argument, "cwd FOLDER", "pid PID", "ready ID", "folder PATH",
// "show", "hide", "raise", "reported PATH", "failed PATH", and "button TEXT" for the text its
// capture button shows.
// Its texts are in the language the main program chose (Language.ini beside both programs), read
// at each start.
#include "AtomicFile.h"
#include "Codepage.h"
#include "FileWork.h"
#include "Language.h"
#include "LanguageCodes.h"
#include "NamedMutex.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "QtTranslation.h"
#include "SystemLanguage.h"
#include "TerminationSignals.h"
#include "TextFit.h"
#include "WindowBus.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>

// The interface language of the main program: Language.ini's code, the system's language where
// the file asks for it or has none.
static QString chosenLanguage()
{
    ProfileIni ini;
    ini.load(ReadableProgramFile(QStringLiteral("Language.ini")));
    const QString id = ini.GetString(QStringLiteral("Country"), QStringLiteral("ID"));
    if (id.isEmpty() || id == QLatin1String("-1"))
        return LanguageCodeForLanguageId(SystemLanguageId());
    return id;
}

// The capture button's text in that language; as written where no language file is at hand.
static QString captureText()
{
    const QString key = QStringLiteral("STRING_PAIZHAO");
    const QString code = chosenLanguage();
    ApplyQtTranslation(code);
    if (QFileInfo::exists(ProgramFolder() + QStringLiteral("/lang.xml")))
        LoadLanguage(code);
    return HasLanguageText(key) ? LanguageText(key) : QString::fromUtf8("拍照");
}

static void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    const QString log = QString::fromLocal8Bit(qgetenv("ZELVOSAMPLE_LOG"));
    if (log.isEmpty())
        return;
    QFile file(log);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

class CaptureProgram : public QWidget {
public:
    CaptureProgram(const QString& folder, qint64 mainWindow)
        : endpoint(QStringLiteral("zelvoSample"))
        , folder(folder)
        , mainWindow(mainWindow)
    {
        setWindowTitle(QStringLiteral("zelvoSample"));
        setMinimumWidth(TitleBarWidth(windowTitle()));
        auto* layout = new QVBoxLayout(this);
        folderLabel = new QLabel(folder, this);
        auto* button = new QPushButton(captureText(), this);
        say(QStringLiteral("button ") + button->text());
        layout->addWidget(folderLabel);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { snap(); });
        connect(&endpoint, &WindowBus::Endpoint::messageReceived, this,
            [this](const WindowBus::Message& m) { onMessage(m); });
    }

    qint64 id() const { return endpoint.id(); }

    void command(const QString& line)
    {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("capture"))
            capture(rest);
        else if (verb == QLatin1String("snap"))
            snap();
        else if (verb == QLatin1String("report"))
            report(rest);
        else if (verb == QLatin1String("close"))
            report(QStringLiteral("close"));
        else if (verb == QLatin1String("refresh"))
            refresh();
        else if (verb == QLatin1String("quit")) {
            report(QStringLiteral("close"));
            qApp->quit();
        }
    }

private:
    void onMessage(const WindowBus::Message& m)
    {
        switch (m.kind) {
        case WindowBus::MessageKind::CopyData:
            folder = FromGbk(m.bytes);
            folderLabel->setText(folder);
            say(QStringLiteral("folder ") + folder);
            break;
        case WindowBus::MessageKind::Show:
            show();
            say(QStringLiteral("show"));
            break;
        case WindowBus::MessageKind::Hide:
            hide();
            say(QStringLiteral("hide"));
            break;
        case WindowBus::MessageKind::Raise:
            raise();
            say(QStringLiteral("raise"));
            break;
        }
    }

    // A name in the capture folder that no picture has yet.
    QString freePath(const QString& base, const QString& suffix) const
    {
        QString path = folder + QLatin1Char('/') + base + QLatin1Char('.') + suffix;
        for (int n = 2; QFileInfo::exists(path); ++n)
            path = folder + QLatin1Char('/') + base + QStringLiteral("_%1.").arg(n) + suffix;
        return path;
    }

    void capture(const QString& source)
    {
        const QFileInfo info(source);
        const QString target = freePath(info.completeBaseName(), info.suffix());
        // Never over a picture, and nothing half-copied left under its name.
        if (FileWork::CopyFile(source, target) != FileWork::Outcome::Done) {
            say(QStringLiteral("failed ") + target);
            return;
        }
        report(target);
    }

    void snap()
    {
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.setPen(Qt::black);
        p.drawText(page.rect(), Qt::AlignCenter, QDateTime::currentDateTime().toString());
        p.end();
        const QString target = freePath(QStringLiteral("IMG_")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")),
            QStringLiteral("jpg"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!page.save(&buffer, "JPG") || !WriteFileAtomically(target, bytes)) {
            say(QStringLiteral("failed ") + target);
            return;
        }
        report(target);
    }

    void report(const QString& text)
    {
        const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        const bool sent
            = WindowBus::SendCopyData(mainWindow, id(), static_cast<quint64>(id()), bytes);
        say((sent ? QStringLiteral("reported ") : QStringLiteral("unsent ")) + text);
    }

    void refresh()
    {
        WindowBus::Message m;
        m.sender = id();
        m.nullData = true;
        say(WindowBus::Send(mainWindow, m) ? QStringLiteral("refreshed")
                                           : QStringLiteral("unsent refresh"));
    }

    WindowBus::Endpoint endpoint;
    QString folder;
    qint64 mainWindow;
    QLabel* folderLabel;
};

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QuitOnTerminationSignals();
    const NamedMutex mutex(QStringLiteral("zelvosample.exe"));
    for (const QString& argument : app.arguments().mid(1))
        say(QStringLiteral("argument ") + argument);
    say(QStringLiteral("cwd ") + QDir::currentPath());
    say(QStringLiteral("pid %1").arg(QCoreApplication::applicationPid()));
    const QString argument = app.arguments().mid(1).join(QLatin1Char(' '));
    const int bar = argument.lastIndexOf(QStringLiteral("/|"));
    const QString folder = bar >= 0 ? argument.left(bar) : QString();
    const qint64 mainWindow = bar >= 0 ? argument.mid(bar + 2).toLongLong() : 0;

    CaptureProgram program(folder, mainWindow);
    program.show();
    say(QStringLiteral("ready %1").arg(program.id()));

    QFile commands(QString::fromLocal8Bit(qgetenv("ZELVOSAMPLE_COMMANDS")));
    if (!commands.fileName().isEmpty() && commands.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = commands.readAll().split('\n');
        QTimer::singleShot(0, &program, [&program, lines] {
            for (const QByteArray& line : lines)
                if (!line.trimmed().isEmpty())
                    program.command(QString::fromUtf8(line).trimmed());
        });
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream in(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        QString line;
        if (!in.readLineInto(&line)) {
            input.setEnabled(false); // standard input closed: keep running on the window alone
            return;
        }
        program.command(line.trimmed());
    });
    return app.exec();
}
