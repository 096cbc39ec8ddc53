// The yardstick for the start-up timing: a Qt Widgets program that shows one empty
// 800 x 633 window, the size of the start window with its caption bar, and runs the
// event loop until it is ended from outside.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 633);
    window.show();
    return app.exec();
}
