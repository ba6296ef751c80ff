#pragma once
// The table of numbered user-interface texts, one column per language (column 0 is the
// fallback), read from Profiles/Language.txt.
#include "core/FileError.h"

#include <QString>
#include <vector>

namespace core {

class LanguageTable {
public:
    // Reads the file. On failure the table is left as it was and *error is set.
    bool load(const QString& path, FileError* error);
    // Builds the table from the file's text (exposed for tests and benchmarks).
    void parse(const QString& text);

    // Text n in column `column`, falling back to column 0; "" when absent.
    QString text(int column, int number) const;
    int highestLanguage() const { return highest_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int numberedLines() const { return numberedLines_; }
    // The highest text number the file holds (0 for an empty table).
    int highestNumber() const { return columns_.empty() ? 0 : static_cast<int>(columns_[0].size()) - 1; }
    // The languages offered: column c captioned with its text 1, for c 0..highest.
    QString languageName(int column) const { return text(column, 1); }

private:
    std::vector<std::vector<QString>> columns_;  // [column][number]
    int highest_ = 0;
    int numberedLines_ = 0;
};

}  // namespace core
