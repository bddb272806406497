// "kikiwiz" steps 503 to 505: the connection points and the centre lines of the equipment being
// registered, and the services they share with the rest of the wizard.
#pragma once
#include <cstdint>

#include "ACD_KWizConePt.h"
#include "stepkit.h"

int acmdKwizConePtEdit(tagBCD_IF_Item* item);   // 503
int acmdKwizConePtAdd(tagBCD_IF_Item* item);    // 504
int acmdKwizCenterLine(tagBCD_IF_Item* item);   // 505

// Gathers the connection-point figures (kind 0x540, top level) of a drawing into the state and
// highlights them; `fresh` 1 starts from an empty list, 0 keeps the user's edits (values of
// figures listed before, rows not drawn yet, deletion marks). A port made by step 504 is appended.
void acmdKwizCollectConePts(int16_t zid, tagACD_KWizConePtState* st, int fresh);
// Takes the state's temporary displays and highlights off (while its drawing exists) and
// destroys and deletes the editor panel.
void acmdKwizConePtDlgClose(tagACD_KWizConePtState* st);
// Centre lines through the point of the record's first input, in its drawing; 0 when none was drawn.
int acmdKwizCenterLineDraw(tagBCD_WIZD_Save* rec);
