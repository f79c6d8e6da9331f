#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// Keys ("group/sub/name") and their values as an INI file in the form QSettings writes and reads:
// the first level of a key is the section ("General" for keys without one), further levels are
// joined with backslashes, unusual characters are escaped the way QSettings escapes them. String
// and string-list values keep their text; other values are written as their string form.
QByteArray IniText(const QMap<QString, QVariant>& values);
