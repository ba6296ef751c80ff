/*
 * Drives the modal text-input dialog through ui.inputText. Each test first registers a callback
 * with whenModal, which receives the frmInput once it is shown so the test can read it and then
 * answer it. Only after that does it call inputText, which does not return until the dialog
 * closes. The call returns the typed text, or the "{CANCEL}" marker when the dialog is dismissed.
 * The fixture's dialogOpenCalls and panelBroughtBack counters record what happens around each
 * opening.
 */
#include "PanelTestSupport.h"
#include "panel/dialogs/frmInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using panel::frmInput;
using panel_testing::RunUiFixture;
using panel_testing::whenModal;

namespace {

// One scenario: a label for SCOPED_TRACE, the action applied to the shown dialog, and the string
// inputText must return.
struct InputCase {
    const char* name;
    std::function<void(frmInput&)> answer;
    QString expected;
};

using InputDialog = RunUiFixture;

TEST_F(InputDialog, AnswersByButtonKeyOrClose)
{
    // Only the first case types. The others show that Enter accepts the preset unchanged, and that
    // Cancel, Escape and the close box all give the cancel marker.
    const InputCase cases[] = {
        {"typed over the selected preset, OK",
         [](frmInput& d) {
             // keyClicks replaces the preset rather than appending, because the dialog opens with
             // the whole preset selected (checked below).
             QTest::keyClicks(d.textBox(), QStringLiteral("Smith"));
             QTest::mouseClick(d.okButton(), Qt::LeftButton);
         },
         QStringLiteral("Smith")},
        {"Enter in the text box", [](frmInput& d) { QTest::keyClick(d.textBox(), Qt::Key_Return); },
         QStringLiteral("preset")},
        {"Cancel", [](frmInput& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
         QStringLiteral("{CANCEL}")},
        {"Escape", [](frmInput& d) { QTest::keyClick(d.textBox(), Qt::Key_Escape); }, QStringLiteral("{CANCEL}")},
        {"close box", [](frmInput& d) { d.close(); }, QStringLiteral("{CANCEL}")},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the expectation below sees only this opening's two
        // notifications.
        dialogOpenCalls.clear();
        QString selectedAtOpen;
        whenModal<frmInput>([&](frmInput& d) {
            // Read before the answer runs, since typing would replace the selection.
            selectedAtOpen = d.textBox()->selectedText();
            c.answer(d);
        });
        EXPECT_EQ(ui.inputText(QStringLiteral("Name"), QStringLiteral("preset"), false), c.expected);
        EXPECT_EQ(selectedAtOpen, QStringLiteral("preset"));
        // Exactly two notifications per opening: true, then false.
        EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false}));
    }
}

TEST_F(InputDialog, CaptionFromCallerElseLanguageElseBuiltIn)
{
    QString caption;
    whenModal<frmInput>([&](frmInput& d) {
        caption = d.windowTitle();
        d.reject();
    });
    // A non-empty question becomes the window title.
    ui.inputText(QStringLiteral("Your name?"), QString(), false);
    EXPECT_EQ(caption, QStringLiteral("Your name?"));

    whenModal<frmInput>([&](frmInput& d) {
        caption = d.windowTitle();
        d.reject();
    });
    // With no question, the title comes from the session's language text instead.
    ui.inputText(QString(), QString(), false);
    EXPECT_EQ(caption, QStringLiteral("Type a text"));  // language text 270
    EXPECT_EQ(panelBroughtBack, 2);                     // every opening applies the form

    core::Session bare;
    // A default Session supplies no language text, so the dialog falls back to its built-in
    // caption. It is built directly, without whenModal, because only its title is read.
    frmInput withoutTable(bare, QString(), QString(), false);
    EXPECT_EQ(withoutTable.windowTitle(), QStringLiteral("Text input"));
}

TEST_F(InputDialog, TheQuestionStandsAboveTheBox)
{
    const struct {
        QString question;
        bool password;
    } cases[] = {{QStringLiteral("Enter the password"), true}, {QStringLiteral("Your name?"), false}, {QString(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        QString prompt;
        bool shown = false, above = false;
        whenModal<frmInput>([&](frmInput& d) {
            prompt = d.prompt()->text();
            shown = d.prompt()->isVisible();
            // The label's bottom edge must lie strictly above the text box's top edge.
            above = d.prompt()->geometry().bottom() < d.textBox()->geometry().top();
            d.reject();
        });
        ui.inputText(c.question, QString(), c.password);
        EXPECT_EQ(shown, !c.question.isEmpty());
        // Text and placement are only checked when the label is shown.
        if (shown) {
            EXPECT_EQ(prompt, c.question);
            EXPECT_TRUE(above);
        }
    }
}

TEST_F(InputDialog, PasswordModeMasksCentredOnScreen)
{
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QPoint centre;
    bool onTop = false;
    whenModal<frmInput>([&](frmInput& d) {
        echo = d.textBox()->echoMode();
        centre = d.frameGeometry().center();
        onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::keyClicks(d.textBox(), QStringLiteral("s3cret"));
        // Key_Enter is the keypad key; it accepts just as Key_Return does in the first test.
        QTest::keyClick(d.textBox(), Qt::Key_Enter);
    });
    EXPECT_EQ(ui.inputText(QStringLiteral("Enter the password"), QString(), true), QStringLiteral("s3cret"));
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_TRUE(onTop);
    // availableGeometry leaves out the desktop's panels and docks, so the expected centre is that
    // of the usable area.
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4);  // the frame is unknown before showing
}

}  // namespace
