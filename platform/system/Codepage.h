#pragma once

#include <QByteArray>
#include <QString>

// The "GBK" text of the capture program and the device library. GB18030 gives GBK's bytes for
// every character GBK has, and encodes the rest instead of turning them into '?'.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);

// The 8-bit "system code page" of the programs' literals and command line: UTF-8 on Linux.
QByteArray ToSystemCodepage(const QString& text);
QString FromSystemCodepage(const QByteArray& bytes);
