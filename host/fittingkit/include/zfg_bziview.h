// The views of a member drawn in several views, for the member view panel of the placement:
// static message 0xE0052712 of the part kind (0x500) on a sheet, with a view request that names
// the member's code and the view wanted (1 to 15). The host marks each view the member has and
// puts the member's outline seen in it into that view's list, and answers in the request the
// view it shows: the one asked for when the member has it, else its first. The message answers
// 0 when the member has views, 1 when it has none (or the code is no member).
//
// Sleeves and boxes (the parts whose flag word marks them as such and as no duct, pipe, flexible
// or refrigerant member) answer their base outline in view 1 alone: their axis as one polyline
// from their origin one unit along x (the placement lays it along the run and gives it its
// length). They are not drawn in several views (zfigBziHasViews stays 0 for them).
//
// Refrigerant parts (member family 0x3) and sheath and refrigerant flexible pipes (family 0x7)
// answer their outline in plan in view 1 alone, as the part engine draws one of the first pipe
// size of the settings, about its middle (a band; a tee with its branch, a reducer's taper, the
// two pipes of a refrigerant line, a flexible pipe's corrugation). They are not drawn in several
// views either.
//
// Supports have views: seen from above (1), from the front (2), from the right (3), from the
// left (4) and from behind (5), drawn as the part engine draws a support of the first size of
// the settings hung at its own height.
#pragma once
#include <cstddef>
#include <cstdint>

class B_CListForm;

constexpr uint32_t ZFG_MSG_BZI_VIEWS = 0xE0052712u;
constexpr int ZFG_BZI_VIEWS = 15;        // the views a member can have, 1 to 15
constexpr int ZFG_BZI_VIEW_LISTS = 17;   // the lists of a request (the last two are kept empty)

struct tagZFG_BziViewReq {
  char code[13];                              // 0: the member's code
  uint8_t view;                               // 13: the view asked for, answered
  uint8_t pad14[2];
  void* figTable;                             // 16: the caller's figure table (kept as given)
  void* work;                                 // 24: the caller's work area (kept as given)
  int32_t avail[ZFG_BZI_VIEW_LISTS];          // 32: 1 for each view the member has (view k at k - 1)
  uint8_t pad100[4];
  B_CListForm* lists[ZFG_BZI_VIEW_LISTS];     // 104: the outline of each view (null: not wanted)
  uint8_t rest[24];                           // 240
};
static_assert(sizeof(tagZFG_BziViewReq) == 264);
static_assert(offsetof(tagZFG_BziViewReq, view) == 13 && offsetof(tagZFG_BziViewReq, avail) == 32 &&
              offsetof(tagZFG_BziViewReq, lists) == 104);

// The placement direction code (1 to 7) that placing a member in view `view` gives it: views 1
// to 7 are seen from above, the front, the right, the left, behind and the two diagonals, and
// give their own number; any other view places it as seen from above (1).
int zfigBziViewDirection(int view);
// Whether the member of the code is drawn in several views (1), else 0.
int zfigBziHasViews(const char* code);
// Whether the member of the code is support hardware (1), which is placed by its end point.
int zfigBziIsSupport(const char* code);
