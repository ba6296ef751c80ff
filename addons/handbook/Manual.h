#pragma once
// The help pages of the home's manual/ folder as the manual window shows them: which
// pages belong to a language (those the language table names for it and all they link
// to, the index first), each page's title, its text with the names of other pages as
// links, and a search over the pages.
#include "core/LanguageTable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace handbook {

// A page is shown whole up to this size; a larger file is not a help page.
constexpr qint64 kMostPageBytes = 4 * 1024 * 1024;
// How the link to a page is written in the page text shown.
inline const QString kPageScheme = QStringLiteral("page");

struct Page {
    QString fileName;  // as it is in the folder
    QString title;     // its first line, else its file name
};

struct PageText {
    QString text;
    QString problem;  // why it cannot be shown; "" when it can
};

// The first non-empty line of a page, trimmed; "" when there is none.
QString titleOf(const QString& text);

// The text as HTML: escaped, kept in its lines and columns, with every name of a page of
// `pages` (compared without letter case) linked as "page:NAME" and web addresses linked.
QString pageHtml(const QString& text, const QHash<QString, QString>& pages);

class Manual {
public:
    // The folder's pages; `table` (may be empty) names the pages of `column`.
    Manual(const QString& folder, const core::LanguageTable& table, int column);

    bool isEmpty() const { return contents_.isEmpty(); }
    const QString& folder() const { return folder_; }
    // The index first, then the pages in the order they are first linked or named.
    const QList<Page>& contents() const { return contents_; }
    // The page's file name in the folder for a name written in any letter case.
    std::optional<QString> pageNamed(const QString& name) const;
    // Every page file of the folder by its name in lower case.
    const QHash<QString, QString>& pageFiles() const { return files_; }

    PageText read(const QString& fileName) const;
    // The pages of the contents holding every word of `query` (no letter case), those with
    // the most hits first; the contents' order among equals.
    QList<Page> search(const QString& query) const;

private:
    QString folder_;
    QHash<QString, QString> files_;           // lower-case name -> name in the folder
    QList<Page> contents_;
    mutable QHash<QString, PageText> loaded_;  // pages read (for the links and the search)
};

}  // namespace handbook
