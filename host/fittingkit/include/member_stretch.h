// The end of a straight member stretched or shortened along its own axis, as the part engine
// previews and makes it for the run length change, and the length of a member's axis.
//
//   0xC0052769  stretch preview (tagZFG_BziStretchReq): the end of the receiver that lies at
//               `endPt` is taken to the foot of `target` on the receiver's axis line; `reached`
//               receives that point and, when `preview` is given, the member's plan outline at
//               its new length is added to it. Nothing in the drawing changes.
//   0x0005276A  stretch: the same end goes to the same point in the drawing (the member made
//               again at its new length, its orientation kept; the partner at the moved end lets
//               go, the caller joins it again).
// Both answer 0, or 0x10000 (nothing changed) for a figure that is no live straight member, no end
// at `endPt`, or a new length of 0 or one that would turn the member round.
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;
class B_CListForm;

enum : uint32_t {
  ZFG_MSG_STRETCH_PREVIEW = 0xC0052769u,
  ZFG_MSG_STRETCH = 0x0005276Au,
  ZFG_STRETCH_REFUSED = 0x10000u,
};

struct tagZFG_BziStretchReq {
  int32_t mode = 0;
  int32_t keep = 0;                 // 1: the split values below are the member's own
  double split[8] = {};
  int32_t word1 = 0, word2 = 0;     // 0 and 1 for the change
  tagRPT3 endPt{};                  // the end before the change
  tagRPT3 target{};
  int16_t endNo = 0;
  int32_t word3 = 0;
  B_CListForm* preview = nullptr;   // previews: receives the member's outline
  tagRPT3 reached{};                // where the end comes to
};

// The length of a member's axis between its first two ends (0 for no live part).
double zfigGetVectLength(B_FigNode* member);
