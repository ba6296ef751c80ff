// The floor of the start-up figure: an empty Qt Widgets window with the panel's title (or
// the one given), shown as soon as the toolkit is up. bench/panel.sh and bench/addons.sh
// time it beside the programs.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Office profile 1"));
    window.resize(600, 150);
    window.show();
    return app.exec();
}
