#pragma once
// A plain one-box text editor living in a window of the simulated desktop. It gets the
// key events that arrive while its window is the foreground window and applies them as
// a text box with a US layout does, so a test can read back what the user would see.
#include "platform/Desktop.h"

#include <QString>

namespace platform::sim {

class SimDesktop;

class SimEditor {
public:
    SimEditor(SimDesktop& desktop, WindowId window);
    ~SimEditor();
    SimEditor(const SimEditor&) = delete;
    SimEditor& operator=(const SimEditor&) = delete;

    WindowId window() const { return window_; }
    const QString& text() const { return text_; }
    qsizetype cursor() const { return cursor_; }  // a QString index
    // Replaces the text and puts the cursor at its end.
    void setText(const QString& text);
    void setCursor(qsizetype position);

    // One key event for this editor; called by the desktop. Acts on key-down only.
    void applyKey(int key, bool down);

private:
    void insert(const QString& text);
    void deleteBefore();
    void deleteAfter();
    void moveLeft();
    void moveRight();

    SimDesktop& desktop_;
    WindowId window_;
    QString text_;
    qsizetype cursor_ = 0;
};

}  // namespace platform::sim
