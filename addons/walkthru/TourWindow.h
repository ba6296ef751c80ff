#pragma once
// The guided tour's window "walkthru": one page at a time with its picture, Back and Next.
#include "common/AddOnEnvironment.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace walkthru {

class TourWindow : public QWidget {
    Q_OBJECT
public:
    explicit TourWindow(addons::Language language, QWidget* parent = nullptr);

    void showPage(int page);
    // From the first page again (what a later start asks for).
    void restart() { showPage(0); }

private:
    addons::Language language_;
    int page_ = 0;
    QLabel* title_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace walkthru
