// "slchang" step 501: the change of a stretch of a run on its own run engine. The members of the
// stretch are moved to the new level through their part objects' alternate forms, and the run is
// walked from each of them along the host's chain: the small members hanging on a moved member
// (a cap, a bend turning along the level) follow it, and where the run leaves the changed stretch
// a rise or drop fitting is made at the joint.
#pragma once
#include <cstdint>
#include <vector>

#include "acmdslch.h"
#include "geomkit.h"

struct B_FigNode;
class Z_CChainInfo;

// What the walk of a run reads of step 501: the run's chain (its entries' marks say which members
// keep their place), the members of the stretch that keep their place (an end elbow whose rise
// was put at its far end) and the figure picked first, to whose hidden group the fittings made go.
struct tagACD_SlchWork;
struct tagACD_SlchRun {
  Z_CChainInfo* chain = nullptr;
  std::vector<B_FigNode*> kept;
  B_FigNode* anchor = nullptr;
  int32_t pickPriority = 1;   // "指示位置優先", handed to the fitting requests
  // The figures linked beyond the cuts and their joint counts before the change (null: none).
  B_FigNode* tipNode1 = nullptr;
  B_FigNode* tipNode2 = nullptr;
  int32_t tipCount1 = 0, tipCount2 = 0;
  // Step 501's work: its cut ends that wait to be joined again before a fitting goes there (null:
  // none wait).
  tagACD_SlchWork* work = nullptr;
};

// Walks the run from chain entry `table`, reached from entry `from` (-1 at the top call), after
// the member of `from` moved. A member reached that keeps its place (its entry's mark 1) stays;
// another follows its origin when it can: a member of one
// end, a bend or riser piece whose joint with the origin runs along the level plane; it is laid
// onto `plane` by its face `base` (the plane null: a move by an amount) when that joint runs
// along the plane, else moved by the displacement the joint underwent. A member that cannot
// follow ends the walk there. After the run behind each of its joints is walked, a member gets a
// rise or drop fitting of `fittingKind` (0 "９０返し", 1 "４５返し", 2 "Ｓカーブ") at that joint,
// or carries a member that hangs on it as a branch (the entry's follow word). Every member moved
// and every figure a fitting made or changed goes into `changed`; `mode1` and `mode2` go with the
// fitting requests. 1 when the walk below the member ran, 0 when the member cannot follow or the
// host refused its new form (that member is taken back).
int acmdSlchPropagateRun(const tagACD_SlchRun& run, int table, int from, int16_t fittingKind, const tagRMEN3* plane,
                         const tagRPT3* base, std::vector<B_FigNode*>* changed, int32_t mode1, int32_t mode2);

// Step 501's change of the listed members of its stretch (the members that keep their place left
// out of the list): each moves to the floor level at the panel's base (laid onto it by its face),
// or by the move amount or the change at the reference point; a flexible duct at an end changes
// in itself. The moved members are joined again among themselves, then the run is walked from
// each of them (acmdSlchPropagateRun). What moved, followed or was made goes into `changed`. 0
// done, 1 when the host refused a new form. The fittings take the panel state's kind.
int acmdSlchMoveStretch(const tagACD_SlchRun& run, ACD_Slch2SelList* list, const tagACD_Slch2PanelData* state,
                        double refLevel, std::vector<B_FigNode*>* changed);

// How the members of a stretch are laid at the new level: the plane at the level entered and the
// face laid on it (top (0,0,1), bottom (0,0,-1) or the centre line (0,0,0)); the plane moved from
// the face to a centre line and the state of that shift. A member whose section steps (part flag
// bit 0x200) lays the members after it by their centre lines half its section below it away from
// the face (the shift is pending) until the next such member, which ends the step; a round duct
// of a run that offered the base is laid by its centre half its own diameter from the face.
struct tagACD_SlchLayState {
  tagRMEN3 plane{0, 0, 1, 0};
  tagRPT3 base{0, 0, 0};
  tagRMEN3 shifted{0, 0, 1, 0};
  tagRPT3 layBase{0, 0, 0};     // the face the shifted plane lays (the centre line while pending)
  int32_t shiftPending = 0;
  int32_t roundBase = 0;        // the run offered the base for its round ducts
};
// Part flag bit of a member whose section steps between its ends.
constexpr uint32_t ACD_SLCH_SECTION_STEP = 0x200;
// The plane moved from the face of `base` toward the centre line by `half` (sheet units).
void acmdSlchShiftPlane(tagACD_SlchLayState* s, double half);
// Moves one member's alternate form (SetAltInit done) to the new level: by the amount `by` when
// `relative`, else laid on the plane as the state gives; `upperPort` and `lowerPort` are its
// ports toward the previous and the next member of the stretch (-1 none). 1 moved, 0 when the
// part object could not be moved.
class Z_CBzi;
int acmdSlchLayMember(Z_CBzi& part, tagACD_SlchLayState* s, bool relative, const tagRPT3& by, int upperPort,
                      int lowerPort);
