#pragma once
// The clipboard monitor's window: every new clipboard text with its time, newest on top
// (the display's clipboard change events, nothing polled); a double click or Enter puts
// an entry back on the clipboard. The title counts the entries: "watchlet (3)".
#include "common/AddOnEnvironment.h"
#include "watchlet/ClipHistory.h"
#include "watchlet/WatchletOptions.h"

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace platform::x11 {
class X11Desktop;
}

namespace watchlet {

class WatchletWindow : public QWidget {
    Q_OBJECT
public:
    WatchletWindow(const Options& options, addons::Language language, QWidget* parent = nullptr);
    ~WatchletWindow() override;

    // Options of a start: this one's at first, later ones' when they hand over.
    void apply(const Options& options);
    // Shows the window as the options say (minimised or normal).
    void present();

private:
    void fetchClipboard();
    void addText(const std::optional<QString>& text);
    void showSelected();
    void copyBack();
    void refreshTitle();
    void tickClock();

    Options options_;
    bool applied_ = false;
    addons::Language language_;
    ClipHistory history_;
    std::unique_ptr<platform::x11::X11Desktop> desktop_;
    QLabel* clock_ = nullptr;
    QLabel* newest_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QWidget* full_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

}  // namespace watchlet
