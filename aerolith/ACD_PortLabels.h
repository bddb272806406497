// Port numbers shown beside a part while a command works on it ("bdisplay", "bfukaset"): one
// temporary text per port, from 1, which the command deletes with bdspTempDel.
#pragma once
#include <cstdint>
#include <vector>

#include "figstore.h"
#include "framekit.h"

// The number of each given port of the member, one text height out beyond the port along the way
// it faces, aligned away from the member (the middle for a port facing up or down).
std::vector<B_CFormString> acdPortNumberLabels(B_FigNode* member, const std::vector<int>& ports);
// The numbers 1, 2, ... at the plan positions given (a part's connection marks), aligned at their
// middle.
std::vector<B_CFormString> acdPointNumberLabels(const std::vector<tagRPT3>& points);
// The alignment code of a label beside a direction, by its plan angle in eighths of a turn from +x
// (8, 1, 2, 7, 9, 7, 6, 5); 4 (the middle) for a direction straight up or down.
uint32_t acdLabelAlign(const tagRPT3& v);
// Shows the labels as one temporary display of the drawing in the locked colour; the handle, 0
// when nothing was shown.
BDP_HTEMP acdShowNumberLabels(int16_t zid, const std::vector<B_CFormString>& labels, uint32_t colour);
