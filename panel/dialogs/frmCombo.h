#pragma once
// List dialog: a drop-down list with OK and Cancel.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <optional>

class QComboBox;
class QPushButton;

namespace panel {

class frmCombo : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 33;

    // Placed 200 twips right of and below `anchor` (the panel's corner), else centred.
    frmCombo(core::Session& session, const QString& caption, const QStringList& entries, int selected,
             std::optional<QPoint> anchor, QWidget* parent = nullptr);

    // The chosen entry's index; -1 unless the dialog was confirmed with an entry.
    int chosenIndex() const;

    QComboBox* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QComboBox* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
    FormLanguage language_;
};

}  // namespace panel
