/*
 * Turns a delimited text file into a table: load checks that the path is a file and not too large,
 * then parse indexes the bytes in one pass. parse decides the encoding once for the whole file and
 * the separator from the first line, takes the first non-empty line as field names, and notes
 * where each further record begins and ends. record later splits and decodes only that record's
 * bytes, so until rows are read a file costs its bytes and two offsets per record. Field names
 * that are blank after trimming become F with their one-based position.
 */
#include "db/DelimitedText.h"

#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace db {

namespace {

// Accepts a lead byte in the listed ranges only when the bytes it needs follow and each has the
// form 10xxxxxx.
bool validUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        int more = 0;
        if (c < 0x80) {
            ++p;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        // end - p counts the lead byte too, so a sequence needs more + 1 bytes from p: a lead
        // needing 2 more with 2 bytes left in all fails.
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += more + 1;
    }
    return true;
}

// The separator the first line suggests: semicolons or tabs when it has more of them
// than commas.
char guessSeparator(const QByteArray& bytes, qsizetype from)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    // Quote toggling keeps separators inside quoted fields out of the count; the scan stops at the
    // first line break outside quotes.
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == '\t')
            ++tabs;
    }
    // Ties favour the comma, then the semicolon over the tab: 2 commas and 2 semicolons give ',';
    // no commas, 3 semicolons and 3 tabs give ';'.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas)
        return '\t';
    return ',';
}

}  // namespace

bool DelimitedText::load(const QString& path, Error& error)
{
    QFile file(path);
    // Checked before opening, so a folder or missing path gets the not-found error rather than a
    // read error.
    if (!QFileInfo(path).isFile()) {
        error = {QStringLiteral("Could not find \"%1\".").arg(path), kFileNotFound};
        return false;
    }
    if (file.size() > kMaxBytes) {
        // The limit is shown in whole megabytes: 512 for kMaxBytes.
        error = {QStringLiteral("\"%1\" is larger than %2 MB, the most a text table may have.").arg(path).arg(kMaxBytes / (1024 * 1024)),
                 kTooLarge};
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = {QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString()), kReadFailed};
        return false;
    }
    parse(file.readAll());
    return true;
}

void DelimitedText::parse(QByteArray bytes)
{
    bytes_ = std::move(bytes);
    names_.clear();
    starts_.clear();
    ends_.clear();
    qsizetype begin = 0;
    // A UTF-8 byte order mark is skipped for the separator guess and the header, but still goes
    // through the UTF-8 check.
    if (bytes_.startsWith("\xEF\xBB\xBF"))
        begin = 3;
    utf8_ = validUtf8(bytes_);
    separator_ = guessSeparator(bytes_, begin);

    // One pass: a line break outside quotes ends a record; empty lines are no records.
    bool quoted = false;
    bool header = true;
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    // Runs one step past the data with a line break of its own, so a last line without a break is
    // still taken.
    for (qsizetype i = begin; i <= size; ++i) {
        const bool atEnd = i == size;
        const char c = atEnd ? '\n' : data[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // Inside quotes a line break belongs to the record; at the end of data an open quote is
        // ended anyway.
        if ((quoted && !atEnd) || (c != '\n' && c != '\r'))
            continue;
        // Empty lines, where the break comes right at begin, make no record and are not taken as
        // the header either.
        if (i > begin) {
            if (header) {
                names_ = split(begin, i);
                header = false;
            } else {
                starts_.push_back(begin);
                ends_.push_back(i);
            }
        }
        // \r\n counts as one break; a lone \r or \n ends a line as well.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        begin = i + 1;
        quoted = false;
    }
    for (qsizetype n = 0; n < names_.size(); ++n) {
        names_[n] = names_[n].trimmed();
        if (names_[n].isEmpty())
            names_[n] = QStringLiteral("F%1").arg(n + 1);
    }
}

QString DelimitedText::decode(const char* data, qsizetype size) const
{
    const QByteArray piece = QByteArray::fromRawData(data, size);
    // The encoding is the file's, chosen in parse: one invalid byte anywhere makes every field
    // decode as Windows-1252.
    return utf8_ ? QString::fromUtf8(piece) : core::decodeWindows1252(piece);
}

QStringList DelimitedText::split(qsizetype begin, qsizetype end, std::vector<bool>* quotedFields) const
{
    QStringList fields;
    const char* data = bytes_.constData();
    qsizetype i = begin;
    for (;;) {
        QByteArray field;
        bool quoted = false;
        // A field is quoted only when its first byte is a quote; a doubled quote inside stands for
        // one quote, a single one ends the quoted part.
        if (i < end && data[i] == '"') {
            quoted = true;
            ++i;
            while (i < end) {
                if (data[i] == '"') {
                    if (i + 1 < end && data[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += data[i++];
            }
        }
        // Unquoted text, or what follows a closing quote up to the separator.
        const qsizetype from = i;
        while (i < end && data[i] != separator_)
            ++i;
        // Text after the closing quote is appended as it is, so "ab"cd reads abcd.
        field.append(data + from, i - from);
        fields << decode(field.constData(), field.size());
        if (quotedFields)
            quotedFields->push_back(quoted);
        // A trailing separator yields one more empty field: a,b, splits into three.
        if (i >= end)
            break;
        ++i;  // the separator
    }
    return fields;
}

std::vector<Value> DelimitedText::record(qint64 row) const
{
    std::vector<bool> quoted;
    const QStringList fields = split(starts_[static_cast<size_t>(row)], ends_[static_cast<size_t>(row)], &quoted);
    std::vector<Value> values(static_cast<size_t>(names_.size()));
    // Fields past the header's are skipped and missing ones stay invalid, that is null; a quoted
    // empty field "" stays an empty string.
    for (qsizetype n = 0; n < names_.size() && n < fields.size(); ++n) {
        if (!fields[n].isEmpty() || quoted[static_cast<size_t>(n)])
            values[static_cast<size_t>(n)] = fields[n];
    }
    return values;
}

}  // namespace db
