// The equipment wizard "kikiwiz": its hub step and the pieces its steps share.
#pragma once
#include <cstdint>
#include <vector>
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

struct B_FigNode;
struct BGB_CZum;
// Step 506, the check drawing of the part just registered.
int acmdKwizCheckDraw(tagBCD_IF_Item* item);
// Makes the check drawing from the part loaded for step 506: 1 done, 0 failed.
int acmdKwizCheckLayout();
// Lays a short run of members (an elbow at a vertical port, then a straight) at every free port
// of a placed component and appends what it made to the list when one is given; the elbows of
// vertical ports turn towards +Y with side 1, -Y with side 0. 1.
int acmdKwizPortMembers(BGB_CZum* zum, B_FigNode* comp, std::vector<B_FigNode*>* list, int side);
// Frees the component display of step 506 when there is one.
void acmdKwizCompDispFree();
