// The window-event and other-event windows: what each loads and stores of its own kind
// of memory, their status lines, the other-event kind list, stepping, clearing, OK and
// Cancel. The behaviour both share with the keyboard-event window (confirmation, help,
// the dialog flags, memories only looked at) is tested once, with that window.
#include "core/ConfigFile.h"
#include "events/ui/EventWindows.h"
#include "events/ui/frmOthResponse.h"
#include "events/ui/frmWinResponse.h"
#include "support/ModalDialogs.h"
#include "tests/events/EventWindowFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using events::EventMemoryDialog;
using events::frmOthResponse;
using events::frmWinResponse;

namespace {

// These windows' own language texts; the shared ones come with the fixture.
const char* kLanguage =
    "420\t\t\tMemory on, but no window title given\tSpeicher an, aber kein Fenstertitel\r\n"
    "441\t\t\tOther Events\tSonstige Ereignisse\r\n"
    "443\t\t\tMemory on, but no event chosen\tSpeicher an, aber kein Ereignis\r\n"
    "444\t\t\tDial-up connection exists\tWaehlverbindung besteht\r\n"
    "445\t\t\tNo dial-up connection\tKeine Waehlverbindung\r\n"
    "446\t\t\tClipboard equals a text\tZwischenablage gleich Text\r\n"
    "447\t\t\tProgram running time\tLaufzeit des Programms\r\n"
    "448\t\t\tMinutes to wait\tWartezeit in Minuten\r\n"
    "449\t\t\tNo parameter\tKein Parameter\r\n"
    "450\t\t\tText\tText\r\n"
    "451\t\t\tMinutes\tMinuten\r\n"
    "453\t\t\tSystem running time\tLaufzeit des Systems\r\n"
    "454\t\t\tKeyboard idle time\tTastatur unbenutzt\r\n"
    "455\t\t\tIdle minutes\tMinuten ohne Taste\r\n";

// The two status colours the windows are checked against: dark red for every state in which the
// memory cannot fire (memory off, events off, no title, no kind) and green only for " Active,
// waiting ...", as the status-line cases below pair them.
const QColor kDarkRed(0xC0, 0x00, 0x00), kGreen(0x00, 0x80, 0x00);
// The note handed to the other-event window; the kind-list test expects it to appear unchanged and
// to be visible only for kinds 1 and 2, while an empty note keeps the label hidden.
const QString kNote = QStringLiteral("NetworkManager is not running: this event never fires.");

// Field numbers as the memories keep them.
enum { Profile = 0, Caption = 1, Title = 2, Parameter = 2 };
// Indices into a window memory's six numbers; the option ones store the checked button id of their
// group, e.g. Joker holds 0 to 3 and TopBack and State hold 0 to 2.
enum { On = 0, Joker = 1, IgnoreCase = 2, TopBack = 3, OpenClose = 4, State = 5 };
// An other-event memory has two numbers: On at index 0 and the kind at index 1, whose values 1 to
// 6 are the entries the kind list carries as item data.
enum { Kind = 1 };

// Builds a window memory from plain strings and six numbers, each narrowed to int16_t as the
// memory stores them; {1, 1, 1, 2, 1, 2} reads as on, joker 1, case ignored, execute 2, open/close
// only, state 2, which the opening test reads back from the controls.
core::WindowEvent windowMemory(const char* profile, const char* caption, const char* title, std::array<int, 6> numbers)
{
    core::WindowEvent m;
    m.texts = {QString::fromUtf8(profile), QString::fromUtf8(caption), QString::fromUtf8(title)};
    for (size_t i = 0; i < numbers.size(); ++i)
        m.numbers[i] = static_cast<int16_t>(numbers[i]);
    return m;
}

// Builds an other-event memory; the third text is the parameter, and the numbers are on and kind
// in that order, so otherMemory(..., "30", 1, 4) is memory on, kind 4, parameter "30".
core::OtherEvent otherMemory(const char* profile, const char* caption, const char* parameter, int on, int kind)
{
    core::OtherEvent m;
    m.texts = {QString::fromUtf8(profile), QString::fromUtf8(caption), QString::fromUtf8(parameter)};
    m.numbers = {static_cast<int16_t>(on), static_cast<int16_t>(kind)};
    return m;
}

// Compares both halves of a memory, so a test fails if a text or a single number differs; used on
// memories held in the settings and on those read back from the file.
template <typename Memory>
void expectMemory(const Memory& actual, const Memory& expected)
{
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.numbers, expected.numbers);
}

// Fixture that fills memory 1 of both kinds and keeps the one window under test; the base supplies
// the session, engine, settings, the refresh counter and the helpers used below.
struct EventWindowFixture : EventWindowTestBase {
    std::unique_ptr<EventMemoryDialog> window;

    // The base gets these windows' own language texts, so labels and status lines come out in the
    // first language column.
    EventWindowFixture() : EventWindowTestBase(kLanguage)
    {
        settings().WindowEventsOn = true;
        settings().WindowEvents[0] = windowMemory("Mail", "Send", "Pad", {1, 1, 1, 2, 1, 2});
        settings().OtherEventsOn = true;
        settings().OtherEvents[0] = otherMemory("Mail", "Reply", "30", 1, 4);
        // Writing the configuration here fixes what Cancel reads back and what settingsInFile
        // compares against, so later tests expect memory 1 of each kind restored to exactly these
        // values.
        EXPECT_TRUE(core::WriteConfiguration(session));
    }
    frmWinResponse& openWindows()
    {
        // Resetting first destroys any earlier window before the next is built, so only one dialog
        // is alive at a time; the kind-list test reopens the window repeatedly and relies on this.
        window.reset();
        window = std::make_unique<frmWinResponse>(session, engine);
        window->show();
        return static_cast<frmWinResponse&>(*window);
    }
    // The note defaults to kNote; passing an empty QString exercises the path where the caller
    // gives no note.
    frmOthResponse& openOther(const QString& note = kNote)
    {
        window.reset();
        window = std::make_unique<frmOthResponse>(session, engine, nullptr, note);
        window->show();
        return static_cast<frmOthResponse&>(*window);
    }
    // Lets the loops below run the same checks on both windows through their shared
    // EventMemoryDialog interface.
    EventMemoryDialog& open(bool windowEvents)
    {
        if (windowEvents)
            return openWindows();
        return openOther();
    }
    // Chooses a kind as the user does, by the entry carrying it.
    static void chooseKind(frmOthResponse& w, int kind) { w.kindList()->setCurrentIndex(w.kindList()->findData(kind)); }
};

// Only a label for SCOPED_TRACE, so a failure inside a loop names the window it came from.
const char* windowKind(bool windowEvents) { return windowEvents ? "window events" : "other events"; }

}  // namespace

TEST(WindowEventWindow, OpeningLoadsTheTitleTheOptionsAndTheThreeGroups)
{
    EventWindowFixture f;
    frmWinResponse& w = f.openWindows();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Window Event"));
    EXPECT_TRUE(w.isModal());
    // Each window offers ten memories; memory() is zero-based while the number control shows it
    // one-based, as the arrow test checks.
    EXPECT_EQ(w.memoryCount(), 10);
    EXPECT_EQ(w.titleBox()->text(), QStringLiteral("Pad"));
    EXPECT_TRUE(w.memoryOnBox()->isChecked());
    EXPECT_TRUE(w.ignoreCaseBox()->isChecked());
    EXPECT_TRUE(w.openCloseOnlyBox()->isChecked());
    // The checked ids are the fixture's numbers read back: Joker 1, TopBack 2 and State 2.
    EXPECT_EQ(w.optionGroup(frmWinResponse::JokerGroup)->checkedId(), 1);
    EXPECT_EQ(w.optionGroup(frmWinResponse::ExecuteGroup)->checkedId(), 2);
    EXPECT_EQ(w.optionGroup(frmWinResponse::StateGroup)->checkedId(), 2);
    // The option texts, in the order of the numbers they store.
    const auto texts = [&w](frmWinResponse::OptionGroup group) {
        QStringList out;
        // Walks ids from 0 until button(id) returns null, so the list comes out in the order of
        // the stored numbers and would stop early at a gap in the ids.
        for (int id = 0; QAbstractButton* b = w.optionGroup(group)->button(id); ++id)
            out.append(b->text());
        return out;
    };
    // Each doubled ampersand is how a button text shows a single literal ampersand instead of a
    // mnemonic marker.
    EXPECT_EQ(texts(frmWinResponse::JokerGroup),
              QStringList({"Left && Right", "Left only", "Right only", "No Joker akzepted"}));
    EXPECT_EQ(texts(frmWinResponse::ExecuteGroup), QStringList({"Comes to Top", "Goes to Background", "Both (Top && Back)"}));
    EXPECT_EQ(texts(frmWinResponse::StateGroup), QStringList({"Any Size", "Normal only", "Maximized only"}));
    EXPECT_EQ(w.profileList()->currentItem()->text(), QStringLiteral("Mail"));
    EXPECT_EQ(w.buttonList()->currentItem()->text(), QStringLiteral("Send"));
    // Loading a memory is no change, so OK stays disabled until the user edits something.
    EXPECT_FALSE(w.okButton()->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.titleBox());
    // The engine's state records the open dialog while the window is shown; the opening-function
    // test checks it is cleared again afterwards.
    EXPECT_TRUE(f.engine.state().dialogOpen);
}

TEST(EventWindows, TheEventsSwitchIsNamedForTheWindowsKind)
{
    // The group box around the events switch takes a short name per window kind, checked for both
    // windows in one loop.
    for (const auto& [windowEvents, title] : {std::pair{true, "WinEv"}, std::pair{false, "OthEv"}}) {
        SCOPED_TRACE(windowKind(windowEvents));
        EventWindowFixture f;
        const EventMemoryDialog& w = f.open(windowEvents);
        const auto* frame = qobject_cast<const QGroupBox*>(w.eventsOnButton()->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(title));
    }
}

// Cases: "MAIL"/"reply" still find Mail/Reply, so matching ignores case; an unknown profile falls
// back to the first profile "Main" and its first button "alpha", even though "Send" exists under
// Mail, because the button is sought only in the profile shown; a known profile with an unknown
// button falls back to that profile's first button "Reply".
TEST(EventWindows, LoadingFindsProfileAndButtonOrFallsBackToTheFirstEntries)
{
    struct Case {
        const char* profile;
        const char* caption;
        const char* shownProfile;
        const char* shownButton;
    };
    const Case cases[] = {
        {"Mail", "Reply", "Mail", "Reply"},
        {"MAIL", "reply", "Mail", "Reply"},
        {"Gone", "Send", "Main", "alpha"},
        {"Mail", "Nope", "Mail", "Reply"},
        {"", "", "Main", "alpha"},
    };
    for (const bool windowEvents : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(windowKind(windowEvents)) + " " + c.profile + "/" + c.caption);
            EventWindowFixture f;
            // Both memories are set in every case so whichever window opens shows it; the
            // fallbacks are not counted as a change, which is why OK stays disabled.
            f.settings().WindowEvents[0] = windowMemory(c.profile, c.caption, "Pad", {1, 0, 0, 0, 0, 0});
            f.settings().OtherEvents[0] = otherMemory(c.profile, c.caption, "", 1, 2);
            EventMemoryDialog& w = f.open(windowEvents);
            EXPECT_EQ(w.profileList()->currentItem()->text(), QString::fromLatin1(c.shownProfile));
            EXPECT_EQ(w.buttonList()->currentItem()->text(), QString::fromLatin1(c.shownButton));
            EXPECT_FALSE(w.okButton()->isEnabled());
        }
}

// Each case opens memory 4, clicks one control and checks that its number is written into the
// settings at once, with OK enabled.
TEST(WindowEventWindow, EveryControlStoresItsNumberAtOnce)
{
    struct Case {
        const char* control;
        std::function<void(frmWinResponse&)> act;
        int number;
        int value;
    };
    const auto option = [](frmWinResponse::OptionGroup group, int id) {
        return [group, id](frmWinResponse& w) { w.optionGroup(group)->button(id)->click(); };
    };
    const Case cases[] = {
        {"0n", [](frmWinResponse& w) { w.memoryOnBox()->click(); }, On, 1},
        {"Case not sensitive", [](frmWinResponse& w) { w.ignoreCaseBox()->click(); }, IgnoreCase, 1},
        {"Open/Close only", [](frmWinResponse& w) { w.openCloseOnlyBox()->click(); }, OpenClose, 1},
        {"Left && Right", option(frmWinResponse::JokerGroup, 0), Joker, 0},
        {"Left only", option(frmWinResponse::JokerGroup, 1), Joker, 1},
        {"Right only", option(frmWinResponse::JokerGroup, 2), Joker, 2},
        {"No Joker akzepted", option(frmWinResponse::JokerGroup, 3), Joker, 3},
        {"Comes to Top", option(frmWinResponse::ExecuteGroup, 0), TopBack, 0},
        {"Goes to Background", option(frmWinResponse::ExecuteGroup, 1), TopBack, 1},
        {"Both (Top && Back)", option(frmWinResponse::ExecuteGroup, 2), TopBack, 2},
        {"Any Size", option(frmWinResponse::StateGroup, 0), State, 0},
        {"Normal only", option(frmWinResponse::StateGroup, 1), State, 1},
        {"Maximized only", option(frmWinResponse::StateGroup, 2), State, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EventWindowFixture f;
        // The memory holds another value in the control's number, so the click changes it.
        std::array<int, 6> numbers{};
        // The memory starts with the other value so the click is a real change: "Left only"
        // expects 1, so it starts at 0, while "Left && Right" expects 0, so it starts at 1; a
        // click that changed nothing would leave OK disabled.
        numbers[c.number] = c.value == 0 ? 1 : 0;
        f.settings().WindowEvents[3] = windowMemory("Main", "Copy", "Mail", numbers);
        frmWinResponse& w = f.openWindows();
        // Three up-clicks step from index 0 to index 3, the memory shown as 4.
        for (int i = 0; i < 3; ++i)
            w.memoryUpButton()->click();
        ASSERT_EQ(w.memory(), 3);
        c.act(w);
        // Written at once, without stepping to another memory; the other-event window's kind and
        // parameter wait until the memory is left.
        EXPECT_EQ(f.settings().WindowEvents[3].numbers[c.number], c.value);  // stored without leaving
        // The title is still the loaded one, so only the clicked control's number was written.
        EXPECT_EQ(f.settings().WindowEvents[3].texts[Title], QStringLiteral("Mail"));
        EXPECT_TRUE(w.okButton()->isEnabled());
    }

    // The title box and the lists store at once too.
    EventWindowFixture f;
    frmWinResponse& w = f.openWindows();
    // Moving the cursor to the end without selecting makes the typed text append to "Pad" rather
    // than replace it.
    w.titleBox()->end(false);
    QTest::keyClicks(w.titleBox(), QStringLiteral(" Help"));
    EXPECT_EQ(f.settings().WindowEvents[0].texts[Title], QStringLiteral("Pad Help"));
    f.choose(w.buttonList(), QStringLiteral("Reply"));
    EXPECT_EQ(f.settings().WindowEvents[0].texts[Caption], QStringLiteral("Reply"));
    f.choose(w.profileList(), QStringLiteral("Main"));
    // Choosing another profile also moved the button to that profile's first entry "alpha", while
    // the title and the six numbers stay as loaded.
    expectMemory(f.settings().WindowEvents[0], windowMemory("Main", "alpha", "Pad Help", {1, 1, 1, 2, 1, 2}));
}

// Covers the four states for both windows: "Events off" wins even with the memory on, "Memory 1
// off" names the one-based memory, and a missing title or kind comes next; the colour goes to the
// status text and to the background of the memory number.
TEST(EventWindows, TheStatusLineAndTheNumberShowTheFourStates)
{
    struct Case {
        bool windowEvents;
        bool eventsOn;
        int memoryOn;
        // For other-event cases this text is turned into the kind with toInt, so "0" and "9" give
        // kinds the list lacks and count as no event chosen.
        const char* parameter;  // the title, or the kind as a number
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {true, true, 0, "Pad", " Memory 1 off", kDarkRed},
        {true, true, 1, "Pad", " Active, waiting ...", kGreen},
        {true, true, 1, "", " Memory on, but no window title given", kDarkRed},
        {true, false, 1, "Pad", " Events off", kDarkRed},
        {false, true, 0, "3", " Memory 1 off", kDarkRed},
        {false, true, 1, "3", " Active, waiting ...", kGreen},
        {false, true, 1, "0", " Memory on, but no event chosen", kDarkRed},
        {false, true, 1, "9", " Memory on, but no event chosen", kDarkRed},  // a kind the list lacks
        {false, false, 1, "3", " Events off", kDarkRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(windowKind(c.windowEvents)) + c.text);
        EventWindowFixture f;
        // The chained assignment sets both events switches, so the case applies to whichever
        // window opens.
        f.settings().WindowEventsOn = f.settings().OtherEventsOn = c.eventsOn;
        f.settings().WindowEvents[0] = windowMemory("Main", "Copy", c.parameter, {c.memoryOn, 0, 0, 0, 0, 0});
        // The parameter "x" plays no part here; for other events only on, events on and the kind
        // decide the status.
        f.settings().OtherEvents[0] = otherMemory("Main", "Copy", "x", c.memoryOn, QString::fromLatin1(c.parameter).toInt());
        EventMemoryDialog& w = f.open(c.windowEvents);
        EXPECT_EQ(w.statusLine()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(w.statusColour(), c.colour);
        EXPECT_EQ(w.statusLine()->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(w.memoryNumber()->palette().color(QPalette::Window), c.colour);
    }
}

// The status is worked out again after each edit, and the events-off button writes its switch into
// the settings at once.
TEST(EventWindows, TheStatusFollowsTheTitleAndTheKind)
{
    EventWindowFixture f;
    frmWinResponse& w = f.openWindows();
    w.titleBox()->clear();
    // Clearing the title of a memory that is on gives the missing-title state; typing a title back
    // turns it green.
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory on, but no window title given"));
    QTest::keyClicks(w.titleBox(), QStringLiteral("Mail"));
    EXPECT_EQ(w.statusColour(), kGreen);
    w.eventsOffButton()->click();
    EXPECT_FALSE(f.settings().WindowEventsOn);
    EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Events off"));

    // Reopening replaces the window; this memory is on with kind 0, so it starts dark red.
    f.settings().OtherEvents[0] = otherMemory("Mail", "Reply", "", 1, 0);
    frmOthResponse& o = f.openOther();
    EXPECT_EQ(o.statusColour(), kDarkRed);
    // Choosing kind 6 makes the memory active although the parameter box is empty, so for this
    // window the kind alone decides the active state.
    EventWindowFixture::chooseKind(o, 6);
    EXPECT_EQ(o.statusLine()->text(), QStringLiteral(" Active, waiting ..."));
    o.eventsOffButton()->click();
    EXPECT_FALSE(f.settings().OtherEventsOn);
    EXPECT_EQ(o.statusLine()->text(), QStringLiteral(" Events off"));
}

// The entries are sorted by their text while each carries its kind number as data, so row order
// and kind order differ; the window appends " (W9x)" to the texts of kinds 1 and 2.
TEST(OtherEventWindow, TheKindListIsSortedByTextAndEachKindSetsLabelBoxAndNote)
{
    EventWindowFixture f;
    frmOthResponse& w = f.openOther();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Other Events"));
    QStringList texts;
    QList<int> kinds;
    for (int row = 0; row < w.kindList()->count(); ++row) {
        texts.append(w.kindList()->itemText(row));
        kinds.append(w.kindList()->itemData(row).toInt());
    }
    EXPECT_EQ(texts, QStringList({"Clipboard equals a text", "Dial-up connection exists (W9x)", "Keyboard idle time",
                                  "No dial-up connection (W9x)", "Program running time", "System running time"}));
    EXPECT_EQ(kinds, QList<int>({3, 1, 6, 2, 4, 5}));

    struct Case {
        int kind;
        const char* label;
        bool boxEnabled;
        bool note;
    };
    // Each label is the language text with a leading space and a trailing " :", or "." for kind 2,
    // which takes no parameter and so disables the box; the note shows only for kinds 1 and 2.
    const Case cases[] = {
        {1, " Minutes to wait :", true, true}, {2, " No parameter.", false, true},
        {3, " Text :", true, false},           {4, " Minutes :", true, false},
        {5, " Minutes :", true, false},        {6, " Idle minutes :", true, false},
    };
    // The first pass reopens the window with each kind loaded; the second chooses each kind on the
    // window the first pass left open, the one loaded with kind 6, so the order of the two passes
    // matters.
    for (const bool loaded : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.kind) + (loaded ? " loaded" : " chosen"));
            if (loaded) {
                f.settings().OtherEvents[0] = otherMemory("Mail", "Reply", "12", 1, c.kind);
                f.openOther();
            } else {
                EventWindowFixture::chooseKind(static_cast<frmOthResponse&>(*f.window), c.kind);
            }
            auto& o = static_cast<frmOthResponse&>(*f.window);
            EXPECT_EQ(o.chosenKind(), c.kind);
            EXPECT_EQ(o.parameterLabel()->text(), QString::fromLatin1(c.label));
            EXPECT_EQ(o.parameterBox()->isEnabled(), c.boxEnabled);
            EXPECT_EQ(o.networkNoteLabel()->isVisible(), c.note);
            EXPECT_EQ(o.networkNoteLabel()->text(), kNote);
            // Loading keeps the parameter; choosing a kind empties it and gives it the focus.
            EXPECT_EQ(o.parameterBox()->text(), loaded ? QStringLiteral("12") : QString());
            if (!loaded && c.boxEnabled) {
                EXPECT_EQ(o.focusWidget(), o.parameterBox());
            }
        }
}

// Kinds 0, 7 and -1 are not in the list: no entry is selected, chosenKind reports 0, the label is
// empty and the box disabled; with no note given, choosing kind 1 enables the box and the label
// stays hidden.
TEST(OtherEventWindow, AKindTheListLacksShowsNoEntryAndNoNoteWithoutOne)
{
    for (const int kind : {0, 7, -1}) {
        SCOPED_TRACE(kind);
        EventWindowFixture f;
        f.settings().OtherEvents[0] = otherMemory("Mail", "Reply", "5", 1, kind);
        frmOthResponse& w = f.openOther(QString());
        EXPECT_EQ(w.kindList()->currentIndex(), -1);
        EXPECT_EQ(w.chosenKind(), 0);
        EXPECT_EQ(w.parameterLabel()->text(), QString());
        EXPECT_FALSE(w.parameterBox()->isEnabled());
        EventWindowFixture::chooseKind(w, 1);
        EXPECT_FALSE(w.networkNoteLabel()->isVisible());  // the caller gave no note
        EXPECT_TRUE(w.parameterBox()->isEnabled());
    }
}

// Choosing a kind empties the parameter and counts as a change, but the kind and the parameter are
// written into the memory only when it is left, here by stepping up.
TEST(OtherEventWindow, ChoosingAKindEmptiesTheParameterAndIsStoredOnLeaving)
{
    EventWindowFixture f;
    frmOthResponse& w = f.openOther();
    EXPECT_EQ(w.parameterBox()->text(), QStringLiteral("30"));
    EventWindowFixture::chooseKind(w, 3);
    EXPECT_EQ(w.parameterBox()->text(), QString());
    EXPECT_TRUE(w.okButton()->isEnabled());
    QTest::keyClicks(w.parameterBox(), QStringLiteral("done"));
    // Kept in the controls until the memory is left.
    expectMemory(f.settings().OtherEvents[0], otherMemory("Mail", "Reply", "30", 1, 4));
    w.memoryUpButton()->click();
    expectMemory(f.settings().OtherEvents[0], otherMemory("Mail", "Reply", "done", 1, 3));
}

// Stepping down from memory 1 wraps to index 9, shown as "10", and stepping up from there wraps
// back to "1"; memory 10 is loaded with "Last" to prove its contents are shown.
TEST(EventWindows, TheArrowsWrapAroundBetweenOneAndTen)
{
    for (const bool windowEvents : {true, false}) {
        SCOPED_TRACE(windowKind(windowEvents));
        EventWindowFixture f;
        f.settings().WindowEvents[9] = windowMemory("Main", "Copy", "Last", {1, 3, 0, 1, 0, 0});
        f.settings().OtherEvents[9] = otherMemory("Main", "Copy", "Last", 1, 3);
        EventMemoryDialog& w = f.open(windowEvents);
        w.memoryDownButton()->click();
        EXPECT_EQ(w.memory(), 9);
        EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("10"));
        EXPECT_EQ(w.buttonList()->currentItem()->text(), QStringLiteral("Copy"));
        const QLineEdit* ownBox = windowEvents ? static_cast<frmWinResponse&>(w).titleBox()
                                               : static_cast<frmOthResponse&>(w).parameterBox();
        EXPECT_EQ(ownBox->text(), QStringLiteral("Last"));
        w.memoryUpButton()->click();
        EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("1"));
        w.memoryUpButton()->click();
        EXPECT_EQ(w.memoryNumber()->text(), QStringLiteral("2"));
        EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory 2 off"));
        // Only looked at: nothing was rewritten, nothing asked.
        expectMemory(f.settings().WindowEvents[0], windowMemory("Mail", "Send", "Pad", {1, 1, 1, 2, 1, 2}));
        expectMemory(f.settings().OtherEvents[0], otherMemory("Mail", "Reply", "30", 1, 4));
        // Stepping through memories without editing rewrites none of them, shows no dialog through
        // the fixture's recorder and leaves OK disabled.
        EXPECT_TRUE(f.ui.shown().isEmpty());
        EXPECT_FALSE(w.okButton()->isEnabled());
    }
}

// Clear resets the shown memory to a default-constructed one and counts as a change, so OK becomes
// enabled.
TEST(EventWindows, ClearEmptiesTheWholeMemoryAndEnablesOk)
{
    for (const bool windowEvents : {true, false}) {
        SCOPED_TRACE(windowKind(windowEvents));
        EventWindowFixture f;
        EventMemoryDialog& w = f.open(windowEvents);
        w.clearButton()->click();
        // The profile list goes to its first row, every box is unchecked and each option group
        // back to id 0; the other-event window selects no kind and disables its parameter box.
        EXPECT_EQ(w.profileList()->currentRow(), 0);
        EXPECT_FALSE(w.memoryOnBox()->isChecked());
        EXPECT_EQ(w.statusLine()->text(), QStringLiteral(" Memory 1 off"));
        EXPECT_TRUE(w.okButton()->isEnabled());
        if (windowEvents) {
            auto& win = static_cast<frmWinResponse&>(w);
            expectMemory(f.settings().WindowEvents[0], core::WindowEvent{});
            EXPECT_EQ(win.titleBox()->text(), QString());
            EXPECT_FALSE(win.ignoreCaseBox()->isChecked());
            EXPECT_FALSE(win.openCloseOnlyBox()->isChecked());
            for (const auto group : {frmWinResponse::JokerGroup, frmWinResponse::ExecuteGroup, frmWinResponse::StateGroup})
                EXPECT_EQ(win.optionGroup(group)->checkedId(), 0);
        } else {
            auto& oth = static_cast<frmOthResponse&>(w);
            expectMemory(f.settings().OtherEvents[0], core::OtherEvent{});
            EXPECT_EQ(oth.kindList()->currentIndex(), -1);
            EXPECT_EQ(oth.parameterBox()->text(), QString());
            EXPECT_FALSE(oth.parameterBox()->isEnabled());
        }
    }
}

// The window block edits memory 2 and expects {1, 3, 1, 1, 0, 1}: on, joker 3, case ignored,
// execute 1, open/close off, state 1; OK accepts, refreshes the panel once and writes the file
// with memory 1 untouched and the events switch off.
TEST(EventWindows, OkWritesTheConfigurationAndRefreshesThePanel)
{
    {
        EventWindowFixture f;
        frmWinResponse& w = f.openWindows();
        w.memoryUpButton()->click();
        w.memoryOnBox()->click();
        // The title box starts empty here because memory 2 was never filled, so the typed text
        // becomes the whole title.
        QTest::keyClicks(w.titleBox(), QStringLiteral("Untitled - Pad"));
        w.optionGroup(frmWinResponse::JokerGroup)->button(3)->click();
        w.optionGroup(frmWinResponse::ExecuteGroup)->button(1)->click();
        w.optionGroup(frmWinResponse::StateGroup)->button(1)->click();
        w.ignoreCaseBox()->click();
        f.choose(w.profileList(), QStringLiteral("Main"));
        f.choose(w.buttonList(), QStringLiteral("Copy"));
        w.eventsOffButton()->click();
        w.okButton()->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(f.refreshes, 1);
        const core::WindowEvent expected = windowMemory("Main", "Copy", "Untitled - Pad", {1, 3, 1, 1, 0, 1});
        expectMemory(f.settings().WindowEvents[1], expected);
        const core::Settings inFile = f.settingsInFile();
        expectMemory(inFile.WindowEvents[1], expected);
        expectMemory(inFile.WindowEvents[0], windowMemory("Mail", "Send", "Pad", {1, 1, 1, 2, 1, 2}));
        EXPECT_FALSE(inFile.WindowEventsOn);
    }
    {
        EventWindowFixture f;
        frmOthResponse& w = f.openOther();
        // Stepping down from memory 1 wraps to memory 10, index 9.
        w.memoryDownButton()->click();
        w.memoryOnBox()->click();
        EventWindowFixture::chooseKind(w, 3);
        QTest::keyClicks(w.parameterBox(), QStringLiteral("copied text"));
        f.choose(w.profileList(), QStringLiteral("Main"));
        f.choose(w.buttonList(), QStringLiteral("Copy"));
        // OK takes the kind and parameter from the controls itself, so they reach the file
        // although the memory was never left.
        w.okButton()->click();  // stored without leaving the memory
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(f.refreshes, 1);
        const core::Settings inFile = f.settingsInFile();
        expectMemory(inFile.OtherEvents[9], otherMemory("Main", "Copy", "copied text", 1, 3));
        expectMemory(inFile.OtherEvents[0], otherMemory("Mail", "Reply", "30", 1, 4));
        EXPECT_TRUE(inFile.OtherEventsOn);
    }
}

// After a change, both Cancel and the window's close box reject the dialog, read the configuration
// back from the file so every edit made in the window is undone, and refresh nothing.
TEST(EventWindows, CancelAfterAChangeReadsTheConfigurationBack)
{
    for (const bool windowEvents : {true, false})
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(windowKind(windowEvents)) + (closeBox ? " close box" : " Cancel"));
            EventWindowFixture f;
            EventMemoryDialog& w = f.open(windowEvents);
            w.memoryOnBox()->click();
            w.eventsOffButton()->click();
            // Each window changes only its own kind: the window-event one wrote memory 1's on
            // number at once, while the other-event one left it at 1 and switched only its own
            // events off.
            EXPECT_EQ(f.settings().WindowEvents[0].numbers[On], windowEvents ? 0 : 1);
            EXPECT_EQ(f.settings().OtherEventsOn, windowEvents);
            if (closeBox)
                w.close();
            else
                w.cancelButton()->click();
            EXPECT_EQ(w.result(), QDialog::Rejected);
            expectMemory(f.settings().WindowEvents[0], windowMemory("Mail", "Send", "Pad", {1, 1, 1, 2, 1, 2}));
            expectMemory(f.settings().OtherEvents[0], otherMemory("Mail", "Reply", "30", 1, 4));
            EXPECT_TRUE(f.settings().WindowEventsOn);
            EXPECT_TRUE(f.settings().OtherEventsOn);
            EXPECT_EQ(f.refreshes, 0);
        }
}

// Switching the events off is no change of the memory shown: a memory naming a profile
// the list lacks keeps it.
TEST(EventWindows, TheEventsSwitchDoesNotRewriteTheMemoryShown)
{
    EventWindowFixture f;
    const core::WindowEvent memory = windowMemory("Gone", "Send", "Pad", {1, 0, 0, 0, 0, 0});
    f.settings().WindowEvents[0] = memory;
    frmWinResponse& w = f.openWindows();
    w.eventsOffButton()->click();
    w.memoryUpButton()->click();
    w.okButton()->click();
    expectMemory(f.settingsInFile().WindowEvents[0], memory);
    EXPECT_FALSE(f.settingsInFile().WindowEventsOn);
}

// As used here, whenModal runs the given action on the window once it is shown modally, doing the
// user's part; each opening function returns true only when OK closed its window.
TEST(EventWindows, TheOpeningFunctionsTellWhetherOkClosedTheWindow)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        EventWindowFixture f;
        testing_support::whenModal<frmWinResponse>([ok](frmWinResponse& w) {
            w.ignoreCaseBox()->click();
            (ok ? w.okButton() : w.cancelButton())->click();
        });
        EXPECT_EQ(events::openWindowEvents(f.session, f.engine, nullptr), ok);
        // The ignore-case click writes 0 at once; after Cancel the configuration read back from
        // the file restores the 1 loaded by the fixture.
        EXPECT_EQ(f.settings().WindowEvents[0].numbers[IgnoreCase], ok ? 0 : 1);

        QString note;
        testing_support::whenModal<frmOthResponse>([ok, &note](frmOthResponse& w) {
            note = w.networkNoteLabel()->text();
            EventWindowFixture::chooseKind(w, 5);
            (ok ? w.okButton() : w.cancelButton())->click();
        });
        EXPECT_EQ(events::openOtherEvents(f.session, f.engine, nullptr, kNote), ok);
        EXPECT_EQ(note, kNote);
        EXPECT_EQ(f.settings().OtherEvents[0].numbers[Kind], ok ? 5 : 4);
        // Two accepted windows give two refreshes, cancelled ones none, and the engine no longer
        // records an open dialog.
        EXPECT_EQ(f.refreshes, ok ? 2 : 0);
        EXPECT_FALSE(f.engine.state().dialogOpen);
    }
}

// Every caption fits its control; with EVENT_WINDOW_SCREENSHOTS naming a folder both
// windows are saved there as pictures, with a realistic memory loaded.
TEST(EventWindows, EveryCaptionFitsItsControl)
{
    for (const bool windowEvents : {true, false}) {
        SCOPED_TRACE(windowKind(windowEvents));
        EventWindowFixture f;
        // Kind 1 with parameter "2" makes the other-event window show its parameter box and note,
        // so both the pictures and the size checks see a realistic layout.
        f.settings().OtherEvents[0] = otherMemory("Mail", "Reply", "2", 1, 1);
        EventMemoryDialog& w = f.open(windowEvents);
        if (const QString folder = qEnvironmentVariable("EVENT_WINDOW_SCREENSHOTS"); !folder.isEmpty()) {
            EXPECT_TRUE(w.grab().save(folder + (windowEvents ? "/window-events.png" : "/other-events.png")));
        }
        // Only visible labels, buttons, group boxes and combo boxes are checked, each at least as
        // large as its minimum size hint, so no caption is cut off.
        for (const QWidget* child : w.findChildren<QWidget*>()) {
            if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const QAbstractButton*>(child)
                && !qobject_cast<const QGroupBox*>(child) && !qobject_cast<const QComboBox*>(child))
                continue;
            if (!child->isVisible())
                continue;
            SCOPED_TRACE(child->objectName().toStdString() + " " + child->metaObject()->className());
            EXPECT_GE(child->width(), child->minimumSizeHint().width());
            EXPECT_GE(child->height(), child->minimumSizeHint().height());
        }
    }
}
