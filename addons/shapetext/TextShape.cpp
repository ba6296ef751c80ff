/*
 * Reshapes text by paragraphs. shapeText splits the text at every kind of line break and remembers
 * a final line end. It then either keeps the lines or collects each paragraph's words and rewraps
 * them with wrapWords. Finally it puts the symbols in front of each line and joins the lines with
 * the line end lineEndOf found. parseShape turns the "number,symbols" argument into a Shape.
 */
#include "shapetext/TextShape.h"

#include <QRegularExpression>
#include <QStringList>

namespace shapetext {

namespace {

// Any CR LF wins. Otherwise LF is used if the text has one or has no CR at all, so text without
// breaks gets "\n". Only text with bare CRs and no LF keeps "\r". For example, "a\nb\rc" gives
// "\n".
QString lineEndOf(const QString& text)
{
    if (text.contains(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    if (text.contains(QLatin1Char('\n')) || !text.contains(QLatin1Char('\r')))
        return QStringLiteral("\n");
    return QStringLiteral("\r");
}

// Lines of only whitespace count as blank. They end a paragraph and come out as empty lines.
bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }

// The words of a paragraph as wrapped lines of at most `room` characters; a longer word
// gets a line of its own. room <= 0 puts the whole paragraph on one line.
QStringList wrapWords(const QStringList& words, qsizetype room)
{
    // Example with room 5 and the words "ab", "cd", "efghij": "ab cd" fits, since 2+1+2 = 5.
    // "efghij" does not fit after it and gets a line of its own, although it is longer than 5.
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        if (line.isEmpty())
            line = word;
        else if (room <= 0 || line.size() + 1 + word.size() <= room)
            line += QLatin1Char(' ') + word;
        else {
            lines.append(line);
            line = word;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

}  // namespace

std::optional<Shape> parseShape(const QString& parameter)
{
    // Without a comma indexOf gives -1, and left(-1) returns the whole string.
    const qsizetype comma = parameter.indexOf(QLatin1Char(','));
    bool ok = false;
    // toInt fails on "" or "7x", so "" and ",> " are no request.
    const int width = parameter.left(comma).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    Shape shape;
    // Every negative width collapses to -1, so "-5" leaves the lines as they are.
    shape.width = width < 0 ? -1 : width;
    if (comma >= 0)
        shape.symbols = parameter.mid(comma + 1);
    return shape;
}

QString shapeText(const QString& text, const Shape& shape)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString eol = lineEndOf(text);
    QStringList lines = text.split(lineBreak);
    // "a\n" splits into ["a", ""], and the empty last piece means a final line end. An empty text
    // splits into [""] of size 1, so it is not taken as a final line end.
    const bool finalLineEnd = lines.size() > 1 && lines.last().isEmpty();
    if (finalLineEnd)
        lines.removeLast();

    QStringList shaped;
    if (shape.width < 0) {
        shaped = lines;
    } else {
        // Width 72 with symbols "> " leaves 70 characters for words. Symbols as long as the width
        // or longer still leave 1, so each word goes on its own line. Width 0 gives 0, which
        // wrapWords takes as no wrapping.
        const qsizetype room = shape.width == 0 ? 0 : std::max<qsizetype>(1, shape.width - shape.symbols.size());
        QStringList words;
        const auto endParagraph = [&] {
            shaped += wrapWords(words, room);
            words.clear();
        };
        for (const QString& line : lines) {
            if (isBlank(line)) {
                endParagraph();
                // Each blank line stays as one empty line, so a run of blank lines keeps its
                // length.
                shaped.append(QString());
            } else {
                // Whitespace runs separate the words, and blanks at line starts and ends are
                // dropped. The lines of a paragraph are thus joined into one stream of words.
                words += line.split(blanks, Qt::SkipEmptyParts);
            }
        }
        // Flushes the last paragraph, which no blank line ended.
        endParagraph();
    }

    if (!shape.symbols.isEmpty()) {
        QString bare = shape.symbols;
        // With symbols "> ", empty lines get ">" alone.
        while (!bare.isEmpty() && bare.back().isSpace())
            bare.chop(1);
        for (QString& line : shaped)
            line.prepend(line.isEmpty() ? bare : shape.symbols);
    }
    QString result = shaped.join(eol);
    if (finalLineEnd)
        result += eol;
    return result;
}

}  // namespace shapetext
