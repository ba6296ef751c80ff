/*
 * Ties a window's text bindings to the session's language applier for as long as the window lives:
 * load registers the bindings and applies the form, and the destructor unregisters only when load
 * has run.
 */
#include "panel/dialogs/FormLanguage.h"

#include "core/HelpText.h"
#include "core/Session.h"
#include "panel/dialogs/OwnLanguage.h"

namespace panel {

FormLanguage::~FormLanguage()
{
    if (loaded_)
        session_.languageApplier.unregisterForm(form_);
}

void FormLanguage::load(std::vector<core::LanguageBinding> bindings)
{
    session_.languageApplier.registerForm(form_, std::move(bindings));
    loaded_ = true;
    core::ApplyLanguage(session_, form_);
}

}  // namespace panel

namespace panel {

void FormLanguage::load(QWidget* window, std::vector<core::LanguageBinding> bindings)
{
    core::Session& session = session_;
    // The appended binding comes after the caller's bindings and hands the window to
    // applyOwnTexts; it keeps a reference to the session, so the session must outlive the
    // registration.
    bindings.push_back({0, [window, &session](const QString&) { applyOwnTexts(window, session); }, {}, {}});
    load(std::move(bindings));
}

}  // namespace panel
