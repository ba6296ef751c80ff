// The configuration file reader, for every version it accepts. The first byte chooses:
// even - the input is the whole file; odd - the input's first line is the header and its
// other lines replace the lines of a complete current file from a line the next two bytes
// choose, so short inputs reach the late blocks too.
#include "harness/FuzzSupport.h"

#include "core/ConfigFile.h"
#include "core/ProfileStore.h"
#include "core/TextCodec.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

namespace {

const QStringList& completeFile()
{
    static const QStringList lines = core::splitLines(core::serializeConfiguration(core::Store()));
    return lines;
}

QString spliced(const uint8_t* data, size_t size)
{
    if (size < 2)
        return {};
    const QStringList& base = completeFile();
    const int at = 1 + (data[0] | data[1] << 8) % static_cast<int>(base.size() - 1);
    QStringList patch = core::splitLines(fuzz::textOf(data + 2, size - 2));
    QStringList lines = base;
    if (!patch.isEmpty())
        lines[0] = patch.takeFirst();
    for (qsizetype i = 0; i < patch.size() && at + i < lines.size(); ++i)
        lines[at + i] = patch[i];
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    const QString text = in.selector & 1 ? spliced(in.data, in.size) : fuzz::textOf(in.data, in.size);
    // One store for all inputs: a new one costs more than most reads.
    static core::Store* store = new core::Store;
    static const core::Store fresh;
    *store = fresh;
    core::FileError error;
    QStringList problems;
    const int highestLanguage = (in.selector >> 1) & 3;
    const bool keepOverrides = in.selector & 8;
    core::parseConfiguration(text, *store, highestLanguage, keepOverrides, &error, &problems);
    return 0;
}
