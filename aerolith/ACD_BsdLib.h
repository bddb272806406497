// The joint-change library's small helpers shared by many commands.
#pragma once
#include "geomtypes.h"

// The segment scaled about its start: its end becomes start + (end - start) * factor.
tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor);
