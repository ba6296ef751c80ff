// sumbox EXPRESSION...          shows the value and puts "expression=result" on the clipboard
// sumbox --print EXPRESSION...  prints that text on standard output instead, without a window
#include "common/SingleInstance.h"
#include "sumbox/Expression.h"
#include "sumbox/ResultText.h"
#include "sumbox/SumboxWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Taken before QApplication, which would eat arguments that look like its options.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool print = !arguments.isEmpty() && arguments.first() == QLatin1String("--print");
    if (print)
        arguments.removeFirst();
    const QString expression = sumbox::joinArguments(arguments);

    if (print) {
        QString error;
        const std::optional<double> value = sumbox::evaluateExpression(expression, &error);
        std::printf("%s\n", sumbox::clipboardText(expression, value).toUtf8().constData());
        if (!value)
            std::fprintf(stderr, "sumbox: %s\n", error.toUtf8().constData());
        return value ? 0 : 1;
    }

    if (!expression.isEmpty() && addons::handOverToRunningInstance(QStringLiteral("sumbox"), expression))
        return 0;
    QApplication app(argc, argv);
    sumbox::SumboxWindow window(expression);
    addons::InstanceServer server(QStringLiteral("sumbox"), [&window](const QString& handed) { window.calculate(handed.trimmed()); });
    window.show();
    // Right after the window is up, well within the half second the caller waits;
    // on X11 the text stays ours only while this process runs.
    if (!expression.isEmpty())
        QTimer::singleShot(0, &window, &sumbox::SumboxWindow::publish);
    return app.exec();
}
