// What the route library reads of the host's settings and current values, in one place: the
// initial settings of a drawing (codekit's ZGB_CShoki, read by its named fields), the
// air-conditioning current values, design mode and the machine-room option.
#pragma once
#include <cstdint>

struct BGB_CZum;
struct BGB_CSheet;
struct ZGB_CShoki;
struct tagACD_RouteSize;


// The initial settings of a drawing (null = the current drawing); null when it has none.
const ZGB_CShoki* acmdShokiOf(BGB_CZum* zum);
ZGB_CShoki* acmdShokiOfMutable(BGB_CZum* zum);

// Current values of the air-conditioning settings.
uint8_t acmdCurSysClass();
int16_t acmdCurUsage(uint8_t sysClass);
int acmdDesignMode();                       // non-zero in design mode
int acmdMachineRoomOption();                // non-zero when the machine-room option is on
int acmdRoutePanelReibaiIndex();            // refrigerant index of the route panel, -1 none

// Hooks of the route command's services that the route library asks (the route panel's
// refrigerant index, the trial elbow). Unset hooks answer: no refrigerant selection, no elbow.
struct ACD_RouteHostHooks {
  int (*panelReibaiIndex)() = nullptr;
  // Leg length of a 90-degree elbow of a size (the route command's trial elbow); the largest
  // double when it cannot be made.
  double (*elbowLeg)(BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t runKind) = nullptr;
};
extern ACD_RouteHostHooks acmdRouteHostHooks;
// Installs the route command's services into the hooks that are still unset (a hook installed
// already, a test's stand-in, is kept): the trial elbow's leg and the route panel's refrigerant
// index. The command frame calls it when the plug-in's commands are looked up and before each
// command runs; a caller of the route library outside a command calls it first.
void acmdRouteWireHostHooks();
double acmdCurLevel();                      // current level setting
uint8_t acmdCurAlignment();                 // alignment reference: 0 centre, 1 tops, 2 bottoms
