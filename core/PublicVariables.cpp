#include "core/PublicVariables.h"

#include <QApplication>
#include <QMainWindow>

namespace PublicVariables {

VariantTable<591, 51> Qendraarray;
VariantTable<591, 51> QendraarrayFromFile;
VariantTable<591, 31> TimeArray;
VariantTable<21, 13> HRVMarray;
VariantTable<3, 18> TacticsArrayAndStartStopNumbers;

void Main(EditionPreset preset)
{
    // Until the start-up sequence exists: one window named after the program.
    static QMainWindow* window = nullptr;
    if (!window)
        window = new QMainWindow;
    window->setWindowTitle(preset == EditionPreset::Korvex ? "Korvex" : "Dunmere");
    window->resize(800, 600);
    window->show();
}

}  // namespace PublicVariables
