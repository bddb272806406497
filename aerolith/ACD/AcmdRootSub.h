// The route engine's door to the route panel: creating and deleting the one panel object,
// showing a member's size and level in it, the temporary display of the run, and small
// questions about the route state.
#pragma once
#include <cstdint>

#include "AcmdRootData.h"
#include "figstore.h"
#include "forms.h"

class ACD_ROT1;
struct ZGB_CShoki;

// The route panel, or null.
ACD_ROT1* acmdRoutePanel();
void acmdRouteCreatePanel();
void acmdRouteDestroyPanel();
// Shows a run end's size in the panel where it differs from the shown record.
void acmdRouteSetPanelValue(tagACD_RouteSize* shown, tagACD_RouteSize size, uint8_t runKind);
// Shows a level in the panel's FL field (a centre level for a rectangular duct).
void acmdRouteShowLevel(double level, uint8_t runKind, uint8_t snap, const double* reference);
// Shows the default level of the usage selected in the panel; answers 0.
int acmdRouteApplyUsageLevel();
// The run's temporary display from two outline forms; answers 0.
int acmdRouteShowTempRun(int16_t zid, B_CListForm** formA, B_CListForm** formB, BDP_HTEMP* handleA,
                         BDP_HTEMP* handleB);
// 0 when the panel's run kind is the refrigerant pipe, else -1.
int acmdRouteRefrigerantSizeMode();
// 1 when the machine-room option is on and the settings' two route-option bytes are 1 and 4.
int acmdRouteIsEquipRoomMode(ZGB_CShoki* shoki);
uint8_t acmdRouteGetBuildFlag();
void acmdRouteSetBuildFlag(uint8_t flag);

// Panel memory that outlives the panel object.
extern uint8_t acmdRoutePanelConnKind;
extern int32_t acmdRoutePanelUsageMemory[5];
