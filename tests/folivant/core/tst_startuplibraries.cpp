// The libraries the main program has mapped at its first paint, against those of a bare Qt
// program with an empty main window: beyond what the first screen needs, nothing may be loaded
// at start. The camera layer, printing, PDF and TIFF writing, the window bus's sockets and text
// recognition are loaded where they are first used.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the first screen needs beyond a bare Qt window, by the start of the file name.
const QStringList NeededAtStart = {
    QStringLiteral("libtinyxml"), // the language texts
};
bool startsWithAny(const QString& name, const QStringList& starts)
{
    return std::any_of(
        starts.begin(), starts.end(), [&](const QString& start) { return name.startsWith(start); });
}

QSet<QString> librariesAtFirstPaint(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s did not paint within a minute", qPrintable(program));
        return {};
    }
    QSet<QString> libraries;
    bool ended = false;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("library "))
            libraries.insert(QString::fromLocal8Bit(line.mid(8)));
        ended = ended || line == "end";
    }
    if (!ended)
        qWarning("%s ended before its first paint", qPrintable(program));
    return ended ? libraries : QSet<QString>();
}

} // namespace

class TestStartupLibraries : public QObject {
    Q_OBJECT

private slots:
    void firstScreenLoadsNothingItDoesNotShow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FOLIVANT_WRITABLE_FOLDER"), dir.filePath(QStringLiteral("w")));
        env.insert(QStringLiteral("ZELVO_REGISTRY_FILE"), dir.filePath(QStringLiteral("r.ini")));
        const QString folder = QCoreApplication::applicationDirPath();
        const QSet<QString> bare = librariesAtFirstPaint(folder + "/startuplibs_bare", env);
        const QSet<QString> folivant = librariesAtFirstPaint(folder + "/startuplibs_folivant", env);
        QVERIFY(!bare.isEmpty());
        QVERIFY(!folivant.isEmpty());
        QStringList unneeded;
        for (const QString& library : folivant) {
            const bool needed = bare.contains(library) || startsWithAny(library, NeededAtStart);
            if (!needed)
                unneeded.append(library);
        }
        unneeded.sort();
        QVERIFY2(unneeded.isEmpty(),
            qPrintable(QStringLiteral("loaded before the first paint, not needed for it: ")
                + unneeded.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestStartupLibraries)
#include "tst_startuplibraries.moc"
