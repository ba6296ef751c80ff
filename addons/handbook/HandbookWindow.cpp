/*
 * Builds the manual window and drives it. openManual loads a Manual for the chosen language and
 * fills the contents list. Every way of reaching a page ends in showPage: a click or activation in
 * the list, Return in the search box, the Index button, a link in a page, or Back. showPage keeps
 * current_ and a history_ stack of earlier pages, and back() pops that stack without pushing
 * again. The search box refilters the contents through Manual::search, and the same words are
 * marked in the shown page. openManual must run first, since showPage and onSearch do nothing
 * without a manual.
 */
#include "handbook/HandbookWindow.h"

#include "core/FileError.h"
#include "core/Paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace handbook {

namespace {

const addons::Text kSearch{"Search", "Suchen"};
const addons::Text kBack{"&Back", "&Zurück"};
const addons::Text kIndex{"&Index", "&Index"};
const addons::Text kNoPages{"There are no help pages in %1.", "In %1 gibt es keine Hilfeseiten."};
const addons::Text kNoHits{"No page holds all of these words.", "Keine Seite enthält alle diese Wörter."};

// Each contents item carries its page's file name under this role. The shown title is only for the
// user, so every lookup compares this data and never the item's text.
constexpr int kFileRole = Qt::UserRole;

}  // namespace

HandbookWindow::HandbookWindow(QWidget* parent) : QWidget(parent)
{
    search_ = new QLineEdit(this);
    search_->setClearButtonEnabled(true);
    contents_ = new QListWidget(this);
    page_ = new QTextBrowser(this);
    // The browser does not follow links itself; anchorClicked goes to onLink, which tells pages
    // and web addresses apart.
    page_->setOpenLinks(false);
    // Pages are plain text laid out in columns, so a fixed-width font keeps them lined up.
    page_->document()->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    back_ = new QPushButton(this);
    index_ = new QPushButton(this);
    // Neither button becomes a default button that Return would press.
    for (QPushButton* button : {back_, index_})
        button->setAutoDefault(false);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(search_);
    leftLayout->addWidget(contents_, 1);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(index_);
    buttons->addStretch();
    rightLayout->addLayout(buttons);
    rightLayout->addWidget(page_, 1);
    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({270, 610});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(900, 620);
    contents_->setTextElideMode(Qt::ElideRight);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(search_, &QLineEdit::textChanged, this, &HandbookWindow::onSearch);
    // Return opens the first listed item, which after a search is the page with the most hits.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (contents_->count() > 0)
            showPage(contents_->item(0)->data(kFileRole).toString());
    });
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(kFileRole).toString()); });
    // A single click opens a page as well as activation does.
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(kFileRole).toString()); });
    connect(page_, &QTextBrowser::anchorClicked, this, &HandbookWindow::onLink);
    connect(back_, &QPushButton::clicked, this, &HandbookWindow::back);
    connect(index_, &QPushButton::clicked, this, [this] {
        if (manual_ && !manual_->isEmpty())
            showPage(manual_->contents().first().fileName);
    });
}

void HandbookWindow::openManual(const QString& home, const QString& languageNumber)
{
    language_ = addons::languageFromNumber(languageNumber);
    search_->setPlaceholderText(kSearch.pick(language_));
    back_->setText(kBack.pick(language_));
    index_->setText(kIndex.pick(language_));

    // Without a language table the manual still shows, from its index.
    core::LanguageTable table;
    core::FileError error;
    table.load(core::profilesPath(home, QStringLiteral("Language.txt")), &error);
    bool numeric = false;
    // " 1" trims to 1, numeric is true, and the value is held within the table's highest language;
    // "" or "x" leaves numeric false and uses column 0.
    const int column = qBound(0, languageNumber.trimmed().toInt(&numeric), table.highestLanguage());
    manual_ = std::make_unique<Manual>(core::ResolvePath(home, QStringLiteral("manual")), table, numeric ? column : 0);

    // A new manual starts with no history and no search, so Back cannot lead into the previous
    // manual's pages.
    history_.clear();
    current_.clear();
    search_->clear();
    fillContents(manual_->contents());
    if (manual_->isEmpty()) {
        setWindowTitle(QStringLiteral("handbook"));
        page_->setPlainText(kNoPages.pick(language_).arg(manual_->folder()));
        back_->setEnabled(false);
        return;
    }
    // The index opens without a history entry.
    showPage(manual_->contents().first().fileName, false);
}

void HandbookWindow::fillContents(const QList<Page>& pages)
{
    contents_->clear();
    for (const Page& page : pages) {
        auto* item = new QListWidgetItem(page.title, contents_);
        item->setToolTip(page.fileName);
        item->setData(kFileRole, page.fileName);
        // Keeps the shown page selected when the list is rebuilt, e.g. by a search.
        if (page.fileName == current_)
            contents_->setCurrentItem(item);
    }
}

void HandbookWindow::showPage(const QString& fileName, bool remember)
{
    if (!manual_)
        return;
    // Only a move to another page pushes the one left: showing a.txt, then b.txt, then b.txt again
    // leaves history [a.txt].
    if (remember && !current_.isEmpty() && current_ != fileName)
        history_.append(current_);
    current_ = fileName;
    const PageText page = manual_->read(fileName);
    if (!page.problem.isEmpty())
        page_->setPlainText(page.problem);
    else
        page_->setHtml(pageHtml(page.text, manual_->pageFiles()));
    // A page that cannot be read has no title, so the window title falls back to its file name.
    const QString title = page.problem.isEmpty() ? titleOf(page.text) : QString();
    setWindowTitle(QStringLiteral("handbook - ") + (title.isEmpty() ? fileName : title));
    back_->setEnabled(!history_.isEmpty());
    // Selects the page's row if it is listed; after a search that left it out, the selection stays
    // as it was.
    for (int i = 0; i < contents_->count(); ++i)
        if (contents_->item(i)->data(kFileRole).toString() == fileName)
            contents_->setCurrentRow(i);
    // The marks are redone for the new page text.
    highlightSearch();
}

void HandbookWindow::onSearch()
{
    if (!manual_)
        return;
    const QList<Page> found = manual_->search(search_->text());
    fillContents(found);
    if (found.isEmpty()) {
        // A placeholder row says nothing matched; with no flags it cannot be selected or clicked.
        auto* item = new QListWidgetItem(kNoHits.pick(language_), contents_);
        item->setFlags(Qt::NoItemFlags);
    }
    highlightSearch();
}

void HandbookWindow::onLink(const QUrl& url)
{
    if (url.scheme() == kPageScheme) {
        // A "page:NAME" link from pageHtml carries the folder's file name as its path, e.g.
        // "page:index.txt" gives "index.txt".
        showPage(url.path());
        return;
    }
    // Links with any other scheme are ignored.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void HandbookWindow::highlightSearch()
{
    QList<QTextEdit::ExtraSelection> marks;
    // The query is split as Manual::search splits it, so the marked words are the ones the search
    // counted.
    const QStringList words = search_->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 230, 120));
    for (const QString& word : words) {
        QTextCursor cursor(page_->document());
        // Each find starts after the previous match and uses no flags, so it ignores letter case;
        // a null cursor means there are no more matches.
        while (!(cursor = page_->document()->find(word, cursor)).isNull())
            marks.append({cursor, marked});
    }
    page_->setExtraSelections(marks);
    // Moves the cursor to the first mark so the page scrolls to it.
    if (!marks.isEmpty())
        page_->setTextCursor(marks.first().cursor);
}

void HandbookWindow::back()
{
    if (history_.isEmpty())
        return;
    // Going back does not push the page left: with history [a, b] and current c, back shows b and
    // leaves history [a].
    showPage(history_.takeLast(), false);
}

}  // namespace handbook
