#pragma once
// The manual window: the contents (the pages of the language, index first) with a search
// box on the left, the page on the right; names of other pages in a page are links.
#include "common/AddOnEnvironment.h"
#include "handbook/Manual.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace handbook {

class HandbookWindow : public QWidget {
    Q_OBJECT
public:
    explicit HandbookWindow(QWidget* parent = nullptr);

    // Reads the home's manual in the language of this number (a start's parameter, " 1"
    // for German) and shows its index.
    void openManual(const QString& home, const QString& languageNumber);
    void showPage(const QString& fileName, bool remember = true);

private:
    void fillContents(const QList<Page>& pages);
    void onSearch();
    void onLink(const QUrl& url);
    void highlightSearch();
    void back();

    addons::Language language_ = addons::Language::English;
    std::unique_ptr<Manual> manual_;
    QString current_;
    QStringList history_;
    QLineEdit* search_ = nullptr;
    QListWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* index_ = nullptr;
};

}  // namespace handbook
