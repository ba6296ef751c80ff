/*
 * Builds the auto-click choice dialog from the session's profiles and shows the stored choice at
 * opening. Picking a profile refills the button list and turns OK off again; picking a button
 * turns OK on. store() then writes the choice back into the session's settings, writes the
 * configuration file, records in changed_ whether anything differs and closes the dialog as
 * accepted.
 */
#include "editing/preferences/frmSelctAutoClickBut.h"

#include "core/ConfigFile.h"
#include "core/Session.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {

namespace {
constexpr int kProfileRows = 10;
constexpr int kButtonRows = 20;
}  // namespace

frmSelctAutoClickBut::frmSelctAutoClickBut(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : QDialog(parent), session_(session), open_(engine.state()), profiles_(new QComboBox(this)),
      buttons_(new QComboBox(this)), ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)), language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmSelctAutoClickBut"));
    setWindowTitle(QStringLiteral("Select Auto-Click Button (after Start)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setModal(true);
    profiles_->setObjectName(QStringLiteral("profiles"));
    buttons_->setObjectName(QStringLiteral("buttons"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    profiles_->setMaxVisibleItems(kProfileRows);
    buttons_->setMaxVisibleItems(kButtonRows);
    buttons_->setMinimumWidth(260);
    buttons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    buttons_->setMinimumContentsLength(24);

    // Each entry is the slot number plus one, padded to two digits, then the name; slot 2 shows as
    // "03: " followed by its name.
    for (int p = 0; p < core::kProfileCount; ++p)
        profiles_->addItem(QStringLiteral("%1: %2").arg(p + 1, 2, 10, QLatin1Char('0')).arg(session_.store.profiles[p].Name));
    const core::Settings& s = session_.store.settings;
    // Nothing is preselected at first. A stored profile outside 1..kProfileCount leaves both lists
    // unselected and the button list empty.
    profiles_->setCurrentIndex(-1);
    if (s.AutoClickProfile >= 1 && s.AutoClickProfile <= core::kProfileCount) {
        profiles_->setCurrentIndex(s.AutoClickProfile - 1);
        fillButtons(s.AutoClickProfile - 1);
        // findData gives -1 when the stored button has no caption or is 0, so the button list then
        // stays unselected.
        buttons_->setCurrentIndex(buttons_->findData(static_cast<int>(s.AutoClickButton)));
    }
    // activated fires only on the user's choice, not on setCurrentIndex, so the preselection above
    // leaves OK disabled.
    connect(profiles_, &QComboBox::activated, this, [this](int profile) {
        fillButtons(profile);
        ok_->setEnabled(false);
    });
    connect(buttons_, &QComboBox::activated, this, [this] { ok_->setEnabled(true); });
    connect(ok_, &QPushButton::clicked, this, &frmSelctAutoClickBut::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    ok_->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Profile :"), profiles_);
    form->addRow(QStringLiteral("Button :"), buttons_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    language_.load(this);
}

void frmSelctAutoClickBut::fillButtons(int profile)
{
    buttons_->clear();
    const core::Profile& chosen = session_.store.profiles[profile];
    // Only buttons with a caption are listed, so the numbers can have gaps. Each item's data is
    // the button index plus one: b = 6 shows as "007: " plus its caption and stores 7.
    for (int b = 0; b < core::kButtonCount; ++b) {
        const QString& caption = chosen.Buttons[b].Caption;
        if (!caption.isEmpty())
            buttons_->addItem(QStringLiteral("%1: %2").arg(b + 1, 3, 10, QLatin1Char('0')).arg(caption), b + 1);
    }
    buttons_->setCurrentIndex(-1);
}

void frmSelctAutoClickBut::store()
{
    core::Settings& s = session_.store.settings;
    const int16_t profileBefore = s.AutoClickProfile;
    const int16_t buttonBefore = s.AutoClickButton;
    // With no profile, both values become 0. With a profile but no button, only the button is
    // reset, and the stored profile is left as it was.
    if (profiles_->currentIndex() < 0) {
        s.AutoClickProfile = 0;
        s.AutoClickButton = 0;
    } else if (buttons_->currentIndex() < 0) {
        s.AutoClickButton = 0;
    } else {
        s.AutoClickProfile = static_cast<int16_t>(profiles_->currentIndex() + 1);
        s.AutoClickButton = static_cast<int16_t>(buttons_->currentData().toInt());
    }
    // Choosing the same profile and button again gives false.
    changed_ = s.AutoClickProfile != profileBefore || s.AutoClickButton != buttonBefore;
    // The file is written even when nothing changed.
    core::WriteConfiguration(session_);
    accept();
}

}  // namespace editing
