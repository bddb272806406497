// Selection conditions of pick inputs shared by several commands: air-conditioning parts only,
// and the plain reset that steps of the parts library and the outlets use before a pick.
#pragma once

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// Resets the host's selection conditions and admits air-conditioning parts (figure kind 0x500)
// only. 0.
int acmdSelCondAirParts(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Resets the host's selection conditions and sets the two mode words of the record's current
// input item to 0 and 4. 0.
int acmdSelCondResetItem(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
