#pragma once
// Macros read before, by their text. The button editor lints after every change, and all
// macros but the one being edited stay as they were: each is read once, not each time.
#include "lint/MacroWalk.h"

#include <QHashFunctions>
#include <unordered_map>

namespace lint {

class FactsCache {
public:
    // What the macros are read against; another context forgets everything read.
    void prepare(const WalkContext& context);
    // The facts of a macro text (node-based storage: the reference stays valid while
    // the cache lives and is not prepared for another context).
    const MacroFacts& factsOf(const QString& macro, const WalkContext& context);

private:
    struct Hash {
        size_t operator()(const QString& text) const { return qHash(text); }
    };
    std::unordered_map<QString, MacroFacts, Hash> facts_;
    QString contextKey_;
};

}  // namespace lint
