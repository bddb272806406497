// The dimension links of a member: figure message 0xC0052EE8 to a member (data
// Z_CDimBziGetLinkAttr*) lists every dimension point of the member's drawing that measures the
// member (a dimension of kind 289 or 0x50121 whose link record of that point names it), in the
// drawing's order of the dimensions and the points' order within each. 0 answered (the list may be
// empty); FIG_MSG_REFUSED for a member figure the part engine did not make, and nothing is listed
// for figures of other kinds. Commands that make a member again out of
// others read it to keep the member whose dimensions must stay.
#pragma once
#include <cstddef>
#include <cstdint>
#include "mfc/afxcoll.h"

constexpr uint32_t ZFG_MSG_DIM_LINKS = 0xC0052EE8u;

// One link (16 bytes): the dimension's figure id, its point index and the link record's kind (1
// a single link), and the member's figure id.
struct tagZ_FigAttrBzi_DimLink {
  int32_t dimension = 0;
  int16_t point = 0;
  int16_t kind = 0;
  int32_t member = 0;
  int32_t reserved = 0;
};
static_assert(sizeof(tagZ_FigAttrBzi_DimLink) == 16);

class __attribute__((visibility("default"))) Z_CDimBziGetLinkAttr : public CArray<tagZ_FigAttrBzi_DimLink> {};
