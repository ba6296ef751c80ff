#pragma once
// Messages and questions of the logic layers as message boxes.
#include "core/Notifier.h"

namespace panel {

// Shows a message box (always on top; CR and CR LF line breaks become LF) and returns the answer.
core::Notifier::Answer showMessageBox(core::Notifier::Icon icon, const QString& title, const QString& text,
                                      core::Notifier::Buttons buttons);

class MessageBoxNotifier : public core::Notifier {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    void beep() override;
};

}  // namespace panel
