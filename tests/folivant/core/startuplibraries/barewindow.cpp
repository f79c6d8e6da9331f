// A bare Qt program with an empty maximised main window that has read one picture by its file name,
// reporting the libraries it has mapped at its first paint: what any Qt program of ours has loaded
// by then. Qt 6.4 loads every image plugin, and the libraries they use, at the first picture it
// reads by name without being told the format, as it reads the pictures of a style sheet (the
// main program's folder tree has some).
#include "FirstPaintLibraries.h"

#include <QApplication>
#include <QImage>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintLibraries::install();
    const QImage picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png"));
    QMainWindow window;
    window.showMaximized();
    return app.exec();
}
