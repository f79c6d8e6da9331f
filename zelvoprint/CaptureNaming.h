#pragma once

#include <QDateTime>
#include <QString>

// Names of the print tool's capture files.

// The time stamp a capture is named by: "yyyyMMdd_hhmmss" of the local time.
QString CaptureTimeStamp(const QDateTime& time);

// folder + "/" + stem + extension, or, when that file exists already, the first free name with
// "_2", "_3", ... after the stem, so a capture never replaces an earlier picture.
QString UniqueCapturePath(const QString& folder, const QString& stem, const QString& extension);

// 1 more than the largest number N among the folder's files named prefix, one separator
// character, N, and a four-character extension; 0 when there is none or the folder is missing.
int NextFileNumber(const QString& folder, const QString& prefix, const QString& extension);
