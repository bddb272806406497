// The link-information record's preparation and release (see ACC_BziLink.h).
#include "ACC_BziLink.h"

// Puts the request records into a known state before use and empties them afterwards, so an init
// is paired with its free.
void accBziLinkInfoInit(ZFG_BziLinkInfo* info) { *info = ZFG_BziLinkInfo{}; }

void accBziLinkInfoFree(ZFG_BziLinkInfo* info) { zfigBziLinkInfoFree(info); }

void accNodeListParmInit(tagACC_NodeListParm* parm) {
  parm->nodes.RemoveAll();
  parm->newPt = parm->oldPt = parm->pt48 = parm->pt72 = {};
  parm->word116 = 0;
  parm->mode = 1;
  parm->word124 = parm->word128 = 0;
  parm->byte132 = parm->byte133 = 0;
  parm->moveVertex = 0;
  parm->index = parm->neighbour = parm->word144 = 0;
}

// Points, words and mode keep their values until the next init.
void accNodeListParmFree(tagACC_NodeListParm* parm) { parm->nodes.RemoveAll(); }
