#pragma once
// How shapetext reshapes a text: by the clip format number and the clip format symbols
// the program passes as "number,symbols".
#include <QString>

#include <optional>

namespace shapetext {

struct Shape {
    // -1 leaves the lines as they are, 0 joins the lines of each paragraph into one,
    // n > 0 wraps each paragraph at n characters (symbols included), words kept whole.
    int width = -1;
    // Put in front of every line ("> " quotes); an empty line gets them without their
    // trailing blanks.
    QString symbols;
};

// "72,> " gives width 72 and symbols "> "; "-1" width -1 and no symbols. Anything that does
// not start with a whole number (before the first ",") is no request: nullopt.
std::optional<Shape> parseShape(const QString& parameter);

// The text reshaped. Paragraphs are separated by blank lines, which stay; the text's own
// line ends (CR LF, LF or CR) are kept, and so is a final line end.
QString shapeText(const QString& text, const Shape& shape);

}  // namespace shapetext
