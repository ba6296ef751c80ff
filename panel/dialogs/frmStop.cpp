/*
 * A top-level window kept above others, with one large stop button over a note. Each click calls
 * the callback given at construction.
 */
#include "panel/dialogs/frmStop.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel {

frmStop::frmStop(core::Session& session, std::function<void()> onStop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      stop_(new QPushButton(QStringLiteral("STOP ACTION"), this)),
      language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Stop action"));
    stop_->setObjectName(QStringLiteral("stop"));
    stop_->setMinimumHeight(40);
    auto* note = new QLabel(QStringLiteral("Valid for commands only which are not send to Windows !"), this);
    note->setObjectName(QStringLiteral("note"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stop_);
    layout->addWidget(note);

    // The callback is moved into the lambda. An empty function makes the button do nothing.
    connect(stop_, &QPushButton::clicked, this, [onStop = std::move(onStop)] {
        if (onStop)
            onStop();
    });
    language_.load(this);
}

}  // namespace panel
