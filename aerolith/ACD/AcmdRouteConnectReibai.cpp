// The refrigerant mode of the member connection step: the refrigerant start, the end pick that
// solves the route, the option keys that switch between its alternatives, the going back and
// the start read again after a changed branch division.
#include "AcmdReib.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"

int32_t acmdRouteReibaiStartPick(tagBCD_IF_Item*, tagBCD_WIZD_Save*, const tagBCD_PickRec&) { return ACD_PT_REFUSED; }
int32_t acmdRouteReibaiEquipStart(tagBCD_IF_Item*, tagBCD_WIZD_Save*, const tagBCD_PickRec&) { return 0; }
int32_t acmdRouteReibaiSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }
int32_t acmdRouteReibaiThird(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return ACD_PT_REFUSED; }
int32_t acmdRouteReibaiRereadStart(tagBCD_WIZD_Save*) { return 0; }
