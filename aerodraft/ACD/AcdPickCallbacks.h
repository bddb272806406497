// Small wizard callbacks and picked-point access that several of the drawing plug-in's steps
// share: the selection condition that admits member figures only, the pick filter that lets
// every pick through, and the address of one picked-point item of a step's pick list.
#pragma once
#include "stepkit.h"

// Resets the host's selection conditions and admits figure kinds 0x500 and 0x600 (members and
// their second kind); returns 0.
int acdSelCondPartFigures(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

// A pick filter that accepts every pick: returns 0 (go on).
int acdPickFilterNone(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

// Item `i` (0-based) of a step's picked-point list; null when the list is missing or `i` lies
// outside it.
const tagBCD_PickRec* acdPickPointItem(const B_CAEAR<tagBCD_PickRec>* list, int i);
