#pragma once

#include <QString>

class CameraTable;

// What the user is told about the lines of the camera table that were skipped: the file, then
// each wrong line with its number and why (the first ten, then how many more). Empty when every
// line was read.
QString CameraTableMistakeText(const CameraTable& table);
