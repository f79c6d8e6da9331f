#include "CommandLine.h"

#include <QFileInfo>

#include <limits>

qint64 LeadingDecimal(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()
        && (text.at(i) == QLatin1Char(' ')
            || (text.at(i) >= QLatin1Char('\t') && text.at(i) <= QLatin1Char('\r'))))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 n = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        const int digit = text.at(i).unicode() - '0';
        if (n > (kMax - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : kMax;
        n = n * 10 + digit;
    }
    return negative ? -n : n;
}

namespace {

// The program and the two starters of its windows, which are the same program: a launcher or a
// user that names a work root means it for each of them.
bool TakesArguments(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    return name == QLatin1String("Folivant") || name == QLatin1String("FolivantStartScreen")
        || name == QLatin1String("captureStarter");
}

} // namespace

CommandLineValues ParseCommandLine(const QStringList& args, const QString& defaultStartPath)
{
    CommandLineValues values;
    // A program started under another name finds no arguments, as on the platform it came from.
    if (args.size() > 1 && TakesArguments(args.first())) {
        const QString text = args.mid(1).join(QLatin1Char(' '));
        const qsizetype bar = text.indexOf(QLatin1String("||"));
        if (bar > 0) {
            values.LauncherWindow = LeadingDecimal(text.left(bar));
            values.StartPath = text.mid(bar + 2);
        }
    }
    if (values.StartPath.isEmpty())
        values.StartPath = defaultStartPath;
    return values;
}
