// Route step 505, the spacing change of parallel runs, and its respacing geometry.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
struct tagACD_Rot5Parm;

int acmdRouteSpaceStep(tagBCD_IF_Item* item);
int acmdRouteSpaceBaseFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteSpaceRunFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Sets the end patterns of every run and shares the members the ends' answers name; 0 without
// runs.
int acmdRouteSpacePrepareEnds();
// The move of further run k: the base move carried onto run k's axis and k spacings (plus the
// sizes accumulated so far) along the stacking direction; 1 when computed, 0 for no such run.
int acmdRouteSpaceOffsetMove(int k, double s, double a, tagRVCT3* in, tagRPT3* v, tagRVCT3* out, double* size);
class ACD_CDlgRot5;
// The spacing bar while the step runs (null before its start).
ACD_CDlgRot5* acmdRouteSpacePanel();
// The spacing bar's values the step keeps between runs.
tagACD_Rot5Parm& acmdRouteSpaceParm();
