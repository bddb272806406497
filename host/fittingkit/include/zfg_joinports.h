// fittingkit: the port join message of the part engine. A member is joined at one of its ports to
// a port of another member whose port meets it (the same point, facing it, of its class and
// size): what a developer tool uses to join two members at the ports chosen by picks.
//
//   0x52789  port join (tagZFG_JoinPortsParm), sent to the first member: its port `firstPort`
//            joined with port `secondPort` of `second`. 0 joined; FIG_MSG_REFUSED, and nothing
//            changed, when the record names another receiver, a port either member has not or
//            one already joined, or the two ports do not meet.
#pragma once
#include <cstdint>

#include "mfc/afxcoll.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_JOIN_PORTS = 0x52789u,
};

struct tagZFG_JoinPortsParm {
  B_FigNode* first = nullptr;
  int16_t firstPort = 0;
  B_FigNode* second = nullptr;
  int16_t secondPort = 0;
  int32_t word = 0;               // kept for the callers' sake
  CArray<B_FigNode*> nodes;       // kept for the callers' sake (empty)
};
