// The creation of a refrigerant route of the member connection step.
#include "AcmdReib.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"

int32_t acmdRouteReibaiCreate(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return ACD_PT_DONE; }
