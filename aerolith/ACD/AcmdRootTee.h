// Tee creators of the segment engine: the 93 tee and the 92/42 tees of round ducts and pipes,
// the 90- and 45-degree tees and fittings of the screwed pipe families, the branch fitting that
// joins two runs, and the pipe tees that come with a screwed joint on their free end.
//
// Creation modes 1 and 4 build only the figures (appended to the list when asked); the other
// modes create the member in the drawing, which becomes the route work record's last created
// member. Afterwards the lines and size records describe the fitting as it really is.
//
// The 93 and 92/42 tees and the branch fitting work on the context they are handed: its route
// state gives the joint-size switch and the screwed size limits, its run record (the route
// command's own when it has none) notes the member they create.
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
class ZFG_CHGroupAttInf;

// The 93 tee: the branch line gives ends 3 and 4, the main half line runs from the tee's centre
// to end 1 (end 2 lies as far on the other side). Decision byte: 0 the sizes are checked against
// the 93 tee's limits (1 when they pass), 1 no check, other values: the tee does not apply.
// 1 made, 0 nothing made, 2 the tee does not apply.
int acmdRouteMakeTee93(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* branch, tagRVCT3* mainHalf,
                       tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, int append, int32_t mode,
                       uint8_t runKind, uint8_t override, uint8_t* decision, int8_t partKind, int16_t usage,
                       ZFG_CHGroupAttInf* group);
// The 92 (tee type other than 2) or 42 (tee type 2) tee where the branch line leaves the main
// line. 1 made, 0 nothing made.
int acmdRouteMakeTee92or42(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branch,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, int append, int32_t mode,
                           uint8_t runKind, uint8_t override, uint8_t teeType, int8_t partKind, int16_t usage,
                           ZFG_CHGroupAttInf* group);

// Screwed-family pipe tees: "T92"/"T42", or the two-ended "T91"/"T41" when the run only turns or
// the sizes leave the tee's range. Attach selector: 0 the first line meets end 1, 1 end 2, 2 end 3
// (the first line is the branch), 3 the two-ended kind. Decision byte: 0 by the size limits, 1 the
// usage's family, 2 "JNEJ". The selector finally used (0 to 3), or -1 when nothing was made.
// They read and restore the context's route state (direction flag, joint-size switch, limits),
// take the size steps from its panel and note the member they create in its run record.
int acmdRouteMakePipeTee90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, tagACD_RouteSize* third, B_CListForm* list,
                           uint8_t move, int append, int32_t mode, uint8_t runKind, uint8_t override, uint8_t selector,
                           uint8_t* decision, int8_t partKind, int16_t usage);
int acmdRouteMakePipeTee45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, tagACD_RouteSize* third, B_CListForm* list,
                           uint8_t move, int append, int32_t mode, uint8_t runKind, uint8_t override, uint8_t selector,
                           uint8_t* decision, int8_t partKind, int16_t usage);

// Joins two runs with the 93 tee where it applies (on pipes with the screwed joint on its end 2,
// the two tried against each other until they agree on the shared size; joint pieces adapt the
// first run when the tee's size on record A differs from the caller's), else with the 90-degree
// 92 tee. The lines and records are those of acmdRouteMakeTee93. 1 the 93 tee was made, 2 the
// 92 tee creator was called instead.
int acmdRouteMakeBranchFitting(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* first, tagRVCT3* second,
                               tagACD_RouteSize* a, tagACD_RouteSize* b, int8_t partKind, int16_t usage,
                               B_CListForm* list, int append, int32_t mode, uint8_t runKind, uint8_t override,
                               ZFG_CHGroupAttInf* group);

// A screwed-family pipe tee (90 or 45 degrees) together with the screwed joint on its free end,
// tried in preview until the tee's free-end size equals the joint's; selector 3 makes the
// two-ended fitting alone. The decision byte (may be null) receives the agreed decision. 1 when
// made, 0 otherwise.
int acmdRoutePipeTeeWithJoint90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                                tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, uint8_t move, int append,
                                int32_t mode, int unused1, int unused2, uint8_t selector, uint8_t* decision);
int acmdRoutePipeTeeWithJoint45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                                tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, uint8_t move, int append,
                                int32_t mode, int unused1, int unused2, uint8_t selector, uint8_t* decision);
// What a 90-degree and a 45-degree elbow of the size leave of a run line of unit length when
// they are previewed at its end.
void acmdRouteElbowLegLengths(BGB_CSheet* sheet, tagACD_RouteSize size, uint8_t runKind, double* leg90,
                              double* leg45);
