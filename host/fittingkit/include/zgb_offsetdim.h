// The part system's offset-dimension switch (the word at byte 64 of its system record): 1 when an
// offset dimension line goes together with a deleted part or member, else 0 (the default). It
// belongs to the host's run; a drawing does not keep it.
//
// With the switch on, when an undo unit of a drawing closes (the end of a command, or a
// partition the command makes), every offset dimension (0x50121) one of whose points lay on a
// port of a member or placed unit that the unit deleted, and that is linked to nothing there now
// (no figure was laid in its place, zdm_dimfollow.h), is deleted in that unit too: undoing the
// command brings both back. A member replaced where it stands keeps its dimensions.
#pragma once
#include <cstdint>

int32_t zgbGetOffsetDimDelete();
void zgbSetOffsetDimDelete(int32_t on);
