// The date commands through the run loop, at fixed moments of the simulated clock.
#include "DateTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each field is UTF-8 text: the simulated clock's instant, the locale name, the macro, and what
// the run must type.
struct Case {
    const char* now;
    const char* locale;
    const char* macro;
    const char* typed;
};

// Each case gets a new DateRun, so temporary mode and the date memory never carry over from the
// case before it.
void expectTyped(const Case& c)
{
    DateRun r(c.now, c.locale);
    EXPECT_EQ(r.type(QString::fromUtf8(c.macro)).toStdString(), c.typed) << c.now << " " << c.locale << " " << c.macro;
}

}  // namespace

TEST(DateCommands, NumbersOfTheWorkingDate)
{
    // The bare forms behave like the 1 forms here (DAY gives 5, YEAR gives 2026), while 2 pads or
    // shortens (DAY2 gives 05, YEAR2 gives 26). CW and KW give the ISO week: the week holding the
    // year's Thursday decides the year.
    const Case cases[] = {
        {"2026-03-05 07:08:09", "en_US", "{/DAT.DAY1}.{/DAT.DAY2}.{/DAT.MONTH-NO1}.{/DAT.MONTH-NO2}.{/DAT.YEAR1}.{/DAT.YEAR2}",
         "5.05.3.03.2026.26"},
        {"2026-03-05 07:08:09", "en_US", "{/DAT.DAY}.{/DAT.MONTH-NO}.{/DAT.YEAR}", "5.3.2026"},
        // Hours without, minutes and seconds with a leading zero in the short names.
        {"2026-03-05 05:05:05", "en_US",
         "{/DAT.HOUR}:{/DAT.HOUR1}:{/DAT.HOUR2}|{/DAT.MINUTE}:{/DAT.MINUTE1}:{/DAT.MINUTE2}|{/DAT.SECOND}:{/DAT.SECOND1}:{/DAT.SECOND2}",
         "5:5:05|05:5:05|05:5:05"},
        {"2026-12-31 23:59:59", "en_US", "{/DAT.HOUR}:{/DAT.MINUTE}:{/DAT.SECOND}", "23:59:59"},
        {"2009-01-02 03:04:05", "en_US", "{/DAT.DY2}{/DAT.HR2}{/DAT.MTH2}{/DAT.YR2}", "02030109"},  // the old names
        {"2026-01-01 12:00:00", "en_US", "{/DAT.CW}", "1"},
        {"2027-01-01 12:00:00", "en_US", "{/DAT.CW}", "53"},  // a Friday: still the last week of 2026
        {"2024-12-30 12:00:00", "en_US", "{/DAT.KW}", "1"},   // a Monday: the first week of 2025
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, NamedFormatsAndTheDefaultForms)
{
    // In en_US, DATE, DATE1 and DATE4 all give the short date and DATE5 adds the time. At 00:05
    // every TIME form shows 12 AM, while de_DE gives 24-hour times.
    const Case cases[] = {
        {"2026-02-28 10:00:00", "en_US", "{/DAT.DATE}", "2/28/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/DAT.DATE1}|{/DAT.DATE2}|{/DAT.DATE3}|{/DAT.DATE4}|{/DAT.DATE5}",
         "2/28/2026|Feb 28, 2026|Saturday, February 28, 2026|2/28/2026|2/28/2026 10:00:00 AM"},
        {"2026-02-28 00:05:09", "en_US", "{/DAT.TIME1}|{/DAT.TIME2}|{/DAT.TIME3}|{/DAT.TIME4}|{/DAT.TIME}",
         "12:05 AM|12:05 AM|12:05:09 AM|12:05:09 AM|12:05:09 AM"},
        {"2026-02-28 12:05:09", "en_US", "{/DAT.TIME1}|{/DAT.TIME3}", "12:05 PM|12:05:09 PM"},
        {"2026-02-28 17:05:09", "de_DE", "{/DAT.DATE}|{/DAT.DATE2}|{/DAT.DATE3}|{/DAT.TIME1}|{/DAT.TIME3}",
         "28.02.2026|28. Feb. 2026|Samstag, 28. Februar 2026|17:05|17:05:09"},
        {"2026-02-28 17:05:09", "fr_FR", "{/DAT.DATE1} {/DAT.DATE3}", "28/02/2026 samedi 28 f\u00e9vrier 2026"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, HalfDayMarks)
{
    // AMPM1 to AMPM4 give upper, lower, single upper and single lower marks. 12:00 is already PM
    // and 00:xx is AM. de_DE still gives "AM", and DAT.HOUR shows 0 at midnight.
    const Case cases[] = {
        {"2026-02-28 00:00:00", "en_US", "{/DAT.TIME.AMPM1}{/DAT.TIME.AMPM2}{/DAT.TIME.AMPM3}{/DAT.TIME.AMPM4}", "AMamAa"},
        {"2026-02-28 00:59:00", "en_US", "{/DAT.TIME.AMPM1}", "AM"},
        {"2026-02-28 11:59:59", "en_US", "{/DAT.TIME.AMPM1}", "AM"},
        {"2026-02-28 12:00:00", "en_US", "{/DAT.TIME.AMPM1}{/DAT.TIME.AMPM2}{/DAT.TIME.AMPM3}{/DAT.TIME.AMPM4}", "PMpmPp"},
        {"2026-02-28 12:30:00", "en_US", "{/DAT.FORMAT h:nn AM/PM}", "12:30 PM"},
        {"2026-02-28 00:30:00", "en_US", "{/DAT.FORMAT h:nn AM/PM}", "12:30 AM"},
        {"2026-02-28 00:30:00", "de_DE", "{/DAT.TIME.AMPM1} {/DAT.HOUR}", "AM 0"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, DayAndMonthNames)
{
    // The -E, -G and -F names are fixed English, German and French lists whatever the locale, with
    // the French capitalised. -SYS follows the locale, so fr_FR gives lower-case "août" and
    // "samedi".
    const Case cases[] = {
        // German day 7 is "Sonnabend"; the system's name follows the locale.
        {"2026-02-28 10:00:00", "en_US", "{/DAT.WDAY-E} {/DAT.WDAY-G} {/DAT.WDAY-F} {/DAT.WDAY-SYS}",
         "Saturday Sonnabend Samedi Saturday"},
        {"2026-02-28 10:00:00", "de_DE", "{/DAT.WDAY-SYS}", "Samstag"},
        {"2026-03-01 10:00:00", "en_US", "{/DAT.WDAY-E} {/DAT.WDAY-G} {/DAT.WDAY-F}", "Sunday Sonntag Dimanche"},
        {"2026-03-01 10:00:00", "en_US", "{/DAT.MONTH-E} {/DAT.MONTH-G} {/DAT.MONTH-F} {/DAT.MONTH-SYS}",
         "March M\u00e4rz Mars March"},
        {"2026-08-15 10:00:00", "fr_FR", "{/DAT.MONTH-F} {/DAT.MONTH-SYS} {/DAT.WDAY-SYS}", "Ao\u00fbt ao\u00fbt samedi"},
        {"2026-02-02 10:00:00", "fr_FR", "{/DAT.MONTH-F} {/DAT.WDAY-F}", "F\u00e9vrier Lundi"},
        {"2026-12-24 10:00:00", "de_DE", "{/DAT.MONTH-G} {/DAT.MONTH-SYS} {/DAT.WDAY-G}", "Dezember Dezember Donnerstag"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, UserNamesFromTheUserApplicationFile)
{
    // Saturday 2026-02-28 reads entry 7 of the day column and February reads entry 2 of the month
    // column.
    DateRun r("2026-02-28 10:00:00");
    r.session.dateNames.day[core::DateNames::kUserColumn][7] = QStringLiteral("Lauantai");
    r.session.dateNames.month[core::DateNames::kUserColumn][2] = QStringLiteral("Helmikuu");
    // Moving one day on to Sunday 1 March reads entries never filled in, so both names type as
    // empty text.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.WDAY-USER}, {/DAT.MONTH-USER}")), QStringLiteral("Lauantai, Helmikuu"));
    // A name the file does not supply is empty.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.ADD-D 1}[{/DAT.WDAY-USER}|{/DAT.MONTH-USER}]")), QStringLiteral("[|]"));
}

TEST(DateCommands, PatternsAndShortcuts)
{
    // In patterns, mm is the month and nn the minutes. Quoted text and send-syntax characters are
    // typed as they stand. The shortcuts ignore case: S/D and s/d, sys/d and SYS/DT all work.
    const Case cases[] = {
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT dd.mm.yyyy}", "28.02.2026"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT S/D}|{/DAT.FORMAT s/d}", "2/28/2026|2/28/2026"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT m/d}|{/DAT.FORMAT L/D}|{/DAT.FORMAT gen}",
         "Feb 28, 2026|Saturday, February 28, 2026|2/28/2026 9:04:05 AM"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT s/t}|{/DAT.FORMAT m/t}|{/DAT.FORMAT l/t}",
         "9:04 AM|09:04 AM|9:04:05 AM"},
        {"2026-02-28 09:04:05", "de_DE", "{/DAT.FORMAT sys/d}|{/DAT.FORMAT sys/t}|{/DAT.FORMAT SYS/DT}",
         "28.02.2026|09:04:05|28.02.2026 09:04:05"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT long date}", "Saturday, February 28, 2026"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT yyyy-mm-dd hh:nn:ss}", "2026-02-28 09:04:05"},
        // Send-syntax characters in a pattern are typed as they stand.
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT (dd) +mm ~%^}", "(28) +02 ~%^"},
        {"2026-02-28 09:04:05", "en_US", "{/DAT.FORMAT \"Week\" ww, \"Q\"q}", "Week 9, Q1"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, AdditionsTypedWithoutChangingTheWorkingDate)
{
    // ADD-M on a date adds months and clamps to the month's last day: 31 January plus 1 month is
    // 28 February 2026 but 29 February 2024. On a time, ADD-M adds minutes. With no number or VAR
    // the current variable, here 3, is used. "abc" counts as 0, and 1.6 rounds to 2, giving 3/2.
    const Case cases[] = {
        {"2025-12-31 10:00:00", "en_US", "{/DAT.DATE1.ADD-D 1}", "1/1/2026"},
        {"2026-01-01 10:00:00", "en_US", "{/DAT.DATE1.ADD-D -1}", "12/31/2025"},
        {"2026-01-31 10:00:00", "en_US", "{/DAT.DATE1.ADD-M 1}", "2/28/2026"},
        {"2024-01-31 10:00:00", "en_US", "{/DAT.DATE1.ADD-M 1}", "2/29/2024"},
        {"2024-02-29 10:00:00", "en_US", "{/DAT.DATE1.ADD-M -12}", "2/28/2023"},
        {"2024-02-28 10:00:00", "en_US", "{/DAT.DATE1.ADD-D 1}|{/DAT.DATE1.ADD-D 2}", "2/29/2024|3/1/2024"},
        {"2025-11-30 10:00:00", "de_DE", "{/DAT.DATE1.ADD-M 3}", "28.02.2026"},
        {"2025-12-31 23:30:00", "en_US", "{/DAT.TIME1.ADD-H 1}", "12:30 AM"},
        {"2026-02-28 11:45:00", "en_US", "{/DAT.TIME1.ADD-M 30}|{/DAT.TIME1.ADD-M -46}", "12:15 PM|10:59 AM"},
        {"2026-02-28 11:45:00", "en_US", "{/DAT.DATE1.ADD-D 5} {/DAT.DATE1}", "3/5/2026 2/28/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/VAR.SET 3}{/DAT.DATE1.ADD-D}|{/DAT.DATE1.ADD-D VAR}", "3/3/2026|3/3/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/DAT.DATE1.ADD-D abc}|{/DAT.DATE1.ADD-D 1.6}", "2/28/2026|3/2/2026"},
        // Out of the accepted years: the command fails and types nothing; the run goes on.
        {"2026-02-28 10:00:00", "en_US", "[{/DAT.DATE1.ADD-D 99999999}]{/DAT.DATE1}", "[]2/28/2026"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, TemporaryModeAndTheDateMemory)
{
    // TEMP.ADD-D moves the working date that DATE1 and DATE4 show, while DAT.DATE keeps the
    // clock's date. Additions add up: -2 twice gives 2/26 then 2/24. The swap case traces as: 3/5
    // stored, reset to 2/28, swap types 3/5, and loading the memory (now 2/28) types 2/28.
    const Case cases[] = {
        {"2024-02-28 10:00:00", "en_US", "{/DAT.TEMP.ADD-D 1}{/DAT.DATE1} {/DAT.DATE4} {/DAT.DATE}", "2/29/2024 2/29/2024 2/28/2024"},
        {"2024-12-31 10:00:00", "en_US", "{/DAT.TEMP.ADD-D -366}{/DAT.DATE1}", "12/31/2023"},
        {"2026-02-28 10:00:00", "en_US", "{/VAR.SET -2}{/DAT.TEMP.ADD-D}{/DAT.DATE1}|{/DAT.TEMP.ADD-D var}{/DAT.DATE1}",
         "2/26/2026|2/24/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/DAT.TEMP.ADD-D 1}{/DAT.TEMP.RESET}{/DAT.DATE1}", "2/28/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/DAT.TEMP.ADD-D 1}{/DAT.ASK.END}{/DAT.DATE4}", "2/28/2026"},
        {"2026-02-28 10:00:00", "en_US", "{/DAT.TEMP.ADD-D 99999999}{/DAT.DATE1}", "2/28/2026"},
        {"2026-02-28 10:00:00", "en_US",
         "{/DAT.TEMP.ADD-D 5}{/DAT.>.MEM}{/DAT.TEMP.RESET}{/DAT.TEMP.MEM.SWAP}{/DAT.DATE1} {/DAT.TEMP.<.MEM}{/DAT.DATE1}",
         "3/5/2026 2/28/2026"},
    };
    for (const Case& c : cases)
        expectTyped(c);
}

TEST(DateCommands, DaysBetweenTheWorkingDateAndTheMemory)
{
    struct Dif {
        const char* now;
        const char* macro;
        float days;
    };
    // The result is the memory minus the working date. In the first case the memory is 2/28 and
    // the working date 3/10, giving -10. In the second, 3/1 minus 2/1 in 2024 gives 29.
    const Dif cases[] = {
        {"2026-02-28 10:00:00", "{/DAT.>.MEM}{/DAT.TEMP.ADD-D 10}{/DAT.MEM.DIF-D.>VAR}", -10},
        {"2024-02-01 10:00:00", "{/DAT.TEMP.ADD-D 29}{/DAT.>.MEM}{/DAT.TEMP.RESET}{/DAT.MEM.DIF-D.>VAR}", 29},
        {"2025-12-31 23:59:00", "{/DAT.>.MEM}{/DAT.TEMP.<.MEM}{/DAT.MEM.DIF-D.>VAR}", 0},
        {"2026-02-28 10:00:00", "{/VAR.SET 7}{/DAT.MEM.DIF-D.>VAR}", -46081},  // the memory was never set: 1899-12-30
    };
    for (const Dif& c : cases) {
        DateRun r(c.now);
        r.type(QString::fromUtf8(c.macro));
        EXPECT_FLOAT_EQ(r.engine.currentVariable(), c.days) << c.macro;
    }
    // Day boundaries, not whole 24 hours: two minutes across midnight make one day.
    DateRun r("2025-12-31 23:59:00");
    // The memory is set directly to 00:01 the next day, two minutes after the working time, and it
    // still counts as 1 day.
    r.engine.state().dates.memory = QDateTime(QDate(2026, 1, 1), QTime(0, 1), Qt::UTC);
    r.type(QStringLiteral("{/DAT.MEM.DIF-D.>VAR}"));
    EXPECT_FLOAT_EQ(r.engine.currentVariable(), 1);
}

TEST(DateCommands, WorkingDateAcrossRuns)
{
    // The three-second delay inside the run does not move TIME3. The next run starts after it,
    // past midnight, so it types 3/1/2026.
    DateRun r("2026-02-28 23:59:58");
    // Outside temporary mode every run sees its own start instant, however long it lasts.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TIME3} {/BTCH.DELAY 3}{/DAT.TIME3} {/DAT.DATE1}")),
              QStringLiteral("11:59:58 PM 11:59:58 PM 2/28/2026"));
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.DATE1} {/DAT.TIME3}")).left(8), QStringLiteral("3/1/2026"));
    // A temporary date stays for later runs until it is reset.
    r.type(QStringLiteral("{/DAT.TEMP.ADD-D -1}"));
    // After an hour of clock time the temporary date still types 2/28 while DAT.DATE follows the
    // clock to 3/1.
    r.desktop.advance(3'600'000);
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.DATE1} {/DAT.DATE}")), QStringLiteral("2/28/2026 3/1/2026"));
    EXPECT_TRUE(r.dates().temporaryMode);
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.RESET}{/DAT.DATE1}")), QStringLiteral("3/1/2026"));
    EXPECT_FALSE(r.dates().temporaryMode);
}

TEST(DateCommands, AskForADate)
{
    DateRun r("2026-02-28 10:00:00");
    // The list holds the answers for the date dialog in turn. The dialog is preset with the
    // working date as yyyy-MM-dd hh:mm:ss.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.ASK}{/BTCH.EXITIF.CANCEL}{/DAT.DATE1} {/DAT.TIME1}"), {"2026-12-24 18:30"}),
              QStringLiteral("12/24/2026 6:30 PM"));
    EXPECT_TRUE(r.dates().temporaryMode);
    ASSERT_FALSE(r.ui.shown().isEmpty());
    EXPECT_EQ(r.ui.shown().last().kind, QStringLiteral("date"));
    EXPECT_EQ(r.ui.shown().last().text, QStringLiteral("2026-02-28 10:00:00"));  // preset with the working date

    // The next ask starts from the confirmed date; a day alone keeps the time.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.ASK.NEW}{/DAT.FORMAT yyyy-mm-dd hh:nn}"), {"2027-01-02"}),
              QStringLiteral("2027-01-02 18:30"));
    EXPECT_EQ(r.ui.shown().last().text, QStringLiteral("2026-12-24 18:30:00"));

    // Cancel: the cancel flag is set, the working date and temporary mode stay.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.ASK}{/BTCH.EXITIF.CANCEL}{/DAT.DATE1}"), {"{CANCEL}"}), QString());
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.DATE1}")), QStringLiteral("1/2/2027"));
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.RESET}{/DAT.TEMP.ASK}{/BTCH.EXITIF.CANCEL}x"), {"{CANCEL}"}), QString());
    EXPECT_FALSE(r.dates().temporaryMode);
    // "ok" confirms the preset and turns temporary mode on.
    EXPECT_EQ(r.type(QStringLiteral("{/DAT.TEMP.ASK}{/DAT.DATE1}"), {"ok"}), QStringLiteral("2/28/2026"));
    EXPECT_TRUE(r.dates().temporaryMode);
}

TEST(DateCommands, ViewShowsBothDates)
{
    // One viewer shows both dates joined by CR LF, with the temporary mode state at the end.
    // Afterwards the engine's viewerText is empty.
    DateRun r("2026-02-28 10:00:00");
    r.type(QStringLiteral("{/DAT.VIEW}"));
    ASSERT_EQ(r.ui.shown().size(), 1);
    EXPECT_EQ(r.ui.shown()[0].kind, QStringLiteral("viewer"));
    EXPECT_EQ(r.ui.shown()[0].text, QStringLiteral("Current   Date/Time: 2/28/2026 10:00:00 AM\r\n"
                                                   "Temporary Date/Time: 2/28/2026 10:00:00 AM (Temp-Mode: Off)"));
    r.type(QStringLiteral("{/DAT.TEMP.ADD-D 1}{/DAT.VIEW}"));
    EXPECT_TRUE(r.ui.shown().last().text.endsWith(QStringLiteral("Temporary Date/Time: 3/1/2026 10:00:00 AM (Temp-Mode: On)")));
    EXPECT_TRUE(r.engine.state().viewerText.isEmpty());
}
