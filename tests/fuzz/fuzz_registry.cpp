// registry.ini of any bytes, read as the main window reads its work paths at start and written as
// it writes them at close: the values written read back as written, and a value read before the
// write that the write did not name keeps what it was.

#include "FuzzSupport.h"
#include "Registry.h"

#include <QDateTime>
#include <QDir>

namespace {

const QString Key = QStringLiteral("software\\zelvo");

QStringList readWorkPaths()
{
    QStringList values;
    for (int n = 1; n <= 8; ++n) {
        const QString path = Registry::GetString(Key, QStringLiteral("workpath%1").arg(n));
        if (path.isEmpty())
            break;
        values << path;
    }
    values << Registry::GetString(Key, QStringLiteral("curworkpath"));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(Fuzz::Scratch() + "/zelvo/registry.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input with a time stamp of its own: the settings reader keeps files it has read by
    // name, size and time.
    static qint64 run = 0;
    const QString path = Registry::FilePath();
    QDir().mkpath(Fuzz::Scratch() + "/zelvo");
    FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++run),
                QFileDevice::FileModificationTime));
    }
    const QStringList before = readWorkPaths();
    const QString other
        = Registry::GetString(QStringLiteral("software\\other"), QStringLiteral("x"));

    // The close: every work path and the current one, in one write.
    QList<QPair<QString, QString>> values;
    for (int i = 0; i + 1 < before.size(); ++i)
        values.append({ QStringLiteral("workpath%1").arg(i + 1), before.at(i) });
    const QString root = before.last().isEmpty() ? QStringLiteral("/home/user/Pictures/工作")
                                                 : before.last() + QStringLiteral("/x");
    values.append({ QStringLiteral("curworkpath"), root });
    if (!Registry::SetStrings(Key, values))
        return 0;
    QStringList after = readWorkPaths();
    FUZZ_CHECK(after.last() == root);
    after.removeLast();
    QStringList expected = before;
    expected.removeLast();
    FUZZ_CHECK(after == expected);
    FUZZ_CHECK(
        Registry::GetString(QStringLiteral("software\\other"), QStringLiteral("x")) == other);
    return 0;
}
