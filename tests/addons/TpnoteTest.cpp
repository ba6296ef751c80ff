// The memo pad's hand-over text, its note files and its window title.
#include "tpnote/HandOver.h"
#include "tpnote/NoteStore.h"
#include "tpnote/NoteTitle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tpnote::ButtonRef;
using tpnote::Note;

// A hand-over text is 'TP2MP', a profile number and a button number. These rows fix the profile
// range at 0 to 9 and the button range at 0 to 249. The keyword is upper case only, and no extra
// words may follow. Blanks around and between the parts and a final CR LF are accepted.
TEST(TpnoteHandOver, ProfileAndButton)
{
    const struct {
        const char* text;
        std::optional<ButtonRef> button;
    } cases[] = {
        {"TP2MP 0 12", ButtonRef{0, 12}},
        {"TP2MP 9 249\r\n", ButtonRef{9, 249}},
        {"  TP2MP  3  7 ", ButtonRef{3, 7}},
        {"TP2MP 10 0", std::nullopt},   // no such profile
        {"TP2MP 0 250", std::nullopt},  // no such button
        {"TP2MP 0", std::nullopt},
        {"TP2MP 0 12 extra", std::nullopt},
        {"tp2mp 0 12", std::nullopt},
        {"TP2MP -1 3", std::nullopt},
        {"Kind regards", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tpnote::parseHandOver(QString::fromUtf8(c.text)), c.button) << c.text;
}

TEST(TpnoteNotes, OneFilePerButtonSavedAndRead)
{
    QTemporaryDir home;
    const tpnote::NoteKey button = ButtonRef{0, 12};
    // Numbers start at zero in the key but at one in the file name: profile 0, button 12 is stored
    // as p01-b013.txt. No button (std::nullopt) is the general note.
    EXPECT_EQ(tpnote::notePath(home.path(), button), home.filePath(QStringLiteral("Profiles/Notes/p01-b013.txt")));
    EXPECT_EQ(tpnote::notePath(home.path(), std::nullopt), home.filePath(QStringLiteral("Profiles/Notes/general.txt")));
    // Before any write there is no file, and readNote reports this as Missing, not as Unreadable.
    EXPECT_EQ(tpnote::readNote(home.path(), button).status, Note::Status::Missing);

    core::FileError error;
    ASSERT_TRUE(tpnote::writeNote(home.path(), button, QStringLiteral("Call Anna\nÄrger vermeiden\n"), &error));
    QFile file(tpnote::notePath(home.path(), button));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text with LF line ends is saved in UTF-8 with CR LF. The next lines check that reading it
    // back gives LF again.
    EXPECT_EQ(file.readAll(), QByteArray("Call Anna\r\n\xc3\x84rger vermeiden\r\n"));  // the program's files: CR LF
    const Note note = tpnote::readNote(home.path(), button);
    EXPECT_EQ(note.status, Note::Status::Read);
    EXPECT_EQ(note.text, QStringLiteral("Call Anna\nÄrger vermeiden\n"));
    // Button 12 of profile 1 has a file of its own, which does not exist yet.
    EXPECT_EQ(tpnote::readNote(home.path(), ButtonRef{1, 12}).status, Note::Status::Missing);  // notes do not mix

    // Emptied, the note's file goes.
    ASSERT_TRUE(tpnote::writeNote(home.path(), button, QString(), &error));
    // file still holds the note's path from the earlier open, so it checks the same file that
    // writeNote removed.
    EXPECT_FALSE(QFile::exists(file.fileName()));
}

TEST(TpnoteNotes, FilesThatAreNoNotes)
{
    QTemporaryDir home;
    const tpnote::NoteKey button = ButtonRef{2, 0};
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Profiles/Notes"))));
    QFile big(tpnote::notePath(home.path(), button));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4096, 'x'));
    big.close();
    // The third argument is a size limit in bytes. A 4096-byte file under a limit of 1024 is
    // refused as TooLarge and is not read.
    EXPECT_EQ(tpnote::readNote(home.path(), button, 1024).status, Note::Status::TooLarge);
    // A folder where the note should be.
    ASSERT_TRUE(QDir().mkpath(tpnote::notePath(home.path(), std::nullopt)));
    // A directory at the general note's path reads as Unreadable, and the write below must fail on
    // it.
    EXPECT_EQ(tpnote::readNote(home.path(), std::nullopt).status, Note::Status::Unreadable);
    core::FileError error;
    EXPECT_FALSE(tpnote::writeNote(home.path(), std::nullopt, QStringLiteral("text"), &error));
}

TEST(TpnoteTitle, AlwaysCarriesTheMark)
{
    const auto en = addons::Language::English;
    EXPECT_EQ(tpnote::noteTitle(std::nullopt, QString(), QString(), en), QStringLiteral("Memo Pad RA - DuvoVod"));
    // With a button, the profile name and caption follow the mark as 'name: caption', and the
    // caption's CR LF becomes one blank.
    EXPECT_EQ(tpnote::noteTitle(ButtonRef{0, 12}, QStringLiteral("E2E"), QStringLiteral("Mail\r\nme"), en),
              QStringLiteral("Memo Pad RA - DuvoVod - E2E: Mail me"));
    // With an empty name and caption, the title uses numbered words in the chosen language,
    // counted from one: ButtonRef{1, 4} becomes 'Profil 2: Taste 5'.
    EXPECT_EQ(tpnote::noteTitle(ButtonRef{1, 4}, QString(), QString(), addons::Language::German),
              QStringLiteral("Notizblock RA - DuvoVod - Profil 2: Taste 5"));
}

}  // namespace
