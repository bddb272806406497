// The wizard records of the group steps: the first input a selection of figures whose
// conditions the step's pick filter sets (Enter ends it), then for the move and the turn the
// base point and the destination point or direction.
#pragma once
#include <cstdint>
#include "ACC_DraftProfile.h"
#include "ACD_HGroup.h"
#include "AcmdDriver.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"

struct ACD_HGroupStepRec {
  tagBCD_WIZD_Save rec{};
  tagBCD_PromptDef prompts[3]{};
  tagBCD_PickDef picks[3]{};
  tagBCD_InputDef inputs[3]{};
  tagBCD_InputWork work[3]{};
  tagBCD_SelDef sel[3]{};
  tagBCD_InputItem items[3]{};
  BGB_SelCheckFunc filter = nullptr;
  bool overlap = false;   // the move and turn start from the default conditions over the current ones
};

// Binds the record to the command's step table with its inputs, the pick filter and whether the
// first input's conditions start over or lie over the default ones; the guidance numbers are the
// air-conditioning profile's (the sanitary build adds 0x1000).
void acmdHGroupBindRecord(ACD_HGroupStepRec* r, int inputs, BGB_SelCheckFunc filter, bool overlap,
                          int16_t guidance1, int16_t guidance2);
// Writes the guidance numbers into the record again (each call of a step does).
void acmdHGroupWriteGuidance(ACD_HGroupStepRec* r, int16_t guidance1, int16_t guidance2);
// The pick filter installed (on) or removed.
void acmdHGroupInstallFilter(ACD_HGroupStepRec* r, bool on);
// Switches select-by-group on (the host keeps the selection as it is).
void acmdHGroupSelectByGroupOn();
// Whether the event of the input phase is the user's confirmation (Enter) or a cancel.
bool acmdHGroupConfirmed();
bool acmdHGroupCancelled();
// Selection conditions of the first input: reset (501, 504, 505) or the defaults (502, 503),
// with the step's filter.
int acmdHGroupSelCondInit(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The temporary mark at a point of drawing `zid`: a temporary point form of kind 8 in the host's
// point-mark colour; the display's handle (1 when the drawing is gone: nothing is shown).
BDP_HTEMP acmdHGroupTempMark(double x, double y, int16_t zid);
