// The request of a starting step to the host's main loop (see bgb_reqtomain.h).
#include "bgb_reqtomain.h"

BGB_CReqToMain BGB_sReqToMain;
