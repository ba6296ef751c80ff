/*
 * Runs one start of the file duplicator. A "clip" request copies the clipboard's path beside
 * itself, any other request opens the window, and later starts reach handle through the instance
 * server. Three things hold the process: busy_ counts clipboard requests and copies in flight,
 * ownsText_ marks that the copy's path is on the clipboard, and the window may be visible.
 * quitWhenIdle ends the process only when none of these holds it.
 */
#include "twinfile/Twinfile.h"

#include "common/BringToFront.h"
#include "common/SingleInstance.h"
#include "platform/x11/X11Desktop.h"
#include "twinfile/CopyJob.h"
#include "twinfile/TwinfileWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace twinfile {

namespace {

// A path is short; a clipboard text longer than this is not one and is never fetched.
constexpr qsizetype kMostPathBytes = 64 * 1024;

const addons::Text kNoPath{"The clipboard holds no path of a file or folder.",
                           "In der Zwischenablage steht kein Pfad einer Datei oder eines Ordners."};
const addons::Text kMissing{"There is no file or folder %1.", "Die Datei oder den Ordner %1 gibt es nicht."};
const addons::Text kFailed{"Not copied: %1", "Nicht kopiert: %1"};

}  // namespace

bool asksForClip(const QStringList& arguments)
{
    // Each argument is trimmed, so " Clip " counts as well.
    for (const QString& argument : arguments)
        if (argument.trimmed().compare(QLatin1String("clip"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Twinfile::Twinfile(addons::Language language, QObject* parent)
    : QObject(parent), language_(language), desktop_(std::make_unique<platform::x11::X11Desktop>())
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        // Once another program takes the clipboard, the text is no longer ours to serve, and the
        // process may end.
        if (ownsText_ && !clipboard->ownsClipboard()) {
            ownsText_ = false;
            quitWhenIdle();
        }
    });
}

Twinfile::~Twinfile() = default;

void Twinfile::serve(const QString& name)
{
    server_ = new addons::InstanceServer(name, [this](const QString& handed) { handle(handed); }, this);
}

void Twinfile::handle(const QString& parameters)
{
    // Parameters are split on single blanks, and asksForClip looks at each piece.
    if (asksForClip(parameters.split(QLatin1Char(' '))))
        copyClipboardPath();
    else
        showWindow();
}

void Twinfile::copyClipboardPath()
{
    ++busy_;
    desktop_->requestClipboardText(this, kMostPathBytes, [this](std::optional<QString> text) {
        --busy_;
        // A failed or oversized fetch arrives as nullopt and is treated as an empty text, which
        // then fails with kNoPath.
        copyBeside(text.value_or(QString()));
    });
}

void Twinfile::copyBeside(const QString& text)
{
    const std::optional<QString> path = pathFromClipboardText(text);
    if (!path)
        return fail(kNoPath.pick(language_));
    if (!QFileInfo::exists(*path))
        return fail(kMissing.pick(language_).arg(*path));
    const QString target = nextFreeName(*path);
    ++busy_;
    startCopy(this, *path, target, [this, target](const CopyResult& result) {
        --busy_;
        if (!result.ok)
            return fail(kFailed.pick(language_).arg(result.error));
        // The copy's path replaces the clipboard text, and the process now stays alive to serve
        // it.
        QGuiApplication::clipboard()->setText(target, QClipboard::Clipboard);
        ownsText_ = true;
    });
}

void Twinfile::showWindow()
{
    if (!window_) {
        window_ = std::make_unique<TwinfileWindow>(language_);
        // Closing the window must not end the process while a copy or clipboard text still holds
        // it, so lastWindowClosed goes through quitWhenIdle instead.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(qApp, &QApplication::lastWindowClosed, this, &Twinfile::quitWhenIdle);
        ++busy_;
        // The window is created once, and its source is filled from the clipboard only if that
        // names an existing path.
        desktop_->requestClipboardText(this, kMostPathBytes, [this](std::optional<QString> text) {
            --busy_;
            if (const std::optional<QString> path = pathFromClipboardText(text.value_or(QString())); path && QFileInfo::exists(*path))
                window_->suggestSource(*path);
        });
    }
    addons::bringToFront(window_.get());
}

void Twinfile::fail(const QString& why)
{
    QMessageBox::warning(nullptr, QStringLiteral("twinfile"), why);
    quitWhenIdle();
}

void Twinfile::quitWhenIdle()
{
    // idle is evaluated afresh at each turn, not at the moment quitWhenIdle is called.
    const auto idle = [this] { return busy_ == 0 && !ownsText_ && !(window_ && window_->isVisible()); };
    // Later, so that a hand-over being answered or a dialog closing can finish first;
    // then no more hand-overs, and one more turn for one that came just before.
    QTimer::singleShot(0, this, [this, idle] {
        if (!idle())
            return;
        if (server_)
            server_->close();
        QTimer::singleShot(0, this, [idle] {
            if (idle())
                QCoreApplication::quit();
        });
    });
}

}  // namespace twinfile
