#pragma once
// How the logic layers show a message or ask a question without knowing the toolkit.
// The GUI program answers with message boxes, the CLI prints, tests record.
#include <QString>

namespace core {

class Notifier {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Notifier() = default;
    virtual void message(Icon icon, const QString& title, const QString& text) = 0;
    virtual Answer ask(Icon icon, const QString& title, const QString& text, Buttons buttons) = 0;
    virtual void beep() = 0;
};

// Says nothing, answers No/Cancel (for batch use).
class SilentNotifier : public Notifier {
public:
    void message(Icon, const QString&, const QString&) override {}
    Answer ask(Icon, const QString&, const QString&, Buttons buttons) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    }
    void beep() override {}
};

}  // namespace core
