/*
 * Ties language texts to a session: it applies a form's bindings through the session's applier,
 * switches the language and writes that choice, and loads a manual page whose file name is itself
 * a language text.
 */
#include "core/HelpText.h"

#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "core/ManualPages.h"

namespace core {

int ApplyLanguage(Session& session, int form)
{
    return session.languageApplier.apply(form, [&session](int n) { return session.text(n); });
}

void SwitchLanguage(Session& session, int language)
{
    // The new language is stored before the texts are re-applied and before WriteConfiguration,
    // which saves it to the file.
    session.store.settings.Language = static_cast<int16_t>(language);
    session.languageApplier.languageChanged(language);
    ApplyLanguage(session, 0);
    WriteConfiguration(session);
}

std::optional<QString> ShowHelpText(Session& session, int textNumber)
{
    const QString name = session.text(textNumber);
    FileError error;
    // A blank name counts as a missing file, so error 53 is shown and no read of the manual folder
    // itself is tried.
    if (name.trimmed().isEmpty()) {
        error = FileError::fileNotFound();
    } else {
        const QString text = readTextFile(ResolvePath(session.home, manual::kFolder + name), &error);
        // Lines are joined again with CR LF, whatever line ends the file used.
        if (!error.isError())
            return splitLines(text).join(QStringLiteral("\r\n"));
    }
    session.errorBox(error);
    return std::nullopt;
}

}  // namespace core
