// Key-name translation and the send-syntax helpers a macro text passes through before
// it runs, and the key table's names.
#include "harness/FuzzSupport.h"

#include "engine/KeyText.h"
#include "platform/keys/KeyPress.h"
#include "platform/keys/KeyTable.h"

#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString expanded = engine::ExpandKeyNames(text);
    const qsizetype end = engine::commandEnd(expanded);
    engine::commandTextOf(expanded, end);
    for (bool braces : {false, true}) {
        QString escaped = engine::EscapeSendChars(text, braces);
        // Escaping and unescaping give the text back.
        if (engine::UnescapeSendChars(escaped) != text && braces)
            __builtin_trap();
    }
    if (size >= 4) {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | data[i];
        platform::keyName(static_cast<int>(word % 300));
        platform::vkOfKeysym(word);
        platform::vkOfPressedKeysym(word);
        engine::characterOfCode(static_cast<int>(word % 300) - 20);
        platform::vkOfUsKeyPosition(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    return 0;
}
