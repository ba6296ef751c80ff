/*
 * Finds a QLocale for a language name and keeps at most one Qt base translator installed; that
 * translator is removed before each new apply and when the holder is destroyed.
 */
#include "panel/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace panel {

std::optional<QLocale> localeOfLanguageName(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // Each language is tried in enum order, first by its English name, then by its native one.
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        if (QLocale::languageToString(language).compare(wanted, Qt::CaseInsensitive) == 0)
            return QLocale(language);
        // A native name may carry the country ("español de España").
        const QLocale locale(language);
        const QString native = locale.nativeLanguageName();
        // The language check skips languages whose locale comes out as a different language.
        if (locale.language() == language
            && (native.compare(wanted, Qt::CaseInsensitive) == 0 || native.startsWith(wanted + QLatin1Char(' '), Qt::CaseInsensitive)))
            return locale;
    }
    return std::nullopt;
}

QtTranslations::~QtTranslations()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

bool QtTranslations::apply(const QString& languageName)
{
    // The old translator goes first, so an English or unknown name, or a failed load, leaves Qt's
    // built-in English texts.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const std::optional<QLocale> locale = localeOfLanguageName(languageName);
    if (!locale || locale->language() == QLocale::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    // Looks for qtbase_<locale> files in Qt's translations directory.
    if (!translator->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

}  // namespace panel
