/*
 * Carries out each Request. handle queues the work. The work then shows the one shared history
 * window or runs a modal edit of the clipboard text, and calls the keeper's quitWhenDone
 * afterwards.
 */
#include "pastelog/PastelogApp.h"

#include "common/ClipboardKeeper.h"
#include "common/ClipboardText.h"
#include "pastelog/EditDialog.h"
#include "pastelog/HistoryWindow.h"
#include "pastelog/Texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

namespace pastelog {

PastelogApp::PastelogApp(QString historyPath, addons::ClipboardKeeper& keeper)
    : historyPath_(std::move(historyPath)), keeper_(keeper)
{
}

void PastelogApp::handle(const Request& request)
{
    // Queued: a hand-over is answered at once, and a dialog must not run inside it.
    QTimer::singleShot(0, this, [this, request] {
        if (request.mode == Mode::History)
            showHistory(request);
        else
            editClipboard(request);
        // This runs after a modal edit dialog has closed, but right after the history window is
        // shown, since that window is not modal.
        keeper_.quitWhenDone();
    });
}

void PastelogApp::showHistory(const Request& request)
{
    const addons::Language language = addons::languageFromNumber(request.languageNumber);
    // QPointer becomes null once the window has deleted itself on close. A closed window is
    // therefore built anew, and an open one is read again.
    if (!history_) {
        // The language is fixed here. reload keeps it even when a later request names another
        // language.
        history_ = new HistoryWindow(historyPath_, language);
        history_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        history_->reload();
    }
    history_->showNormal();
    history_->raise();
    history_->activateWindow();
}

void PastelogApp::editClipboard(const Request& request)
{
    const addons::Language language = addons::languageFromNumber(request.languageNumber);
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (!addons::isUsableText(text)) {
        QMessageBox::information(nullptr, (request.mode == Mode::Replace ? texts::kReplaceTitle : texts::kRemoveTitle).pick(language),
                                 texts::kNoText.pick(language));
        return;
    }
    EditDialog dialog(request.mode, text, language);
    if (dialog.exec() == QDialog::Accepted)
        QGuiApplication::clipboard()->setText(dialog.result(), QClipboard::Clipboard);
}

}  // namespace pastelog
