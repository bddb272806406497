// Split fittings (partsplit.h): one inlet of width T divided among two or three outlets side by
// side. The split values A and B say how: with two outlets and the split letter "W" the first
// outlet is A wide and the second T - A; with two outlets and another letter the first is T - A
// and the second A; with three outlets the first is T - A - B, the second A and the third B.
#pragma once
#include <cstdint>

struct B_FigNode;
struct tagZFG_BziRegenParm;

// Figure message: non-zero for a member whose split can be changed (a live split fitting).
constexpr uint32_t ZFG_MSG_IS_WARI = 0xC0052718u;
// Rebuild request kind (figure message 0x52713): the member made again with the split values
// the request's `split` points at ({A, B}; B is 0 for two outlets).
constexpr int16_t ZFG_REGEN_SPLIT = 1286;

struct tagZFG_WariInfo {
  int outlets = 0;          // 2 or 3
  char letter = 0;          // the split letter (the eighth character of the code)
  int16_t total = 0;        // T: the inlet's width
  int16_t a = 0, b = 0;     // the split values
  int16_t width[3] = {};    // the outlets' widths, first to third (port order after the inlet)
};

// 1 and the fitting's split when the member is a split fitting; else 0.
int zfigBziWariInfo(B_FigNode* node, tagZFG_WariInfo* out);
// The outlet widths of a split (`info` gives the outlets, the letter and T) for the values a, b.
void zfigBziWariWidths(const tagZFG_WariInfo& info, int16_t a, int16_t b, int16_t width[3]);

namespace hs::fit {
int regenerateSplit(B_FigNode* node, const tagZFG_BziRegenParm& rq);
}  // namespace hs::fit
