// What the part engine does for a member dragged along its pipe route: a straight's end moved to
// a point, two straights in line merged into one, a member set into the straights it now lies on,
// and a member made again with a part code, port sizes and points of its own choosing.
//
//   0x5274E  end move of a straight (tagACC_NodeListParm of zfg_flexsect.h, `moveVertex` 0): the
//            straight's end that lies at `oldPt` is re-formed to lie at `newPt`; its other end stays. The partner at the moved end lets
//            go. Refused (nothing changed) when no end lies at `oldPt` or when the straight would
//            have no length.
//   0x5278F  merge (tagZFG_MergeParm): the receiver and the other straight of the record's two
//            nodes, joined end to end on one line, of one code and size, become the receiver,
//            which reaches from its own far end to the other's far end; the other is deleted and
//            the member beyond its far end is joined to the receiver. Refused (nothing changed)
//            when they are not so joined, or the merged straight would be longer than the
//            longest piece the engine makes of its code.
//   0x50003  set and connect: the record of zfg_linkin.h with the mode ZFG_LINKIN_MOVED.
//   0x52800  re-make (tagZOB_BziRemakePrm, request 1284): the member is made again with the
//            record's part code (empty: its own), its four port sizes (0: the member's own) and
//            its points (none: its own), keeping its figure number; the partners of ends that
//            moved let go. Refused (nothing changed) for an unknown code or a part the engine
//            cannot make so (a size its part row is not made in).
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;
struct ZGB_CShoki;

#include "zfg_flexsect.h"

enum : uint32_t {
  ZFG_MSG_MERGE_STRAIGHTS = 0x5278Fu,   // 337807
  ZFG_MSG_REMAKE = 0x52800u,
};

struct tagZFG_MergeParm {
  int32_t mode = 0x1000011;
  uint8_t flag = 0;
  CArray<B_FigNode*> nodes;   // the two straights
};

// The re-make record: request number, the drawing's two initial-settings records, the part code,
// four port sizes (one per end), the points of the member's form (axis points, then its
// orientation point), the remake flag and the representation byte (1 single line, 0 double,
// 255 unchanged).
constexpr int ZOB_REMAKE_POINTS = 20;
struct tagZOB_BziRemakePrm {
  int16_t request = 1284;
  ZGB_CShoki* shoki[2] = {nullptr, nullptr};
  char code[13] = {};
  int16_t sizes[4] = {0, 0, 0, 0};
  int32_t pointCount = 0;
  tagRPT3 points[ZOB_REMAKE_POINTS];
  uint8_t remake = 0;
  uint8_t repr = 255;
  uint8_t work[96] = {};
};
