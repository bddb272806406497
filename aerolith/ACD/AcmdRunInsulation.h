// The insulation of straights whose run is laid anew (a member taken out of the run and the run
// closed over its place): where each insulation lay in plan is kept, and each piece laid takes
// again what lay over its place, so the insulation of a straight that goes is not lost.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

struct tagACD_PlanInsulation {
  int16_t thickness;
  uint8_t print;
  tagRPT a, b;   // its two ends in plan
};

// Appends the insulations of a straight, as they lie in plan.
void acmdRunCollectInsulation(B_FigNode* straight, std::vector<tagACD_PlanInsulation>* out);
// Makes the piece's insulation again from the kept ones: each over the stretch of the piece's
// axis it shares with it (none where nothing lay).
void acmdRunLayInsulation(B_FigNode* piece, const std::vector<tagACD_PlanInsulation>& kept);
