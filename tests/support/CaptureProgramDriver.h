/*
 * Runs the program as a child process, sends it one command per line and gathers its output in
 * lines. Output is read only inside waitFor, which id() also uses. Lines are kept for good, so one
 * that arrived earlier satisfies a later wait at once.
 */
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

// Drives the stand-in capture program through its standard input and reads what it says.
class CaptureProgram {
public:
    CaptureProgram(const QString& folder, qint64 mainWindow)
    {
        process.setProgram(
            QString::fromLocal8Bit(qgetenv("FOLIVANT_PROGRAM_FOLDER")) + "/zelvoSample");
        process.setArguments({ folder + "/|" + QString::number(mainWindow) });
        process.start();
    }
    // Told to quit, as its window's closing would; killed only when it does not.
    ~CaptureProgram()
    {
        send(QStringLiteral("quit"));
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    bool waitFor(const QString& line, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (lines.contains(line))
                return true;
            // Keeps this process's own windows and timers answering while it waits.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            process.waitForReadyRead(20);
            // A partly received line stays buffered until its newline arrives.
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).trimmed();
        }
        return lines.contains(line);
    }
    qint64 id()
    {
        // Waits for a line that is not expected, merely to gather output: 250 rounds of 20 ms,
        // about 5 seconds. "ready 1234" yields 1234; without such a line the result is 0.
        for (int i = 0; i < 250 && readyId == 0; ++i) {
            waitFor("never", 20);
            for (const QString& l : lines)
                if (l.startsWith("ready "))
                    readyId = l.mid(6).toLongLong();
        }
        return readyId;
    }
    void send(const QString& command) { process.write((command + "\n").toUtf8()); }

    QProcess process;
    QStringList lines;
    qint64 readyId = 0;
};
