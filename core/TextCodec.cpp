#include "core/TextCodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>

namespace core {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused bytes map to
// the C1 control of the same value, as the original platform does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

bool LineReader::next(QStringView& line)
{
    if (atEnd())
        return false;
    const qsizetype cr = text_.indexOf(QLatin1Char('\r'), pos_);
    const qsizetype end = cr < 0 ? text_.size() : cr;
    line = QStringView(text_).mid(pos_, end - pos_);
    pos_ = end;
    if (cr >= 0) {
        ++pos_;
        if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))  // at(): never a copy of the text
            ++pos_;
    }
    ++lineNumber_;
    return true;
}

bool LineReader::next(QString& line)
{
    QStringView view;
    if (!next(view))
        return false;
    line = view.toString();
    return true;
}

QString readTextFile(const QString& path, FileError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = FileError::fromQFile(file.error(), file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = FileError::fromQFile(file.error(), file.errorString());
        return {};
    }
    if (error)
        *error = {};
    return decodeText(bytes);
}

bool readTextLines(const QString& path, LineReader& reader, FileError* error)
{
    FileError err;
    QString text = readTextFile(path, &err);
    if (error)
        *error = err;
    if (err.isError())
        return false;
    reader = LineReader(std::move(text));
    return true;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    LineReader reader(text);
    QString line;
    while (reader.next(line))
        lines.append(line);
    return lines;
}

namespace {

// Qt's general write and access errors, told apart by errno where it still names a known
// cause. A failure is never returned as "no error": errno may have been reset meanwhile.
FileError preciseError(int savedErrno, FileError qtError)
{
    if (qtError.number == 57 || qtError.number == 75) {
        const FileError precise = FileError::fromErrno(savedErrno);
        if (precise.isError() && precise.number != 57)
            return precise;
    }
    if (!qtError.isError()) {  // a short write: Qt saw no error, errno tells why
        const FileError cause = FileError::fromErrno(savedErrno);
        return cause.isError() ? cause : FileError::fromErrno(EIO);
    }
    return qtError;
}

}  // namespace

bool writeTextFile(const QString& path, const QString& text, FileError* error)
{
    return writeFileAtomically(path, text.toUtf8(), error);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, FileError* error)
{
    QSaveFile file(path);
    // Unbuffered: a short write (disk full, file size limit) then shows in write()'s count.
    // Through the buffer it was lost in the final flush and a cut file was renamed into
    // place as if complete.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok)
        ok = file.write(bytes) == bytes.size();
    if (ok)
        ok = file.commit();
    if (!ok) {
        FileError err = preciseError(errno, FileError::fromQFile(file.error(), file.errorString()));
        file.cancelWriting();
        if (error)
            *error = err;
        return false;
    }
    if (error)
        *error = {};
    return true;
}

bool appendTextFile(const QString& path, const QString& text, FileError* error)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);  // short writes show
    if (ok)
        ok = file.write(bytes) == bytes.size() && file.flush();
    if (!ok) {
        const FileError err = preciseError(errno, FileError::fromQFile(file.error(), file.errorString()));
        if (error)
            *error = err;
        return false;
    }
    if (error)
        *error = {};
    return true;
}

}  // namespace core
