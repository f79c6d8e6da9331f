#pragma once

#include <QString>
#include <QStringList>

// The two values a launching program passes: its window id in decimal, "||" and a path.
struct CommandLineValues {
    qint64 LauncherWindow = 0;
    QString StartPath;
};

// args: the program's own path followed by its arguments. The argument text is every argument
// after the program's own joined with single blanks; only a program named "Folivant" (or one of
// its starters "FolivantStartScreen" and "captureStarter") has any.
// Without a path StartPath becomes defaultStartPath.
CommandLineValues ParseCommandLine(const QStringList& args, const QString& defaultStartPath);

// A decimal number as the C library reads one: leading white space, an optional sign, digits up
// to the first other character; 0 when there are none. Saturates instead of overflowing.
qint64 LeadingDecimal(const QString& text);
