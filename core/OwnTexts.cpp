/*
 * Translates English captions into German through a hash that is built from the pair table on
 * first use. ownText tries the caption as written, then without its '&' mark, then with a trailing
 * colon or ellipsis removed and added back. germanChosen decides the language from the name in
 * text 1 of the session's chosen language column.
 */
#include "core/OwnTexts.h"

#include "core/Session.h"

#include <QHash>
#include <optional>

namespace core {

namespace {

const QHash<QString, QString>& germanTexts()
{
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> out;
        for (const OwnTextPair& pair : ownTextPairs())
            out.insert(QString::fromUtf8(pair.english), QString::fromUtf8(pair.german));
        return out;
    }();
    return texts;
}

// "&&" stands for a literal ampersand. It is held as \x01 while single marks are removed, then
// restored as one '&'. Example: "Save && &Exit" becomes "Save & Exit".
QString withoutMark(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    out.remove(QLatin1Char('&'));
    out.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return out;
}

std::optional<QString> lookUp(const QString& english)
{
    const auto& texts = germanTexts();
    if (const auto it = texts.constFind(english); it != texts.constEnd())
        return *it;
    if (english.contains(QLatin1Char('&'))) {
        if (const auto it = texts.constFind(withoutMark(english)); it != texts.constEnd())
            return *it;
    }
    return std::nullopt;
}

}  // namespace

bool isGermanLanguage(const QString& languageName)
{
    // Matches by prefix, ignoring case and surrounding blanks, so a name such as "Deutsch (de)"
    // counts as German.
    const QString name = languageName.trimmed().toLower();
    return name.startsWith(QLatin1String("deutsch")) || name.startsWith(QLatin1String("german"));
}

QString ownText(const QString& english, bool german)
{
    if (!german || english.trimmed().isEmpty())
        return english;
    if (const auto text = lookUp(english))
        return *text;
    static const QLatin1String kSuffixes[] = {QLatin1String(" :"), QLatin1String(":"), QLatin1String(" ..."),
                                              QLatin1String("...")};
    // The length check keeps a caption that is only a suffix, such as "...", from being looked up
    // as an empty key.
    for (const QLatin1String& suffix : kSuffixes)
        if (english.endsWith(suffix) && english.size() > suffix.size())
            if (const auto text = lookUp(english.chopped(suffix.size())))
                return *text + suffix;
    return english;
}

bool germanChosen(const Session& session)
{
    return isGermanLanguage(session.languageTable.languageName(session.store.settings.Language));
}

QString OwnText(const Session& session, const QString& english) { return ownText(english, germanChosen(session)); }

}  // namespace core
