// The button editor's problems line: the linter's findings for the macro being edited.
#include "EditorTestSupport.h"

#include <QLabel>
#include <QTest>

using editing_testing::EditorFixture;

TEST_F(EditorFixture, TheProblemsLineNamesWhatIsWrongWithTheMacro)
{
    editing::frmOptKeys& e = open(0);
    e.showLintFindings();
    EXPECT_TRUE(e.lintLine()->text().isEmpty()) << "Hello World has nothing wrong";

    // It fills by itself a moment after the text changed.
    typeIntoMacro(QStringLiteral("{/CLIP.TXTSET x}{/BTCH.GO.TO end}"));
    ASSERT_TRUE(QTest::qWaitFor([&e] { return !e.lintLine()->text().isEmpty(); }, 5000));
    // The first finding, cut to the line's width; all of them in the tool tip.
    EXPECT_TRUE(e.lintLine()->text().startsWith(QStringLiteral("\u26A0 2 problems: unknown command"))) << e.lintLine()->text().toStdString();
    EXPECT_EQ(e.lintLine()->toolTip(), QStringLiteral("unknown command \"CLIP.TXTSET x\": the run drops it\n"
                                                      "\"BTCH.GO.TO end\": there is no tag \"end\" (BTCH.GO-TAG end) after it"));

    // In German while German is chosen.
    session.store.settings.Language = 1;
    e.showLintFindings();
    EXPECT_TRUE(e.lintLine()->text().startsWith(QStringLiteral("\u26A0 2 Probleme: unbekannter"))) << e.lintLine()->text().toStdString();
    EXPECT_TRUE(e.lintLine()->toolTip().startsWith(QStringLiteral("unbekannter Befehl \"CLIP.TXTSET x\": der Ablauf übergeht ihn\n")));

    // Another button: its own macro's findings.
    button(1).Caption = QStringLiteral("Two");
    button(1).LeftMacro = QStringLiteral("{/CLIP.CLEAR}");
    session.run.currentButton = 1;
    e.buttonSelected();
    e.showLintFindings();
    EXPECT_TRUE(e.lintLine()->text().isEmpty());
    EXPECT_TRUE(e.lintLine()->toolTip().isEmpty());
}
