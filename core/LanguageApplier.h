#pragma once
// Gives windows their texts. Each window registers, under its form number, the list of
// its controls' text setters with the text number (and any literal before or after);
// applying a form sets every control from the current language. A binding of text 0
// takes no text from the table: it runs in its turn, for texts the table has no number for.
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace core {

class LanguageTable;

struct LanguageBinding {
    int textNumber = 0;
    std::function<void(const QString&)> set;
    QString before;
    QString after;
};

class LanguageApplier {
public:
    using TextLookup = std::function<QString(int)>;

    // Replaces the bindings of a form (a window registers when it loads).
    void registerForm(int form, std::vector<LanguageBinding> bindings);
    void unregisterForm(int form);
    bool hasForm(int form) const { return forms_.count(form) != 0; }

    // Runs before every form other than -1 is applied: brings the panel back on screen.
    void setBeforeApply(std::function<void()> hook) { beforeApply_ = std::move(hook); }
    // Checks the entry of the language menu that matches the new language.
    void setLanguageMenuHook(std::function<void(int)> hook) { languageMenu_ = std::move(hook); }

    // Sets the texts of a registered form from `lookup`; returns the count of texts set.
    int apply(int form, const TextLookup& lookup) const;
    // Anything else that follows the language (the toolkit's own translations).
    void addLanguageListener(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }
    void languageChanged(int language) const
    {
        if (languageMenu_)
            languageMenu_(language);
        for (const auto& listener : listeners_)
            listener(language);
    }

private:
    std::map<int, std::vector<LanguageBinding>> forms_;
    std::function<void()> beforeApply_;
    std::function<void(int)> languageMenu_;
    std::vector<std::function<void(int)>> listeners_;
};

}  // namespace core
