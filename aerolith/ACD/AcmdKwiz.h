// The equipment wizard "kikiwiz": its hub step and the pieces its steps share.
#pragma once
#include <cstdint>
#include "stepkit.h"

// Step 501, the hub that runs the wizard's stages.
int acmdKwizHub(tagBCD_IF_Item* item);
// The command text of stage 0 to 6 ("@subentry 501" ... "@kikiwiz 506") in the one static text
// that stays valid while the host reads it; an empty text for any other stage.
const char* acmdKwizChainText(unsigned stage);
// Puts the registration status back to its load state: state 1 (cancelled), everything else
// empty.
void acmdKwizWorkInit();
// Saves the drawing: in place when it has a file, else to the file the user chooses in the save
// dialog. 0 saved, 1 the user gave up, -1 failed (the failure has been shown).
int acmdKwizSaveDrawing(int16_t zid);
