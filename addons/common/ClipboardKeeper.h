#pragma once
// On X11 a clipboard content is served by the program that set it and is gone once that
// program ends. An add-on that leaves a result on the clipboard therefore lives on,
// windowless, until another program takes the clipboard over; with no window on screen
// and nothing to serve it ends.
#include <QObject>

class QGuiApplication;

namespace addons {

class ClipboardKeeper : public QObject {
    Q_OBJECT
public:
    // Takes over the application's quit rule: it no longer ends when its last window closes.
    explicit ClipboardKeeper(QGuiApplication& app);

    // Ends the application when no window is visible and the clipboard is not ours (after
    // a short grace, in which late requests for our text are still answered).
    // Called on every clipboard change and when the last window closes; call it after
    // hiding a window or, in a windowless run, after setting the clipboard.
    void quitWhenDone();

private:
    bool done() const;

    QGuiApplication& app_;
};

}  // namespace addons
