// The screwed joint of the route command: the short joint piece that sits on a pipe tee's free
// end so that the run can continue from it.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "figstore.h"

class B_CListForm;
class ZFG_CHGroupAttInf;

// Makes (modes 0 and 3) or previews (1 and 4) the screwed joint from the line's start along the
// line. Decision 0 or 1 takes the usage's joint family and becomes 1, 3 the drain family "JDRN",
// other values "JNEJ" (and become 2); a family that has no screwed joint is tried again with the
// drain family. The line becomes the joint's two ends and the size record its end size. A line
// shorter than 0.001 makes nothing. `facing` is the unit direction the joint's tee faces (the
// part engine lays the joint by the line alone). The made joint is noted in the context's run
// record (the route command's own when it has none). Result always 1.
int acmdRouteMakeScrewedJoint(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line, const tagRPT3* facing,
                              tagACD_RouteSize* size, B_CListForm* list, int append, int32_t mode, uint8_t runKind,
                              uint8_t override, uint8_t* decision, int8_t partKind, int16_t usage,
                              ZFG_CHGroupAttInf* group);
