// End caps of pipe runs: a plug or cap of the run's joint family closes a pipe end.
#pragma once
#include <cstdint>
#include "AcmdRouteSizeRec.h"
#include "geomtypes.h"
#include "figstore.h"

class ZFG_CHGroupAttInf;

class B_CListForm;
struct tagACD_RootContext;

// 1 when the cap was made or outlined (or there was nothing to do), 0 when it failed. The joint
// style byte chooses the family (0, 1 the usage row's, 3 the drain family, others the screwed
// family) and is rewritten to the style used. The outline is read on the context's route state.
unsigned acmdRouteMakePipeEndCap(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* orient,
                                 tagACD_RouteSize* size,
                                 B_CListForm* list, int append, int mode, int runKind, int drawRequest, char* style,
                                 int sysKind, int usage, ZFG_CHGroupAttInf* groupAttr);
