// "bkobai": the slope command. Step 501 gives the run of pipe members between two picked members
// a fall (勾配付加), step 502 lays such a run level again (勾配戻し), step 503 returns a whole
// connected level run to one floor level (勾配一括戻し). The run is the chain of
// joined members from the first (upstream) pick to the second; the slope engine re-levels every
// member of it and marks the joints the change left open.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "stepkit.h"

struct B_FigNode;
class Z_CChainInfo;

// One open joint after a change: the member and its port.
struct tagACD_Kb1ErrParm {
  B_FigNode* node = nullptr;
  int16_t port = 0;
};
// The joints a change left open, each once.
class ACD_CKb1ErrParmArray {
 public:
  // Adds the joint unless it is there; the index of the equal or the new element.
  int Add(const tagACD_Kb1ErrParm& e);
  int GetSize() const { return static_cast<int>(m_items.size()); }
  const tagACD_Kb1ErrParm& operator[](int i) const { return m_items[size_t(i)]; }
  bool Has(const tagACD_Kb1ErrParm& e) const;

 private:
  std::vector<tagACD_Kb1ErrParm> m_items;
};

// Host messages of the command.
constexpr uint32_t ACD_KOBAI_MSG_WARNINGS = 0x50040077;   // joints left open, see the marks

// The command's chain table: built by the first pick, marked by the second.
Z_CChainInfo& acmdKobaiChain();
// The members of the run from the first member down to the second, in order.
std::vector<B_FigNode*> acmdKobaiRun();
// The run's polyline: its upstream end, the corner of each fitting and each joint down the run,
// and its downstream end (drawing units).
std::vector<tagRPT3> acmdKobaiRunPolyline();

// The horizontal axis a fitting's leg turns about to take a slope: from the leg's start to the
// point reached from it by the leg's plan direction turned by +90 degrees (x1 - dy, y1 + dx, z1).
// 0, or -1 (axis untouched) for a leg without plan length.
int acmdKobaiPortAxis(const tagRVCT3* leg, tagRVCT3* axis);
// The points of a polyline raised by dz (lowered for a negative dz); none moves for 0.
void acmdKobaiLiftForm(tagRPT3* pts, int count, double dz);
// A member's points, and the member reshaped to new points (its part made again there).
std::vector<tagRPT3> acmdKobaiFormOf(B_FigNode* member);
bool acmdKobaiReshape(B_FigNode* member, const std::vector<tagRPT3>& pts);
// The member made again on new points with its slope record: level, or falling 1 / n.
bool acmdKobaiSendSlope(B_FigNode* member, const std::vector<tagRPT3>& pts, bool level, int16_t n);
// A fitting made again on new legs places its ends as its own geometry has them: the straight
// joined to it at `port` takes the fitting's end `fittingPort` as its own; its other end stays.
void acmdKobaiStraightToFitting(B_FigNode* straight, int port, B_FigNode* fitting, int fittingPort);

// Re-levels the run: its upstream end at `upper` (drawing units), falling downstream at `angle`
// degrees (0 lays it level). Joints that were made before and are open afterwards go into the
// warning list. The members of the chain join the placement group and the hidden group of
// `owner` (the member picked first), with the pieces the drawing names as bridging a joint of
// the run left open wider than 10. 0 done, -1 when a member of the run cannot take the slope
// (an upright leg of a fitting: nothing changed).
int acmdKobaiSetSlope(double upper, double angle, ACD_CKb1ErrParmArray* warnings, B_FigNode* owner);
// A joint of a fitting: its port, the member joined there and that member's port.
struct tagACD_Kb1Joint {
  int16_t port = 0;
  B_FigNode* other = nullptr;
  int16_t otherPort = 0;
};
// The joints of a fitting as they stand (taken before it is made again).
std::vector<tagACD_Kb1Joint> acmdKobaiJointsOf(B_FigNode* fitting);
// The neighbours (`joints`, as they stood before the change) of a fitting of the run
// re-levelled: a straight joined to it takes the
// fitting's end as its own (its other end stays), another member moves along its route until its
// end meets the fitting's again, unless the fitting drew back along its own leg from it: then a
// new straight of the fitting's family bridges the gap, in the port's sizes, joined to both and
// to the hidden and placement groups of `owner` (the fitting when null); `excluded` (may be null)
// is left alone. A neighbour that cannot
// be brought to it leaves the joint open: the fitting's port goes into `warnings` (may be null).
// The number of neighbours brought to the fitting.
int acmdKobaiRejoinMember(B_FigNode* fitting, const std::vector<tagACD_Kb1Joint>& joints, ACD_CKb1ErrParmArray* warnings,
                          B_FigNode* excluded, B_FigNode* owner = nullptr);
// The joints of a member that are made, each joint once over the list.
void acmdKobaiJoinSnapshot(B_FigNode* member, ACD_CKb1ErrParmArray* list);
// The warning mark of one joint of the list: a circle round the member's port (AcmdWarnMark.h).
int acmdKobaiWarnMark(const tagACD_Kb1ErrParm& joint);
// Marks every joint of the list and tells the user once.
void acmdKobaiReportWarnings(const ACD_CKb1ErrParmArray& warnings);

// Lays the route that step 503 chose at its FL; 1 done, 0 when there is no route.
int acmdKobaiReturnToFL(ACD_CKb1ErrParmArray* warnings);

// ---- the callbacks of the inputs (answer 0 to take a pick, BCD_CB_REFUSE to refuse it) -----------
// Selections: members of the air-conditioning kind; the same with the current input's word
// cleared.
int acmdKobaiSelMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdDdcSelMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The first (upstream) member: builds the chain table from it.
int acmdKobaiPickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The second (downstream) member: marks the run in the chain table and checks it.
int acmdKobaiPickSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// A level point on a member of the run (step 501); keeps the level mark across the member there.
int acmdKobaiPickLevelPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The level mark as the rubber band of the level point's input, and drawn while the dialog's
// input is current.
int acmdKobaiLevelMarkRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdKobaiLevelMarkDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// A straight member whose slope angle is taken (step 501).
int acmdKobaiPickSlope(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// A member whose level is taken (step 502).
int acmdKobaiPickLevelMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Step 503: the start member of the route (its candidate directions and the FL at the pick);
// members and grouped texts selectable with the current input's word cleared; the member whose
// level becomes the FL; the FL text and the arrow of the chosen direction as the rubber band
// (-1 only when drawing fails).
int acmdKobaiPickRouteStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdKobaiSelMemberOrText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdKobaiPickFLMember(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdKobaiFLMarkPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The level directions of a member (its nearly level ports; the one joined to a member nearest
// the pick chosen) and the FL and mark at the pick; 1, or 0 when it has none.
int acmdKobaiRouteCandidates(B_FigNode* member, const tagRPT3& pick);
// The FL a member gives: the highest end of a riser, else the level under the pick; 1, or 0 for a
// member that gives none.
int acmdKobaiLevelOfMember(B_FigNode* member, const tagRPT3& pick);
// The route of the chosen direction shown emphasised (flag 0) or cleared (1); 0 when it cannot
// be built, else 1.
int acmdKobaiRouteShow(int flag);
// The members reached from a member through nearly level joints, added to the list.
void acmdKobaiRouteWalk(B_FigNode* member, std::vector<B_FigNode*>* reached);

int acmdKobaiStep501(tagBCD_IF_Item* item);
int acmdKobaiStep502(tagBCD_IF_Item* item);
int acmdKobaiStep503(tagBCD_IF_Item* item);
