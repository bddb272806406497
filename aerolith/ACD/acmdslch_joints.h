// "slchang": the joints that a level change must keep, checked after it. The figures that meet
// the changed members from outside are counted before the change and again after it, and the
// user is told once when one of them lost or gained a joint (equipment moved with the change
// away from a member that kept its level, for one); the joints of the changed members to figures
// on other sheets are noted before it, and when one of them is lost the host's inter-sheet
// connection report is asked for.
#pragma once
#include <cstdint>
#include <vector>

#include "acmdslch.h"

struct B_FigNode;

// A figure met at a tip of the changed set, with its number of joints when it was listed.
struct tagACD_SLChngTipList {
  B_FigNode* node = nullptr;
  int32_t connectNum = 0;
};

// One joint of a changed figure to a figure of another sheet.
struct tagACD_SlchCnctData {
  B_FigNode* hisNode = nullptr;
  int16_t hisNo = -1;   // the other figure's port (a member's connect point, a component's tap)
  int16_t ownNo = -1;   // the changed figure's own port
};

// The joints of one figure to other sheets.
class ACD_CSlchCnctDataArray : public std::vector<tagACD_SlchCnctData> {};

// A changed figure and its joints to other sheets.
struct tagACD_SlchCnctInfo {
  B_FigNode* node = nullptr;
  ACD_CSlchCnctDataArray cnctData;
};

// The changed figures that have joints to other sheets.
class ACD_CSlchCnctInfoArray : public std::vector<tagACD_SlchCnctInfo> {};

// The number of joints of a member or a component.
int32_t acmdSlchConnectCount(B_FigNode* node);
// The figures of the figure's own sheet that join the listed figures from outside the list.
std::vector<tagACD_SLChngTipList> acmdSlchTipListMake(const ACD_Slch2SelList& list);
// Counts the figures linked beyond the two cuts (when given) and the listed figures again; at the
// first whose count changed the change is said (keyed message 0x50040077, once) and the check
// ends. 1 when it was said.
int acmdSlchTipCheck(const std::vector<tagACD_SLChngTipList>& tips, B_FigNode* tipNode1 = nullptr,
                     int32_t tipCount1 = 0, B_FigNode* tipNode2 = nullptr, int32_t tipCount2 = 0);
// The figure linked in line beyond a cut's outer piece (a straight) at its end nearer the pick,
// null when the outer piece is no straight or links none there.
B_FigNode* acmdSlchLinkedTip(B_FigNode* outer, const tagRPT& pick);
// The joints of a member or component to figures of other sheets (refrigerant partners are not
// noted).
void acmdSlchGetSheetConnects(B_FigNode* node, ACD_CSlchCnctDataArray* out);
// The listed figures that have joints to other sheets, each with those joints.
ACD_CSlchCnctInfoArray acmdSlchSheetConnectList(const ACD_Slch2SelList& list);
// Whether one of the noted joints to another sheet is lost (its partner alive and outside the
// list, the partner's port no longer joined); when one is, the host's inter-sheet connection
// report is set to re-check (the one handler of the connection table, made for the current
// drawing when there is none). 1 when a joint was lost.
int acmdSlchSheetLostCheck(const ACD_CSlchCnctInfoArray& infos);
