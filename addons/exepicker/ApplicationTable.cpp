/*
 * Edits a user application list in a three-column table and writes it back to its file. The
 * constructor builds the table, the side buttons and the status line, then calls reload, which
 * reads the file, decides from the read result whether saving is allowed (readable_) and fills the
 * table from the parsed list. Rows change through append, removeRow and moveRow, and cell edits
 * arrive through itemChanged; these mark the window changed unless filling_ is set, which silences
 * the marks made while the table is rebuilt. save checks each row with problemOf, hands the rows
 * to the kept UserAppList so its other lines survive, and writes its text. closeEvent offers to
 * save pending changes first.
 */
#include "exepicker/ApplicationTable.h"

#include "common/AddOnFiles.h"
#include "core/TextCodec.h"
#include "exepicker/InstalledApplications.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace exepicker {

namespace {

// Each text holds an English and a German wording; the window's language chooses one through pick.
const addons::Text kName{"Name", "Name"};
const addons::Text kProgram{"Program, document or address", "Programm, Dokument oder Adresse"};
const addons::Text kParameters{"Parameters", "Parameter"};
const addons::Text kInstalled{"&Installed application...", "&Installierte Anwendung..."};
const addons::Text kFile{"&File...", "&Datei..."};
const addons::Text kNew{"&New", "&Neu"};
const addons::Text kRemove{"&Remove", "&Entfernen"};
const addons::Text kUp{"&Up", "Nach &oben"};
const addons::Text kDown{"&Down", "Nach &unten"};
const addons::Text kSave{"&Save", "&Speichern"};
const addons::Text kClose{"Close", "Schließen"};
const addons::Text kSearch{"Search", "Suchen"};
const addons::Text kNewName{"New entry", "Neuer Eintrag"};
// Here %1 gets the full path, while the too-large and unreadable messages get only the file name
// (see reload).
const addons::Text kMissing{"%1 does not exist yet; Save creates it.", "%1 gibt es noch nicht; Speichern legt sie an."};
const addons::Text kUnreadable{"%1 cannot be read (%2); nothing is saved.", "%1 kann nicht gelesen werden (%2); nichts wird gespeichert."};
const addons::Text kTooLarge{"%1 is far larger than a list of applications; it is left alone.",
                             "%1 ist viel größer als eine Anwendungsliste; sie bleibt unberührt."};
const addons::Text kSaved{"Saved. The panel shows the list from its next start on.",
                          "Gespeichert. Die Leiste zeigt die Liste ab ihrem nächsten Start."};
const addons::Text kNotSaved{"Not saved: %1", "Nicht gespeichert: %1"};
const addons::Text kComma{"A path with a comma cannot stand in the list.", "Ein Pfad mit Komma kann nicht in der Liste stehen."};
const addons::Text kAskSave{"Save the changed list?", "Die geänderte Liste speichern?"};

// The order matches the header labels and the three cells that append writes for each row.
enum Column { NameColumn, ProgramColumn, ParametersColumn };

// Installed applications to choose from, with a search line.
std::vector<Application> chooseInstalled(QWidget* parent, addons::Language language)
{
    // A German window asks the parser for "de" names; any other language passes an empty code, so
    // only the plain Name key is used.
    const std::vector<Application> installed =
        installedApplications(applicationFolders(), language == addons::Language::German ? QStringLiteral("de") : QString());
    QDialog dialog(parent);
    // The title reuses the button text without its key marker and dots: "&Installed
    // application..." becomes "Installed application".
    dialog.setWindowTitle(kInstalled.pick(language).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    auto* search = new QLineEdit(&dialog);
    search->setPlaceholderText(kSearch.pick(language));
    auto* list = new QListWidget(&dialog);
    // Several applications can be picked at once; each becomes its own row in the table.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const Application& application : installed) {
        auto* item = new QListWidgetItem(application.name, list);
        // The tooltip shows the program and its parameters as they would be stored.
        item->setToolTip(application.program + QLatin1Char(' ') + application.parameters);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(search);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(360, 420);
    // Filtering hides items instead of removing them, so list row i always stays entry i of
    // installed, which the result loop relies on. An empty search text matches every item and
    // shows them all again.
    QObject::connect(search, &QLineEdit::textChanged, list, [list](const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setHidden(!list->item(i)->text().contains(text, Qt::CaseInsensitive));
    });
    // A double-click accepts the dialog with whatever is selected at that moment.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    std::vector<Application> chosen;
    // Only items both selected and still visible are taken, so a selection made before narrowing
    // the search is left out; Cancel returns an empty list.
    if (dialog.exec() == QDialog::Accepted)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected() && !list->item(i)->isHidden())
                chosen.push_back(installed[static_cast<size_t>(i)]);
    return chosen;
}

}  // namespace

// The path is the list file to edit; the language picks the wording of every label and message.
ApplicationTable::ApplicationTable(QString path, addons::Language language, QWidget* parent)
    : QWidget(parent), path_(std::move(path)), language_(language)
{
    // "[*]" is Qt's place for the modified mark, shown while setChanged(true) has set the window
    // modified.
    setWindowTitle(QStringLiteral("exepicker[*]"));
    table_ = new QTableWidget(0, 3, this);
    table_->setHorizontalHeaderLabels({kName.pick(language), kProgram.pick(language), kParameters.pick(language)});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, so currentRow names the single row Remove, Up and Down act on.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setVisible(false);
    table_->setColumnWidth(NameColumn, 150);
    table_->setColumnWidth(ProgramColumn, 220);

    auto* side = new QVBoxLayout;
    // Makes a side button, connects its click to slot (a member function or a lambda) and stacks
    // it in the side column in call order.
    const auto button = [this, side](const addons::Text& text, auto slot) {
        auto* b = new QPushButton(text.pick(language_), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
    };
    button(kInstalled, &ApplicationTable::addInstalled);
    button(kFile, &ApplicationTable::addFile);
    // A new row gets a default name and an empty program and opens the program cell for editing;
    // save refuses the row until a program is filled in.
    button(kNew, [this] {
        append({kNewName.pick(language_), QString(), QString()});
        table_->editItem(table_->item(table_->rowCount() - 1, ProgramColumn));
    });
    button(kRemove, &ApplicationTable::removeRow);
    button(kUp, [this] { moveRow(-1); });
    button(kDown, [this] { moveRow(1); });
    side->addStretch();

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    save_ = new QPushButton(kSave.pick(language), this);
    save_->setAutoDefault(false);
    auto* close = new QPushButton(kClose.pick(language), this);
    close->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &ApplicationTable::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(table_, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(save_);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(760, 380);

    // Cell edits by the user mark the list changed; the itemChanged signals fired while append or
    // fill set the cells are ignored.
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            setChanged(true);
    });
    // Comes last because it needs status_ and save_, which setChanged uses.
    reload();
}

// Reads the file again and replaces every row; any unsaved edit is lost.
void ApplicationTable::reload()
{
    const addons::TextFile file = addons::readTextFileUpTo(path_);
    const QString name = QFileInfo(path_).fileName();
    // Too-large and unreadable files leave readable_ false, which keeps Save disabled so such a
    // file is never overwritten.
    readable_ = file.ok();
    if (file.tooLarge) {
        status_->setText(kTooLarge.pick(language_).arg(name));
    } else if (file.error.isError() && !QFileInfo::exists(path_)) {
        readable_ = true;  // a new list is written as a new file
        status_->setText(kMissing.pick(language_).arg(path_));
    } else if (file.error.isError()) {
        status_->setText(kUnreadable.pick(language_).arg(name, file.error.description));
    } else {
        status_->setText(path_);
    }
    // An unreadable file is parsed as empty text, which gives the default header lines and no
    // entries.
    list_ = UserAppList::fromText(readable_ ? file.text : QString());
    fill(list_.applications());
    // A freshly read list counts as unchanged; this also sets the Save button for the new
    // readable_.
    setChanged(false);
}

void ApplicationTable::fill(const std::vector<Application>& applications)
{
    // fill itself never marks the list changed; callers decide, e.g. reload clears the mark and
    // moveRow sets it.
    filling_ = true;
    table_->setRowCount(0);
    for (const Application& application : applications)
        append(application);
    filling_ = false;
}

void ApplicationTable::append(const Application& application)
{
    // The old value is restored afterwards so that inside fill it stays true; a single append from
    // a button marks the change once, after its three cells.
    const bool wasFilling = filling_;
    filling_ = true;
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, NameColumn, new QTableWidgetItem(application.name));
    table_->setItem(row, ProgramColumn, new QTableWidgetItem(application.program));
    table_->setItem(row, ParametersColumn, new QTableWidgetItem(application.parameters));
    // The new row becomes current, so Remove, Up and Down act on it and New can open its cell.
    table_->setCurrentCell(row, NameColumn);
    filling_ = wasFilling;
    if (!filling_)
        setChanged(true);
}

std::vector<Application> ApplicationTable::rows() const
{
    std::vector<Application> applications;
    // A missing cell reads as an empty string; text is trimmed, so " gedit " is saved as "gedit".
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = table_->item(row, column);
        return item ? item->text().trimmed() : QString();
    };
    for (int row = 0; row < table_->rowCount(); ++row)
        applications.push_back({cell(row, NameColumn), cell(row, ProgramColumn), cell(row, ParametersColumn)});
    return applications;
}

bool ApplicationTable::save()
{
    // A list that could not be read is never written; the status line already tells why.
    if (!readable_)
        return false;
    const std::vector<Application> applications = rows();
    // The first row with a problem stops the save: its message is shown, the row is selected and
    // nothing is written.
    for (size_t row = 0; row < applications.size(); ++row) {
        const QString problem = problemOf(applications[row]);
        if (!problem.isEmpty()) {
            status_->setText(kNotSaved.pick(language_).arg(problem));
            table_->setCurrentCell(static_cast<int>(row), NameColumn);
            return false;
        }
    }
    // Only the entries are replaced; the list's comment and header lines are kept for toText.
    list_.setApplications(applications);
    core::FileError error;
    // On a failed write changed_ stays true, so closing asks again.
    if (!core::writeTextFile(path_, list_.toText(), &error)) {
        status_->setText(kNotSaved.pick(language_).arg(core::errorBoxText(error, path_)));
        return false;
    }
    status_->setText(kSaved.pick(language_));
    setChanged(false);
    return true;
}

void ApplicationTable::closeEvent(QCloseEvent* event)
{
    // Asks only when there are changes that could be saved; edits of an unreadable file are
    // dropped without a question.
    if (changed_ && readable_) {
        const auto answer = QMessageBox::question(this, QStringLiteral("exepicker"), kAskSave.pick(language_),
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Cancel or a failed save keeps the window open; Discard or a successful save lets it
        // close.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void ApplicationTable::addInstalled()
{
    // Each chosen application is appended, and each append marks the list changed.
    for (const Application& application : chooseInstalled(this, language_))
        append(application);
}

void ApplicationTable::addFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("exepicker"), QDir::homePath());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The program reads the part after a comma as parameters.
    if (path.contains(QLatin1Char(','))) {
        status_->setText(kComma.pick(language_));
        return;
    }
    // The name is the file name without its last suffix: "/home/u/notes.old.txt" gives
    // "notes.old".
    append({QFileInfo(path).completeBaseName(), path, QString()});
}

void ApplicationTable::removeRow()
{
    const int row = table_->currentRow();
    // No current row (-1), as in an empty table, means nothing to remove.
    if (row < 0)
        return;
    table_->removeRow(row);
    setChanged(true);
}

void ApplicationTable::moveRow(int by)
{
    const int row = table_->currentRow();
    const int to = row + by;
    // by is -1 or 1; row 0 moved up gives to = -1 and the last row moved down gives to = rowCount,
    // and both are ignored.
    if (row < 0 || to < 0 || to >= table_->rowCount())
        return;
    // The rows are swapped in a copy and refilled; since rows() trims, every cell comes back
    // trimmed.
    std::vector<Application> applications = rows();
    std::swap(applications[static_cast<size_t>(row)], applications[static_cast<size_t>(to)]);
    fill(applications);
    // The selection follows the moved row, so pressing Up again keeps moving the same entry.
    table_->setCurrentCell(to, NameColumn);
    setChanged(true);
}

void ApplicationTable::setChanged(bool changed)
{
    changed_ = changed;
    // Save is enabled only when the file may be written and something has changed.
    save_->setEnabled(readable_ && changed);
    setWindowModified(changed);
}

}  // namespace exepicker
