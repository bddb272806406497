// The record of one end of a route run: a picked member or a free point.
#pragma once
#include <cstdint>
#include "AcmdRouteSizeRec.h"
#include "figstore.h"
#include "geomtypes.h"

class ZFG_CHGroupAttInf;

// One end of a run: a picked member or a free point. Everything is zero or null after
// initialisation except the eight fitting permissions, which are 1.
struct tagACD_RootMember {
  B_FigNode* node = nullptr;      // the member, null for a free point
  BGB_CSheet* sheet = nullptr;    // the member's sheet (the pick's sheet for a free point)
  tagRVCT3 seg;                   // the member's axis oriented toward the pick
  tagRVCT3 seg2;                  // the same axis the other way; written together with seg
  tagRPT3 further;                // a further point of the member
  tagRPT3 offsetPt;               // a point of the member that the side handlers use
  // The end's two plane vectors: axisUp, the unit vector at right angles to the member in its
  // plane (the work-plane normal while the re-layout lays the run on an inclined plane), and
  // axisSide, the turn axis the re-layout leaves for a turn on a member face (the plane's second
  // vector).
  struct {
    tagRPT3 axisUp;
    tagRPT3 axisSide;
  } axisVectors;
  tagACD_RouteSize size;          // the member's own size
  tagACD_RouteSize runSize;       // the run's size at this end (a vertical end: from the panel)
  uint8_t runKind = 0;            // 0..4, 255 none
  uint8_t state = 0;              // how the member was read (2, 3: level taken / flag set)
  tagRPT3 bendPt;                 // outline point usable as the end handlers' reference point
  uint8_t endState = 0;           // ACD_END_...: 1 end, 2 side, 3..6 other meetings
  tagRVCT3 figAxis;               // the member figure's own axis
  uint8_t joint1 = 0;             // 1 = the end lies at the start of the member's axis
  uint8_t sysKind = 0;            // 0 piping, 2 rectangular, 3 round, 255 none
  uint8_t usageCode = 0;          // usage class of the member
  int16_t usageRow = 0;           // row of the usage tables, -1 none
  uint8_t continuation = 0;       // build direction at this end
  int32_t permit[8] = {1, 1, 1, 1, 1, 1, 1, 1};   // two sets of four nominal-pair permissions
  int32_t pipeSingleLink = 0;     // 1: in machine-room mode the member is a pipe run's cap part with
                                  // one connection (also the machine-room alternation of this end)
  ZFG_CHGroupAttInf* groupAttr = nullptr;   // hidden-group attribute information
};
static_assert(offsetof(tagACD_RootMember, node) == 0);

// Initialiser (everything zero or null, the orientation vertical, the eight permissions 1).
void acmdRouteEndInit(tagACD_RootMember* m);

// Of a's two segment ends and b's two, the pair nearest in plan is chosen; a record whose
// chosen end is its second segment's has its two segments exchanged.
void acmdRouteSwapNearEnds(tagACD_RootMember* a, tagACD_RootMember* b);
