// Codes shared by the segment engine, the route library and the route command, and the record of
// a connection noted before a member is deleted. The records themselves (size, member, run,
// route state, creator context) are the route command's static ones (AcmdRouteSizeRec.h,
// AcmdRootMember.h, AcmdRootRun.h, AcmdRootData.h, AcmdRootContext.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include "geomtypes.h"

struct B_FigNode;

// Run kinds (ACD_RUN_RECT ... ACD_RUN_REFR) are those of AcmdRunKind.h.

// System class of a member or of the current setting; 255 in an argument = the current class.
enum : uint8_t {
  ACD_SYS_PIPING = 0,
  ACD_SYS_RECT = 2,
  ACD_SYS_ROUND = 3,
  ACD_SYS_CURRENT = 255,
};

// Build (creation) modes: 0 and 3 commit, 1 and 4 preview.
enum : int32_t {
  ACD_BUILD_COMMIT = 0,
  ACD_BUILD_PREVIEW = 1,
  ACD_BUILD_RELAY_COMMIT = 3,
  ACD_BUILD_RELAY_PREVIEW = 4,
};

// End state: how the run meets the member at an end.
enum : uint8_t {
  ACD_END_NONE = 0,
  ACD_END_OPEN = 1,      // the open end of a straight member
  ACD_END_SIDE = 2,      // the side of a straight member
  ACD_END_POINT = 3,     // a connection point or a fitting end
  ACD_END_BEND93 = 4,
  ACD_END_BEND92 = 5,
  ACD_END_BEND42 = 6,
};

// A connection noted before a member is deleted.
struct tagACD_RootDelCnctInfo {
  B_FigNode* neighbour = nullptr;
  int16_t port = -1;                // negative = none
  uint8_t sheetFlag = 0;            // 1 = the connection crosses to another sheet
};

constexpr uint8_t ACD_PATTERN_UNSET = 255;
