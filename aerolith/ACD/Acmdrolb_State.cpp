// Route library: the 45-degree branch test of an end under the route state's family-4 counter.
#include <cstring>

#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "Acmdrolb.h"
#include "corekit.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_State");

int acmdRouteEndIs45Branch(tagACD_RootMember end, tagACD_RootData* d) {
  return acmdRouteEndIs45BranchFor(&end, d->kindVariant[3]);
}
