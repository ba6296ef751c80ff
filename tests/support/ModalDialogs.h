#pragma once
// Answering a modal dialog in a widget test: the dialog is found once the code under
// test has opened it, from the event loop that its exec() runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Runs `act` on the modal dialog of type Dialog once the next call has opened it. A
// dialog `act` leaves open is rejected, so a failing test cannot hang.
template <typename Dialog>
void whenModal(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected modal dialog not open";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "dialog still open after the test's answer";
            dialog->reject();
        }
    });
}

}  // namespace testing_support
