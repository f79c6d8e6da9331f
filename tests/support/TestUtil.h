#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Path of a file under tests/data.
QString TestDataPath(const QString& relative);

// A private program folder for a test: FOLIVANT_PROGRAM_FOLDER and FOLIVANT_WRITABLE_FOLDER point
// at it while the object lives, and the shipped files named are copied in from the build's
// program folder. The program's own libraries opened on first use are linked in (not the device
// library, whose absence tests make on purpose).
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const QStringList& shippedFiles = {});
    ~ScopedProgramFolder();
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir;
    QByteArray previous;
    QByteArray previousWritable;
};

class QProcess;

// Ends a program the test started as closing it would: SIGTERM, which the programs take as a
// request to close their windows and leave main(). True when it closed cleanly, a normal exit
// with 0 (in the sanitizer build after its leak check). One that does not end in time is killed.
bool CloseProgram(QProcess& process, int ms = 30000);

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// A JPEG file as a camera or phone writes it: the pixels as the sensor saw them and an APP1 Exif
// block whose orientation tag says how to turn them (6: a quarter turn clockwise).
QByteArray WithExifOrientation(const QByteArray& jpeg, quint16 orientation);
