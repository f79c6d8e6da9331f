#pragma once

#include <QString>

// A folder only this user may enter, for sockets and lock files that other users must not be
// able to plant or hold: created with mode 0700 when missing, then accepted only when it is a real
// folder (not a link) owned by this user with no access for group or others. Returns the path, or
// an empty string (and a line on stderr) when the folder is not private.
QString PrivateFolder(const QString& folder);
