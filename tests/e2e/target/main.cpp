// e2e_target --out FILE [--title TITLE]
// A window with one focused text box. Every change of its text is written to FILE
// (UTF-8, exactly the text), so a test can compare what arrived byte for byte.
// FILE.ready appears once the window is shown and active.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"out", "File that mirrors the text box.", "FILE"});
    parser.addOption({"title", "Window title.", "TITLE", "E2E Target"});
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
