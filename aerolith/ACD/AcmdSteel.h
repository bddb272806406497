// Scale pairs of sheets (see AcmdSteel.cpp for how a sheet's pair is found).
#pragma once
#include <cstdint>
#include <vector>
#include "geomtypes.h"

struct BGB_CSheet;
struct BGB_CZum;
struct B_FigNode;

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b);
// Scale denominator of a sheet's pair (b / a): 50 for a sheet at 1:50.
double acmdSheetScaleDen(const BGB_CSheet* sheet);

// "steel": the orientation code (1 to 8) after the choice key (mirror) and the pattern key
// (turn); codes outside 1 to 8 stay.
int acmdSteelMirror(int orientation);
int acmdSteelRotate(int orientation);

// The axis of a support from the first point to the second of an orientation: start, end (odd
// codes from the first point, even from the second) and the direction point one unit from the
// start towards the flange; the second point moved beyond so that the support is `minLength`
// long at least. False for a code outside 1 to 8 or two points at one place.
bool acmdSteelAxis(tagRPT3 p1, tagRPT3 p2, int orientation, double minLength, tagRPT3 out[3]);
struct B_FigNode;
class B_CListForm;
// The three points a support is made on: its start, its end and its direction point.
struct tagACD_SteelPt3Set {
  tagRPT3 start{0, 0, 0};
  tagRPT3 end{0, 0, 0};
  tagRPT3 dir{0, 0, 0};
};
// Sets the nine coordinates of the set to 0.
void acmdPt3SetInit(tagACD_SteelPt3Set* set);
// A support of the code and size block on the sheet from the first point to the second: mode 0
// appends its preview (the axis and the flange's direction at the start, the flange as wide as
// the size block's first value on paper) to `list`, mode 2 gives only its points, any other mode
// creates it. `out` (may be null) receives the three points it is (or would be) made on. The
// created figure; null for a preview, the points only, or a support that cannot be made.
B_FigNode* acmdSteelMake(BGB_CSheet* sheet, const char* code, tagRPT3 p1, tagRPT3 p2, const int32_t* size,
                         int orientation, int mode = 1, B_CListForm* list = nullptr, tagACD_SteelPt3Set* out = nullptr);
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
// The back callback of step 501's further points: takes the newest placement of the run back.
int acmdSteelUndo(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The rubber band of step 501's further points: the arrow at the start and the support the cursor
// would place (the newest support lengthened where the cursor continues it straight on).
int acmdSteelRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The pick filter of the placement's point inputs: a point may be given on any figure (a member's
// end, a wall, nothing at all), so every pick is accepted.
int acmdPickFilterAcceptAll(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// One support placed by the run, or one member the run started on: the member, its code,
// orientation, axis (towards the end the run goes on from), edge line, size block and vertex
// points, and how it came there (0 created or taken over, 2 lengthened).
struct tagACD_SteelRec {
  B_FigNode* node = nullptr;
  char code[13] = {};
  int32_t orientation = 1;
  tagRVCT3 axis{};
  tagRVCT3 edge{};
  int32_t size[50] = {};
  tagRPT3 vertex[3] = {};
  uint8_t origin = 0;
  uint8_t takenOver = 0;   // 1: the member the run started on (never deleted by the run)
  // For taking the placement back: the point the run went on from before it, and a lengthened
  // member's vertex points before.
  tagRPT3 fromBefore{};
  tagRPT3 vertexBefore[3] = {};
};
// Every field zero, the orientation 1.
tagACD_SteelRec& acmdSteelRecInit(tagACD_SteelRec& rec);
// The record of a member: its code and vertex points, the orientation, the size block; the axis
// from P0 to P1 for an odd orientation, from P1 to P0 for an even one; the edge line off it.
void acmdSteelRecFromFigure(B_FigNode* node, tagACD_SteelRec* rec, int orientation, const int32_t* size,
                            double scaleRatio);
// The line P0-P1 (P1-P0 with swap 1) moved by d along the unit of P2 - P0 (with useNormal 1 along
// the cross product of that and P1 - P0); two zero points for another swap value.
void acmdSteelOffsetEdge(double d, const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, int useNormal, int swap,
                         tagRVCT3* out);
// The orientation code of a member from its vertex points (the side its direction point lies on),
// increased by 1 for the end index 0; 0 when its axis stands vertical or the side is unclear.
int acmdSteelOrientation(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, int endIndex);
// The point d beyond the segment's end along it (before it for a negative d); the end itself for
// a segment of no length.
void acmdSteelPtBeyondEnd(const tagRVCT3& seg, double d, tagRPT3* out);
// The point d from p along the segment's direction.
void acmdSteelPtAlong(const tagRPT3& p, const tagRVCT3& seg, double d, tagRPT3* out);
// A steel member end near the pick: the member, which end and where.
struct tagACD_SteelEndCand {
  B_FigNode* node = nullptr;
  int32_t endIndex = 0;
  tagRPT3 end{};
};
// The ends of steel members within the square of half side `tolerance` round the pick, one per
// member (the nearer of its two ends); their number.
int acmdSteelCollectEnds(BGB_CZum* zum, const tagRPT& pick, double tolerance, std::vector<tagACD_SteelEndCand>* out);
// The support panel: whether it exists; made without a parent in the kept place with the kept
// values; the kept values written into it; its values kept; the step's end (kept, closed).
bool acmdSteelPanelExists();
void acmdSteelCreatePanel();
void acmdSteelRestorePanel();
void acmdSteelSavePanel();
void acmdSteelEnd();
