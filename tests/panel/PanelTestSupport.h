#pragma once
// Helpers for the widget tests: a session with a small language table, and a way to act
// on the modal dialog or popup menu a call opens before that call returns.
#include "core/Session.h"
#include "panel/dialogs/QtRunUi.h"

#include "support/ModalDialogs.h"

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

using testing_support::whenModal;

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
