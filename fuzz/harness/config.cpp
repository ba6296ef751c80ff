// The configuration file reader, for every version it accepts. The first byte chooses:
// even - the input is the whole file; odd - the input's first line is the header and its
// other lines replace the lines of a complete current file from a line the next two bytes
// choose, so short inputs reach the late blocks too.
#include "harness/FuzzSupport.h"

#include "core/ConfigFile.h"
#include "core/ProfileStore.h"
#include "core/TextCodec.h"

#include <QList>
#include <QStringList>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initApplication();
    return 0;
}

namespace {

// A complete current file, joined once, with where each of its lines starts: splicing
// copies two slices of it instead of a list of thirty thousand lines.
struct CompleteFile {
    QString text;
    QList<qsizetype> starts;  // starts[i]: first character of line i; one more at the end
};

const CompleteFile& completeFile()
{
    static const CompleteFile file = [] {
        CompleteFile f;
        const QStringList lines = core::splitLines(core::serializeConfiguration(core::Store()));
        for (const QString& line : lines) {
            f.starts.append(f.text.size());
            f.text += line + QStringLiteral("\r\n");
        }
        f.starts.append(f.text.size());
        return f;
    }();
    return file;
}

void spliced(const uint8_t* data, size_t size, QString& out)
{
    out.resize(0);
    if (size < 2)
        return;
    const CompleteFile& base = completeFile();
    const qsizetype lineCount = base.starts.size() - 1;
    const qsizetype at = 1 + (data[0] | data[1] << 8) % (lineCount - 1);
    QStringList patch = core::splitLines(fuzz::textOf(data + 2, size - 2));
    const QStringView whole(base.text);
    if (patch.isEmpty()) {
        out += whole;
        return;
    }
    out += patch.takeFirst();
    out += QStringLiteral("\r\n");
    out += whole.mid(base.starts[1], base.starts[at] - base.starts[1]);
    const qsizetype replaced = std::min<qsizetype>(patch.size(), lineCount - at);
    for (qsizetype i = 0; i < replaced; ++i) {
        out += patch[i];
        out += QStringLiteral("\r\n");
    }
    out += whole.mid(base.starts[at + replaced]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Split in = fuzz::splitFirstByte(data, size);
    static QString text;  // kept between inputs, so its buffer is reused
    if (in.selector & 1)
        spliced(in.data, in.size, text);
    else
        text = fuzz::textOf(in.data, in.size);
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
