// shapetext N[,SYMBOLS]   reshapes the clipboard text: N = -1 leaves the lines, 0 joins each
//                         paragraph, N > 0 wraps at N characters; SYMBOLS go in front of
//                         every line. No window; a clipboard without text stays as it is.
// shapetext               a small dialog with a preview does the same by hand.
// One copy runs per user and display: a later start hands its request to it.
#include "common/ClipboardKeeper.h"
#include "common/ClipboardText.h"
#include "common/ProgramSettings.h"
#include "common/SingleInstance.h"
#include "shapetext/ShapeDialog.h"
#include "shapetext/TextShape.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>

namespace {

void reshapeClipboard(const shapetext::Shape& shape)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text(QClipboard::Clipboard);
    if (!addons::isUsableText(text))
        return;
    const QString shaped = shapetext::shapeText(text, shape);
    if (shaped != text)
        clipboard->setText(shaped, QClipboard::Clipboard);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Taken before QApplication, which would eat arguments that look like its options.
    // The program passes "number,symbols" as one argument; typed by hand, the pieces are
    // joined again with single blanks.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString parameter = arguments.join(QLatin1Char(' '));
    if (addons::handOverToRunningInstance(QStringLiteral("shapetext"), parameter))
        return 0;

    QApplication app(argc, argv);
    addons::ClipboardKeeper keeper(app);
    QPointer<shapetext::ShapeDialog> dialog;
    const auto handle = [&](const QString& request) {
        if (const std::optional<shapetext::Shape> shape = shapetext::parseShape(request)) {
            reshapeClipboard(*shape);
        } else if (dialog) {
            dialog->refresh();
            dialog->raise();
            dialog->activateWindow();
        } else {
            const std::unique_ptr<core::Session> settings = addons::readProgramSettings(addons::homeFolder());
            dialog = new shapetext::ShapeDialog(addons::programLanguage(settings.get()));
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
        }
        keeper.quitWhenDone();
    };
    addons::InstanceServer server(QStringLiteral("shapetext"), handle);
    handle(parameter);
    return app.exec();
}
