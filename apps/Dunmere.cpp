/*
 * Starts the program in the Dunmere edition and runs Qt's event loop.
 */
#include "home/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dunmere");
    PublicVariables::Main(EditionPreset::Dunmere);
    return QApplication::exec();
}
