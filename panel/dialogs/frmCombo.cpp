/*
 * Builds a drop-down chooser with OK and Cancel. The constructor fills the list and checks the
 * starting index against it. It then lays out the field with the two buttons, loads the form's
 * language texts, and places the window off the anchor point or, without one, in the centre of the
 * screen. chosenIndex reads the list only when the dialog's result is Accepted, so before an
 * accept it gives -1.
 */
#include "panel/dialogs/frmCombo.h"
#include "panel/dialogs/OkCancelLayout.h"

#include "panel/dialogs/Placement.h"

#include <QComboBox>
#include <QPushButton>

namespace panel {

namespace {
// The list opens at most this many entries tall and scrolls beyond them.
constexpr int kVisibleEntries = 15;
constexpr int kAnchorOffsetTwips = 200;
}  // namespace

frmCombo::frmCombo(core::Session& session, const QString& caption, const QStringList& entries, int selected,
                   std::optional<QPoint> anchor, QWidget* parent)
    : QDialog(parent),
      list_(new QComboBox(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      language_(session, kLanguageForm)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    list_->setObjectName(QStringLiteral("list"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    list_->setMaxVisibleItems(kVisibleEntries);
    list_->setMinimumWidth(280);
    list_->addItems(entries);
    // A starting index outside the list falls back to the first entry, or to -1 (no current entry)
    // when the list is empty. For example, selected 7 with three entries gives 0, and selected -1
    // with none gives -1.
    list_->setCurrentIndex(selected >= 0 && selected < entries.size() ? selected : (entries.isEmpty() ? -1 : 0));
    // As the default button, OK answers Enter in the list.
    ok_->setDefault(true);

    layOutFieldWithOkCancel(*this, list_, ok_, cancel_);

    language_.load();
    if (anchor)
        placeBelowRightOf(*this, *anchor, kAnchorOffsetTwips);
    else
        centerOnScreen(*this);
}

// An accept with an empty list also yields -1, because the combo box's currentIndex is then -1.
int frmCombo::chosenIndex() const { return result() == Accepted ? list_->currentIndex() : -1; }

}  // namespace panel
