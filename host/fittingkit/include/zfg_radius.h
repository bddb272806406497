// The bend radius of a part as the part engine keeps it: the port size the radius conversions
// measure by, and the two regeneration requests (figure message 0x52713 with a
// tagZFG_BziRegenParm, zfg_reibai.h) that write radii.
//
//   1282  one radius for the whole part: `radii` points to two doubles (R 1, R 2). Elbows and
//         branch fittings take them as curvature ratios (the radius divided by the part's
//         reference size): an elbow is laid again at its new radius about its corner, and the
//         straights joined to it follow its ends along their own lines (a straight that would
//         be used up refuses the change, and nothing changes). The ports that moved are left
//         unjoined: the caller renews the joint information (zfigSetBziSetugoInfo). Flexible
//         parts keep the value itself, and their radii at single bends (1312) are dropped.
//         Afterwards the duct information (1286) holds R 1 in its first radius and R 2 in its
//         second (-1 for a part of one radius: only branch fittings keep a second one).
//   1297  radii at bend vertices of a flexible part: `radii` points to a tagZFG_BendRadii; the
//         per-bend radii (1312) then hold one entry per inner vertex of the part (entry k-1 for
//         vertex k: the vertex and its radius), those not named keeping theirs.
// Answer 0 when done, FIG_MSG_REFUSED with the part unchanged.
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;

enum : int16_t { ZFG_REGEN_RADIUS = 1282, ZFG_REGEN_BEND_RADII = 1297 };

// One radius at a bend vertex (16 bytes as the commands hand it over).
struct tagACD_RmntVertexR {
  int32_t vertex = 0;     // 0: vertex index (1 = the first inner vertex)
  int32_t reserved = 0;
  double r = 0;           // 8
};
static_assert(sizeof(tagACD_RmntVertexR) == 16 && offsetof(tagACD_RmntVertexR, r) == 8);

// The data of request 1297: the number of entries and the entries.
struct tagZFG_BendRadii {
  int32_t count = 0;
  const tagACD_RmntVertexR* entries = nullptr;
};

// The size of a connection port of a part (ports counted from 0 as the part's ports are): the
// width of a rectangular duct's end, a round duct's diameter, a pipe's nominal size, a
// refrigerant pipe's first diameter; `kind` gets the port's joint kind. 1 when the part has the
// port, else 0 (outputs untouched). The mode is kept for the callers' sake.
int zfigBziGetKucSize(B_FigNode* node, int port, int16_t* size, uint8_t* kind, int mode);
