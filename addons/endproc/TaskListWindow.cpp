/*
 * Shows the desktop's titled top-level windows in a list and acts on the selected one through
 * platform::Desktop. Each list item keeps its window id under kWindowRole; currentWindow reads it
 * back, and switchTo and minimize do nothing while it is 0. refresh rebuilds the whole list from
 * desktop_.topLevelWindows(), both at start and on each change the watch reports, and keeps the
 * previous selection while that window is still listed.
 */
#include "endproc/TaskListWindow.h"

#include "endproc/Texts.h"
#include "endproc/WindowList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace endproc {

namespace {

constexpr int kWindowRole = Qt::UserRole;

}  // namespace

TaskListWindow::TaskListWindow(platform::Desktop& desktop, addons::Language language, QWidget* parent)
    : QWidget(parent), desktop_(desktop), language_(language)
{
    setWindowTitle(texts::kTitle.pick(language));
    list_ = new QListWidget(this);
    count_ = new QLabel(this);
    auto* switchButton = new QPushButton(texts::kSwitchTo.pick(language), this);
    auto* minimizeButton = new QPushButton(texts::kMinimize.pick(language), this);
    auto* copy = new QPushButton(texts::kCopy.pick(language), this);
    auto* refreshButton = new QPushButton(texts::kRefresh.pick(language), this);
    auto* close = new QPushButton(texts::kClose.pick(language), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {switchButton, minimizeButton, copy, refreshButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(count_);
    resize(520, 320);

    connect(switchButton, &QPushButton::clicked, this, &TaskListWindow::switchTo);
    connect(list_, &QListWidget::itemActivated, this, &TaskListWindow::switchTo);
    connect(minimizeButton, &QPushButton::clicked, this, &TaskListWindow::minimize);
    connect(copy, &QPushButton::clicked, this, &TaskListWindow::copyList);
    connect(refreshButton, &QPushButton::clicked, this, &TaskListWindow::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Windows coming and going reach the list as they happen; nothing is polled.
    watch_ = desktop_.watchChanges([this](const platform::DesktopChange&) { refresh(); });
    // Fills the list at once rather than waiting for the first change.
    refresh();
}

void TaskListWindow::refresh()
{
    // The selection is remembered before clear() so the same window stays selected after the
    // rebuild.
    const platform::WindowId selected = currentWindow();
    // The task list's own window is left out of its list.
    const WId own = winId();
    list_->clear();
    for (const platform::WindowInfo& window : desktop_.topLevelWindows()) {
        if (window.title.trimmed().isEmpty() || window.id == own)
            continue;
        auto* item = new QListWidgetItem(window.title, list_);
        item->setData(kWindowRole, QVariant::fromValue<qulonglong>(window.id));
        if (window.id == selected)
            list_->setCurrentItem(item);
    }
    // When the selected window is gone, the first row is selected instead.
    if (!list_->currentItem() && list_->count() > 0)
        list_->setCurrentRow(0);
    count_->setText(texts::kCount.pick(language_).arg(list_->count()));
}

platform::WindowId TaskListWindow::currentWindow() const
{
    const QListWidgetItem* item = list_->currentItem();
    // 0 stands for no selection, and the callers treat it as nothing to act on.
    return item ? item->data(kWindowRole).toULongLong() : 0;
}

void TaskListWindow::switchTo()
{
    if (const platform::WindowId window = currentWindow())
        desktop_.ForceFore(window);
}

void TaskListWindow::minimize()
{
    if (const platform::WindowId window = currentWindow())
        desktop_.setShowState(window, platform::ShowState::Minimised);
}

void TaskListWindow::copyList()
{
    QStringList titles;
    // Reads the windows afresh and takes every title, this window's and blank ones too;
    // windowListText drops the blank lines.
    for (const platform::WindowInfo& window : desktop_.topLevelWindows())
        titles.append(window.title);
    QGuiApplication::clipboard()->setText(windowListText(titles), QClipboard::Clipboard);
}

}  // namespace endproc
