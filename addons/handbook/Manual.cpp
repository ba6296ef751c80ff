/*
 * Finds a manual folder's pages and orders them. The constructor indexes the *.txt files by
 * lower-case name and starts from the language table's index and named pages. It then follows
 * links breadth first to build the contents, and lists every file sorted when nothing is reached.
 * read caches each page's text or problem in loaded_, so the walk, the window and the search share
 * what was read. pageHtml turns a page into escaped preformatted HTML and links names with the
 * same pattern the walk follows.
 */
#include "handbook/Manual.h"

#include "common/AddOnFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace handbook {

namespace {

// The language text that names the manual's index (as the program's own help uses it).
constexpr int kIndexText = 4;
const QString kDefaultIndex = QStringLiteral("index.txt");

const QRegularExpression& linkPattern()
{
    // A page name ("macros.txt", "index_de.txt") or a web address.
    static const QRegularExpression pattern(QStringLiteral(R"((https?://[^\s<>"')\]]+)|\b([A-Za-z0-9][A-Za-z0-9_.\-]*\.txt)\b)"));
    return pattern;
}

QStringList linkedNames(const QString& text)
{
    QStringList names;
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Only page names are collected; web addresses are skipped.
        if (match.capturedLength(2))
            names << match.captured(2);
    }
    return names;
}

int hits(const QString& text, const QStringList& words)
{
    int total = 0;
    for (const QString& word : words) {
        const int count = static_cast<int>(text.count(word, Qt::CaseInsensitive));
        // One missing word makes the whole page count 0: words "macro" and "key" found 3 and 2
        // times give 5, found 3 and 0 times give 0.
        if (count == 0)
            return 0;
        total += count;
    }
    return total;
}

}  // namespace

QString titleOf(const QString& text)
{
    // Lines are split on "\n" only; a "\r" left over from CR LF is removed by the trim.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QString trimmed = line.trimmed().toString();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

QString pageHtml(const QString& pageText, const QHash<QString, QString>& pages)
{
    // CR LF is one line end, not two.
    QString text = pageText;
    // "\r\n" is replaced before a lone "\r", so "a\r\nb" becomes one line break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString html = QStringLiteral("<pre style=\"white-space: pre-wrap\">");
    // Leaves room for escapes and link tags beyond the text itself.
    html.reserve(text.size() + text.size() / 8 + 64);
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString target;
        qsizetype end = match.capturedEnd();
        if (match.capturedLength(1)) {
            // A sentence's full stop after an address is not part of it.
            target = match.captured(1);
            while (!target.isEmpty() && QStringLiteral(".,;:!?").contains(target.back()))
                target.chop(1);
            // The end moves back over the chopped characters, so they are escaped as ordinary text
            // with the next stretch.
            end = match.capturedStart() + target.size();
        } else if (const auto page = pages.constFind(match.captured(2).toLower()); page != pages.constEnd()) {
            target = kPageScheme + QLatin1Char(':') + *page;
        } else {
            // A .txt name with no such file stays plain text; done is unchanged, so it is written
            // out with the next stretch.
            continue;
        }
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString shown = text.mid(match.capturedStart(), end - match.capturedStart());
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped());
        done = end;
    }
    html += text.mid(done).toHtmlEscaped();
    html += QStringLiteral("</pre>");
    return html;
}

Manual::Manual(const QString& folder, const core::LanguageTable& table, int column) : folder_(folder)
{
    const QDir dir(folder);
    // Files ending in .txt or .TXT are keyed in lower case, so "Index.TXT" is found as
    // "index.txt".
    for (const QString& name : dir.entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")}, QDir::Files | QDir::Readable))
        files_.insert(name.toLower(), name);
    if (files_.isEmpty())
        return;

    // The pages named for this language: the index first, then in the table's order.
    QStringList start;
    const QString index = table.text(column, kIndexText);
    // The index is this column's text number kIndexText if such a file exists, else index.txt;
    // enqueue drops it if that file is missing too.
    start << (pageNamed(index) ? index : kDefaultIndex);
    for (int number = 1; number <= table.highestNumber(); ++number) {
        const QString name = table.text(column, number).trimmed();
        // Only table texts that are .txt names of files in the folder count as pages.
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && pageNamed(name))
            start << name;
    }

    // Every page they reach by links, breadth first, each once.
    QSet<QString> seen;
    QStringList queue;
    const auto enqueue = [&](const QString& name) {
        if (const std::optional<QString> file = pageNamed(name); file && !seen.contains(*file)) {
            seen.insert(*file);
            queue << *file;
        }
    };
    enqueue(start.first());
    // The loop reads queued pages first; when the queue is used up, it takes the next start name.
    // With start [index, a.txt] and index linking b.txt, the order is index, b.txt, a.txt. The
    // index stays in start and is dropped as already seen when it is taken again.
    for (qsizetype next = 0; next < queue.size() || !start.isEmpty();) {
        if (next == queue.size()) {
            enqueue(start.takeFirst());
            continue;
        }
        const QString name = queue[next++];
        const PageText page = read(name);
        // A page that cannot be read gets no title, so its file name is used.
        contents_.append({name, page.problem.isEmpty() ? titleOf(page.text) : QString()});
        if (contents_.back().title.isEmpty())
            contents_.back().title = name;
        for (const QString& linked : linkedNames(page.text))
            enqueue(linked);
    }

    // No page named or linked (no index, no language table): the folder as it is.
    if (contents_.isEmpty()) {
        // The fallback lists the folder's files in sorted order of their names.
        QStringList names = files_.values();
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            const PageText page = read(name);
            contents_.append({name, titleOf(page.text).isEmpty() ? name : titleOf(page.text)});
        }
    }
}

std::optional<QString> Manual::pageNamed(const QString& name) const
{
    // Trims the name and lowers its case before the lookup.
    const auto it = files_.constFind(name.trimmed().toLower());
    if (it == files_.constEnd())
        return std::nullopt;
    return *it;
}

PageText Manual::read(const QString& fileName) const
{
    // Pages are cached under the name exactly as it was given.
    if (const auto it = loaded_.constFind(fileName); it != loaded_.constEnd())
        return *it;
    const addons::TextFile file = addons::readTextFileUpTo(QDir(folder_).filePath(fileName), kMostPageBytes);
    PageText page{file.text, QString()};
    // kMostPageBytes >> 20 gives 4, i.e. "4 MB".
    if (file.tooLarge)
        page.problem = QStringLiteral("%1 is larger than %2 MB and is not shown.").arg(fileName, QString::number(kMostPageBytes >> 20));
    else if (file.error.isError())
        page.problem = QStringLiteral("%1 cannot be read: %2").arg(fileName, file.error.description);
    // Failures are cached too, so a file is not read again while this Manual lives.
    loaded_.insert(fileName, page);
    return page;
}

QList<Page> Manual::search(const QString& query) const
{
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty query returns the whole contents.
    if (words.isEmpty())
        return contents_;
    QList<std::pair<int, Page>> found;
    for (const Page& page : contents_) {
        const PageText text = read(page.fileName);
        if (const int count = hits(text.text, words))
            found.append({count, page});
    }
    // The stable sort keeps the contents' order among equal counts: hits of index 2, a 5 and b 2
    // give a, index, b.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Page> pages;
    for (const auto& entry : found)
        pages.append(entry.second);
    return pages;
}

}  // namespace handbook
