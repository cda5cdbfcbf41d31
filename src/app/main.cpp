#include "ui/fovaapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FovaApp fova;
    return fova.exec();
}
