// fittingkit: the join-status query of the part engine. A member answers, joint by joint, where
// it is joined and to what: a command that turned a member end for end reads it to find the
// joints that lead to figures on sheets its own sheet does not connect to.
//
//   0xC00527B8  join status (tagZOB_BziArrayHolder): the holder's list emptied and filled with one
//               entry per joined port of the member, in port order; the count set. 1 filled (an
//               open member gives an empty list); FIG_MSG_REFUSED for a figure that is no member.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_JOIN_STATUS = 0xC00527B8u,
};

// One joint of a member: its centre number (the port), a word, the figure joined there and that
// figure's centre number, further words and a flag byte the engine keeps, and the joint's point
// and the port's outward direction.
struct tagZOB_BziJoinStsInfo {
  int16_t ctrNo = -1;
  int32_t word = -1;
  B_FigNode* joined = nullptr;
  int16_t joinedCtr = 0;
  int32_t word2 = 0;
  int8_t flag = 0;
  int32_t word3 = 0;
  int32_t word4 = 0;
  tagRPT3 point{0, 0, 0};
  tagRPT3 dir{0, 0, 0};
};

// The holder the list comes back in: two members (the one asked and, for the callers that pair
// it, a second), the entry count and the entries.
struct tagZOB_BziArrayHolder {
  B_FigNode* members[2] = {nullptr, nullptr};
  int32_t count = 0;
  CArray<tagZOB_BziJoinStsInfo> entries;
};
