/*
 * Builds the DDE settings window: three line edits filled from the session's DDE names, one for
 * each index of kLabels and kObjectNames, with OK storing them back.
 */
#include "editing/preferences/frmDDE.h"

#include "core/ConfigFile.h"
#include "core/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {

namespace {

const char* const kLabels[] = {"Send - Topic", "Receive - Topic", "Receive - Item"};
const char* const kObjectNames[] = {"sendTopic", "receiveTopic", "receiveItem"};

}  // namespace

frmDDE::frmDDE(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : QDialog(parent), session_(session), open_(engine.state()), ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)), language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmDDE"));
    setWindowTitle(QStringLiteral("DDE Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setModal(true);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_->setDefault(true);
    // OK starts disabled and is enabled by the first keystroke in any box; textEdited fires only
    // for user edits, so filling the boxes here does not enable it.
    ok_->setEnabled(false);

    auto* form = new QFormLayout;
    const auto& names = session_.store.settings.DdeNames;
    // Index i ties label, object name, stored name and box together: 0 send topic, 1 receive
    // topic, 2 receive item.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QLineEdit(names[i], this);
        boxes_[i]->setObjectName(QString::fromLatin1(kObjectNames[i]));
        boxes_[i]->setMinimumWidth(220);
        connect(boxes_[i], &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
        form->addRow(QString::fromLatin1(kLabels[i]), boxes_[i]);
    }
    connect(ok_, &QPushButton::clicked, this, &frmDDE::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    language_.load(this);
}

void frmDDE::store()
{
    // Copies every box, edited or not, into the settings, writes the configuration file and closes
    // with accept; Cancel or the close button leave the names as they were.
    auto& names = session_.store.settings.DdeNames;
    for (size_t i = 0; i < boxes_.size(); ++i)
        names[i] = boxes_[i]->text();
    core::WriteConfiguration(session_);
    accept();
}

}  // namespace editing
