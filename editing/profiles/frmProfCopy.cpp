/*
 * Builds a modal dialog with a label showing the target name passed in, a combo box of every
 * profile name in the session store in slot order, and an OK/Cancel row under them. Each change of
 * the combo selection runs refreshOk, which keeps OK disabled while nothing is chosen or while the
 * chosen name equals the label text. OK copies the chosen slot into the session's current profile
 * through profiles::copyProfileInto, records the source slot for copiedFrom and accepts. Cancel
 * only rejects.
 */
#include "editing/profiles/frmProfCopy.h"

#include "core/Session.h"
#include "editing/profiles/ProfileOperations.h"
#include "panel/dialogs/Placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace editing {

frmProfCopy::frmProfCopy(core::Session& session, const QString& toName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      to_(new QLabel(toName, this)),
      from_(new QComboBox(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmProfCopy"));
    setWindowTitle(QStringLiteral("Copy profile"));
    setModal(true);
    to_->setObjectName(QStringLiteral("to"));
    to_->setFrameShape(QFrame::StyledPanel);
    to_->setTextFormat(Qt::PlainText);
    from_->setObjectName(QStringLiteral("copy"));
    from_->setMaxVisibleItems(core::kProfileCount);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    // The combo index equals the slot index in store.profiles, and copyAndClose relies on this
    // when it passes the index on as the source slot.
    for (const core::Profile& profile : session_.store.profiles)
        from_->addItem(profile.Name);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("To :"), this), 0, 0);
    grid->addWidget(to_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Copy :"), this), 1, 0);
    grid->addWidget(from_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 220);

    connect(from_, &QComboBox::currentIndexChanged, this, &frmProfCopy::refreshOk);
    connect(ok_, &QPushButton::clicked, this, &frmProfCopy::copyAndClose);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The language texts are loaded after all widgets exist and before adjustSize, so the size is
    // taken with the loaded captions.
    language_.load(this);
    // The first addItem already selects index 0, so this call may emit no change signal; refreshOk
    // is therefore called directly to set OK's first state.
    from_->setCurrentIndex(0);
    refreshOk();
    adjustSize();
    panel::centerOnScreen(*this);
}

frmProfCopy::~frmProfCopy() = default;

void frmProfCopy::chooseEntry(int slot)
{
    from_->setCurrentIndex(slot);
    refreshOk();
}

void frmProfCopy::refreshOk() { ok_->setEnabled(from_->currentIndex() >= 0 && from_->currentText() != to_->text()); }

void frmProfCopy::copyAndClose()
{
    const int from = from_->currentIndex();
    // This is the same test as in refreshOk. It is repeated because copyAndClose is public and can
    // be called while OK is disabled; in that case nothing is copied and the dialog stays open.
    if (from < 0 || from_->currentText() == to_->text())
        return;
    // The target is always the session's current profile, whatever name the label shows.
    const int to = session_.run.currentProfile;
    profiles::copyProfileInto(session_.store, from, to);
    copiedFrom_ = from;
    accept();
}

}  // namespace editing
