/*
 * Builds a dialog's layout of one field above a right-aligned OK and Cancel row, with OK wired to
 * accept and Cancel to reject.
 */
#include "panel/dialogs/OkCancelLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel {

void layOutFieldWithOkCancel(QDialog& dialog, QWidget* field, QPushButton* ok, QPushButton* cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Passing the dialog installs this layout on it; the button row and the widgets end up owned
    // through it.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace panel
