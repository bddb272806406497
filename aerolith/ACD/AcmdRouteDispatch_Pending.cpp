// Stand-ins of the handlers and creators that the dispatcher and the point step call and whose
// sources are still on their way: each answers the failure value of its contract and builds
// nothing. The library's own definition takes the place of each as it arrives.
#include "AcmdRouteDispatch.h"

__attribute__((weak)) int acmdRouteMakeCapJoint(BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagRPT3*, tagACD_RouteSize*,
                                                tagACD_RouteSize*, B_CListForm*, int, int32_t, uint8_t, int,
                                                tagACD_RootContext*, uint8_t, int8_t, int16_t, int) {
  return 0;
}
__attribute__((weak)) int acmdRouteDrainElbow90(BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*,
                                                tagACD_RouteSize*, B_CListForm*, int, int32_t, uint8_t, int,
                                                uint8_t) {
  return 0;
}
__attribute__((weak)) int acmdRouteDrainElbow45(BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*,
                                                tagACD_RouteSize*, B_CListForm*, int, int32_t, uint8_t, int,
                                                uint8_t) {
  return 0;
}

// The end reference point of the route command: the point used stays the end's.
__attribute__((weak)) void acmdRouteEndRefPoint(BGB_CSheet*, BGB_CSheet*, tagRPT*, tagRPT*, uint8_t, double,
                                                tagACD_RootMember*, tagACD_RouteSize*, uint8_t, uint8_t, int32_t,
                                                int32_t) {}
