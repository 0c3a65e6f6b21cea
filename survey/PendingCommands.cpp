/*
 * Gives the three commands empty bodies, so calling one simply returns.
 */
#include "survey/PendingCommands.h"

namespace PendingCommands {

void CreateHRValueMatrix() {}
void CreateValuePicLowerHalfConsolidated() {}
void CreateValuePicLowerHalfAligned() {}

}  // namespace PendingCommands
