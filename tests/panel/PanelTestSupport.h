#pragma once
// Helpers for the widget tests: a session with a small language table, and a way to act
// on the modal dialog or popup menu a call opens before that call returns.
#include "core/Session.h"
#include "panel/dialogs/QtRunUi.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace panel_testing {

// A run UI over a session whose language table knows the input dialog's caption.
struct RunUiFixture : ::testing::Test {
    core::Session session;
    panel::QtRunUi ui{session};
    std::vector<bool> dialogOpenCalls;
    int beeps = 0;
    int panelBroughtBack = 0;

    RunUiFixture()
    {
        session.languageTable.parse(QStringLiteral("No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
                                                   "1\t\t\tEnglish\tDeutsch\r\n"
                                                   "270\t\t\tType a text\tText eingeben\r\n"));
        session.languageApplier.setBeforeApply([this] { ++panelBroughtBack; });
        ui.hooks.dialogOpen = [this](bool open) { dialogOpenCalls.push_back(open); };
        ui.hooks.beep = [this] { ++beeps; };
    }
};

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

// Same for the popup menu of the next call.
inline void whenPopup(std::function<void(QMenu&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "expected popup menu not open";
            return;
        }
        act(*menu);
        if (menu->isVisible()) {
            ADD_FAILURE() << "menu still open after the test's answer";
            menu->close();
        }
    });
}

}  // namespace panel_testing
