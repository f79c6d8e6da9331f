#pragma once

#include <QMap>
#include <QString>

// The CUPS queue ZelvoPdf that the test run sets up (cups-pdf, scripts/start-cups.sh), and where
// cups-pdf puts what it prints: the folder its configuration names for the job's user.
namespace CupsPdf {

inline const QString kQueue = QStringLiteral("ZelvoPdf");

// Why the queue cannot be used here; empty when it can.
QString Unavailable();

// The jobs the queue has had, finished or not: job number to the user it runs as.
QMap<int, QString> Jobs();

// The folder cups-pdf writes a job of the user into: the Out setting of its configuration with
// ${HOME} as that user's home folder and ${USER} as the name; the anonymous folder for a user the
// system does not know.
QString OutputFolder(const QString& user);
QString OutputFolder(const QString& user, const QByteArray& configuration);

// Waits for the job that came after the jobs known before and for the file cups-pdf writes for
// it, whose name holds the title; the file's path, or empty with the reason in why.
QString WaitForOutput(
    const QMap<int, QString>& jobsBefore, const QString& title, int ms, QString* why);

} // namespace CupsPdf
