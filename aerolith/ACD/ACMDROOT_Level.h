// The height change at a member's end: how a segment that starts on a member climbs or drops
// (segment class), and the re-laying of a round duct or pipe member around a corner built on it.
#pragma once
#include <cstdint>

#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;
struct tagACD_RootRun;
struct tagACD_RootPointState;
struct tagACD_RouteEngineState;

// Classifies the turn from the route state's reference segment and the height change (in and
// out) at the end's member into the segment class; at a right angle it keeps the form chosen in
// the route state and, for round ducts and pipes on a member's side, builds the corner at the
// member and (committing call modes 0 and 3) re-lays the member around it. *bendRoom becomes 0
// when the change is too short for two 45-degree bends. The result carries no meaning. `ctx` is
// the dispatcher's creator context (its run record, when unbound, the point step's own).
int acmdRouteEndLevelChange(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, double* change,
                            B_CListForm* form, int32_t callMode, uint8_t runKind, int32_t arg92, uint8_t* segClass,
                            int32_t* bendRoom, tagACD_RootMember* end, tagACD_RouteSize* size, int32_t relayout,
                            B_CListForm* form2, uint8_t side);

// The rise a rectangular run needs at a corner for two right-angle elbows whose upper elbow
// keeps the run's size unturned (the run goes on straight or back): the leg of the lower elbow
// (the context's previous-run size, its point share) and that of the upper one (the run size as
// it stands); the trial elbows are built with the context.
double acmdRouteRiseCornerUnturnedRoom(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size,
                                       int32_t relayout, uint8_t endState, int32_t mode);

// The rise a rectangular run needs for the 45-degree incline between two 45-degree elbows that
// keep the run's size unturned: the legs of the lower (previous-run size) and the upper elbow
// (the run size), each along the incline.
double acmdRouteRiseInclineUnturnedRoom(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size,
                                        int32_t relayout, uint8_t endState, int32_t mode);

// Re-lays the end's member on both sides of the corner the axis line was cut to: the straight
// parts from the member's old ends to the corner become new straight runs (the member as
// template; no piece for a part of no length), the member's annotations are carried over or
// deleted, and the members joined to the old one are joined again. The new pieces are the run
// record's relaid pieces (the context's run record: the corner it made last is joined to them);
// the new pieces stand on the engine's reference normal (the context's route state).
void acmdRouteRelayMemberAroundCorner(tagACD_RootContext& ctx, tagACD_RootMember* end, const tagRVCT3& axisLine,
                                      tagACD_RouteSize* size,
                                      B_CListForm* form, uint8_t runKind, int32_t arg92);

// The corner tees the classification builds with and their measures: Acmdrolb_Fit.h.
