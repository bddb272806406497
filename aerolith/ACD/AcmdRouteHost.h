// What the route library reads of the host's settings and current values, in one place: the
// initial-settings block of a drawing (read by byte position), the air-conditioning current
// values, design mode, the machine-room option and the part engine's elbow rule.
#pragma once
#include <cstdint>

struct BGB_CZum;
struct BGB_CSheet;
struct tagACD_RouteSize;

// Byte positions in the initial-settings block that the route library reads.
namespace acd_shoki {
constexpr int kPipeRow0 = 0, kPipeRowSize = 216, kPipeRows = 60;
constexpr int kPipeRowCode = 29, kPipeRowInUse = 37, kPipeRowAlwaysMatch = 38;
constexpr int kPipeRowPipeFamily = 85, kPipeRowJointFamily = 111;
constexpr int kDuctRowCode0 = 14909, kDuctRowSize = 152, kDuctRows = 20, kDuctRowInUseAfter = 8;
constexpr int kFormPipe = 33720, kFormRect = 33736, kFormRound = 33743;   // 7 bytes each
constexpr int kAutoBoki = 33822, kPortMode2 = 33838, kPanelHold = 33839, kDrawSwitch = 33840;
constexpr int kStdLen1 = 33866, kStdLen2 = 33868, kStdLen3 = 33870;
constexpr int kFlagKind0 = 33873, kFlagKind23 = 33874;
constexpr int kSegReturnPiece = 33865;
constexpr int kMachineRoom1 = 33992, kMachineRoom2 = 33993;
constexpr int kScaleRecSize = 192;                                    // per display scale
constexpr int kPipeThreshold = 34066, kSmallPipeSingle = 34068, kSmallDrainSingle = 34071;
constexpr int kSymPipe = 34096, kSymRect = 34120, kSymRound = 34136;
constexpr int kRectThreshold = 34168, kRoundThreshold = 34170;
constexpr int kSize = 35428;
}  // namespace acd_shoki

// The initial-settings block of a drawing (null = the current drawing); null when it has none.
const uint8_t* acmdShokiOf(BGB_CZum* zum);
uint8_t* acmdShokiOfMutable(BGB_CZum* zum);

// Current values of the air-conditioning settings.
uint8_t acmdCurSysClass();
int16_t acmdCurUsage(uint8_t sysClass);
int acmdDesignMode();                       // non-zero in design mode
int acmdMachineRoomOption();                // non-zero when the machine-room option is on
int acmdElbowChangeable(uint8_t sysClass, int16_t usage);   // 0 = elbow fixed
int acmdRoutePanelReibaiIndex();            // refrigerant index of the route panel, -1 none

// Hooks of the host services that the route library asks through the libraries that own them
// (the part engine's elbow rule, the route panel's refrigerant index).
// Unset hooks answer: elbow changeable, no refrigerant selection, no elbow.
struct ACD_RouteHostHooks {
  int (*elbowChangeable)(uint8_t sysClass, int16_t usage) = nullptr;
  int (*panelReibaiIndex)() = nullptr;
  // Leg length of a 90-degree elbow of a size (the route command's trial elbow); the largest
  // double when it cannot be made.
  double (*elbowLeg)(BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t runKind) = nullptr;
};
extern ACD_RouteHostHooks acmdRouteHostHooks;
double acmdCurLevel();                      // current level setting
uint8_t acmdCurAlignment();                 // alignment reference: 0 centre, 1 tops, 2 bottoms

// Typed reads of the settings block.
inline int16_t acmdShokiI16(const uint8_t* s, int pos) {
  return static_cast<int16_t>(s[pos] | (s[pos + 1] << 8));
}
double acmdShokiF64(const uint8_t* s, int pos);
