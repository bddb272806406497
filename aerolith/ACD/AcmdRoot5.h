// Route step 505, the spacing change of parallel runs, and its respacing geometry.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
struct tagACD_RouteSpacePanelState;

int acmdRouteSpaceStep(tagBCD_IF_Item* item);
// Drag callback of the destination: the runs' moves drawn as a rubber band, nothing changed.
int acmdRouteSpacePreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteSpaceBaseFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteSpaceRunFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Sets the end patterns of every run and shares the members the ends' answers name; 0 without
// runs.
int acmdRouteSpacePrepareEnds();
// 1 when the member now picked in the further-run input may become a further run, 0 when a
// trial move of the base run or of a further run already chosen would move it.
int acmdRouteSpaceRunIsFree(tagBCD_WIZD_Save* rec);
// The move of further run k: the base move carried onto run k's axis and k spacings (plus the
// sizes accumulated so far) along the stacking direction; 1 when computed, 0 for no such run.
int acmdRouteSpaceOffsetMove(int k, double s, double a, tagRVCT3* in, tagRPT3* v, tagRVCT3* out, double* size);
class ACD_CDlgRot5;
// The spacing bar while the step runs (null before its start).
ACD_CDlgRot5* acmdRouteSpacePanel();
// The spacing bar's values the step keeps between runs.
tagACD_RouteSpacePanelState& acmdRouteSpaceParm();
