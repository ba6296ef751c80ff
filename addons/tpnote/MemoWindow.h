#pragma once
// The memo pad: one note at a time, saved as it is typed. The program names the button
// whose note to show through the clipboard ("TP2MP p b"); the window watches the
// clipboard for that text (change events, no polling) and switches to the note.
#include "common/AddOnEnvironment.h"
#include "tpnote/NoteStore.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace core {
struct Session;
}

namespace tpnote {

class MemoWindow : public QWidget {
    Q_OBJECT
public:
    explicit MemoWindow(QString home, QWidget* parent = nullptr);
    ~MemoWindow() override;

    // Saves the note shown and shows another one.
    void showNote(const NoteKey& key);
    // Shows the note a clipboard text names ("TP2MP p b"); other texts change nothing.
    void takeHandOver(const QString& text);
    // Saves the note shown when it changed; false when that failed.
    bool save();
    // Reads the program's settings (language, profile names, captions) when they changed
    // and shows them; done after the window is up, as a large configuration takes a while.
    void refreshSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTexts();
    void bringToFront();

    QString home_;
    std::unique_ptr<core::Session> settings_;  // profile names and captions, when readable
    QDateTime settingsTime_;
    addons::Language language_ = addons::Language::English;
    NoteKey key_;
    Note::Status noteStatus_ = Note::Status::Missing;
    QString noteDetail_;
    bool editable_ = true;
    bool dirty_ = false;
    QPlainTextEdit* editor_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* saveTimer_ = nullptr;
};

}  // namespace tpnote
