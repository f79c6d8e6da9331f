#include "PrivateFolder.h"

#include <QFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

QString PrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st;
    // A folder that another user made, or made open to others, is not ours to trust.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 077) != 0) {
        std::fprintf(stderr, "%s is not a private folder of this user\n", path.constData());
        return QString();
    }
    return folder;
}
