#include "pack/SysUtils.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Ferrow::SetCommandLine(argc, argv);
    QApplication app(argc, argv);
    return 0;
}
