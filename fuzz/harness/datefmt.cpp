// The date pattern formatter (DAT.FORMAT): the input is the pattern; the first byte
// chooses the date, the time and the locale.
#include "harness/FuzzSupport.h"

#include "commands/DateFormat.h"

#include <QLocale>
#include <QTimeZone>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4097)
        return -1;
    static const QDate dates[] = {{2024, 2, 29}, {2023, 12, 31}, {1, 1, 1}, {9999, 12, 31}};
    static const QTime times[] = {{0, 0, 0}, {12, 30, 59}, {23, 59, 59}, {0, 5, 1}};
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France), QLocale::c()};
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    const QDateTime value(dates[in.selector & 3], times[in.selector >> 2 & 3], QTimeZone::systemTimeZone());
    commands::formatDate(value, fuzz::textOf(in.data, in.size), locales[in.selector >> 4 & 3]);
    return 0;
}
