// With German chosen, the windows a user opens from the panel and the panel's menus show
// no English caption: every label, button, box, group, tab, menu entry and window title
// is German (the language table's or the program's own text), a name, or the same in
// both languages. Switching back brings the English captions again.
#include "core/OwnTexts.h"
#include "editing/EditorHost.h"
#include "editing/EditorMemory.h"
#include "editing/frmOptKeys.h"
#include "editing/preferences/frmPrefs.h"
#include "editing/profiles/ProfileWindows.h"
#include "editing/profiles/frmOptProfiles.h"
#include "editing/profiles/frmProfCenter.h"
#include "events/ui/EventWindows.h"
#include "events/ui/frmFKey.h"
#include "events/ui/frmKeyResponse.h"
#include "events/ui/frmOthResponse.h"
#include "events/ui/frmTimer2.h"
#include "events/ui/frmWinResponse.h"
#include "events/TimerFile.h"
#include "core/HelpText.h"
#include "db/Database.h"
#include "panel/AboutWindow.h"
#include "panel/dialogs/frmDBSelect.h"
#include "panel/frmMain.h"
#include "support/SimRun.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

// Builds a German session in a temporary home, then collects what counts as German: each German
// text of the program's own caption pairs, entries 1 to 700 of the language table in column 1,
// every single word of those, and German day and month names. It then opens the panel, the
// preferences and the other windows, and gathers the text of every label, button, group box, tab,
// action and window title through leftovers(). Any text that passes() rejects is reported. One
// test switches the language on a live panel and reads its menu captions after each switch.
// PrintTo lets gtest show a QString in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Captions that are the same in both languages, and names.
const QStringList kSame = {
    QStringLiteral("OK"),     QStringLiteral("Info"),    QStringLiteral("Status"), QStringLiteral("Text"),
    QStringLiteral("Name"),   QStringLiteral("Tippomatic"), QStringLiteral("English"), QStringLiteral("Deutsch"),
    QStringLiteral("UserApp"), QStringLiteral("REC"),    QStringLiteral("Version"),
    // Legends of the keyboard picture.
    QStringLiteral("Esc"), QStringLiteral("Tab"), QStringLiteral("Enter"), QStringLiteral("Pause"), QStringLiteral("Win"),
    QStringLiteral("Num"), QStringLiteral("ok"),
    // The names of the typing modes ("Inst-Modus", "Slow-Modus").
    QStringLiteral("Inst"), QStringLiteral("Slow"), QStringLiteral("Abc"), QStringLiteral("profiles2.dat"),
};
// Profile names given to the first profiles in the constructor; passes() accepts them as they
// stand.
const QStringList kProfiles = {QStringLiteral("Work"), QStringLiteral("Home")};

// Reduces a caption to the form that is compared. Mnemonic marks are dropped but a doubled
// ampersand stays as one, and whitespace and :.!? are cut from both ends. For example "Save &&
// &Quit..." becomes "Save & Quit".
QString bare(QString text)
{
    // The escaped "&&" is parked on a placeholder first, so the next step's removal of every '&'
    // cannot destroy it.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // Static, so the pattern is built once and not on every call.
    static const QRegularExpression edges(QStringLiteral("^[\\s:.!?]+|[\\s:.!?]+$"));
    return text.remove(edges);
}

// Splits on every run of non-letters, so digits and punctuation vanish. For example "Inst-Modus 2"
// gives "Inst" and "Modus".
QStringList words(const QString& text)
{
    static const QRegularExpression apart(QStringLiteral("[^\\p{L}]+"));
    return text.split(apart, Qt::SkipEmptyParts);
}

// Uses the session, desktop and engine that SimRun supplies. german holds whole bare captions;
// germanWords holds their single words plus the locale's day and month names.
struct GermanWindows : SimRun {
    QTemporaryDir home;
    QSet<QString> german;
    QSet<QString> germanWords;  // for captions put together from German parts

    GermanWindows()
    {
        // Sets the session's home to the temporary directory, so files the windows read or write
        // stay inside it.
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        // A failed load is only an expectation, so the test goes on and then reports the English
        // captions as leftovers.
        EXPECT_TRUE(session.languageTable.load(QStringLiteral(TIPPOMATIC_SOURCE_DATA "/Profiles/Language.txt"), nullptr));
        // Value 1 selects German: the German texts below are read from column 1 of the language
        // table, and the switching test uses 0 for English.
        session.store.settings.Language = 1;
        // Profiles past the two named ones get empty names.
        for (int p = 0; p < core::kProfileCount; ++p)
            session.store.profiles[p].Name = p < kProfiles.size() ? kProfiles[p] : QString();
        // Gives profile 1 one button caption. "A" passes as a one-character key.
        session.store.profiles[0].Buttons[0].Caption = QStringLiteral("A");
        // Stored in bare form, so passes() can compare them directly with bare(text).
        for (const core::OwnTextPair& pair : core::ownTextPairs())
            german.insert(bare(QString::fromUtf8(pair.german)));
        for (int n = 1; n <= 700; ++n)
            german.insert(bare(session.languageTable.text(1, n)));
        // Single words let a caption built from German parts pass even when the whole caption is
        // in no table.
        for (const QString& text : std::as_const(german))
            for (const QString& word : words(text))
                germanWords.insert(word);
        // Day and month names come from the desktop's locale, as a German system has it.
        const QLocale locale(QLocale::German, QLocale::Germany);
        // Windows that show dates then use German names, matching the words added below.
        desktop.setTimeLocale(locale);
        // i runs to 12 for the months. dayName is clamped at 7, so days 1 to 7 are each added and
        // later values only repeat Sunday. left(2) adds the two-letter day abbreviations.
        for (int i = 1; i <= 12; ++i)
            for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
                for (const QString& name : {locale.dayName(std::min(i, 7), format), locale.monthName(i, format),
                                            locale.dayName(std::min(i, 7), format).left(2)})
                    germanWords.insert(bare(name));
    }

    // A text passes when it has no letters, is German, a name, or the same in both languages.
    bool passes(const QString& text) const
    {
        const QString b = bare(text);
        // The key pattern accepts "F" plus digits, or one non-space character optionally followed
        // by a space and one more. For example "F12", "Ä" and "1 !" pass.
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        // A key of the keyboard picture: a function key, or one or two characters.
        static const QRegularExpression key(QStringLiteral("^(F\\d+|\\S( \\S)?)$"));
        // The checks run from cheapest to costliest. A text with no letter at all, such as "12" or
        // "->", passes at once.
        if (!b.contains(letter) || german.contains(b) || kSame.contains(b) || kProfiles.contains(b) || key.match(b).hasMatch())
            return true;
        // b holds at least one letter here, so parts is never empty and all_of cannot pass on an
        // empty list.
        const QStringList parts = words(b);
        return std::ranges::all_of(parts, [this](const QString& w) { return germanWords.contains(w) || kSame.contains(w); });
    }

    // Every caption of the window (and of its menus) that is not German.
    QStringList leftovers(QWidget* root) const
    {
        // Only a top-level window contributes its title. A child widget passed as root does not.
        QStringList texts;
        if (root->isWindow())
            texts << root->windowTitle();
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        // The root itself goes first, so a root that is itself a label or button is checked too.
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            // Labels may hold rich text. Converting it to plain text keeps tags and entities from
            // being read as words.
            if (auto* label = qobject_cast<QLabel*>(w))
                texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                texts << button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                texts << group->title();
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
        }
        // Menu entries are QActions, not widgets, so they are collected separately. Separators
        // carry no caption.
        for (QAction* action : root->findChildren<QAction*>())
            if (!action->isSeparator())
                texts << action->text();
        QStringList out;
        for (const QString& text : texts)
            if (!passes(text))
                out << text;
        // A caption repeated on many widgets is reported once, which keeps the failure message
        // short.
        out.removeDuplicates();
        return out;
    }
};

}  // namespace

// An empty list is expected, so a failure prints each offending caption through PrintTo.
TEST(GermanTexts, PreferencesAndMenusShowNoEnglishLeftovers)
{
    GermanWindows f;
    panel::frmMain panel(f.session, f.desktop, f.engine);
    EXPECT_EQ(f.leftovers(&panel), QStringList());

    editing::PreferencesHost host;
    editing::frmPrefs prefs(f.session, f.engine, host);
    EXPECT_EQ(f.leftovers(&prefs), QStringList());
}

TEST(GermanTexts, SwitchingTheLanguageRecaptionsTheMenusBothWays)
{
    GermanWindows f;
    // Set to English before the panel is built, so the menus start out in English.
    f.session.store.settings.Language = 0;
    panel::frmMain panel(f.session, f.desktop, f.engine);
    // Reads the actions again on every call, so each check sees the captions as they are after the
    // latest switch.
    const auto captions = [&panel] {
        QStringList out;
        for (QAction* action : panel.findChildren<QAction*>())
            out << action->text();
        return out;
    };
    // ASSERT, so the later checks stop when the English starting state is not there.
    ASSERT_TRUE(captions().contains(QStringLiteral("Font")));
    // Switches the session while the same panel stays open. The panel's existing actions must
    // change their captions.
    core::SwitchLanguage(f.session, 1);
    EXPECT_TRUE(captions().contains(QStringLiteral("Schriftart")));
    EXPECT_TRUE(captions().contains(QStringLiteral("Sprache")));
    EXPECT_FALSE(captions().contains(QStringLiteral("Font")));
    core::SwitchLanguage(f.session, 0);
    EXPECT_TRUE(captions().contains(QStringLiteral("Font")));
    EXPECT_TRUE(captions().contains(QStringLiteral("Colors Change")));
    EXPECT_FALSE(captions().contains(QStringLiteral("Schriftart")));
}

TEST(GermanTexts, TheOtherWindowsShowNoEnglishLeftovers)
{
    GermanWindows f;
    // The window's objectName is streamed with a failure, so it shows which window had leftovers.
    const auto check = [&f](QWidget& window) { EXPECT_EQ(f.leftovers(&window), QStringList()) << window.objectName().toStdString(); };

    events::frmFKey fkeys(f.session, f.engine);
    check(fkeys);
    events::frmKeyResponse keyEvents(f.session, f.engine);
    check(keyEvents);
    events::frmWinResponse windowEvents(f.session, f.engine);
    check(windowEvents);
    events::frmOthResponse otherEvents(f.session, f.engine);
    check(otherEvents);
    // The timer window needs a host that holds the memories, a file path inside the temporary home
    // and a clock. The clock is taken from the simulated desktop.
    events::TimerEvents memories;
    events::TimerEditorHost timerHost;
    timerHost.memories = &memories;
    timerHost.path = events::timerEventsPath(f.home.path());
    timerHost.now = [&f] { return f.desktop.currentDateTime(); };
    events::frmTimer2 timer(f.session, f.engine, timerHost);
    check(timer);

    editing::ProfileWindowHost profileHost;
    // Fixed rectangles keep window placement independent of the real screen.
    profileHost.panelGeometry = [] { return QRect(400, 900, 300, 120); };
    profileHost.screenGeometry = [] { return QRect(0, 0, 1600, 1200); };
    editing::frmProfCenter center(f.session, f.engine, profileHost);
    check(center);
    editing::frmOptProfiles profile(f.session, f.engine, profileHost);
    check(profile);

    editing::EditorHost editorHost;
    editorHost.panelGeometry = [] { return QRect(300, 500, 400, 120); };
    editing::EditorMemory memory;
    editing::frmOptKeys editor(f.session, f.engine, editorHost, memory);
    check(editor);

    panel::AboutWindow about(f.session, {});
    check(about);

    db::Database database;
    // "Text" is in kSame, so a title that shows the connection text unchanged still passes.
    database.source.connect = QStringLiteral("Text");  // the title shows it as it stands
    panel::frmDBSelect browser(f.session, database);
    check(browser);
}
