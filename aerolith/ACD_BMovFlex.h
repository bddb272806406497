// The rise drag of a flexible duct in "bedit" step 503: a flexible duct that rises between two
// level runs in line (two vertices at one plan position, at two heights) is picked near the
// rise, and the rise is dragged sideways along the line of the two runs; the rest of the duct
// follows through the host's parametric move.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "zfg_dispctl.h"

struct B_FigNode;
class Z_CBzi;

// The state of a rise drag; all zero (no node) while no rise is picked.
struct tagACD_BMvFlexRise {
  B_FigNode* node = nullptr;   // the flexible duct
  int32_t word = 0;
  tagRPT guide[2]{};           // the line the rise may move along, kept clear of the runs' far ends
  tagRPT rise{};               // plan position of the rise
  tagRPT cursor{};             // the last point given
  uint8_t candIndex = 0;       // the current base point (0 the rise itself)
  uint8_t candCount = 0;       // 1 to 3
  tagRPT cand[3]{};            // the rise, then where the duct's side circle about it crosses the line
};

// The state step 503 keeps.
tagACD_BMvFlexRise& acdFlexRiseState();
// Clears the state; the candidate index keeps its value across picks.
void acdFlexRiseClear(tagACD_BMvFlexRise* state);
// Puts the state back to all zero, candidate index included.
void acdFlexRiseReset(tagACD_BMvFlexRise* state);

// The answer of the step's destination input while a rise is picked: the candidate key (0x80000)
// stays; the base key (0x40000) goes to the next base point and stays; a point becomes the
// cursor point and the input is answered with `status`.
int32_t acmdBMvAnswerPick(int32_t status, uint32_t eventWord, const tagRPT& point, tagACD_BMvFlexRise* state);
// The answer of a step suspended or resumed while a rise is dragged: the rise keeps its state and
// the wizard is answered with the suspend status (in both phases).
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
int acmdBMvAnswerEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The pick test: 0 a movable rise near the pick (state filled), 1 none (state cleared), -1 no
// figure or no drawing.
int acdFlexPickRise(B_FigNode* node, const tagRPT& pick, tagACD_BMvFlexRise* state);
// A rise between two inner vertices near the pick; 1 found.
int acdFlexFindRiseNear(Z_CBzi& duct, const tagRPT& pick, tagACD_BMvFlexRise* state);
// A rise in the first or the last section; 1 found.
int acdFlexFindRiseAtEnd(Z_CBzi& duct, const tagRPT& pick, tagACD_BMvFlexRise* state);
// The candidate base points on the state's guide line; 1 when the side circle crosses the line.
int acdFlexRiseCandidates(Z_CBzi& duct, tagACD_BMvFlexRise* state);
// The move of the rise for a target point, the chosen base point following the target: the
// preview draws the moved centre line as a rubber band. 1 done; 0 when the target has no foot on
// the guide line or the host refuses the move.
int acdFlexMoveRise(B_FigNode* node, const tagRPT& rise, const tagRPT& target, const tagRPT& cand,
                    const tagRPT guide[2], bool preview);
int acdFlexRiseDragPreview(tagACD_BMvFlexRise* state, const tagRPT& cursor);
// The final move at the cursor point; the state is cleared. The step's answer.
int32_t acdFlexRiseCommit(tagACD_BMvFlexRise* state);

// Half the duct's width on the sheet.
double acdFlexHalfWidth(const Z_CBzi& duct);
// Half the outer diameter of a round duct; half the flange size of another, on the sheet (by the
// sheet's own scale when it has one, else by the drawing's).
double acdFlexHalfWidthRound(const Z_CBzi& duct);
double acdFlexHalfWidthFlange(const Z_CBzi& duct);
// 1 when the two vertices stand at one plan position and differ in height.
int acdFlexIsRiseStep(const tagRPT3& a, const tagRPT3& b);
int acdPtNotEqual(const tagRPT& a, const tagRPT& b);
// The reply block of a figure message made empty ({0, 0, -1, 0, null, 0}), and the block a member
// handed back in it freed (only when the member owns it), the block then empty.
void acdObjSendBufInit(tagZFG_DisplayControl* buf);
void acdObjSendBufFree(tagZFG_DisplayControl* buf);
