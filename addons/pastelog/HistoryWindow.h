#pragma once
// The clipboard history: a search line, the entries newest first, the chosen entry in
// full below. Enter or a double click puts the entry on the clipboard and closes.
#include "common/AddOnEnvironment.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace pastelog {

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(const QString& historyPath, addons::Language language, QWidget* parent = nullptr);

    // Reads the history file again and shows it with an empty search.
    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void filter();
    void showCurrent();
    void take();

    QString path_;
    addons::Language language_;
    QStringList entries_;
    QString status_;
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QLabel* statusLabel_ = nullptr;
};

}  // namespace pastelog
