// The baseline of the start-up figures: the least a Qt Widgets program does
// to put a window on the screen. It is shown and activated as the main
// window is, at the main window's size, so that both paint and hand over as
// many pixels; firstpaintexit.cpp ends it.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(639, 478);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
