// The joint piece of a pipe run (creation kind 337797, 0x52785): a short straight pipe laid
// between a member's end and the end of the neighbour it is to be joined to, where the two stand
// apart on the member's end line (a flange or a piece taken out of the run left the gap).
//
//   bobjCreate(sheet, FIG_KIND_MEMBER, ZFG_CREATE_JOINT_PIECE, &record, 1)
//
// The record names the member and its connection number (ZOB_CBziChgParm::endBlock[6], the port
// number + 1), the neighbour (its figure id in `joinedId`) and its port (`index`), and the part
// code of the piece. The piece is laid from the member's end to the neighbour's end in the size
// of the member's end, with the member's usage, and joined at both ends; it is appended to
// `nodes`. Null (nothing made) when the member or the neighbour is gone, either has no such end,
// the two ends meet already or do not lie on the member's end line, or the code is no straight.
#pragma once
#include <cstdint>
#include <vector>
#include "zob_records.h"

struct B_FigNode;

constexpr uint32_t ZFG_CREATE_JOINT_PIECE = 337797u;   // 0x52785

struct ZFG_JointPieceParm {
  ZOB_CBziChgParm chg;              // endBlock[6]: the member's connection number; joinedId, index:
                                    // the neighbour and its port
  char code[14] = {};               // the piece's part code ("PIPE" and the usage's pipe family)
  std::vector<B_FigNode*> nodes;    // in: the member first; out: the piece appended
};
