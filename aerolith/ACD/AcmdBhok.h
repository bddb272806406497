// "bhoko": turning a member about its own axis and reversing it end for end. The geometry of
// both steps works on the member's vertex list P0, P1, ... as the part engine keeps it.
#pragma once
#include <cstdint>
#include <vector>
#include "geomtypes.h"

struct tagZOB_BziArrayHolder;

// How a member turns, by the kind of member picked.
enum : int16_t {
  ACMD_BHOKO_TWO_PORT = 2,     // two-port member: axis P1-P2, P3 turns by 45 degrees
  ACMD_BHOKO_THREE_PORT = 3,   // three-port member: axis P1-P2, P3 and P4 turn by 45 degrees
  ACMD_BHOKO_TYPE6 = 6,        // part types 6 and 22: axis P1-P2, P5 turns by 90 degrees
  ACMD_BHOKO_TYPE22 = 22,
  ACMD_BHOKO_TYPE25 = 25,      // as the two-port member
  ACMD_BHOKO_TYPE31 = 31,      // axis P0-P1, P2 turns by 90 degrees
};

// The points the confirmation writes back to the member.
struct tagACMD_BHokoKept {
  tagRPT3 k[5];
};

// The kept points of a pattern taken from the member's vertex list. False when the list is too
// short for the pattern or the pattern is unknown.
bool acmdBHokoKeep(int16_t pattern, const std::vector<tagRPT3>& p, tagACMD_BHokoKept* kept);

// One turn request on the preview's vertex list. With `sizeSwap`, patterns 6, 22 and 31 first
// scale the turned point's distance from P0 by s2 / s1 (the sizes of the port as read before
// they are exchanged). False when the list is too short.
bool acmdBHokoTurn(int16_t pattern, std::vector<tagRPT3>* p, tagACMD_BHokoKept* kept, bool sizeSwap, double s1,
                   double s2);

// One reverse request on the preview's vertex list (the member turned end for end).
bool acmdBHokoReverse(int16_t pattern, std::vector<tagRPT3>* p, tagACMD_BHokoKept* kept);

// The confirmation: the kept points written into the member's own vertex list.
bool acmdBHokoWriteBack(int16_t pattern, const tagACMD_BHokoKept& kept, std::vector<tagRPT3>* p);

// What decides the reversed vertex list of a member.
struct tagACMD_BHokoShape {
  uint32_t partFlags = 0;   // the part's flag word
  int32_t typeWord = -1;    // the part's type word, -1 when it has none
  int16_t itemNo = 0;       // item number of the part's search record
  int16_t shapeNo = 0;      // shape number of the part's search record
};

// The reversed vertex list of a member (at most 20 points into `q`): 1 written, 0 when the
// member's shape has no reversal.
int acmdBHokoReversePoints(const tagACMD_BHokoShape& shape, const std::vector<tagRPT3>& p, tagRPT3 q[20]);
struct B_FigNode;
// The member rebuilt with the sizes of two of its ports exchanged (ports 1 and 2 of the parts
// whose run ends are those ports, else ports 0 and 1; none for the kinds that keep their sizes);
// its axis stays. False when the part engine refused the rebuild.
bool acmdBHokoSwapPortSizes(B_FigNode* member);

// Frees the entries of a join-status holder (the list the part engine fills for figure message
// 0xC00527B8) and sets its count to 0; the holder itself stays usable.
void acdBziArrayHolderFree(tagZOB_BziArrayHolder* holder);
