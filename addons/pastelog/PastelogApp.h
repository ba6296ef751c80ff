#pragma once
// The running pastelog: shows the history or opens an edit dialog for each request, its
// own start's and those handed over by later starts.
#include "pastelog/Request.h"

#include <QObject>
#include <QPointer>

namespace addons {
class ClipboardKeeper;
}

namespace pastelog {

class HistoryWindow;

class PastelogApp : public QObject {
    Q_OBJECT
public:
    PastelogApp(QString historyPath, addons::ClipboardKeeper& keeper);

    void handle(const Request& request);

private:
    void showHistory(const Request& request);
    void editClipboard(const Request& request);

    QString historyPath_;
    addons::ClipboardKeeper& keeper_;
    QPointer<HistoryWindow> history_;
};

}  // namespace pastelog
