#pragma once

#include "core/PublicVariables.h"

// The start-up of both programs: the start screen, the survey form (the
// program's loader) and the home form, on the shared state of core/.
namespace PublicVariables {

// The entry procedure of both programs, called right after the application
// object is made: keeps the number conversions those of "C" (see
// platform/NumericLocale.h), fixes the edition, shows the start
// screen, loads the survey form (the program's loader) and shows the home
// form. Returns when the event loop is to take over, or at once after the
// edition conflict message (the program has then been ended).
void Main(EditionPreset preset);
// The start-up from the identity chain on, with the edition switches as they
// are set (Main sets them from the preset first).
void StartWithEditionSwitches();
// How long the start screen stays up at least, in days (0.000025, 2.16 s).
extern double StartScreenWaitDays;

}  // namespace PublicVariables
