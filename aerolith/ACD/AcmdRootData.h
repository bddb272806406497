// The route state: one static record shared, without locks, by every route source on the host's
// user-interface thread. Each owner keeps its fields in its own share; the record is all of them.
//
// Who names the static record: the state's own source (AcmdRootData.cpp: load, the reset when a
// new drawing replaces the old one, the records of a creator handed no context) and the route
// command's entry points: the driver (AcmdRootDrv.cpp), the panel source (AcmdRootSub.cpp), the
// point step (AcmdRootPoint.cpp and its splits AcmdRootPoint_*.cpp), the member connection
// (AcmdRouteConnect*.cpp) and the re-layout's dispatch (Acmdrolb_RelayoutDispatch.cpp, which saves
// and restores the whole record around a trial). They hand it (or the creator context that points
// at it, AcmdRootContext.h) to the functions they call; those take the share they work on by
// reference, or the whole record or the context where they touch several shares. A boundary test
// (tests/boundary/check_route_state.py) keeps the list.
//
// The shares and their owners (each share's header states its invariants):
//   tagACD_RootPointState      the point-input step and the member connection
//   tagACD_RouteCreatorState   set by the route steps, read by the fitting creators
//   tagACD_RouteRelayoutState  the re-layout engine
//   tagACD_RouteEngineState    the segment engine (dispatcher, level change, end builders)
//   tagACD_RouteEndConnState   the end-connection builders
//   tagACD_RouteSegEndState    the segment end builder and the rectangular end handlers
//   tagACD_RouteDispatchState  the segment dispatcher
// Lifetime: built at load by acmdRootDataInit; a new or opened drawing starts it afresh (keeping
// only the run's point list); the member connection (step 504) clears it at its start, keeping the
// pattern choices; the re-layout's dispatch saves it whole and puts it back around a trial.
#pragma once
#include "AcmdRootPointState.h"
#include "AcmdRouteCreatorState.h"
#include "AcmdRouteDispatchState.h"
#include "AcmdRouteEndConnState.h"
#include "AcmdRouteEngineState.h"
#include "AcmdRouteRelayoutState.h"
#include "AcmdRouteSegEndState.h"

// The route state.
struct tagACD_RootData : tagACD_RootPointState,
                         tagACD_RouteCreatorState,
                         tagACD_RouteRelayoutState,
                         tagACD_RouteEngineState,
                         tagACD_RouteEndConnState,
                         tagACD_RouteSegEndState,
                         tagACD_RouteDispatchState {};

extern tagACD_RootData acmdRootData;

// Initialiser (run once at load; a test may run it again).
void acmdRootDataInit(tagACD_RootData* d);
