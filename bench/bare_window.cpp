// The yardstick for the start-up timing: a Qt Widgets program that shows one empty window of
// the start window's size, 800 x 633, titled as given, and runs the event loop until it is
// ended from outside.
//
//   bare_window [TITLE]
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 633);
    if (argc > 1)
        window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}
