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
// Refrigerant index of the route panel (0 while the route panel holds refrigerant runs), -1
// none: the route command's panel source answers it (acmdRouteRefrigerantSizeMode).
int acmdRoutePanelReibaiIndex();
double acmdCurLevel();                      // current level setting
uint8_t acmdCurAlignment();                 // alignment reference: 0 centre, 1 tops, 2 bottoms
