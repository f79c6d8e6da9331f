#include "Folivant.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Folivant window;
    window.showMaximized();
    return app.exec();
}
