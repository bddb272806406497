// Stand-ins of the handlers and creators that the dispatcher and the point step call and whose
// sources are still on their way: each answers the failure value of its contract and builds
// nothing. The library's own definition takes the place of each as it arrives.
#include "AcmdRouteDispatch.h"

// The end reference point of the route command: the point used stays the end's.
__attribute__((weak)) void acmdRouteEndRefPoint(BGB_CSheet*, BGB_CSheet*, tagRPT*, tagRPT*, uint8_t, double,
                                                tagACD_RootMember*, tagACD_RouteSize*, uint8_t, uint8_t, int32_t,
                                                int32_t) {}
