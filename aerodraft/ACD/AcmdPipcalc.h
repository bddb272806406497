// "pipcalc": hands over to the outside pipe-quantity program that comes with the host. The
// command brings the program's user data up to date through the part engine and starts the
// program with the executable and arguments its settings file names, unless it runs already.
#pragma once
#include "ACMDSRCMR.h"

// Step 501 (hydrodraft 601).
int acmdPipcalcStep(tagBCD_IF_Item* item);

// Starts the program: nothing when its mutex exists (it runs already), when the host's base or
// "other" common-data folder is not set, or when the start fails; nothing is reported.
void acmdPipcalcStartProgram();
