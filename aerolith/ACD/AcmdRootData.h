// The route state: one static record shared, without locks, by every route source on the host's
// user-interface thread. Each owner keeps its fields in its own share; the record is all of them.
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
