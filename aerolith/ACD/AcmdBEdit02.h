// What steps 504 (the run section move) and 505 (the member alignment) of "bedit" share with each
// other and with the rest of the member edit: the part-kind tests of the move, the alignment's
// picks, reference line and per-figure work record, and the section move's named stages.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct tagACD_RootContext;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
template <typename T>
class B_CAEAR;

// Part-table kind tests: the search record of the member's part code has the shape word 0x1000
// and a marker other than "=" (a part set into a run that reads its ends the other way round), or
// the shape word 0x10 in class 15. False when the member has no code or no record.
int acmdBMvSrchKind1000(B_FigNode* node);
int acmdBMvSrchKind10Cls15(B_FigNode* node);
// 1 for a reducer: a pipe or refrigerant reducer always, a duct reducing piece (rectangular,
// rectangular-to-round, round, refrigerant-unit duct) when it accepts figure message 0xC00527A3;
// else 0.
int acmdBMvIsReducer(B_FigNode* node);

// Folds a plan angle (degrees) for the alignment bar's image: an angle in [90, 270) loses 180
// degrees and the answer is true; any other angle stays (false).
bool acmdBMvFoldAngle(double* angle);
// The segment from this segment's start to its end moved by the other segment's vector.
tagRVCT3 acdSeg3WithDirOf(const tagRVCT3& self, const tagRVCT3& other);
// The segment from this segment's start to the point dividing it externally in the ratio a : b.
tagRVCT3 acdSeg3ToExtDivPoint(const tagRVCT3& self, double a, double b);

// One figure the alignment moves: the figure, its plan offset, the small in-line members that
// move with it (flanges, sockets and the like beside it), the run pieces and joint points on its
// two sides.
struct tagACD_BMvAlignWork {
  B_FigNode* node = nullptr;
  std::vector<B_FigNode*> carried;
  double dx = 0, dy = 0;
  B_FigNode* endA = nullptr;   // per side: the member closing the run walk, else its last run piece
  B_FigNode* endB = nullptr;
  tagRPT3 nearA{}, nearB{};    // joint points next to the figure (beyond what it carries)
  tagRPT3 farA{}, farB{};      // the far joints of the first neighbour on each side
  B_FigNode* runA = nullptr;   // the first neighbour on each side when it is a run piece
  B_FigNode* runB = nullptr;
  int32_t chainCount = 0;      // members walked on both sides together
  bool openA = false;          // per side: nothing joined beyond what the figure carries
  bool openB = false;
};

void acmdBMvAlignWorkInit(tagACD_BMvAlignWork* work);
// Fills the record for its node; false when the node cannot be read (the record keeps node and
// offset). `ab` (two plan points, may be null) receives the figure's two outer ends.
bool acmdBMvAlignWorkFill(tagACD_BMvAlignWork* work, tagRPT* ab);
// The joint points of a component: two per port that has a joint (the joint, then the point
// inside the component that gives the joint its line), and, with `nodes`, the joined figure of
// each. 1.
int acmdBMvCompJointPoints(B_FigNode* comp, std::vector<tagRPT3>* points, std::vector<B_FigNode*>* nodes = nullptr);
// The straight run beyond each of the figure's two ends, walked member by member while the run
// goes on in line: 1, or 0 when an end has no direction.
int acmdBMvAlignRunSides(B_FigNode* node, std::vector<B_FigNode*>* sideA, std::vector<B_FigNode*>* sideB);
void acmdBMvAlignRunWalk(B_FigNode* node, std::vector<B_FigNode*>* side, const tagRVCT3& direction, B_FigNode* prev);

// 1 for a part that travels with the figure it sits beside (a flange, socket or reducer, or a
// part-table kind that reads its ends the other way round).
bool acmdBMvAlignIsCarriedKind(B_FigNode* node);

// The commit of one figure: a member (`acmdBMvAlignMoveBzi`) or a unit (`acmdBMvAlignMoveComp`)
// slides by the record's plan offset along its run, following the run's slope, with what it
// carries; when its two neighbours can be one run the run pieces beside it are laid again to
// meet it, else it is moved alone and its joints rebuilt where it lands. Linked annotations of
// the run pieces are redrawn. The run pieces are laid again by the route creators on the context
// the command hands (made once at its commit).
void acmdBMvAlignMoveBzi(tagACD_RootContext& ctx, tagACD_BMvAlignWork* work);
void acmdBMvAlignMoveComp(tagACD_RootContext& ctx, tagACD_BMvAlignWork* work);
// Both run pieces beside the figure laid again after its move (one stretched, the other
// shortened, each keeping its slope; one that the move takes up whole deleted), or, when a moved
// end leaves the range between the far joints or only one side has a run piece, one piece laid
// over the whole range. 1 done, 0 when neither side has a run piece.
int acmdBMvAlignRejoinEnds(tagACD_RootContext& ctx, tagACD_BMvAlignWork* work);
// The end piece on the side the figure moved away from reaches the figure's nearest joint again
// (unless it is joined there or already longer). 0 without end pieces, else 1.
int acmdBMvAlignRejoin(tagACD_RootContext& ctx, tagACD_BMvAlignWork* work, B_FigNode* figure);

// The annotations linked to a run piece redrawn (inside the main-data guard, with the drawing's
// annotation-follow byte on for the call); 1.
int acmdBMvRedrawLinkedNotes(B_FigNode* node);
// The run pieces joined at a member's ends or at a unit's taps get their linked annotations
// redrawn; 1.
int acmdBMvRedrawNeighbourNotes(B_FigNode* node);

// The alignment's picks (0 takes the figure, BCD_CB_REFUSE refuses it).
bool acmdBMvAlignPickable(B_FigNode* node, int16_t zid);
int acmdBMvAlignPickRef(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvAlignPickNext(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvAlignRefLineBzi(B_FigNode* node);
int acmdBMvAlignRefLineComp(B_FigNode* node);

// The reference line the reference pick builds: along the reference run in plan, each end closed
// when a fitting ends the run there (the base may come up to it, no farther), open at a free end.
struct tagACD_BMvAlignRefLine {
  B_FigNode* node = nullptr;
  tagRPT start{}, end{};
  uint8_t startClosed = 0, endClosed = 0;
  double imageAngle = 0;
};
tagACD_BMvAlignRefLine& acmdBMvAlignRefLine();
// Copies every form of the source list, its points taken through the host's current plan
// transform, into the target list: 0 when the source holds none, else 1.
class B_CListForm;
int acmdBMvCopyFormsMoved(const B_CListForm& source, B_CListForm* target);
// The figures picked so far in step 505, the reference first.
std::vector<B_FigNode*>& acmdBMvAlignPicked();

// The run section move's stages (step 504), on the step's own slide-move record and its two
// picked members. The chain from the first member to the second, its branches and the moving set:
// 0, 1 the sheets of the section are not connected, 2 no chain ends at the second member, 3 a
// branch comes back to a picked member.
int acmdBMvStep504Chain();
// The outer joints of the two picked members become the items: 0, or 1 refused (none, joints not
// in line, a vertical joint line with its message on the status bar).
int acmdBMvStep504Ends();
// Fills the record from the two members: 0, 1 to 3 as the chain and ends give, -1 the move line
// has no length.
int acmdBMvStep504Collect();
// 1 when a picked member cannot end a section: not a duct or pipe member or unit of a kind the
// step moves, or joined on to real members at no end or at more than two.
int acmdBMvStep504MemberTest(B_FigNode* node);
