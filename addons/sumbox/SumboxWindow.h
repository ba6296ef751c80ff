#pragma once
// The calculator window: the expression on one line, its value below it. Evaluating
// puts "expression=result" on the clipboard for the program that started sumbox.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace sumbox {

class SumboxWindow : public QWidget {
    Q_OBJECT
public:
    explicit SumboxWindow(const QString& expression, QWidget* parent = nullptr);

public slots:
    // Evaluates the line, shows the value or the error and sets the clipboard. An
    // empty line leaves the clipboard alone.
    void publish();
    // A new expression from a later start: shown, published and brought to the front.
    void calculate(const QString& expression);

private:
    // Shows the value or the error; returns the clipboard text.
    QString evaluate();

    QLineEdit* edit_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace sumbox
