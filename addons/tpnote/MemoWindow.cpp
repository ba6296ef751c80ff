/*
 * Shows and edits one note at a time, and saves it a short while after typing stops. Clipboard
 * changes from other programs go through takeHandOver, which switches to the named note. showNote
 * saves the previous note first, so key_ and editable_ change only after its text is written.
 * Settings read by refreshSettings supply the language, profile name and caption that showTexts
 * puts in the status line and the window title. Notes that are too large or unreadable are shown
 * read-only and are never written back.
 */
#include "tpnote/MemoWindow.h"

#include "common/ProgramSettings.h"
#include "core/Paths.h"
#include "tpnote/NoteTitle.h"
#include "tpnote/Texts.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tpnote {

namespace {

constexpr int kSaveDelayMs = 800;       // after the last keystroke

}  // namespace

MemoWindow::MemoWindow(QString home, QWidget* parent) : QWidget(parent), home_(std::move(home))
{
    editor_ = new QPlainTextEdit(this);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setEnabled(false);
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMs);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(editor_, 1);
    layout->addWidget(status_);
    resize(420, 320);

    // Each edit restarts the single-shot timer, so the save follows the last keystroke by
    // kSaveDelayMs.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (!editable_)
            return;
        dirty_ = true;
        saveTimer_->start();
    });
    connect(saveTimer_, &QTimer::timeout, this, &MemoWindow::save);

    // Each new clipboard content is looked at as it comes: a hand-over lasts half a second.
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        // Texts this window put on the clipboard itself are skipped.
        if (!clipboard->ownsClipboard())
            takeHandOver(clipboard->text(QClipboard::Clipboard));
    });
    showNote(std::nullopt);
}

MemoWindow::~MemoWindow() { save(); }

void MemoWindow::takeHandOver(const QString& text)
{
    if (const std::optional<ButtonRef> button = parseHandOver(text)) {
        refreshSettings();  // the button may have got its caption since
        showNote(*button);
        bringToFront();
    }
}

void MemoWindow::showNote(const NoteKey& key)
{
    save();
    key_ = key;
    const Note note = readNote(home_, key);
    // Only a note that was read, or one with no file yet, may be edited. A missing file is created
    // by the first save.
    editable_ = note.status == Note::Status::Read || note.status == Note::Status::Missing;
    {
        // Blocking the editor's signals keeps the loaded text from counting as an edit and
        // scheduling a save.
        const QSignalBlocker quiet(editor_);
        editor_->setPlainText(note.text);
    }
    editor_->setReadOnly(!editable_);
    dirty_ = false;
    noteStatus_ = note.status;
    noteDetail_ = note.detail;
    editor_->moveCursor(QTextCursor::End);
    showTexts();
}

bool MemoWindow::save()
{
    saveTimer_->stop();
    // A note with nothing unsaved, or one that may not be written, counts as saved.
    if (!dirty_ || !editable_)
        return true;
    core::FileError error;
    if (!writeNote(home_, key_, editor_->toPlainText(), &error)) {
        // On failure dirty_ stays set, so the next save or close tries again.
        status_->setText(texts::kNotSaved.pick(language_).arg(error.description));
        return false;
    }
    dirty_ = false;
    return true;
}

void MemoWindow::refreshSettings()
{
    const QDateTime changed = QFileInfo(core::ResolvePath(home_, QStringLiteral("Profiles/Profiles.dat"))).lastModified();
    // The settings are reread only when the profiles file's modification time has moved. The first
    // call always reads, since settingsTime_ starts invalid.
    if (settingsTime_.isValid() && changed == settingsTime_)
        return;
    settingsTime_ = changed;
    settings_ = addons::readProgramSettings(home_);
    language_ = addons::programLanguage(settings_.get());
    showTexts();
}

void MemoWindow::showTexts()
{
    switch (noteStatus_) {
    case Note::Status::TooLarge: status_->setText(texts::kTooLarge.pick(language_).arg(kMaxNoteBytes / 1024)); break;
    case Note::Status::Unreadable: status_->setText(texts::kUnreadable.pick(language_).arg(noteDetail_)); break;
    default: status_->setText(texts::kHint.pick(language_)); break;
    }
    QString profileName, caption;
    if (key_ && settings_) {
        const core::Profile& profile = settings_->store.profiles[key_->profile];
        profileName = profile.Name;
        caption = profile.Buttons[key_->button].Caption;
    }
    setWindowTitle(noteTitle(key_, profileName, caption, language_));
}

void MemoWindow::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
    editor_->setFocus();
}

void MemoWindow::closeEvent(QCloseEvent* event)
{
    save();
    event->accept();
}

}  // namespace tpnote
