#pragma once

#include <QString>

// A folder only this user may enter, for sockets and lock files that other users must not be
// able to plant or hold: created with mode 0700 when missing, then accepted only when it is a real
// folder (not a link) owned by this user with no access for group or others. Returns the path, or
// an empty string (and a line on stderr) when the folder is not private.
QString PrivateFolder(const QString& folder);

// Where NAME's private folder goes when the user's runtime folder cannot be had: NAME-<uid> in the
// temporary folder when that is ours alone; when another user made it first (or it is open to
// others, or a link), NAME-<host> in the user's own cache folder, which every program of this user
// on this machine finds alike. Empty when neither is private, with the folders tried in *problem.
QString PrivateFallbackFolder(const QString& name, QString* problem = nullptr);
