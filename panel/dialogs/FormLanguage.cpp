#include "panel/dialogs/FormLanguage.h"

#include "core/HelpText.h"
#include "core/Session.h"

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
