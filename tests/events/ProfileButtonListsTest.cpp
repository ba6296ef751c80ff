// The profile and button lists the event windows share: what they list, the order of the
// captions, and which row a name selects.
#include "core/ProfileStore.h"
#include "events/ui/ProfileButtonLists.h"

#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

using events::fillButtonList;
using events::makeProfileButtonLists;
using events::rowOf;

namespace {

// Returns the row texts in order.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out.append(list->item(row)->text());
    return out;
}

// Main's captions sit on buttons 0, 3 and 7 in unsorted order and Mail has none, so both sorting
// and the empty-profile case can be reached.
struct ListsFixture {
    core::Store store;
    QWidget parent;
    ListsFixture()
    {
        auto& main = store.profiles[0];
        main.Name = QStringLiteral("Main");
        main.Buttons[0].Caption = QStringLiteral("Zeta");
        main.Buttons[3].Caption = QStringLiteral("alpha");
        main.Buttons[7].Caption = QStringLiteral("Copy");
        store.profiles[1].Name = QStringLiteral("Mail");
    }
};

}  // namespace

TEST(ProfileButtonLists, ListTheTenNamesAfterTheOffEntryAndStartWithNoButtons)
{
    // The off entry appears only when its text is not empty; both forms are run.
    for (const QString& off : {QString(), QStringLiteral(" Off")}) {
        SCOPED_TRACE(off.toStdString());
        ListsFixture f;
        // The lists are parented to f.parent and are both given width 150.
        const auto lists = makeProfileButtonLists(f.store, {10, 20, 150, off}, &f.parent);
        QStringList names;
        if (!off.isEmpty())
            names.append(off);
        for (const core::Profile& profile : f.store.profiles)
            names.append(profile.Name);
        EXPECT_EQ(texts(lists.profiles), names);
        EXPECT_EQ(lists.profiles->objectName(), QStringLiteral("profiles"));
        EXPECT_EQ(lists.buttons->objectName(), QStringLiteral("buttons"));
        EXPECT_EQ(lists.buttons->count(), 0);
        EXPECT_EQ(lists.profiles->width(), 150);
        EXPECT_EQ(lists.buttons->width(), 150);
        // Whole rows: the button list, twice as many, is about twice as high.
        EXPECT_GT(lists.buttons->height(), lists.profiles->height() * 3 / 2);
        EXPECT_GE(lists.profiles->height(), lists.profiles->sizeHintForRow(0) * 10);
    }
}

TEST(ProfileButtonLists, FillSortsTheNonEmptyCaptionsAndSelectsByName)
{
    struct Case {
        int profile;
        const char* caption;
        Qt::CaseSensitivity match;
        const char* off;
        QStringList listed;
        int row;
    };
    // A caption not listed selects row 0, as does an empty caption. A profile without buttons, or
    // index kProfileCount, gives an empty list and row -1, and index -1 lists only the off entry.
    const Case cases[] = {
        {0, "Copy", Qt::CaseSensitive, "", {"alpha", "Copy", "Zeta"}, 1},
        {0, "copy", Qt::CaseSensitive, "", {"alpha", "Copy", "Zeta"}, 0},  // not listed: the first
        {0, "copy", Qt::CaseInsensitive, "", {"alpha", "Copy", "Zeta"}, 1},
        {0, "", Qt::CaseInsensitive, "", {"alpha", "Copy", "Zeta"}, 0},
        {0, "Zeta", Qt::CaseSensitive, " Off", {" Off", "alpha", "Copy", "Zeta"}, 3},
        {0, "Gone", Qt::CaseSensitive, " Off", {" Off", "alpha", "Copy", "Zeta"}, 0},
        {1, "Copy", Qt::CaseSensitive, "", {}, -1},  // a profile without buttons: nothing chosen
        {-1, "", Qt::CaseSensitive, " Off", {" Off"}, 0},
        {core::kProfileCount, "", Qt::CaseSensitive, "", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.profile) + "/" + c.caption);
        ListsFixture f;
        QListWidget buttons;
        // The leftover row must vanish, which shows the fill empties the list first.
        buttons.addItem(QStringLiteral("left over"));
        fillButtonList(&buttons, f.store, c.profile, QString::fromLatin1(c.caption), c.match, QString::fromLatin1(c.off));
        EXPECT_EQ(texts(&buttons), c.listed);
        EXPECT_EQ(buttons.currentRow(), c.row);
    }
}

TEST(ProfileButtonLists, RowOfFindsTheFirstMatchAndFallsBackToTheFirstRow)
{
    QListWidget list;
    list.addItems({QStringLiteral("Main"), QStringLiteral(""), QStringLiteral("mail"), QStringLiteral("Mail")});
    // A case-sensitive match skips "mail" and finds row 3; ignoring case, the first match is row
    // 2.
    EXPECT_EQ(rowOf(&list, QStringLiteral("Mail"), Qt::CaseSensitive), 3);
    EXPECT_EQ(rowOf(&list, QStringLiteral("Mail"), Qt::CaseInsensitive), 2);
    EXPECT_EQ(rowOf(&list, QStringLiteral("Gone"), Qt::CaseInsensitive), 0);
    // An empty name is no name, even where an entry is empty.
    EXPECT_EQ(rowOf(&list, QString(), Qt::CaseSensitive), 0);
    QListWidget empty;
    // An empty list also gives 0, not -1.
    EXPECT_EQ(rowOf(&empty, QStringLiteral("Main"), Qt::CaseSensitive), 0);
}
