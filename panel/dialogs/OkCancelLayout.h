#pragma once
// The shape the small run dialogs share: one field above a right-aligned OK / Cancel row,
// OK accepting and Cancel rejecting.
class QDialog;
class QPushButton;
class QWidget;

namespace panel {

void layOutFieldWithOkCancel(QDialog& dialog, QWidget* field, QPushButton* ok, QPushButton* cancel);

}  // namespace panel
