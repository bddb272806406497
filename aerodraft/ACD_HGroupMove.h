// The block move of the group steps: the routes that join the moved figures to the rest of the
// drawing are cut at the block's boundary, the block is moved or turned, and the cut routes of
// the kinds chosen are joined again by the part engine's reconnection.
#pragma once
#include <map>
#include <set>
#include <vector>
#include "ACD_HGroup.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

// One joint cut at the boundary, to be made again after the move. Each side is a figure with
// its port, or a free end (port -1) given by a point: the block's side is listed as a free end
// whose line (its end point first, then the body-side point of the port) moves with the block,
// so that the end is found again on whatever figure then holds it; the outside side keeps its
// port, and its end point as it stood is the reference by which a replacement is found when a
// join before it replaced that figure.
struct tagACD_HGroupCut {
  B_FigNode* in = nullptr;
  int inPort = -1;
  tagRVCT3 inSeg{};    // the block end's line (end point first) when inPort is -1
  B_FigNode* out = nullptr;
  int outPort = -1;
  tagRPT3 outPt{};     // the outside end's point when outPort is -1
  tagRPT3 ref{};       // the outside end's point before the move
  bool duct = false;   // a duct route (else a pipe route)
};
using ACD_HGroupJoints = std::vector<tagACD_HGroupCut>;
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
// The block's free ends of the joint list moved by the vector, or turned by the angle (degrees)
// about the vertical through the base point, as the block is. 1.
int acmdHGroupMoveJointEnds(ACD_HGroupJoints* joints, const tagRPT* vector);
int acmdHGroupTurnJointEnds(ACD_HGroupJoints* joints, const tagRPT* base, double angle);
// After the join of entry `done`: the later entries follow the figures that joins replaced. When
// one of the entry's two figures died, the later entries that named it take the live one (as a
// free end at their own point); a later entry whose outside figure is gone takes the new member
// of the join with an open end nearest its reference point (the last made with none open), or,
// when the join made nothing, the entry's live figure.
void acmdHGroupRedirectJoints(ACD_HGroupJoints* joints, size_t done, const CArray<B_FigNode*>& made);
// The far end of the outside figure of a joint before its join: the point of its end away from
// the joint's port (its last port when that is its first, else its first), for a live member
// whose kind flags mark a fitting (0x80) or any of 0x21000; false for any other.
bool acmdHGroupFarEnd(B_FigNode* member, int port, tagRPT3* out);
// After the join of entry `done`, for a fitting of that entry (its first figure, then its second)
// joined at one of its ends to another fitting X whose far end (away from that joint) lies at
// `farEnd`, the outside figure's far end noted before the join: X stands where that end was, and
// the later entries follow it. An entry naming the fitting at the port of that end takes X at
// X's port at its far end (as first or as second figure), and so does every later entry whose
// second figure is gone. The number of entries changed.
int acmdHGroupRedirectFarFlange(ACD_HGroupJoints* joints, size_t done, const tagRPT3& farEnd);
// Moves (vector given) or turns (base point given, angle in degrees) the block and joins the cut
// routes of the kinds the flags choose again. 1 done.
int acmdHGroupMoveBlock(ACD_HGroupSelMap* sel, const int flags[2], const tagRPT* vector, const tagRPT* base,
                        double angle);
// The tracking callbacks of the second input of the move and turn steps: the drag image of the
// selected figures, held by the last given input's point (move) or turned about the first
// input's point toward the cursor (turn). 0 when the host refuses the image, 0x8300000 when
// nothing is selected, -1 otherwise (the image was entered, or a selection walk failed and the
// selection was freed).
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
int acmdHGroupDragMove(tagBCD_IF_Item* unused, tagBCD_WIZD_Save* rec);
int acmdHGroupDragRotate(tagBCD_IF_Item* unused, tagBCD_WIZD_Save* rec);
