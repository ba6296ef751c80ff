// The panel's side of the compact panel: opening and closing it, the messages it gets
// when the matrix or the profiles change, and its requests, carried out on a one-shot
// timer so that the click that made them is over first.
#include "core/FileError.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/frmMain.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace panel {

namespace {

using engine::PanelAction;
using compact::PanelRequest;
using Icon = engine::RunUi::Icon;
using Buttons = engine::RunUi::Buttons;

// One millisecond rather than zero: the request is carried out from the event loop once the
// handling of the click that made it has returned.
constexpr int kRequestDelayMs = 1;

}  // namespace

// Sets the compact panel's callbacks on the host, on the engine's panel control and on the
// session. uninstallCompactPanel clears the same set, so the two must change together.
void frmMain::installCompactPanel()
{
    // Single shot and restarted by each request, so a second request made before the timer fires
    // replaces request_, and only the latest one is carried out.
    requestTimer_.setSingleShot(true);
    requestTimer_.setInterval(kRequestDelayMs);
    connect(&requestTimer_, &QTimer::timeout, this, &frmMain::carryOutPanelRequest);
    // The panel's request is only stored here. carryOutPanelRequest reads request_ when the timer
    // fires.
    compactHost_.request = [this](const PanelRequest& request) {
        request_ = request;
        requestTimer_.start();
    };
    // Restores the front window when it is hidden or the panel is minimised, otherwise sends the
    // panel to the tray. hideToTray minimises instead when there is no tray.
    compactHost_.showOrHidePanel = [this] {
        if (frontWindow()->isHidden() || isMinimized()) {
            restorePanel();
            frontWindow()->activateWindow();
        } else {
            hideToTray();
        }
    };
    engine::PanelControl& control = engine_.control();
    // startView is handed to the new frmPanel. When a panel is already open, it is only brought to
    // the front.
    control.showCompactPanel = [this](int startView) { openCompactPanel(startView); };
    // The menu action opens the panel modal, so openCompactPanel runs its own event loop until the
    // window is destroyed.
    control.actions[PanelAction::CompactPanel] = [this] { openCompactPanel(0, true); };
    // Returns whether a panel was open. The session's close always goes through closeForReload.
    session_.panel.closeCompactPanel = [this] { return closeCompactPanel(true); };
    session_.panel.reopenCompactPanel = [this] { openCompactPanel(); };
}

void frmMain::uninstallCompactPanel()
{
    // Gone before the panel's own parts, which its last signal would otherwise reach.
    if (compact_) {
        // Drops every connection from the panel to this window, the destroyed handler included, so
        // deleting it does not call refreshCheckMarks during teardown.
        disconnect(compact_, nullptr, this, nullptr);
        delete compact_.data();
    }
    // Clears the callbacks set in installCompactPanel, so nothing can open a panel through them
    // afterwards.
    engine_.control().showCompactPanel = nullptr;
    engine_.control().actions.remove(PanelAction::CompactPanel);
    session_.panel.closeCompactPanel = nullptr;
    session_.panel.reopenCompactPanel = nullptr;
}

// Brings an open panel to the front and returns. Otherwise it creates one. When modal, it blocks
// in a local event loop until that panel is destroyed.
void frmMain::openCompactPanel(int startView, bool modal)
{
    if (compact_) {
        if (compact_->isMinimized())
            compact_->showNormal();
        compact_->raise();
        compact_->activateWindow();
        return;
    }
    compact_ = new frmPanel(session_, engine_, compactHost_, startView, this);
    // Messages merged by postCompactMessage reach the panel only through this connection.
    connect(this, &frmMain::compactPanelMessage, compact_, &frmPanel::panelMessage);
    // Captures the panel as created. If closeCompactPanel has cleared compact_ and a newer panel
    // has been opened since, the old panel's destruction leaves the newer pointer alone.
    connect(compact_, &QObject::destroyed, this, [this, opened = compact_.data()] {
        if (compact_.data() == opened)
            compact_.clear();  // gone: from here on it is no longer our window
        refreshCheckMarks();
    });
    // Application modality blocks input to the other windows while the local loop below runs.
    if (modal)
        compact_->setWindowModality(Qt::ApplicationModal);
    compact_->show();
    compact_->raise();
    compact_->activateWindow();
    refreshCheckMarks();
    // loop.exec returns only when this panel is destroyed, so the caller of a modal open waits
    // until then.
    if (modal) {
        QEventLoop loop;
        connect(compact_, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Returns false when no panel is open. Otherwise it detaches the panel at once and asks it to
// close.
bool frmMain::closeCompactPanel(bool forReload)
{
    if (!compact_)
        return false;
    frmPanel* closing = compact_;
    // Disconnected first, so a message merged earlier and emitted later from postCompactMessage
    // does not reach a closing panel.
    disconnect(this, &frmMain::compactPanelMessage, closing, nullptr);
    compact_.clear();  // closed now; the window itself goes once its events are done
    if (forReload)
        closing->closeForReload();
    else
        closing->close();
    refreshCheckMarks();
    return true;
}

// Takes the top-left corner of the first window in this order: the compact panel, a non-minimised
// mirror, then the main window when it is not minimised. It returns nullopt when none qualifies.
std::optional<QPoint> frmMain::codeDialogAnchor() const
{
    if (compact_)
        return compact_->frameGeometry().topLeft();
    if (mirror_ && !mirror_->isMinimized())
        return mirror_->frameGeometry().topLeft();
    if (!isMinimized())
        return frameGeometry().topLeft();
    return std::nullopt;
}

void frmMain::toggleCompactPanel()
{
    // Closing goes through the message queue, so the panel closes from the event loop and not
    // inside the menu click.
    if (compact_)
        postCompactMessage(frmPanel::Close);
    else
        openCompactPanel();
}

void frmMain::postCompactMessage(int message)
{
    // With no open panel, or with None, nothing is posted.
    if (!compact_ || message == frmPanel::None)
        return;
    // One message waits at a time: closing wins, a profile change covers a rebuild.
    const bool scheduled = pendingMessage_ != frmPanel::None;
    // Merge example: with MatrixRebuilt pending, a Close makes Close pending. A later
    // MatrixRebuilt then leaves Close in place, because closing is tested before std::max.
    if (pendingMessage_ == frmPanel::Close || message == frmPanel::Close)
        pendingMessage_ = frmPanel::Close;
    else
        pendingMessage_ = std::max(pendingMessage_, message);
    // Only the first post of a batch schedules the zero-delay call. Later posts merge into
    // pendingMessage_.
    if (scheduled)
        return;
    QTimer::singleShot(0, this, [this] {
        // pendingMessage_ is reset before emitting, so a post made while the panel handles the
        // message schedules a fresh call.
        const int message = std::exchange(pendingMessage_, frmPanel::None);
        emit compactPanelMessage(message);
    });
}

void frmMain::carryOutPanelRequest()
{
    // Works on a copy, because a message box shown below runs an event loop in which a new request
    // may overwrite request_.
    const PanelRequest request = request_;
    // A profile or button index out of range drops the request before the store's arrays are
    // indexed.
    if (request.profile < 0 || request.profile >= core::kProfileCount || request.button < 0
        || request.button >= core::kButtonCount)
        return;
    const core::Button& button = session_.store.profiles[request.profile].Buttons[request.button];
    // right picks the button's right macro, otherwise the left one. Every mode below acts on this
    // text.
    const QString text = request.right ? button.RightMacro : button.LeftMacro;
    switch (request.mode) {
    case PanelRequest::Application: runRequestedButton(request); break;
    case PanelRequest::Clipboard: desktop_.setClipboardText(text); break;
    // Writes the text to a file under the session's home, creating its folder first, then opens it
    // with the desktop's document handler.
    case PanelRequest::Editor: {
        const QString path = core::ResolvePath(session_.home, QStringLiteral("picmem/editor.txt"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        core::FileError error;
        if (!core::writeTextFile(path, text, &error) || !desktop_.openDocument(path)) {
            // When writing succeeded but opening failed, error holds no error, so a file-not-found
            // error is shown for the path instead.
            if (!error.isError())
                error = core::FileError::fileNotFound();
            engine_.ui().messageBox(Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), core::errorBoxText(error, path),
                                    Buttons::Ok);
        }
        break;
    }
    case PanelRequest::Printer: {
        // printText is an optional callback. When it is unset, an information box is shown and
        // nothing is printed.
        if (!printText) {
            engine_.ui().messageBox(Icon::Information, QStringLiteral("Tippomatic"),
                                    QStringLiteral("Printing is not available in this build."), Buttons::Ok);
            break;
        }
        core::FileError error;
        if (!printText(text, &error))
            engine_.ui().messageBox(Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), core::errorBoxText(error),
                                    Buttons::Ok);
        break;
    }
    default: break;
    }
    // The editor request waits for the panel's answer, which it gets even when the
    // editor did not rebuild the matrix.
    if (request.edit)
        postCompactMessage(frmPanel::MatrixRebuilt);
}

// Runs the requested button as a nested call. The caller's profile and button are saved, the
// requested ones become current for the click, and the caller's are restored afterwards unless the
// click is to keep the new profile.
void frmMain::runRequestedButton(const PanelRequest& request)
{
    engine::PanelControl& control = engine_.control();
    if (control.caller)
        return;  // a nested button call is running: calls go one level deep
    const engine::ButtonRef caller{session_.run.currentProfile, session_.run.currentButton};
    control.caller = caller;
    control.called = engine::ButtonRef{request.profile, request.button};
    session_.run.currentProfile = request.profile;
    session_.run.currentButton = request.button;
    // Starts as request.edit and is read again after the click. While it is true, the requested
    // profile stays current.
    control.profileChanged = request.edit;
    // While the click runs, refreshCheckMarks and chooseProfile see the caller's profile, not the
    // called one.
    profileBeforeNestedCall_ = caller.profile;
    // The right macro is click 2 and the left is click 1. An edit request adds the Control
    // modifier.
    clickButton(request.button, request.right ? 2 : 1, request.edit ? Qt::ControlModifier : Qt::NoModifier);
    profileBeforeNestedCall_.reset();
    // Switches back to the caller's profile and button and rebuilds the matrix for it.
    if (!control.profileChanged) {
        session_.run.currentProfile = caller.profile;
        session_.run.currentButton = caller.button;
        MakeMatrix();
    }
    // Cleared last, so the guard above accepts a new nested call only once this one is over.
    control.caller.reset();
    control.called.reset();
}

}  // namespace panel
