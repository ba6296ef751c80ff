#pragma once
// The CLI's notifier: every message of the core becomes one line on stderr; questions
// are answered No (Cancel), so nothing is replaced or removed without a person asked.
#include "core/Notifier.h"

#include <QString>
#include <cstdio>

namespace cli {

class StderrNotifier : public core::Notifier {
public:
    void message(Icon, const QString& title, const QString& text) override
    {
        QString flat = text;
        flat.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
        flat.replace(QLatin1Char('\r'), QStringLiteral(" | "));
        flat.replace(QLatin1Char('\n'), QStringLiteral(" | "));
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(flat));
        ++count;
    }
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons buttons) override
    {
        message(icon, title, text);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    void beep() override {}
    int count = 0;  // messages so far
};

}  // namespace cli
