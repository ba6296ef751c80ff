/*
 * Parses a tab-separated language file into columns of texts indexed by text number, then fills
 * the gaps in the used languages from column 0. load reads the file and hands it to parse; text
 * looks up a column and falls back to column 0.
 */
#include "core/LanguageTable.h"

#include "core/Numbers.h"
#include "core/TextCodec.h"

namespace core {

namespace {
// The program names texts up to 628; a line numbered far beyond is a typing error in
// the file and only skips that text.
constexpr int kMaxTextNumber = 9999;

// A single blank counts as empty, so a translator's placeholder space also takes the column-0
// text.
bool isSingleBlankOrEmpty(const QString& s) { return s.isEmpty() || s == QLatin1String(" "); }
}  // namespace

bool LanguageTable::load(const QString& path, FileError* error)
{
    const QString text = readTextFile(path, error);
    // Only with an error pointer can a failed read stop the load; without one, whatever text was
    // read is parsed and true is returned.
    if (error && error->isError())
        return false;
    parse(text);
    return true;
}

void LanguageTable::parse(const QString& text)
{
    columns_.clear();
    // Every parse starts from an empty table, so nothing from an earlier file survives.
    highest_ = 0;
    numberedLines_ = 0;

    LineReader reader(text);
    QStringView line;
    reader.next(line);  // line 1 is a title for the translator
    int maxNumber = 0;
    while (reader.next(line)) {
        const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
        // The number comes from the first field, or from the whole line when it has no tab; a
        // number of 0 or less skips the line.
        const int number = leadingInt(firstTab < 0 ? line : line.left(firstTab));
        if (number <= 0)
            continue;
        // Counted even when the line is then skipped for a number that is too large or for having
        // no tab.
        ++numberedLines_;
        if (number > kMaxTextNumber || firstTab < 0)
            continue;
        // Fields 2 and 3 are the translator's notes; column 0 is field 4.
        int column = -3;
        qsizetype pos = firstTab + 1;
        while (true) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'), pos);
            const QStringView field = tab < 0 ? line.mid(pos) : line.mid(pos, tab - pos);
            // Starting from -3, the first two fields after the number become -2 and -1 and are
            // dropped; the third becomes column 0.
            ++column;
            if (column >= 0) {
                if (static_cast<int>(columns_.size()) <= column)
                    columns_.resize(column + 1);
                auto& col = columns_[column];
                if (static_cast<int>(col.size()) <= number)
                    col.resize(number + 1);
                col[number] = field.toString();
                // Text 1 names each language column; every column whose text 1 lacks "free" sets
                // highest_ in turn, so the last such column wins. Text 1 fields "English",
                // "Deutsch", "free" give highest_ 1.
                if (number == 1 && !col[number].toLower().contains(QLatin1String("free")))
                    highest_ = column;
            }
            if (tab < 0)
                break;
            pos = tab + 1;
        }
        maxNumber = std::max(maxNumber, number);
    }

    // Texts missing in a language show the column-0 text.
    if (columns_.empty())
        return;
    auto& base = columns_[0];
    // Column 0 grows to the highest number seen, and each filled column takes that length.
    base.resize(std::max<size_t>(base.size(), maxNumber + 1));
    // Only columns 1..highest_ are filled; columns after it keep their gaps and reach column 0
    // only through text().
    for (int c = 1; c <= highest_ && c < static_cast<int>(columns_.size()); ++c) {
        auto& col = columns_[c];
        col.resize(base.size());
        for (size_t n = 0; n < base.size(); ++n)
            if (isSingleBlankOrEmpty(col[n]))
                col[n] = base[n];
    }
}

QString LanguageTable::text(int column, int number) const
{
    if (number < 0)
        return {};
    // An empty entry falls back to column 0, and so does a column or number outside the table.
    if (column >= 0 && column < static_cast<int>(columns_.size()) && number < static_cast<int>(columns_[column].size())
        && !columns_[column][number].isEmpty())
        return columns_[column][number];
    if (!columns_.empty() && number < static_cast<int>(columns_[0].size()))
        return columns_[0][number];
    return {};
}

}  // namespace core
