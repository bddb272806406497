// The pieces of the route reconnection: its state, the candidates under a pick, the classes of
// members and components, the point a pick takes on a figure and the split of a bent member.
#pragma once
#include <cstdint>
#include <vector>
#include "figstore.h"
#include "geomtypes.h"

// One candidate under a pick: the figure and its height (the highest point of its ports,
// -DBL_MAX without ports).
struct tagACD_RtEdt1_PickInfo {
  B_FigNode* node = nullptr;
  double height = -1.7976931348623157e308;
};
// The candidates of a pick, in their order.
using ACD_RtEdt1_PickInfoList = std::vector<tagACD_RtEdt1_PickInfo>;


// The state of one reconnection, from the first pick to the join.
struct tagACD_RtEdtState {
  B_FigNode* first = nullptr;     // the first pick's figure
  int16_t firstZid = 0;           // its drawing
  tagRPT3 firstPt{0, 0, 0};
  int16_t firstClass = -1;        // 0 duct, 0x2000 pipe, 0x3000 refrigerant, -1 none
  B_FigNode* second = nullptr;    // the figure the second pick took
  tagRPT3 secondPt{0, 0, 0};
  int32_t secondDone = 0;
  tagRPT pick{0, 0};              // the pick point of the last fresh pick
  B_FigNode* lastChosen = nullptr;
};

// Pipe classes of the picks.
constexpr int16_t ACD_RTEDT_DUCT = 0, ACD_RTEDT_PIPE = 0x2000, ACD_RTEDT_REFR = 0x3000;
// Class bits of a figure: which kinds of run it joins.
enum : int { ACD_RTEDT_BIT_DUCT = 1, ACD_RTEDT_BIT_PIPE = 2, ACD_RTEDT_BIT_REFR = 4 };

// Orders candidates by descending height (the host's tolerance), equal heights the larger handle first.
void acmdRtEdtOrderCandidates(ACD_RtEdt1_PickInfoList* list);
// Not an isometric member.
bool acmdRtEdtIsJoinable(B_FigNode* node);
// A component (equipment kind 0x50120 or 0x60120), not a member.
bool acmdRtEdtIsComponent(B_FigNode* node);
// A member drawn as a path of more than two vertices.
bool acmdRtEdtIsMultiVertex(B_FigNode* node);
// The class of a member as the first pick takes it (-1 none).
int16_t acmdRtEdtMemberClass(B_FigNode* node);
// The class bits of a figure; for the first pick's figure (cls not -1) the bit of its class.
int acmdRtEdtClassMask(B_FigNode* node, int16_t cls);
// The point a pick at `pick` takes on the figure: on a member's centre line under the pick (an
// end when the pick lies beyond it), on a component the port of the first pick's class
// (`firstClass` -1: the first port, whose class is returned). The class of the point, -1 none.
int16_t acmdRtEdtPickPoint(B_FigNode* node, const tagRPT& pick, int16_t firstClass, tagRPT3* out);
// The point of a plan segment under a pick: its end nearer in plan when the foot lies beyond
// it, else the point dividing it by the plan distances of the foot; the end with the larger
// height for a vertical segment.
tagRPT3 acmdRtEdtPointOnSegment(const tagRPT3& s, const tagRPT3& e, const tagRPT& pick, double* planDist);

// Splits a bent member at the second point: the member keeps the stretch from its start to the
// cut (the one that holds the first point, when the second lies before the first the new member
// takes the start instead), a new member the rest; each end's joint stays with the member that
// holds that end. On success `node` becomes the new member, `second` its vertex at the cut and
// `vertex` that vertex's index; 0 and nothing changed when no split is made.
int acmdRtEdtSplitMember(B_FigNode** node, const tagRPT3& first, tagRPT3* second, int16_t* vertex);
