// The yardstick of the start-up benchmark: the least a Qt Widgets program does before its
// first window is on the screen. It links Qt Widgets alone and shows one empty window, which
// startup_bench times with the same watch of the X server as the program's first window.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
