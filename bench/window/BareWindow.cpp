// The yardstick of the start-up benchmark: a bare Qt Widgets window, a
// maximised label, reporting its first paint as the programs do.
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label("A bare window");
    FirstPaintProbe::Watch(&label);
    label.showMaximized();
    return QApplication::exec();
}
