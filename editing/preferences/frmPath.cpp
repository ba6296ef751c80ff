/*
 * Builds the auto-load path window: one drop-aware box per profile slot, filled from the stored
 * auto-load paths, with two labels per slot showing that slot's loaded names. Clear empties every
 * box, and the Explorer button asks the opener to show the Profiles folder so files can be dragged
 * in from there. OK copies all boxes into the settings and writes the configuration file; Cancel
 * stores nothing.
 */
#include "editing/preferences/frmPath.h"

#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "panel/dialogs/Placement.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace editing {

namespace {

// The last local file among dropped data, or "".
QString lastDroppedFile(const QMimeData* data)
{
    // Walks every URL and keeps overwriting, so with three local files dropped the third one wins;
    // non-local URLs are skipped, and null data or data without URLs gives the empty string.
    QString path;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                path = url.toLocalFile();
    return path;
}

// A path box that takes files dropped on it; dropped text is inserted as a line edit does.
class PathBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Accepts the drag only when it carries a local file; otherwise QLineEdit decides, so
        // dragged text still works as usual.
        if (!lastDroppedFile(event->mimeData()).isEmpty())
            event->acceptProposedAction();
        else
            QLineEdit::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!lastDroppedFile(event->mimeData()).isEmpty())
            event->acceptProposedAction();
        else
            QLineEdit::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override
    {
        const QString path = lastDroppedFile(event->mimeData());
        if (path.isEmpty()) {
            QLineEdit::dropEvent(event);
            return;
        }
        // The dropped path replaces the whole box text instead of being inserted at the cursor.
        setText(path);
        event->acceptProposedAction();
    }
};

}  // namespace

frmPath::frmPath(core::Session& session, engine::MacroEngine& engine, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), session_(session), open_(engine.state()), openUrl_(std::move(openUrl)),
      clear_(new QPushButton(QStringLiteral("Clea&r"), this)),
      explorer_(new QPushButton(QStringLiteral("&Explorer for drag && drop"), this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)), cancel_(new QPushButton(QStringLiteral("&Cancel"), this)),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("Auto-Load Profile(s)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Profile file (drop a file on a box)"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Name in the configuration"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Name of the last auto-load"), this), 0, 3);
    const core::Store& store = session_.store;
    for (int slot = 0; slot < core::kProfileCount; ++slot) {
        auto* box = new PathBox(store.settings.AutoLoadPaths[slot], this);
        box->setObjectName(QStringLiteral("path%1").arg(slot));
        box->setMinimumWidth(360);
        box->setToolTip(QStringLiteral("Profile file for profile %1").arg(slot + 1));
        // textChanged also fires for programmatic changes such as a drop or Clear, so any change
        // to any box re-enables Clear and the Explorer button.
        connect(box, &QLineEdit::textChanged, this, [this] {
            clear_->setEnabled(true);
            explorer_->setEnabled(true);
        });
        boxes_[slot] = box;
        grid->addWidget(new QLabel(QString::number(slot + 1), this), slot + 1, 0);
        grid->addWidget(box, slot + 1, 1);
        for (int which = 0; which < 2; ++which) {
            // which 0 is the name from the configuration file and 1 the name of the last
            // auto-load, placed in grid columns 2 and 3.
            auto* name = new QLabel(store.profiles[slot].LoadedName[which], this);
            name->setObjectName(QStringLiteral("loadedName%1_%2").arg(slot).arg(which));
            name->setMinimumWidth(140);
            names_[slot][which] = name;
            grid->addWidget(name, slot + 1, which + 2);
        }
    }
    grid->setColumnStretch(1, 1);

    clear_->setObjectName(QStringLiteral("clear"));
    explorer_->setObjectName(QStringLiteral("explorer"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    // No button is auto-default, so Enter in a path box does not press OK or Clear.
    for (QPushButton* button : {clear_, explorer_, ok_, cancel_})
        button->setAutoDefault(false);
    connect(clear_, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : boxes_)
            box->clear();
        // Clearing the boxes re-enables Clear through textChanged, so the disable has to come
        // after the loop.
        clear_->setEnabled(false);
    });
    connect(explorer_, &QPushButton::clicked, this, &frmPath::openExplorer);
    connect(ok_, &QPushButton::clicked, this, &frmPath::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_);
    buttons->addWidget(explorer_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    language_.load(this);
    panel::centerOnScreen(*this);
}

void frmPath::openExplorer()
{
    // The profile files live in Profiles; from the file manager they can be dragged here.
    const QString folder = core::ResolvePath(session_.home, QStringLiteral("Profiles"));
    // Without an opener, or when the opener reports failure, the window beeps; on success Explorer
    // stays greyed until a box changes.
    if (openUrl_ && openUrl_(QUrl::fromLocalFile(folder)))
        explorer_->setEnabled(false);
    else
        session_.notifier().beep();
}

void frmPath::store()
{
    // Every slot is written, so an emptied box stores an empty path for that slot.
    for (int slot = 0; slot < core::kProfileCount; ++slot)
        session_.store.settings.AutoLoadPaths[slot] = boxes_[slot]->text();
    core::WriteConfiguration(session_);
    accept();
}

}  // namespace editing
