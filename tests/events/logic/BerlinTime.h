#pragma once
// The tests' wall clock runs in a European zone, so daylight-saving days are real.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <ctime>

namespace events::test {

inline void useBerlinTime()
{
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    tzset();
}

// "YYYY-MM-DD hh:mm[:ss]" as local time.
inline QDateTime at(const char* text)
{
    const QString t = QString::fromLatin1(text);
    return QDateTime::fromString(t, t.size() > 16 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace events::test
