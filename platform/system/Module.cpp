/*
 * Loads a library from the program folder, asks its entry function for a table of the wanted
 * version and remembers the outcome under name, entry and version. Later calls with the same three
 * are answered from memory.
 */
#include "Module.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <cstdio>

namespace {

// Either a table and no error, or a null table and the reason.
struct Opened {
    const void* table = nullptr;
    QString error;
};

} // namespace

const void* OpenModule(const char* name, const char* entry, int version, QString* error)
{
    static QMutex mutex;
    static QHash<QByteArray, Opened> opened;
    // Held during the load too, so threads cannot load a module twice; a module must not call
    // OpenModule on the same thread while it loads.
    const QMutexLocker lock(&mutex);
    const QByteArray key = QByteArray(name) + '/' + entry + '/' + QByteArray::number(version);
    auto it = opened.find(key);
    if (it == opened.end()) {
        Opened result;
        const QString file = ProgramFolder() + QStringLiteral("/lib") + QLatin1String(name)
            + QStringLiteral(".so");
        QLibrary library(file);
        // Must be set before load(), which applies it.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        using Entry = const void* (*)(int);
        if (!QFileInfo::exists(file)) {
            result.error = file + QStringLiteral(" is missing");
        } else if (!library.load()) {
            result.error = library.errorString();
        } else if (const auto get = reinterpret_cast<Entry>(library.resolve(entry))) {
            result.table = get(version);
            if (!result.table)
                result.error = QStringLiteral("%1 has no table of version %2")
                                   .arg(library.fileName())
                                   .arg(version);
        } else {
            result.error = library.errorString();
        }
        // Said once, where a missing piece of an installation is looked for first.
        if (!result.table)
            std::fprintf(stderr, "cannot load the module %s: %s\n", name, qPrintable(result.error));
        // Failures are kept as well: a library added later is not found until the program
        // restarts.
        it = opened.insert(key, result);
    }
    if (error)
        *error = it->error;
    return it->table;
}
