#pragma once
// A window's share of the language mechanism: when the window loads it registers its
// text bindings under its form number and applies the current language (which also
// brings the panel back); the registration ends with the window, so no binding can
// outlive the controls it writes to.
#include "core/LanguageApplier.h"

#include <vector>

class QWidget;

namespace core {
struct Session;
}

namespace panel {

class FormLanguage {
public:
    FormLanguage(core::Session& session, int form) : session_(session), form_(form) {}
    ~FormLanguage();
    FormLanguage(const FormLanguage&) = delete;
    FormLanguage& operator=(const FormLanguage&) = delete;

    // Registers the bindings (possibly none) and applies the form.
    void load(std::vector<core::LanguageBinding> bindings = {});
    // The same, and after the table's texts the window's controls get the program's own
    // texts for the captions the table has no number for.
    void load(QWidget* window, std::vector<core::LanguageBinding> bindings = {});

private:
    core::Session& session_;
    int form_;
    bool loaded_ = false;
};

}  // namespace panel
