#pragma once
// What the event window tests share: a session in a temporary home on the simulated
// desktop, whose engine answers message boxes as each test scripts them; the ten
// profiles named, "Main" and "Mail" with a few buttons.
#include "core/ConfigFile.h"
#include "support/SimRun.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The language texts every event window uses: status lines, the question before leaving
// a memory, the help page.
inline const char* const kEventWindowTexts =
    "No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
    "1\t\t\tEnglish\tDeutsch\r\n"
    "195\t\t\tMemory\tSpeicher\r\n"
    "336\t\t\tAre you sure\tSind Sie sicher\r\n"
    "348\t\t\tWarning\tWarnung\r\n"
    "356\t\t\tProfile and button at the first entries\tProfil und Taste auf den ersten Eintraegen\r\n"
    "357\t\t\toff\taus\r\n"
    "359\t\t\tActive, waiting\tAktiv, wartet\r\n"
    "397\t\t\tEvents\tEreignisse\r\n"
    "461\t\t\tevents.txt\tevents_de.txt\r\n";

struct EventWindowTestBase : SimRun {
    QTemporaryDir home;
    int refreshes = 0;  // the menus' check marks, refreshed after OK

    // `ownTexts`: the window's own lines of the language table, added to the shared ones;
    // nothing to load a table later.
    explicit EventWindowTestBase(const char* ownTexts = nullptr)
        : language_(ownTexts ? QString::fromUtf8(kEventWindowTexts) + QString::fromUtf8(ownTexts) : QString())
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        if (!language_.isEmpty())
            session.languageTable.parse(language_);
        for (int p = 0; p < core::kProfileCount; ++p)
            session.store.profiles[p].Name = QStringLiteral("P%1").arg(p + 1);
        auto& main = session.store.profiles[0];
        main.Name = QStringLiteral("Main");
        main.Buttons[5].Caption = QStringLiteral("Copy");
        main.Buttons[2].Caption = QStringLiteral("alpha");
        auto& mail = session.store.profiles[1];
        mail.Name = QStringLiteral("Mail");
        mail.Buttons[0].Caption = QStringLiteral("Send");
        mail.Buttons[1].Caption = QStringLiteral("Reply");
        session.panel.refreshCheckMarks = [this] { ++refreshes; };
    }

    core::Settings& settings() { return session.store.settings; }
    // The configuration file as a fresh program start would read it.
    core::Settings settingsInFile() const
    {
        core::Session fresh(home.path());
        if (!language_.isEmpty())
            fresh.languageTable.parse(language_);
        EXPECT_TRUE(core::ReadConfiguration(fresh, false));
        return fresh.store.settings;
    }
    // Chooses the one entry showing `text`, as a click would.
    static void choose(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        list->setCurrentItem(items.first());
    }
    static QStringList listTexts(const QListWidget* list)
    {
        QStringList out;
        for (int row = 0; row < list->count(); ++row)
            out.append(list->item(row)->text());
        return out;
    }
    // What the engine showed of one kind ("message", "question", ...), in order.
    QList<engine::ScriptedRunUi::Shown> shownOf(const QString& kind) const
    {
        QList<engine::ScriptedRunUi::Shown> out;
        for (const auto& shown : ui.shown())
            if (shown.kind == kind)
                out.append(shown);
        return out;
    }

private:
    const QString language_;
};
