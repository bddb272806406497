// Member picture bulk registration, a developer tool: for every member code of the list file
// "bzifig.txt" in the working folder, the member is drawn in a work drawing, turned into plain
// figures and registered as the component "A0111" followed by the code in the common-data
// component file "ZssDuct.ncp" or "ZssHaikan.ncp". Codes that fail are written to "bzifig.log".
//
// The tool is step 501 of its own step table; the shipped command table has no row for it. The
// developer build starts it as "bzifig" (dev/ACMDDEVS.h).
#pragma once
#include <cstdint>

#include "AcmdDriver.h"

struct B_FigNode;

// Status byte 1, one slot: step 501.
extern tagACMD_CmdSteps acmdBziFigStepTable;

// The list file and the log file in the working folder, and their log lines (%s the code).
inline constexpr const char* ACMD_BZIFIG_LIST = "bzifig.txt";
inline constexpr const char* ACMD_BZIFIG_LOG = "bzifig.log";
inline constexpr const char* ACMD_BZIFIG_LOG_PICTURE = "%s は部材絵柄取得エラーで登録失敗しました。";
inline constexpr const char* ACMD_BZIFIG_LOG_REGIST = "%s は部品登録エラーで登録失敗しました。";
// The component name's prefix (the code follows it) and the two component files.
inline constexpr const char* ACMD_BZIFIG_COMP_PREFIX = "A0111";
inline constexpr const char* ACMD_BZIFIG_DUCT_FILE = "ZssDuct.ncp";
inline constexpr const char* ACMD_BZIFIG_PIPE_FILE = "ZssHaikan.ncp";

// Step 501: asks, then registers the picture of every code of the list; the host status.
int acmdBziFigRegistStep(tagBCD_IF_Item* item);

// Draws the member of the code in the work drawing `zid` as plain figures: ducts and pipes are
// made as members along a route of their kind and exploded, every other member is drawn from its
// picture centred on the origin. 1 done, 0 when the member cannot be drawn.
int acmdBziFigDraw(const char* code, int16_t zid);
// Registers everything in the work drawing as the component of the code, then deletes it from
// the drawing (also on failure). 1 registered, 0 otherwise.
int acmdBziFigRegist(const char* code, int16_t zid);
// Gives a member's sub-figures the picture colours of its figure kind (colour A for kind 0x503,
// B for the others) with the normal line width. 1.
int acmdBziFigRecolour(B_FigNode* member);

// The picture colours of a figure kind: A for sub-figures of kind 0x503, B for all others.
struct tagACD_BziFigColours {
  uint32_t a;
  uint32_t b;
};
tagACD_BziFigColours acmdBziFigColours(uint16_t figKind);
// 1 for the member classes of structural steel (1445, 1446, 1447, 1451 to 1461), else 0.
int acmdIsSteelClass(int classCode);

// The shape byte the picture query is asked with: 3 for "DSNTDIFF00", 2 for "DSNTBLEZ01" and
// "DSNTCRML01", 1 for every other code.
uint8_t acmdBziFigShapeByte(const char* code);
// The member's figure kind as the tool reads it: the part's sub id, a straight of the duct and
// pipe families counted as the family's straight kind (0x1000, 0x2000). 0xFFFF for a code the
// part tables do not hold.
uint16_t acmdBziFigKind(const char* code);
// The component file of a member family (the high nibble of its figure kind): "ZssDuct.ncp" for
// 0x0, 0x1, 0x4, 0x5 and 0x6, "ZssHaikan.ncp" for all others.
const char* acmdBziFigCompFile(int family);
