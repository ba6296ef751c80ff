#pragma once
// Text files of the program: read as UTF-8 when the bytes are valid UTF-8 (BOM skipped),
// else as Windows-1252 (files carried over from the original platform); written as UTF-8
// with CR LF line ends, through a temporary file that replaces the old one only when
// everything was written.
#include "core/FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace core {

QString decodeText(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

// Walks the lines of a text. A line ends at CR or CR LF; a lone LF belongs to the line.
// A text that ends with a line end has no empty line after it.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(QString text) : text_(std::move(text)) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    // Next line; false at the end of the text.
    bool next(QStringView& line);
    bool next(QString& line);
    int lineNumber() const { return lineNumber_; }  // number of the line last returned (1-based)

private:
    QString text_;
    qsizetype pos_ = 0;
    int lineNumber_ = 0;
};

// Reads a whole file; on failure the error is set and an empty text returned.
QString readTextFile(const QString& path, FileError* error);
bool readTextLines(const QString& path, LineReader& reader, FileError* error);
QStringList splitLines(const QString& text);

// Builds a file's text line by line (CR LF after every line).
class LineWriter {
public:
    explicit LineWriter(qsizetype reserve = 0) { text_.reserve(reserve); }
    LineWriter& line(QStringView value)
    {
        text_.append(value);
        text_.append(QStringLiteral("\r\n"));
        return *this;
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Writes atomically: the old file stays untouched unless the new one was written completely.
bool writeTextFile(const QString& path, const QString& text, FileError* error);
// The same for bytes: a temporary file in the same folder, then renamed over the old one.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, FileError* error);
// Adds the text (UTF-8) at the end of the file, creating it when missing.
bool appendTextFile(const QString& path, const QString& text, FileError* error);

}  // namespace core
