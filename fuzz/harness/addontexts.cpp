// The add-ons' text readers: the clip history file, its search, labels and edits, the
// formatter's request and reshaping, the memo pad's hand-over and the task list's text.
// The first byte chooses; the rest is the input.
#include "harness/FuzzSupport.h"

#include "endproc/WindowList.h"
#include "pastelog/EntryList.h"
#include "pastelog/HistoryFile.h"
#include "pastelog/Request.h"
#include "pastelog/TextEdits.h"
#include "shapetext/TextShape.h"
#include "tpnote/HandOver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return -1;
    const fuzz::Split split = fuzz::splitFirstByte(data, size);
    const QString text = fuzz::textOf(split.data, split.size);
    switch (split.selector % 5) {
    case 0: {
        const QStringList entries = pastelog::parseHistory(text);
        for (const QString& entry : entries)
            pastelog::entryLabel(entry, 1 + split.selector % 40);
        pastelog::matchingEntries(entries, text.left(8));
        pastelog::parseRequest(text);
        break;
    }
    case 1: {
        // "find|replacement|text"
        const QStringList parts = text.split(QLatin1Char('|'));
        pastelog::replaceEvery(parts.value(2), parts.value(0), parts.value(1), split.selector & 0x80);
        break;
    }
    case 2: {
        // The request's line, then the text to reshape.
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        if (const std::optional<shapetext::Shape> shape = shapetext::parseShape(text.left(end < 0 ? text.size() : end)))
            shapetext::shapeText(text.mid(end + 1), shapetext::Shape{std::min(shape->width, 500), shape->symbols});
        break;
    }
    case 3: tpnote::parseHandOver(text); break;
    default: endproc::windowListText(text.split(QLatin1Char('\0'))); break;
    }
    return 0;
}
