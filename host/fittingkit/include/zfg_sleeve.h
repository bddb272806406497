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
//   group 1303  of the attribute query: one `ZBA_SleeveAttr` of a sleeve or box, from the sleeve
//               as it stands (no other member answers the group)
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;

enum : uint32_t { ZFG_MSG_MEMBER_COLOR = 0xC0052790u };
enum : uint16_t { BZA_SLEEVE_HATCH = 1294, BZA_SLEEVE = 1303 };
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

// Group 1303: what a sleeve holds round the run it lets through. The sizes are the sleeve's own
// end section (a box: width and height; a round sleeve: its diameter, then 0). The clearance and
// the link are those written to the sleeve with the attribute write (0x52712, group 1303: one
// entry, its flag set) by the command that placed it; 0 for a sleeve never given them. The collar flag is set for the real pipe sleeve with a collar (sleeve
// type 6), the inner-flange flag for the real sleeve with an inner flange (sleeve type 2).
#pragma pack(push, 1)
struct ZBA_SleeveAttr {
  int16_t size[2] = {0, 0};   // 0: the section the sleeve lets through
  uint16_t clearance = 0;     // 4: margin on each side
  uint8_t link = 0;           // 6: 1 = moves with its route
  uint8_t collar = 0;         // 7: 1 = has a collar
  uint8_t innerFlange = 0;    // 8: 1 = inner flange
  uint8_t reserved9[3] = {0, 0, 0};
};
#pragma pack(pop)
static_assert(sizeof(ZBA_SleeveAttr) == 12 && offsetof(ZBA_SleeveAttr, clearance) == 4 &&
              offsetof(ZBA_SleeveAttr, link) == 6 && offsetof(ZBA_SleeveAttr, collar) == 7 &&
              offsetof(ZBA_SleeveAttr, innerFlange) == 8);

// The write of request kind 1296 (the regeneration's handler calls it).
int zfigWriteSleeveAttr(B_FigNode* node, const tagACD_SlebStdAttr* rec);
