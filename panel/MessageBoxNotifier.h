#pragma once
// Messages and questions of the logic layers as message boxes.
#include "core/Notifier.h"

namespace panel {

class MessageBoxNotifier : public core::Notifier {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    void beep() override;
};

}  // namespace panel
