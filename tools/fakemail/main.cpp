// A stand-in for xdg-email in tests. Appends its arguments as one JSON array a line to the file
// that FAKE_MAIL_RECORD names and exits with the code in FAKE_MAIL_EXIT (0 when unset).
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QJsonArray args;
    for (const QString& arg : app.arguments().mid(1))
        args.append(arg);
    QFile record(qEnvironmentVariable("FAKE_MAIL_RECORD"));
    if (!record.fileName().isEmpty() && record.open(QIODevice::Append)) {
        record.write(QJsonDocument(args).toJson(QJsonDocument::Compact) + '\n');
        record.close();
    }
    return qEnvironmentVariableIntValue("FAKE_MAIL_EXIT");
}
