#include "panel/MessageBoxNotifier.h"
#include "panel/dialogs/TitleWidth.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <cstdio>

namespace panel {

namespace {
QMessageBox::Icon toIcon(core::Notifier::Icon icon)
{
    switch (icon) {
    case core::Notifier::Icon::None: return QMessageBox::NoIcon;
    case core::Notifier::Icon::Information: return QMessageBox::Information;
    case core::Notifier::Icon::Warning: return QMessageBox::Warning;
    case core::Notifier::Icon::Critical: return QMessageBox::Critical;
    case core::Notifier::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toButtons(core::Notifier::Buttons buttons)
{
    switch (buttons) {
    case core::Notifier::Buttons::Ok: return QMessageBox::Ok;
    case core::Notifier::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case core::Notifier::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case core::Notifier::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The files keep CR or CR LF inside messages; a message box wants LF.
QString boxText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

core::Notifier::Answer showMessageBox(core::Notifier::Icon icon, const QString& title, const QString& text,
                                      core::Notifier::Buttons buttons)
{
    QMessageBox box(toIcon(icon), title, boxText(text), toButtons(buttons));
    // A message box sizes itself for its text, and its title can come out cut off: an
    // empty row as wide as the title needs holds it open.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (box.exec()) {
    case QMessageBox::Yes: return core::Notifier::Answer::Yes;
    case QMessageBox::No: return core::Notifier::Answer::No;
    case QMessageBox::Ok: return core::Notifier::Answer::Ok;
    default: return core::Notifier::Answer::Cancel;
    }
}

void MessageBoxNotifier::message(Icon icon, const QString& title, const QString& text)
{
    // Also on stderr: start-up errors stay readable in logs and without a visible screen.
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(boxText(text).replace(QLatin1Char('\n'), QStringLiteral(" | "))));
    std::fflush(stderr);
    showMessageBox(icon, title, text, Buttons::Ok);
}

core::Notifier::Answer MessageBoxNotifier::ask(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    return showMessageBox(icon, title, text, buttons);
}

void MessageBoxNotifier::beep() { QApplication::beep(); }

}  // namespace panel
