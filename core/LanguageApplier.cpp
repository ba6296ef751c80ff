/*
 * Stores a list of text bindings for each form and sets each control's text from a lookup, wrapped
 * in the binding's literal before and after.
 */
#include "core/LanguageApplier.h"

namespace core {

void LanguageApplier::registerForm(int form, std::vector<LanguageBinding> bindings) { forms_[form] = std::move(bindings); }

void LanguageApplier::unregisterForm(int form) { forms_.erase(form); }

int LanguageApplier::apply(int form, const TextLookup& lookup) const
{
    // Form -1 skips the hook, and the hook runs even for a form that is not registered.
    if (form != -1 && beforeApply_)
        beforeApply_();
    const auto it = forms_.find(form);
    if (it == forms_.end())
        return 0;
    int count = 0;
    for (const LanguageBinding& binding : it->second) {
        // A binding without a setter is skipped and not counted.
        if (!binding.set)
            continue;
        // Text number 0 gives just before+after; with before "(", text "Save" and after ")" the
        // control gets "(Save)".
        binding.set(binding.before + (binding.textNumber != 0 ? lookup(binding.textNumber) : QString()) + binding.after);
        ++count;
    }
    return count;
}

}  // namespace core
