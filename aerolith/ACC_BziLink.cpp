// The link-information record's preparation and release (see ACC_BziLink.h).
#include "ACC_BziLink.h"

void accBziLinkInfoInit(ZFG_BziLinkInfo* info) { *info = ZFG_BziLinkInfo{}; }

void accBziLinkInfoFree(ZFG_BziLinkInfo* info) { zfigBziLinkInfoFree(info); }
