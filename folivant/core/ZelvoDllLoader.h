#pragma once

#include <QFunctionPointer>
#include <QLibrary>
#include <QString>

class QImage;

// The device library zelvoDll, loaded by name from the program folder around each call and
// released after it, so a missing library is an ordinary outcome and never a start-up failure.
class ZelvoDllLoader {
public:
    ZelvoDllLoader();
    ~ZelvoDllLoader();
    ZelvoDllLoader(const ZelvoDllLoader&) = delete;
    ZelvoDllLoader& operator=(const ZelvoDllLoader&) = delete;

    bool isLoaded() const { return loaded; }
    QFunctionPointer resolve(const char* symbol);

    // The library's path by name, without prefix and suffix: the program folder + "/zelvoDll".
    static QString LibraryName();
    // The picture path as GBK, whole and zero-terminated (the library reads it up to its zero,
    // so no fixed buffer cuts a long path off); empty when GBK cannot carry it unchanged.
    static QByteArray PathArgument(const QString& path);

    enum class Result { Done, NoLibrary, NoFunction, PathNotEncodable, Failed };

    // A camera of the camera table is connected; false when the library cannot tell.
    static bool IsConnZelvoDevice();
    // The black-and-white picture of the file; the library's result file is deleted. Failed
    // leaves the image null; every other outcome but Done leaves it untouched.
    static Result AdaptiveThresh(const QString& picturePath, QImage* image);
    // Degrees to turn the picture clockwise; 0 unless Done.
    static Result GetDeskewAngle(const QString& picturePath, float* angle);
    // Left, top, right, bottom of the region to keep; untouched unless Done.
    static Result AutoCropImage(const QString& picturePath, int box[4]);

private:
    QLibrary library;
    bool loaded = false;
};
