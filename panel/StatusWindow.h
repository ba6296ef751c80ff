#pragma once
// A plain window that tells what start-up loaded: the home, the configuration file and
// how many buttons each profile uses.
#include <QString>
#include <QWidget>

namespace core {
struct Session;
}

namespace panel {

// The text the window shows (also printed by the program on standard output).
QString startupSummary(const core::Session& session, const QString& buildName);

class StatusWindow : public QWidget {
    Q_OBJECT
public:
    StatusWindow(const core::Session& session, const QString& buildName, QWidget* parent = nullptr);
};

}  // namespace panel
