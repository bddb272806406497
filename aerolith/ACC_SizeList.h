// The size list a regeneration request of the part engine points to (tagZFG_BziSizeList, 102
// bytes): the commands that change members' sizes start it cleared.
#pragma once

struct tagZFG_BziSizeList;

// Zero-fills the size list: every slot 0 and every refrigerant size 0.0.
void accInitRec102(tagZFG_BziSizeList* list);
