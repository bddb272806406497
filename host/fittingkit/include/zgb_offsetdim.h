// The part system's offset-dimension switch (the word at byte 64 of its system record): 1 when an
// offset dimension line goes together with a deleted part or member, else 0 (the default). It
// belongs to the host's run; a drawing does not keep it.
#pragma once
#include <cstdint>

int32_t zgbGetOffsetDimDelete();
void zgbSetOffsetDimDelete(int32_t on);
