// The standard attributes of a placed sleeve or box (the "SLEB" parts): its colour, the line
// widths of its outline and of its hatch, and the hatch pitch.
//
//   0xC0052790  the colour of a member: data a uint32_t that receives the figure's colour; answer
//               0, FIG_MSG_REFUSED for a figure that is no live part
//   group 1294  of the attribute query (0xC0052711): the sleeve's hatch pitch, one double (mm),
//               once one was written; group 1304 its line widths (outline in the first word,
//               hatch in the second)
//   0x52713     request kind 1296 (ZFG_REGEN_SLEEVE_ATTR) with `sleeveAttr` set: the record's
//               colour, widths and pitch become the sleeve's; answer 0, FIG_MSG_REFUSED for a
//               member that is no sleeve or box, or a negative pitch or width (pitch 0: no hatch)
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;

enum : uint32_t { ZFG_MSG_MEMBER_COLOR = 0xC0052790u };
enum : uint16_t { BZA_SLEEVE_HATCH = 1294 };
enum : int16_t { ZFG_REGEN_SLEEVE_ATTR = 1296 };

// The 16-byte attribute record of a sleeve.
struct tagACD_SlebStdAttr {
  uint32_t color = 0;          // 0: colour number
  int16_t outlineWidth = 0;    // 4: outline line width
  int16_t hatchWidth = 0;      // 6: hatch line width
  double hatchPitch = 0;       // 8: hatch pitch (mm)
};
static_assert(sizeof(tagACD_SlebStdAttr) == 16 && offsetof(tagACD_SlebStdAttr, outlineWidth) == 4 &&
              offsetof(tagACD_SlebStdAttr, hatchWidth) == 6 && offsetof(tagACD_SlebStdAttr, hatchPitch) == 8);

// The write of request kind 1296 (the regeneration's handler calls it).
int zfigWriteSleeveAttr(B_FigNode* node, const tagACD_SlebStdAttr* rec);
