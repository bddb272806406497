// The size-change fitting of the route command at a run end, joining a run to the end of a
// member or piece whose size differs from the run's.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"
#include "AcmdRouteSizeRec.h"
#include "figstore.h"

class B_CListForm;
struct tagACD_RootContext;

// Joins the run to the end of `seg` through a socket of the two sizes (round ducts, pipes and
// refrigerant pipes, run kinds 1 to 4; pipes with jointStyle 2 through the cap joint), or for a
// rectangular duct through a transition as long as the transition settings ask (its far half
// moved sideways by half the width change towards `side`, and for a rising or falling run up or
// down by half the height change with the level reference); `seg` becomes the segment the run
// continues from and `toSize` the size the fitting gives the run. Pipes whose two sizes are an
// equivalent nominal pair (13/15, 30/32, 60/65, 75/80) need no fitting unless forced (or the
// usage's joint family is "JSAS", "JTNY" or "JMRJ" and the pair is 75/80): `fromSize` takes the
// run's size. A fitting that cannot be made leaves `seg` as it came. `levelShift`, when given,
// raises a horizontal rectangular run in plan by that much. `ctx` is the caller's creator
// context: the route state's up axis orients the fitting, and the socket creators get it.
void acmdRouteMakeSizeChange(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir,
                             tagACD_RouteSize* fromSize, tagACD_RouteSize* toSize, double clearance, uint8_t kind,
                             int drawRequest, uint8_t jointStyle, uint8_t side, B_CListForm* form, int8_t systemKind,
                             int16_t usageIndex, int32_t mode, int forceFitting, double* levelShift, int capValue);
