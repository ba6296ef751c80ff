/*
 * One window walks through the tour's pages. The constructor builds the labels and buttons and
 * wires Back, Next and the keys. Every move goes through showPage, which alone sets the page index
 * and refills the title, picture, text, page count and button states from tourPages. page_ is the
 * only state carried from one move to the next.
 */
#include "walkthru/TourWindow.h"

#include "walkthru/TourPages.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace walkthru {

namespace {

const addons::Text kBack{"< &Back", "< &Zurück"};
const addons::Text kNext{"&Next >", "&Weiter >"};
const addons::Text kFinish{"&Finish", "&Fertig"};
const addons::Text kPageOf{"Page %1 of %2", "Seite %1 von %2"};

constexpr QSize kPictureBox(600, 340);

}  // namespace

TourWindow::TourWindow(addons::Language language, QWidget* parent) : QWidget(parent), language_(language)
{
    setWindowTitle(QStringLiteral("walkthru"));
    title_ = new QLabel(this);
    QFont big = title_->font();
    big.setPointSize(big.pointSize() + 5);
    big.setBold(true);
    title_->setFont(big);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFixedSize(kPictureBox);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text_->setMinimumHeight(text_->fontMetrics().lineSpacing() * 5);
    text_->setTextFormat(Qt::PlainText);
    count_ = new QLabel(this);
    back_ = new QPushButton(kBack.pick(language), this);
    next_ = new QPushButton(this);
    next_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count_);
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    setFixedWidth(kPictureBox.width() + 40);

    connect(back_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    // On the last page the button reads Finish and closes the window; on any other page it moves
    // one page on.
    connect(next_, &QPushButton::clicked, this, [this] {
        if (page_ + 1 < static_cast<int>(tourPages().size()))
            showPage(page_ + 1);
        else
            close();
    });
    // Shortcuts, not key events: the focused button would take the arrows itself.
    for (const auto& [key, step] : {std::pair{Qt::Key_Right, 1}, {Qt::Key_PageDown, 1}, {Qt::Key_Left, -1}, {Qt::Key_PageUp, -1}})
        new QShortcut(QKeySequence(key), this, this, [this, step = step] { showPage(page_ + step); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Showing page 0 here also gives the Next button its first label, which the constructor left
    // empty.
    showPage(0);
}

void TourWindow::showPage(int page)
{
    const std::vector<TourPage>& pages = tourPages();
    // Requests out of range are clamped, not refused. With five pages, Right on index 4 asks for 5
    // and stays on 4, so the arrow keys never close the window the way Next does.
    page_ = qBound(0, page, static_cast<int>(pages.size()) - 1);
    const TourPage& shown = pages[static_cast<size_t>(page_)];
    title_->setText(shown.title.pick(language_));
    text_->setText(shown.text.pick(language_));
    // Pictures come from the program's Qt resources under the :/tour/ prefix, for example
    // ":/tour/panel.png".
    QPixmap picture(QStringLiteral(":/tour/") + QLatin1String(shown.picture));
    if (!shown.part.isEmpty())
        picture = picture.copy(shown.part);
    // Pictures are only ever scaled down. The first page's 812×372 part is wider than the 600×340
    // box, so it shrinks by 600/812 to about 600×275. Smaller pictures keep their size and are
    // centred.
    if (picture.width() > kPictureBox.width() || picture.height() > kPictureBox.height())
        picture = picture.scaled(kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(picture);
    count_->setText(kPageOf.pick(language_).arg(page_ + 1).arg(pages.size()));
    back_->setEnabled(page_ > 0);
    next_->setText(page_ + 1 < static_cast<int>(pages.size()) ? kNext.pick(language_) : kFinish.pick(language_));
}

}  // namespace walkthru
