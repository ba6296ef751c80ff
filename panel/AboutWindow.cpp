/*
 * Shows a small stay-on-top dialog with the program name, version, links to the pages installed
 * with the program, and a Back button. The constructor works out each link's file path once, in
 * table order, and stores it in links_. The index that each link label captures selects that path
 * when openLink hands it to the opener. A 105 ms timer drives tick, which types out the title one
 * letter at a time, blinks an "Always on top !" label three times, and stops after 50 ticks.
 */
#include "panel/AboutWindow.h"

#include "core/ManualPages.h"
#include "core/OwnTexts.h"
#include "core/Paths.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/OwnLanguage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel {

namespace {
const QString kName = QStringLiteral("Tippomatic");

// The program has no web pages: its links lead to the pages installed with it, in the
// language chosen (the language table names each page).
struct Link {
    const char* caption;
    int page;              // the language text naming the file
    bool inManual;         // in manual/, else in the home itself
    const char* fallback;  // the name when the table has none
};
// The order here fixes each link's index into links_.
constexpr Link kLinks[] = {
    {"Manual", core::manual::kIndex, true, "index.txt"},
    {"Macro commands", core::manual::kCommandReference, true, "commands.txt"},
    {"Data files", core::manual::kDataFiles, true, "datafiles.txt"},
    {"Readme", core::manual::kReadme, false, "readme.txt"},
};

// A blank language text falls back to the fixed file name. Manual pages get the manual folder put
// in front before the path is resolved from the home.
QString linkPath(const core::Session& session, const Link& link)
{
    const QString name = session.text(link.page);
    const QString file = name.trimmed().isEmpty() ? QString::fromLatin1(link.fallback) : name;
    return core::ResolvePath(session.home, link.inManual ? core::manual::kFolder + file : file);
}
}

AboutWindow::AboutWindow(core::Session& session, Opener opener, QWidget* parent) : QDialog(parent), opener_(std::move(opener))
{
    setWindowIcon(programIcon());
    // The language texts 10 and 38 give the caption and the version label, and fall back to
    // English words when they are empty.
    const QString caption = session.text(10);
    setWindowTitle((caption.isEmpty() ? QStringLiteral("About") : caption) + QStringLiteral("..."));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    QFont big = title_->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title_->setFont(big);
    // Sizing the title label for the full name up front keeps the dialog from growing while the
    // letters appear.
    title_->setMinimumWidth(QFontMetrics(big).horizontalAdvance(kName) + 8);
    layout->addWidget(title_);
    const QString versionLabel = session.text(38);
    layout->addWidget(new QLabel((versionLabel.isEmpty() ? QStringLiteral("Version") : versionLabel) + QStringLiteral(" : ")
                                     + core::kProgramVersion + QStringLiteral(" (2026)"),
                                 this));
    onTop_ = new QLabel(QStringLiteral("Always on top !"), this);
    onTop_->setVisible(false);
    layout->addWidget(onTop_);
    for (const Link& link : kLinks) {
        // The index is taken before the append, so it points at the path that was just added.
        const int index = static_cast<int>(links_.size());
        links_.append(linkPath(session, link));
        auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(core::OwnText(session, QString::fromLatin1(link.caption))), this);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, [this, index] { openLink(index); });
        layout->addWidget(label);
    }
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setDefault(true);  // Enter closes too
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back);
    applyOwnTexts(this, session);
    timer_.setInterval(105);
    connect(&timer_, &QTimer::timeout, this, &AboutWindow::tick);
    timer_.start();
}

void AboutWindow::openLink(int i)
{
    // The dialog closes even when the index is out of range or no opener was given.
    if (i >= 0 && i < links_.size() && opener_)
        opener_(links_[i]);
    accept();
}

void AboutWindow::tick()
{
    ++ticks_;
    // The name has ten letters, so it is complete at tick 10. Beyond that, left() simply returns
    // the whole name.
    title_->setText(kName.left(ticks_));
    // There are three visible spans of five ticks each, roughly half a second apart. At tick 50,
    // about five seconds after opening, the timer stops and the title stays complete.
    const bool shown = (ticks_ >= 16 && ticks_ <= 20) || (ticks_ >= 26 && ticks_ <= 30) || (ticks_ >= 36 && ticks_ <= 40);
    onTop_->setVisible(shown);
    if (ticks_ >= 50)
        timer_.stop();
}

}  // namespace panel
