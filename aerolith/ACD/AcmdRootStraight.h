// Straight pieces of the route family: one stretch of a run laid as straight pieces of the part
// tables (cut into standard lengths where the settings ask for it), a straight run that
// continues an existing straight piece, and the continuation of the route's current straight.
//
// The straight creators take the creator context first: they read its route state (the build
// direction and the reverse-layout flag) and note the standard length in its run record (the
// route command's own while the context has none: another command laying a straight).
#pragma once
#include <cstdint>
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
struct tagACD_RootContext;
struct tagACD_RootPointState;

B_FigNode* acmdRouteMakeStraightPiece(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch, tagRPT3* orient,
                                      tagACD_RouteSize* size,
                                      B_CListForm* list, int mode, int runKind, int unused, int drawRequest,
                                      char sysKind, int16_t usage, uint32_t figKind);
// The same bound to the current drawing's settings and to air-conditioning parts; for pipes a
// nominal size of 175 becomes 200 as well.
B_FigNode* acmdRouteMakeStraightPieceEx(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch,
                                        tagRPT3* orient, tagACD_RouteSize* size,
                                        B_CListForm* list, int mode, int runKind, int unused, int drawRequest,
                                        char sysKind, int16_t usage);

B_FigNode* acmdRouteMakeStraightRun(tagACD_RootContext& ctx, BGB_CSheet* sheet, B_FigNode* piece, tagRVCT3* stretch,
                                    tagRPT3* orient,
                                    tagACD_RouteSize* size, B_CListForm* list, int mode, int runKind, int passed,
                                    int drawRequest, uint8_t reshape, char sysKind, int16_t usage, uint32_t figKind,
                                    int linkCheck, ZFG_CHGroupAttInf* groupAttr, int jointInfo);

// The straight piece of the run that ends where the line starts (the route's current straight
// piece), taken as the template for laying it anew up to the line's end: the line becomes the
// piece's whole new axis, from its far end to the line's end, so that laying a straight run on it
// with the piece as template extends or trims the piece in place and keeps its other joint. The
// same-direction flag says whether the line goes on ahead of the piece (1) or back into it (0).
// Null, the line as it was, when no live straight piece ends there or the line's end does not
// lie on the piece's side of its far end. The drawing is not changed.
// The route command's driver hands this, on its route state, to the segment engine's rebuild hook.
B_FigNode* acmdRouteRebuildPiece(const tagACD_RootPointState& point, BGB_CSheet* sheet, tagRVCT3* line, tagRPT3* normal,
                                 tagACD_RouteSize* size, int sameDirection, int runKind, int mode, int relayout);

// The route's current straight (the context's point share) laid on along the stretch.
void acmdRouteExtendStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* member,
                             tagACD_RouteSize* size, tagRVCT3 stretch, int runKind, int passed, int mode);

// Creation modes: 0 creates and runs the link check, 1, 3 and 4 outline only.
constexpr bool acmdRouteIsOutlineMode(int mode) { return mode == 1 || mode == 3 || mode == 4; }
