#pragma once

// What the fuzz targets share: the application object, a scratch folder and a check that stops the
// run like a crash, so libFuzzer keeps the input that broke a promise of the code under test.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace Fuzz {

// The Qt application, made once before the first input (image plugins and settings want it).
inline void InitApp(int* argc, char*** argv) { static QCoreApplication app(*argc, *argv); }

// A folder of this run's own, removed when the run ends.
inline QString Scratch()
{
    static QTemporaryDir dir;
    return dir.path();
}

inline bool WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace Fuzz
