#pragma once
// A simulated run whose clock and locale are fixed, for the date commands.
#include "support/SimRun.h"

#include <QDateTime>
#include <QLocale>

struct DateRun : SimRun {
    explicit DateRun(const char* now, const char* locale = "en_US")
    {
        desktop.setWallClock(QDateTime::fromString(QLatin1String(now), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        desktop.setTimeLocale(QLocale(QLatin1String(locale)));
    }

    // What one run typed.
    QString type(const QString& macro, const QStringList& answers = {})
    {
        editor.setText(QString());
        ui.setAnswers(answers);
        engine.run(macro, window);
        return editor.text();
    }
    const engine::EngineState::Dates& dates() { return engine.state().dates; }
};
