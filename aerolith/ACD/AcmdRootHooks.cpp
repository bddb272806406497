// The route command's services wired into the route library's hooks: the trial elbow's leg and
// the route panel's refrigerant index. The route library asks for them through
// ACD_RouteHostHooks, as it cannot include the route command's files without a cycle; the command
// frame installs them when the plug-in's commands are looked up and before each command runs.
#include "AcmdRouteHost.h"

#include "AcmdRootSide.h"
#include "AcmdRootSub.h"

namespace {

// The bend pair's leg turn takes the leg of a 90-degree elbow of the end's size from here: the
// trial elbow of that size (end state 1, elbow form 1, joint choice 2, no attach selector), its
// second leg.
double elbowLegOfSize(BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t runKind) {
  return acmdRouteSideLength(sheet, size, runKind, 0, 0, 0, 1, 1, 2, 255, 0);
}

}  // namespace

void acmdRouteWireHostHooks() {
  if (!acmdRouteHostHooks.elbowLeg) acmdRouteHostHooks.elbowLeg = &elbowLegOfSize;
  if (!acmdRouteHostHooks.panelReibaiIndex) acmdRouteHostHooks.panelReibaiIndex = &acmdRouteRefrigerantSizeMode;
}
