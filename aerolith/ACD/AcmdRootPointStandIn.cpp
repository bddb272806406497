// Forms of the route engine's entries that the point step calls, for a library in which the
// engine sources that define them are not linked yet. Each answers what its caller takes as
// "nothing met, nothing made": a linked definition of the same name takes the place of its form.
#include "AcmdRootPoint.h"
#include "Acmdrolb_Relayout.h"

// The start and end classification: a free point.
__attribute__((weak)) int acmdRouteClassifyStart(int16_t, int16_t, double, double, tagBCD_WIZD_Save*, uint8_t, int,
                                                 B_FigNode*, BGB_CSheet*, uint8_t) {
  return 0;
}
__attribute__((weak)) int acmdRouteClassifyEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*, tagRPT3*, int, double*, int) {
  return 0;
}

// The step back of the second input: nothing is undone.
__attribute__((weak)) int acmdRouteBackCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

// The segment dispatcher: the segment is refused (no preview, no members).
__attribute__((weak)) void acmdRouteDispatchSegment(BGB_CSheet*, uint8_t, int32_t, tagACD_RouteSize*, double, tagRPT,
                                                    tagACD_RootMember*, B_CListForm*, int32_t, int32_t, tagRVCT3*,
                                                    tagRPT*, uint8_t, B_CListForm*) {
  acmdRootData.segValid = 0;
}

// The re-layout engine: a failure that shows no message.
__attribute__((weak)) uint8_t acmdRouteRelayoutRun(BGB_CZum*, tagACD_RootMember*, tagACD_RootMember*, uint8_t,
                                                   uint8_t, tagACD_RouteSize*, B_CListForm*, uint8_t, uint8_t,
                                                   int32_t, B_CListForm*) {
  return ACD_RELAY_OFFLINE;
}

// The panel from a picked member: the level is left as it is and nothing is shown.
__attribute__((weak)) void acmdRoutePanelFromMember(int, int, tagACD_RootMember*, ACD_ROT1*, double*, int) {}
// The support level of a member: none.
__attribute__((weak)) double acmdSupportHangLength(tagACD_RootMember*) { return 0; }
