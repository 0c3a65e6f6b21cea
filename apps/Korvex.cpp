/*
 * Starts the Korvex edition, then returns the event loop's exit status.
 */
#include "home/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvex");
    PublicVariables::Main(EditionPreset::Korvex);
    return QApplication::exec();
}
