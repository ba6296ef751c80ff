#pragma once
// What the keyboard-, window- and other-event windows have in common: the events switch,
// the memory number with its arrows, the status line, the profile and button lists, CL&R,
// OK, Cancel and help. A window adds the group of controls of its own kind of memory and
// tells how to load, store and judge one memory. The windows edit the store directly; OK
// writes the configuration, Cancel reads it back when something was changed.
#include "core/LanguageApplier.h"
#include "core/ProfileStore.h"
#include "editing/preferences/DialogOpenGuard.h"
#include "panel/dialogs/FormLanguage.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {

// The fixed facts of one event window.
struct EventWindowSetup {
    const char* objectName = "";
    QString caption;         // shown until the language gives one
    int captionText = 0;     // language text of the caption; 0 = the caption above stays
    int languageForm = 0;
    int memoryCount = 0;
    QString switchTitle;     // the frame around "On" and "Off"
    bool core::Settings::*eventsOn = nullptr;
    int incompleteText = 0;  // status of a memory switched on but not complete
    bool storeEveryChange = false;  // false: stored on "0n", on leaving the memory and on OK
};

// One memory of the store as the window sees it.
struct MemoryFields {
    std::array<QString, 3>& texts;
    std::span<int16_t> numbers;
};

class EventMemoryDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QColor kDarkRed{0xC0, 0x00, 0x00};
    static inline const QColor kGreen{0x00, 0x80, 0x00};
    // Fields every kind of event memory has at the same place.
    static constexpr int kProfileText = 0, kButtonText = 1, kMemoryOnNumber = 0;

    ~EventMemoryDialog() override;

    int memory() const { return memory_; }  // from 0; the window shows it from 1
    int memoryCount() const { return setup_.memoryCount; }
    // The status line's colour, also the memory number's background.
    QColor statusColour() const;

    QRadioButton* eventsOnButton() const { return eventsOn_; }
    QRadioButton* eventsOffButton() const { return eventsOff_; }
    QLabel* memoryNumber() const { return memoryNumber_; }
    QToolButton* memoryUpButton() const { return memoryUp_; }
    QToolButton* memoryDownButton() const { return memoryDown_; }
    QLabel* statusLine() const { return status_; }
    QCheckBox* memoryOnBox() const { return memoryOn_; }
    QListWidget* profileList() const { return profiles_; }
    QListWidget* buttonList() const { return buttons_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

public slots:
    // Cancel and the close box: a changed store is read back from the file.
    void reject() override;

protected:
    EventMemoryDialog(core::Session& session, engine::MacroEngine& engine, QWidget* parent, EventWindowSetup setup);

    // Ends the construction once the window's own controls exist (virtual calls work
    // from here): places `memoryGroup` under the status, gives the window its texts and
    // loads memory 1.
    void finishSetup(QWidget* memoryGroup, std::vector<core::LanguageBinding> bindings = {});

    // A user change of the window's own controls; inert while a memory is loaded.
    void changed();
    bool loading() const { return loading_; }
    core::Session& session() const { return session_; }

    virtual MemoryFields fields(int memory) = 0;
    // Sets / reads the window's own controls; profile, button and "0n" are done here.
    virtual void loadFields(const MemoryFields& memory) = 0;
    virtual void storeFields(MemoryFields& memory) const = 0;
    // The memory, as the controls show it, has what it needs to fire (status green when on).
    virtual bool isComplete() const = 0;

private:
    enum class Status { MemoryOff, Waiting, Incomplete, EventsOff };

    void buildControls();
    void loadMemory(int memory);
    void storeControls();
    void fillButtons(int profile, const QString& caption);
    Status status() const;
    void showStatus();
    bool confirmLeaving();
    void step(int delta);
    void clearMemory();
    void commit();
    void showHelp();

    core::Session& session_;
    engine::MacroEngine& engine_;
    const EventWindowSetup setup_;
    editing::DialogOpenGuard open_;
    panel::FormLanguage formLanguage_;
    int memory_ = 0;
    bool loading_ = false;  // controls are being set from the memory, not by the user
    bool edited_ = false;   // the user changed the memory shown since it was loaded

    QRadioButton* eventsOn_ = nullptr;
    QRadioButton* eventsOff_ = nullptr;
    QLabel* memoryNumber_ = nullptr;
    QToolButton* memoryUp_ = nullptr;
    QToolButton* memoryDown_ = nullptr;
    QLabel* status_ = nullptr;
    QCheckBox* memoryOn_ = nullptr;
    QListWidget* profiles_ = nullptr;
    QListWidget* buttons_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace events
