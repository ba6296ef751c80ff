// e2e_target --out FILE [--title TITLE] [--clicks FILE]
// A window with one focused text box. Every change of its text is written to FILE
// (UTF-8, exactly the text), so a test can compare what arrived byte for byte.
// FILE.ready appears once the window is shown and active. With --clicks, every mouse
// button pressed in the text box adds a line "X Y BUTTON" to that file: the screen
// position and 1 left, 2 right, 3 middle.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

namespace {

// Write through a temporary file and rename, so a reader never sees half a text.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// Logs the presses of one widget: the whole log is rewritten each time, so a reader
// never sees half a line.
class ClickLog : public QObject {
public:
    explicit ClickLog(QString path, QObject *parent) : QObject(parent), path_(std::move(path)) { writeAtomically(path_, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The second press of a double click arrives as a double-click event.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto *press = static_cast<QMouseEvent *>(event);
            const QPoint at = press->globalPosition().toPoint();
            const int button = press->button() == Qt::RightButton ? 2 : press->button() == Qt::MiddleButton ? 3 : 1;
            log_ += QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + ' ' + QByteArray::number(button) + '\n';
            writeAtomically(path_, log_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString path_;
    QByteArray log_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"out", "File that mirrors the text box.", "FILE"});
    parser.addOption({"title", "Window title.", "TITLE", "E2E Target"});
    parser.addOption({"clicks", "File that logs mouse presses.", "FILE"});
    parser.process(app);
    const QString outPath = parser.value("out");
    if (outPath.isEmpty()) {
        std::fprintf(stderr, "e2e_target: --out FILE is required\n");
        return 2;
    }

    QPlainTextEdit edit;
    edit.setWindowTitle(parser.value("title"));
    edit.resize(600, 300);
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&] {
        if (!writeAtomically(outPath, edit.toPlainText().toUtf8()))
            std::fprintf(stderr, "e2e_target: cannot write %s\n", qPrintable(outPath));
    });
    writeAtomically(outPath, {}); // an empty box is a known state, not a missing file
    if (parser.isSet("clicks"))
        edit.viewport()->installEventFilter(new ClickLog(parser.value("clicks"), &edit));

    // Ready means: mapped, active and the text box has the keyboard focus. The
    // window manager activates asynchronously, so poll briefly instead of guessing.
    auto *readyPoll = new QTimer(&app);
    QObject::connect(readyPoll, &QTimer::timeout, [&] {
        if (edit.isActiveWindow() && edit.hasFocus()) {
            readyPoll->stop();
            writeAtomically(outPath + ".ready", {});
        }
    });
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    readyPoll->start(20);
    return app.exec();
}
