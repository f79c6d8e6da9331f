#pragma once

#include "AtomicFile.h"

#include <QString>

// The reason of a failed write in the interface's language, to follow a "could not be saved"
// message on a line of its own; empty for a success.
QString WriteFailureText(const WriteResult& result);

// The message and, when known, its reason below it.
QString WithWriteFailure(const QString& message, const WriteResult& result);
