// The macro linter on any macro text: the input is the left macro of a button that a
// second button calls back (so the call graph and its rings are walked too). The first
// byte chooses which profile holds the text. Texts are capped at 8 KB.
#include "core/ProfileStore.h"
#include "harness/FuzzSupport.h"
#include "lint/ConfigurationLint.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kMaxText = 8192;
    if (size > kMaxText + 1)
        return -1;  // not added to the corpus
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    static core::Store store = [] {
        core::Store s;
        for (int p = 0; p < core::kProfileCount; ++p) {
            s.profiles[p].Name = QStringLiteral("P%1").arg(p);
            s.profiles[p].Buttons[0].Caption = QStringLiteral("A");
            s.profiles[p].Buttons[1].Caption = QStringLiteral("B");
            s.profiles[p].Buttons[1].LeftMacro = QStringLiteral("{/ME.BUTTON ,A}");
        }
        return s;
    }();
    const int profile = in.selector % core::kProfileCount;
    store.profiles[profile].Buttons[0].LeftMacro = fuzz::textOf(in.data, in.size);
    lint::LintInput input;
    input.store = &store;
    input.home = fuzz::home();
    input.userApplications = {QStringLiteral("Editor*gedit*"), QString()};
    for (const lint::Finding& finding : lint::lintConfiguration(input))
        (void)finding.line();
    store.profiles[profile].Buttons[0].LeftMacro.clear();
    return 0;
}
