// The block move of the group steps: the routes that join the moved figures to the rest of the
// drawing are cut at the block's boundary, the block is moved or turned, and the cut routes of
// the kinds chosen are joined again by the part engine's reconnection.
#pragma once
#include <map>
#include <set>
#include <vector>
#include "ACD_HGroup.h"
#include "geomtypes.h"

// One joint cut at the boundary: the block's figure and its port, the outside figure and its port.
struct tagACD_HGroupCut {
  B_FigNode* in = nullptr;
  int inPort = -1;
  B_FigNode* out = nullptr;
  int outPort = -1;
  bool duct = false;   // a duct route (else a pipe route)
};
using ACD_HGroupCutMap = std::map<B_FigNode*, std::set<int>>;

// The cut map (per member or component with a joint to an outside figure: the ports that stay)
// and the joints cut. With the ducts flag a duct fitting joined to the block is pulled into it
// (it goes into the selection map with value 1). The size of the cut map.
int acmdHGroupCutInfo(ACD_HGroupSelMap* sel, ACD_HGroupCutMap* cut, const int flags[2],
                      std::vector<tagACD_HGroupCut>* joints);
// A straight outside the block whose two ends are joined to it, or a run of such straights each
// joined at both ends that leads from the block back into it (a pipe between two moved
// fittings), goes with the block: it is put into the selection map (value 1) when its kind is
// chosen for reconnection. Cut at both ends, it would be left where it was, with no route that
// could be laid between its ends and the moved ports.
void acmdHGroupTakeEnclosedStraights(ACD_HGroupSelMap* sel, const int flags[2]);
// Whether a member is a duct for the target flags (else a pipe).
bool acmdHGroupIsDuct(B_FigNode* member);
// Moves by the vector (when given), then turns by the angle (degrees) about the base point (when
// given), every live figure of the block: a component and a member through the part engine's own
// transform messages, any other figure with the plain one. 1.
int acmdHGroupTransform(const ACD_HGroupSelMap* sel, const tagRPT* vector, const tagRPT* base, double angle);
// Moves (vector given) or turns (base point given, angle in degrees) the block and joins the cut
// routes of the kinds the flags choose again. 1 done.
int acmdHGroupMoveBlock(ACD_HGroupSelMap* sel, const int flags[2], const tagRPT* vector, const tagRPT* base,
                        double angle);
