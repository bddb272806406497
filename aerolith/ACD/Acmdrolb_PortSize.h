// The size an equipment port takes for a run picked on it.
#pragma once

// A pick on an equipment port gives the port the run's size (with the size priority on it) until
// the run is laid there: Kept when it is, Revert when the run is given up (the port's own size
// back); a later pick on a port reverts an earlier one not kept.
void acmdRoutePortSizeKept();
void acmdRoutePortSizeRevert();

// Held by the route command's step while it handles an event: only its picks give a port the
// run's size (the other commands that read an end at a port leave the port as it is).
struct ACD_RoutePortSizeScope {
  ACD_RoutePortSizeScope();
  ~ACD_RoutePortSizeScope();
  ACD_RoutePortSizeScope(const ACD_RoutePortSizeScope&) = delete;
  ACD_RoutePortSizeScope& operator=(const ACD_RoutePortSizeScope&) = delete;
};
