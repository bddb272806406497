// "slchang" step 501: the choice of where the rise or drop goes ("立上り・立下り位置指定"). An end
// member of the stretch that is a level elbow may take the rise or drop at its end toward the
// stretch or at its far end; while the step waits for the choice, each such elbow is previewed
// with its leg turned 45 degrees up or down, and a key steps through the choices.
#pragma once
#include <cstdint>

struct B_FigNode;
class B_CListForm;
class Z_CChainInfo;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// The choices of the rise or drop at the two end members of a stretch.
struct tagACD_SlchRiseChoice {
  int32_t choice = -1;        // 0 both at the near ends, 1 both at the far ends, 2 only the last
                              // member's at its far end, 3 only the first member's
  int32_t choiceCount = -1;   // 4 with both end members level elbows, 2 with one
  int16_t endNo1 = -1, endNo2 = -1;   // the end members' ports toward the stretch
  int32_t end1Straight = 0, end2Straight = 0;
  int32_t riseDropPick = 0;   // the user asked to choose
  int32_t choiceMade = 0;     // the choice was confirmed
  int32_t pendingMessage = 0; // the last pick was off the run: said when the step ends
};

// 1 for a live elbow of the part tables joined at two ends or more whose two ends both run level.
int acmdSlchIsLevelStraight(B_FigNode* node);
// Fills the choices for the stretch along the chain's marked path from `first` to `last`: 1 when
// at least one end member is a level elbow (the choice then starts at 0), else 0.
int acmdSlchRiseChoices(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last, tagACD_SlchRiseChoice* rc);
// The part code of the member's standard rise/drop elbow (its usage's right-angle elbow as the
// part engine names it) into `code` (13 bytes at least): 1, or 0 (code emptied) when the member's
// drawing has no equipment settings for its kind or the part engine names none.
int acmdSlchGetFittingCode(B_FigNode* node, char* code);
// 1 when the member's standard rise/drop elbow, worked out as a copy of the member in that code,
// fits within the level difference (either sign): its two legs together are no longer than the
// difference. 1 too when the part engine cannot work the elbow out.
int acmdSlchFittingFits(B_FigNode* node, double levelDifference);

// The preview of the current choice for the level difference d (model units), in the window of
// the drawing `zid`; the previous preview is taken away first.
void acmdSlchShowRisePreview(int16_t zid, B_FigNode* member1, B_FigNode* member2, const tagACD_SlchRiseChoice& rc,
                             double d, int16_t fittingKind);
// The elbow's copy with the leg away from end `e` turned 45 degrees about the leg at `e` (up for
// a rise, down for a drop: the sign of the level difference d), outlined into the list; nothing
// when the part engine cannot make the copy.
void acmdSlchRiserPreviewForm(B_FigNode* elbow, double d, int16_t fittingKind, int16_t e, B_CListForm* list);
// Takes the preview away.
void acmdSlchPreviewDelete();
