#pragma once
// The borderless form of the panel: a window without frame and taskbar entry that shows
// the panel's buttons as framed labels and hands every press, release and key back to
// the panel. The panel itself stays loaded (out of sight) and does all the work.
#include "core/ProfileStore.h"
#include "panel/ButtonGrid.h"

#include <QWidget>

namespace panel {

class frmMain2 : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Tippomatic NoBorderStyle");

    explicit frmMain2(QWidget* parent = nullptr);

    // Takes the buttons the panel shows: their places, captions and font from the
    // panel's grid, colours and tool tips from the store (no pictures; a button without
    // contents keeps its own back colour).
    void copyPanel(const ButtonGrid& panelGrid, const core::Store& store, int profile);
    ButtonGrid* grid() const { return grid_; }

    // The label of one button as the mirror shows it.
    static ButtonLook labelLook(const QString& caption, const core::Store& store, int profile, int button);

signals:
    // A key pressed on the mirror: its virtual key (the function-key codes) and modifiers.
    void keyPressed(int virtualKey, Qt::KeyboardModifiers modifiers);
    // Minimised, restored or maximised, by whoever did it.
    void windowStateChanged();
    // The window manager was asked to close it (the panel decides what closing means).
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ButtonGrid* grid_;
};

}  // namespace panel
