// The floor of the start-up figure: an empty Qt Widgets window with the panel's title,
// shown as soon as the toolkit is up. bench/panel.sh times it beside the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Office profile 1"));
    window.resize(600, 150);
    window.show();
    return app.exec();
}
