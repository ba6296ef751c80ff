// The text scrambler's decryption of a scrambled text with the password "secret" (the
// scripted answer), and encryption back.
#include "harness/FuzzSupport.h"

#include "engine/ScriptedRunUi.h"
#include "engine/TextScrambler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::ScriptedRunUi ui;
    ui.setAnswers({QStringLiteral("secret"), QStringLiteral("secret"), QStringLiteral("secret")});
    engine::TextScrambler scrambler(ui, [](int number) { return QString::number(number); });
    const QString input = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString plain = scrambler.CryptText(input, engine::TextScrambler::Direction::Decrypt);
    if (plain != engine::TextScrambler::kCryptError && !plain.isEmpty()) {
        const QString again = scrambler.CryptText(plain, engine::TextScrambler::Direction::Encrypt);
        if (again != engine::TextScrambler::kCryptError
            && scrambler.CryptText(again, engine::TextScrambler::Direction::Decrypt) != plain)
            __builtin_trap();  // what was encrypted must decrypt to itself
    }
    return 0;
}
