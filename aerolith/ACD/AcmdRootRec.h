// Records and codes shared by the segment engine, the route library and the route command:
// end size record, run end record, route work record, creation context, noted connections.
// The route state (tagACD_RootData) is the route command's record; the route library reaches its
// pattern state through tagACD_RoutePatternState.
#pragma once
#include <cstddef>
#include <cstdint>
#include "AcmdRootData.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
class B_CListForm;
class Z_COmitBziGetLinkAttr;
class ZBO_CBokiGroupArray;
class ZFG_CHGroupAttInf;
class ACD_ROT1;

// Run kinds (ACD_RUN_RECT ... ACD_RUN_REFR) are those of the route state's header.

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

// Temporary heap object of the work record (deleted after every dispatch).
class ACD_CRouteTempObj {
 public:
  virtual ~ACD_CRouteTempObj() = default;
};

// The route work record (one static instance, created and reset by the route command).
struct tagACD_RootWork {
  double sectionLevel = 0;
  uint8_t runExtended = 0;          // 1 when the last piece extended or trimmed the run to the pick
  tagRVCT3 lastSegment;
  B_FigNode* designMember = nullptr;
  B_CListForm* firstForm = nullptr;
  uint8_t noSide = 0;
  tagACD_RootMember ends[4];          // current end first
  B_FigNode* lastCreated = nullptr; // every creator stores the member it made here
  B_FigNode* relaidPiece[2] = {nullptr, nullptr};
  Z_COmitBziGetLinkAttr* omitLink = nullptr;
  ZBO_CBokiGroupArray* bokiGroups = nullptr;
  B_CListForm* secondForm = nullptr;
  uint8_t straightContinuation = 0;
  uint8_t endOfRun = 0;             // rise/drop mode state
  uint8_t riseDropPattern = 0;
  uint8_t riseDropDirection = 0;
  uint8_t riseDropStep = 0;
  uint8_t fireDamper = 0;
  tagRPT lastRiseDropPlan;
  int32_t sectionLevelFlag = 0;
  B_FigNode* hidden[2] = {nullptr, nullptr};
  ACD_CRouteTempObj* temp[2] = {nullptr, nullptr};
  int32_t zeroOffset = 0;
};

// The creation context inside the route state: work record, route state, route panel.
struct tagACD_RouteMakeCtx {
  tagACD_RootWork* work = nullptr;
  tagACD_RootData* state = nullptr;
  ACD_ROT1* panel = nullptr;
};

// Pattern state of the route state: counters of the pattern families 1 to 4, their availability
// flags and the selector (0 none, 1 family 4, 2 family 1, 3 family 2, 4 family 3).
struct tagACD_RoutePatternState {
  uint8_t counter[4] = {0, 0, 0, 0};   // families 1, 2, 3, 4
  uint8_t avail[4] = {0, 0, 0, 0};
  uint8_t selector = 0;
};

constexpr uint8_t ACD_PATTERN_UNSET = 255;
