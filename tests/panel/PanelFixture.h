#pragma once
// A panel on the simulated desktop with a small profile "Work" (3 x 2 buttons; button 0
// "A" types "left" or "right") and a second profile "Home".
#include "panel/frmMain.h"
#include "support/SimRun.h"

struct PanelFixture : SimRun {
    panel::frmMain panel{session, desktop, engine};

    PanelFixture()
    {
        auto& p = session.store.profiles[0];
        p.Name = QStringLiteral("Work");
        p.Columns = QStringLiteral("3");
        p.Rows = QStringLiteral("2");
        p.Buttons[0].Caption = QStringLiteral("A");
        p.Buttons[0].LeftMacro = QStringLiteral("left");
        p.Buttons[0].RightMacro = QStringLiteral("right");
        session.store.profiles[1].Name = QStringLiteral("Home");
        session.store.settings.NoQuitConfirm = 0;
        panel.MakeMatrix();
    }

    // The centre of button b on the grid, in grid pixels.
    QPoint centre(int b) const { return panel.grid()->buttonRectPixels(b).center(); }
};
