/*
 * Turns start parameters into Options, starting from all off on every call, so a handed-over start
 * without parameters switches every option back off.
 */
#include "watchlet/WatchletOptions.h"

#include <algorithm>

namespace watchlet {

Options parseOptions(const QStringList& arguments)
{
    Options options;
    for (const QString& raw : arguments) {
        // Case and surrounding blanks don't matter, and a later parameter wins: "hex dec" shows
        // decimal codes, and "101" sets on top and minimised.
        const QString argument = raw.trimmed().toUpper();
        if (argument == QLatin1String("CLK2")) {
            options.clock = true;
        } else if (argument == QLatin1String("DEC")) {
            options.codes = Codes::Decimal;
        } else if (argument == QLatin1String("HEX")) {
            options.codes = Codes::Hexadecimal;
        } else if (argument.size() == 3 && std::all_of(argument.begin(), argument.end(), [](QChar c) { return c.isDigit(); })) {
            options.onTop = argument[0] == QLatin1Char('1');
            options.compact = argument[1] == QLatin1Char('1');
            options.minimised = argument[2] == QLatin1Char('1');
        }
    }
    return options;
}

}  // namespace watchlet
