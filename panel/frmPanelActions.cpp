// What the compact panel does: SEND and the editor request, the search across profiles,
// the survey, the help page, the main window's messages and closing.
#include "panel/frmPanel.h"

#include "core/ConfigFile.h"
#include "core/FileError.h"
#include "core/HelpText.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "engine/MacroEngine.h"
#include "engine/RunUi.h"
#include "core/ManualPages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace panel {

namespace {

using Icon = engine::RunUi::Icon;
using Buttons = engine::RunUi::Buttons;

// The box shows a line break as one character where the macro text holds CR LF.
int boxPosition(const QString& text, int index)
{
    // Each CR LF pair that lies wholly before index is one character in the box, so the position
    // drops by one per pair; for "ab\r\ncd" and index 5 (the 'd'), the pair at 2 gives 4, where
    // 'd' sits in the box's "ab\ncd".
    int position = index;
    for (int i = 0; i + 1 < index && i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n'))
            --position;
    return position;
}

}  // namespace

void frmPanel::send()
{
    const std::optional<compact::Entry> entry = selectedEntry();
    // Nothing is sent without a selected entry or while an editor request is still waiting for the
    // main window.
    if (!entry || waitingForPanel_)
        return;
    // Marks the send so that the MatrixRebuilt message it causes is not taken as a reason to
    // refill.
    justSent_ = true;
    const compact::PanelRequest request{settings_.sendMode, chosenProfile(), entry->button, entry->right, false};
    if (settings_.autoMinimize)
        showMinimized();
    if (host_.request)
        host_.request(request);
}

void frmPanel::editSelected()
{
    const std::optional<compact::Entry> entry = selectedEntry();
    // Editing works only with the chooser at its first item, and it blocks SEND and further edits
    // until the main window answers through panelMessage.
    if (!entry || waitingForPanel_ || chooser_->currentIndex() != 0)
        return;
    setWaitingForPanel(true);
    if (host_.request)
        host_.request({compact::PanelRequest::Application, chosenProfile(), entry->button, entry->right, true});
}

void frmPanel::panelMessage(int message)
{
    if (message == None)
        return;
    if (waitingForPanel_) {
        // The main window took the editor request: back to the entry that was selected.
        const int row = visibleList()->currentRow();
        setWaitingForPanel(false);
        refill();
        selectRow(row);
        if (message == Close)
            close();
        else if (message == MatrixRebuilt)
            justSent_ = false;
        return;
    }
    switch (message) {
    case Close: close(); break;
    case MatrixRebuilt:
        // The first rebuild after a SEND is skipped once; any other rebuild refills only with
        // autoSync on and the chooser at its first item.
        if (justSent_)
            justSent_ = false;
        else if (settings_.autoSync && chooser_->currentIndex() == 0)
            refill();
        break;
    case ProfilesChanged: refill(); break;
    default: break;
    }
}

void frmPanel::startSearch()
{
    const QString answer = engine_.ui().inputText(session_.text(271), searchText_, false);
    // A cancelled or empty answer keeps the earlier search text and position.
    if (answer == engine::RunUi::kCancelled || answer.isEmpty())
        return;
    searchText_ = answer.toLower();
    // A new search starts at chooser item 1 with position 0, the beginning of the first profile.
    chooseProfile(1);
    searchPosition_ = 0;
    applyTexts();
    updateActions();
    runSearch();
}

void frmPanel::continueSearch()
{
    if (searchText_.isEmpty()) {
        startSearch();
        return;
    }
    runSearch();
}

void frmPanel::runSearch()
{
    // Both lists are hidden while the walk runs, and only the list in use is shown again.
    byName_->setVisible(false);
    byNumber_->setVisible(false);
    // A list without a current row (-1) is searched from row 0.
    const compact::SearchPoint from{chosenProfile(), std::max(0, visibleList()->currentRow()), searchPosition_};
    const compact::SearchHit hit = compact::searchWalk(session_.store, entryTexts(), settings_.sortByNumber, searchText_, from);
    visibleList()->setVisible(true);
    if (!hit.found) {
        engine_.ui().messageBox(Icon::Information, QStringLiteral("Tippomatic"), session_.text(122), Buttons::Ok);
        // After a miss the panel returns to item 0 and position 0, so the next search starts anew.
        chooseProfile(0);
        searchPosition_ = 0;
        return;
    }
    // Chooser item k+1 shows profile slot k, so the view moves when the hit lies in another
    // profile or the chooser is still at item 0.
    if (hit.at.profile != chosenProfile() || chooser_->currentIndex() == 0)
        chooseProfile(hit.at.profile + 1);
    selectRow(hit.at.entry);
    // Kept so that continueSearch resumes after this hit.
    searchPosition_ = hit.at.position;
    if (hit.inName) {
        visibleList()->setFocus();
        return;
    }
    // A hit in the macro text is selected in the box, its offsets mapped from CR LF text by
    // boxPosition.
    const QString& text = compact::entryText(session_.store.profiles[hit.at.profile], *selectedEntry());
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(boxPosition(text, hit.textStart));
    cursor.setPosition(boxPosition(text, hit.textStart + hit.textLength), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    text_->setFocus();
}

QString frmPanel::survey() const
{
    const core::Profile& profile = session_.store.profiles[chosenProfile()];
    return compact::surveyText(session_.text(169), profile, settings_.sortByNumber ? entriesByNumber_ : entriesByName_);
}

void frmPanel::showSurvey()
{
    engine_.state().viewerText = survey();
    engine_.showViewer();
}

void frmPanel::surveyInEditor()
{
    const QString path = core::ResolvePath(session_.home, QStringLiteral("picmem/editor.txt"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    core::FileError error;
    if (!core::writeTextFile(path, survey(), &error) || !engine_.desktop().openDocument(path)) {
        // When writing succeeded but opening failed, no error was set, so fileNotFound is
        // reported.
        if (!error.isError())
            error = core::FileError::fileNotFound();
        engine_.ui().messageBox(Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), core::errorBoxText(error), Buttons::Ok);
    }
}

void frmPanel::showHelp()
{
    const std::optional<QString> page = core::ShowHelpText(session_, core::manual::kExplorer);
    if (!page)
        return;
    engine_.state().viewerText = *page;
    engine_.showViewer();
}

void frmPanel::closeForReload()
{
    closingForReload_ = true;
    close();
}

void frmPanel::closeEvent(QCloseEvent* event)
{
    // The send mode is always handed to the session; place and settings are written only when the
    // panel is not minimised and not closing for a reload.
    session_.run.compactPanelSendMode = settings_.sendMode;
    if (!isMinimized() && !closingForReload_) {
        compact::storeInLayout(session_.store.settings.CompactPanelLayout, placeTwips(), settings_);
        core::WriteConfiguration(session_);
    }
    event->accept();
}

}  // namespace panel
