/*
 * Fills the three built-in language columns of DateNames from constant tables of day and month
 * names; the user column 3 is never touched here.
 */
#include "core/DateNames.h"

namespace core {

namespace {
// Indexed by column, then day with Sunday first; fillBuiltIn shifts each index by one into
// DateNames rows 1..7.
const char16_t* const kDays[3][7] = {
    {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"},
    {u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Sonnabend"},
    {u"Dimanche", u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi", u"Samedi"},
};
const char16_t* const kMonths[3][12] = {
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
     u"November", u"December"},
    {u"Januar", u"Februar", u"M\u00e4rz", u"April", u"Mai", u"Juni", u"Juli", u"August", u"September", u"Oktober",
     u"November", u"Dezember"},
    {u"Janvier", u"F\u00e9vrier", u"Mars", u"Avril", u"Mai", u"Juin", u"Juillet", u"Ao\u00fbt", u"Septembre", u"Octobre",
     u"Novembre", u"D\u00e9cembre"},
};
}  // namespace

void DateNames::fillBuiltIn()
{
    // Row 0 of every DateNames column stays unused, hence the +1: kMonths[1][2] lands in
    // month[1][3].
    for (int c = 0; c < 3; ++c) {
        for (int d = 0; d < 7; ++d)
            day[c][d + 1] = QString::fromUtf16(kDays[c][d]);
        for (int m = 0; m < 12; ++m)
            month[c][m + 1] = QString::fromUtf16(kMonths[c][m]);
    }
}

}  // namespace core
