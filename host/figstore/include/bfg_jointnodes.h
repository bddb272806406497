// The drawing database's answer to "which figures bridge this joint": a member and the neighbour
// it was joined to stand apart after a change, and the pieces that now fill the gap between the
// member's port and the neighbour's (a short straight, a joint piece) are wanted, for instance to
// put them into the member's placement group.
//
//   bfgJointNodes(&request): answers 0 and appends to `nodes` every live top-level member figure
//   (kinds 0x500, 0x600, 0x480) of the member's drawing other than the member and the neighbour
//   whose ports all lie on the segment from the member's port point to the neighbour's (within the
//   join tolerance); FIG_MSG_REFUSED for a dead figure or a port either figure does not have. The
//   figure message of this request (0x52789) is the part engine's port join in this host, so the
//   drawing database answers the query through this call.
#pragma once
#include <cstdint>

#include "mfc/afxcoll.h"

struct B_FigNode;

struct tagBFG_JointNodesReq {
  B_FigNode* member = nullptr;
  int16_t memberPort = 0;
  B_FigNode* neighbour = nullptr;
  int16_t neighbourPort = 0;
  uint32_t word = 0;
  CArray<B_FigNode*> nodes;   // filled by the host
};

int bfgJointNodes(tagBFG_JointNodesReq* request);
