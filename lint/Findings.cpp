/*
 * Turns a finding's problem, wording and values into readable English or German text. Each
 * (problem, wording) pair picks one row of a table of sentence templates, whose %1 and %2 are
 * filled from the values. A ring finding instead expands its values, five per macro, into a chain
 * of button places joined by arrows. makeFinding stores the English text in the finding, while
 * describe can produce either language on demand. problemKey gives the fixed name used in the JSON
 * output.
 */
#include "lint/Findings.h"

#include <iterator>

namespace lint {

namespace {

// One template row: the pair it answers to, and the same sentence in both languages, with the same
// placeholders in each.
struct Text {
    Problem problem;
    Wording wording;
    const char* english;
    const char* german;
};

// %1, %2 ... are the finding's values.
const Text kTexts[] = {
    {Problem::UnknownCommand, Wording::Plain, "unknown command \"%1\": the run drops it",
     "unbekannter Befehl \"%1\": der Ablauf übergeht ihn"},
    {Problem::NoParameterTaken, Wording::Plain, "%1 takes no parameter: \"%2\" does nothing",
     "%1 nimmt keinen Parameter: \"%2\" tut nichts"},
    {Problem::NotBuilt, Wording::Plain, "\"%1\": this version has no %2 yet, the run skips it",
     "\"%1\": diese Version hat %2 noch nicht, der Ablauf übergeht es"},
    {Problem::UnknownUserApplication, Wording::Plain, "\"%1\": no user application of that name in Profiles/UserApp.dat",
     "\"%1\": kein Anwenderprogramm dieses Namens in Profiles/UserApp.dat"},
    {Problem::UnclosedCommand, Wording::Plain, "\"{/%1\" has no closing \"}\": the rest of the macro is taken as the command",
     "\"{/%1\" hat keine schließende \"}\": der Rest des Makros gilt als Befehl"},
    {Problem::UnbalancedBraces, Wording::Plain, "a \"{\" without its \"}\": \"%1\"", "eine \"{\" ohne ihre \"}\": \"%1\""},
    {Problem::UnbalancedBraces, Wording::StrayClosingBrace, "a \"}\" without its \"{\", after \"%1\"",
     "eine \"}\" ohne ihre \"{\", nach \"%1\""},
    {Problem::MissingTag, Wording::Plain, "\"%1\": there is no tag \"%2\" (BTCH.GO-TAG %2) after it",
     "\"%1\": dahinter steht keine Marke \"%2\" (BTCH.GO-TAG %2)"},
    {Problem::TagBeforeJump, Wording::Plain, "\"%1\": the tag \"%2\" stands before the jump, and jumps go forward only",
     "\"%1\": die Marke \"%2\" steht vor dem Sprung, und Sprünge gehen nur vorwärts"},
    {Problem::LoopWithoutEnd, Wording::Plain, "%1 has no LOOP.END after it: its body runs once",
     "%1 hat kein LOOP.END dahinter: der Inhalt läuft einmal"},
    {Problem::LoopWithoutEnd, Wording::NextLoopStarts, "%1 has no LOOP.END before the next loop starts: loops do not nest",
     "%1 hat kein LOOP.END vor dem nächsten Schleifenanfang: Schleifen lassen sich nicht schachteln"},
    {Problem::LoopEndWithoutStart, Wording::Plain, "\"%1\" has no loop start before it: it does nothing",
     "\"%1\" hat keinen Schleifenanfang davor: es tut nichts"},
    {Problem::MissingButton, Wording::CallNoButton, "ME.BUTTON calls a button that is not there: profile \"%1\" has no button \"%2\"",
     "ME.BUTTON ruft eine Taste, die es nicht gibt: Profil \"%1\" hat keine Taste \"%2\""},
    {Problem::MissingButton, Wording::CallNoProfile, "ME.BUTTON calls a button that is not there: there is no profile \"%1\"",
     "ME.BUTTON ruft eine Taste, die es nicht gibt: es gibt kein Profil \"%1\""},
    {Problem::MissingButton, Wording::RunsNoButton, "runs button \"%2\" of profile \"%1\", but profile \"%1\" has no button \"%2\"",
     "führt die Taste \"%2\" des Profils \"%1\" aus, aber Profil \"%1\" hat keine Taste \"%2\""},
    {Problem::MissingButton, Wording::RunsNoProfile, "runs button \"%2\" of profile \"%1\", but there is no profile \"%1\"",
     "führt die Taste \"%2\" des Profils \"%1\" aus, aber es gibt kein Profil \"%1\""},
    {Problem::ButtonRing, Wording::CallsItself, "ME.BUTTON calls this button itself: the call is refused",
     "ME.BUTTON ruft diese Taste selbst auf: der Aufruf unterbleibt"},
    {Problem::ButtonRing, Wording::Plain, "ME.BUTTON calls lead back here (\u2192 %1this button): the call is refused",
     "ME.BUTTON-Aufrufe führen hierher zurück (\u2192 %1diese Taste): der Aufruf unterbleibt"},
    {Problem::MissingFile, Wording::Plain, "\"%1\": %2 does not exist", "\"%1\": %2 gibt es nicht"},
};

// A ring's values come in groups of this many per macro: profile number, profile name, button
// number, caption and side.
constexpr int kPlaceValues = 5;

// The way of a ring: every macro on it, each followed by an arrow.
QString ringWay(const QStringList& values, bool german)
{
    QString way;
    // An incomplete group at the end is skipped. The stored numbers are 1-based, so one is taken
    // off here and buttonPlace adds it back. For example, {"1","Main","3","Save","left"} gives
    // `profile 1 "Main" button 3 (Save) left → `, and the template's "%1this button" then closes
    // the way.
    for (qsizetype i = 0; i + kPlaceValues <= values.size(); i += kPlaceValues)
        way += buttonPlace(values[i].toInt() - 1, values[i + 1], values[i + 2].toInt() - 1, values[i + 3],
                           values[i + 4] == QLatin1String("right"), german)
            + QStringLiteral(" \u2192 ");
    return way;
}

}  // namespace

const char* problemKey(Problem problem)
{
    // A value outside the listed cases falls through to "unknown".
    switch (problem) {
    case Problem::UnknownCommand: return "unknown-command";
    case Problem::NoParameterTaken: return "no-parameter-taken";
    case Problem::NotBuilt: return "not-built";
    case Problem::UnknownUserApplication: return "unknown-user-application";
    case Problem::UnclosedCommand: return "unclosed-command";
    case Problem::UnbalancedBraces: return "unbalanced-braces";
    case Problem::MissingTag: return "missing-tag";
    case Problem::TagBeforeJump: return "tag-before-jump";
    case Problem::LoopWithoutEnd: return "loop-without-end";
    case Problem::LoopEndWithoutStart: return "loop-end-without-start";
    case Problem::MissingButton: return "missing-button";
    case Problem::ButtonRing: return "button-ring";
    case Problem::MissingFile: return "missing-file";
    }
    return "unknown";
}

QString describe(const MacroFinding& finding, bool german)
{
    for (const Text& text : kTexts) {
        // Both the problem and the wording must match, because several problems share one problem
        // value and differ only in wording.
        if (text.problem != finding.problem || text.wording != finding.wording)
            continue;
        QString out = QString::fromUtf8(german ? text.german : text.english);
        // The self-call wording has no placeholder and is returned unchanged. Every other ring
        // wording puts the whole way into its single %1.
        if (finding.problem == Problem::ButtonRing)
            return finding.wording == Wording::CallsItself ? out : out.arg(ringWay(finding.values, german));
        // One pass over the text: a value holding "%1" stays as it is.
        switch (finding.values.size()) {
        case 0: return out;
        case 1: return out.arg(finding.values[0]);
        default: return out.arg(finding.values[0], finding.values[1]);
        }
    }
    // With no template for the pair, the values are joined with spaces so that the finding still
    // says something.
    return finding.values.join(QLatin1Char(' '));
}

MacroFinding makeFinding(Problem problem, Wording wording, const QStringList& values)
{
    // The stored text is always English, for the CLI lines. German is made later through describe
    // when it is asked for.
    MacroFinding finding{problem, wording, values, QString()};
    finding.text = describe(finding, false);
    return finding;
}

QString buttonPlace(int profile, const QString& name, int button, const QString& caption, bool right, bool german)
{
    // The profile and button are taken 0-based and shown 1-based. For example, (0, "Main", 2,
    // "Save", false) gives `profile 1 "Main" button 3 (Save) left`.
    const QString form = german ? QStringLiteral("Profil %1 \"%2\" Taste %3 (%4) %5") : QStringLiteral("profile %1 \"%2\" button %3 (%4) %5");
    const QString side = german ? (right ? QStringLiteral("rechts") : QStringLiteral("links"))
                                : (right ? QStringLiteral("right") : QStringLiteral("left"));
    return form.arg(QString::number(profile + 1), name, QString::number(button + 1), caption, side);
}

}  // namespace lint
