// framekit: the state byte of the host system object, which a command clears while it has a part
// draw itself into forms for a preview and sets again after; each change is announced to the
// host with notification 53.
#pragma once
#include <cstdint>

// The state byte; 1 until a command changes it (and at the start of each session).
uint8_t bgbGetSysState();
// Writes the byte and sends notification 53 (bgbMsgNotify(53, 0, 0)).
void bgbSetSysStateNotify(uint8_t value);
