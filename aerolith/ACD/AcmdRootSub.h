// The route engine's door to the route panel: creating and deleting the one panel object,
// showing a member's size and level in it, the temporary display of the run, and small
// questions about the route state.
#pragma once
#include <cstdint>

#include "AcmdRouteSizeRec.h"
#include "figstore.h"
#include "forms.h"

class ACD_ROT1;
struct ZGB_CShoki;
struct tagACD_BziCreateParm;
struct tagACD_RootContext;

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

// ---- part figures by code ----------------------------------------------------------------
// The figures of the part the creation parameter describes, appended to the list (which must be
// given); the parameter takes the part's base point, its ends and its length, the attribute
// record the end sizes of the run kind's group (0 rectangular, 1 round, 2 and 3 pipes). Alignment
// 1 moves the part in plan so that its end 1 (route direction flag set) or its last end lies on
// the parameter's end 1 or end 2 (pipes: heights too); 0 moves only the rectangular 45-degree
// elbows "DDCTD41L00" and "DDCTD41L06" by their origin onto the base point; other values do not
// move. 1 done; 0 when the part engine does not make the part (nothing changed). The route
// direction flag is the one of the context's route state.
int acmdRouteGetPartFigure(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_BziCreateParm* parm,
                           B_CListForm* list, uint8_t alignment,
                           uint8_t runKind);
// The same for the screwed-pipe tees (run kind 3 only, else 0): end 0, 1 or 2 aligns the part's
// end 1, 2 or 3 onto the parameter's; end 3 the end 1 (direction flag set) or end 2; move 1 moves
// the part in all three coordinates, other values do not. The list may be null. The sheet is the
// parameter's.
int acmdRouteGetPipePartFigure(const tagACD_RootContext& ctx, tagACD_BziCreateParm* parm, B_CListForm* list,
                               uint8_t move, uint8_t runKind,
                               uint8_t end);
