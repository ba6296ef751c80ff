#include "panel/MessageBoxNotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace panel {

namespace {
QMessageBox::Icon toIcon(core::Notifier::Icon icon)
{
    switch (icon) {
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

void MessageBoxNotifier::message(Icon icon, const QString& title, const QString& text)
{
    // Also on stderr: start-up errors stay readable in logs and without a visible screen.
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(boxText(text).replace(QLatin1Char('\n'), QStringLiteral(" | "))));
    std::fflush(stderr);
    QMessageBox box(toIcon(icon), title, boxText(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

core::Notifier::Answer MessageBoxNotifier::ask(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    QMessageBox box(toIcon(icon), title, boxText(text), toButtons(buttons));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

void MessageBoxNotifier::beep() { QApplication::beep(); }

}  // namespace panel
