// The joint information of a part with a list of the port numbers to join, as the part's callers
// hand it: the list carries its own count (the flange check's changed ports, GetChgCtrlNo of
// zfg_sizechg.h, fill one), and the mode and flag words are the engine's own, not a count. Only
// the listed ports are joined; an empty list joins none; no list joins every open port, as
// zfigSetBziSetugoInfo of partengine.h does with no words.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "partengine.h"

int zfigSetBziSetugoInfo(B_FigNode* node, int mode, int flag, B_FigNode** nodes, const std::vector<uint16_t>* words);
// No list: every open port (the form of partengine.h with no words).
int zfigSetBziSetugoInfo(B_FigNode* node, int mode, int flag, B_FigNode** nodes, std::nullptr_t);
