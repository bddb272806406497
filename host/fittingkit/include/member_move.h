// How members follow a route section that is moved: the requests the part engine answers for
// the members at the ends of a moved section and for the section's own straight run.
//
//   0xC00527D7  follow query (tagACC_BziMoveParm): how the member at one end of the section
//               follows when its connection ctrNo moves from `from` to `to`. A member follows
//               when it has one other connection and that one runs along the move (in space, or
//               in plan where the straight beyond it, its leg, rises or falls): it moves with the
//               end, and its leg takes the moved end while its far end keeps its place. The
//               request's end code says how the leg does so: 1 (the end leads the move) and 2
//               (both ends move keeping their legs' end levels) lay the leg from its far end to
//               the moved end; 0 keeps the leg's slope, the free far end of a leg that rises or
//               falls taking the height the slope gives at its place (a joined far end keeps its
//               place). The answer code is 1 when the member follows and its leg is level (or it
//               has none), 2 when it follows and its leg rises or falls, 3 when it cannot follow;
//               the answered point is the way the end goes along the leg's slope for that move
//               (the move's part along the leg in plan, carried up or down as the leg runs), and
//               the line is accepted as sent. The centre lines of the member and its leg as they
//               would be go into the request's figure list. Nothing changes.
//   0x000527D6  follow: the member is moved with the end and its leg laid as the query answered;
//               the moved members go into the answered node list. Refused (nothing changed)
//               where the query answers 3. With the request's inter-sheet byte 1, the answer
//               flag is 1 when a member moved is joined to a member of another sheet (the
//               inter-sheet joints are to be checked), else 0.
//   0x000527DD  re-lay (tagACC_ChknRelayParm), sent to a straight of the section: the
//               straights of its run in line are moved from the old line onto the new one.
// The members joined at moved ports are joined again where they meet.
#pragma once
#include <cstdint>
#include "forms.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_MOVE_QUERY = 0xC00527D7u,
  ZFG_MSG_MOVE_FOLLOW = 0x000527D6u,
  ZFG_MSG_MOVE_RELAY = 0x000527DDu,
};

// An alignment answer of the part engine (a member and a point it lines up with).
struct tagZOB_BziRouteSoroeInfo {
  B_FigNode* node = nullptr;
  uint8_t flag = 0;
  tagRPT3 pt;
};

// Member move request (fields in the request's order; the host-filled link blocks after the
// alignment lists are not kept by the stand-in).
struct tagACC_BziMoveParm {
  tagRPT3 from;                        // the end's present point
  tagRPT3 to;                          // the end's new point
  int16_t pattern = -1;                // the end's move pattern
  uint8_t endCode = 0;                 // 1 only this end moves, 2 both ends move
  int16_t ctrNo = -1;                  // connection number of the member at this end
  int16_t word54 = -1;
  tagRPT3 normal;                      // normal of the move plane
  tagRPT3 pt80;
  uint8_t shokiByte = 0;               // inter-sheet setting of the drawing (carried-out requests)
  CArray<B_FigNode*> linkedNodes;      // members of other sheets kept connected
  tagRPT3 moveVec;                     // to minus from
  tagRPT3 pt152;
  CArray<B_FigNode*> nodes;            // nodes that move
  B_CListForm* figs = nullptr;         // list that receives the figures made
  int32_t word200 = 0, word204 = 0;
  int32_t answer = -1;                 // 1 or 2: the member can follow
  CArray<B_FigNode*> answerNodes;      // nodes affected
  tagRPT3 answerPt;                    // the way the end goes along its leg's slope
  uint8_t answerFlag = 0;
  uint8_t option = 0;
  CArray<B_FigNode*> sectionNodes;
  CArray<tagZOB_BziRouteSoroeInfo> answerA, inputA, answerB, inputB;
  uint8_t byte360 = 0;
  int32_t word872 = 0;
};

// Straight-run re-lay request.
struct tagACC_ChknRelayParm {
  tagRPT3 oldStart, oldEnd, newStart, newEnd;
  tagRPT3 normal{0, 0, 1};
  CArray<B_FigNode*> nodes;
  int32_t word140 = 0;
  uint8_t byte144 = 0;
  uint8_t shokiByte = 0;
  CArray<B_FigNode*> linkedNodes;
  uint8_t byte168 = 0, byte169 = 0, byte170 = 0;
  int32_t word172 = 0, word176 = 0;
};
