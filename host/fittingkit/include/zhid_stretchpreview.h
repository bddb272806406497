// The preview of a hidden-line stretch: the part engine answers the stretch of a member's axis
// between the feet of two plan points as a line form, for the rubber band while the second point
// is given.
#pragma once
#include <cstdint>

#include "geomtypes.h"

class B_CListForm;

enum : uint32_t {
  ZHID_MSG_STRETCH_PREVIEW = 0xC00001FEu,
};

// The request of 0xC00001FE: the picked element words, the first picked point, the cursor and the
// list that receives the stretch (one two-point line on the member's axis, the ends at the feet of
// the two points, kept within the member). The answer is 1 when the list was filled.
struct tagACD_HideLinePreviewReq {
  int32_t elem[2] = {0, 0};
  tagRPT first{};
  tagRPT cursor{};
  B_CListForm* list = nullptr;
};
