// What a dimension figure ties together, for the commands that change members through it.
//
// - bobjDimSegmentAtText answers the number (1 first) of the segment whose value text covers a
//   plan point, and fills `out` (may be null) with the segment's ends on the dimension line and
//   the value kept for it; 0 when no value text is there or the figure is no dimension. The text
//   of a segment stands at its middle on the side the dimension was placed on, as high as the
//   system's text height and four text widths wide (sizes on paper scaled into the drawing).
// - bobjDimPoint answers dimension point `index` (0 first) into *out; 0 when there is none.
// - bobjDimMovePoint moves dimension point `index` and its pick position by the same plan vector
//   and measures the dimension again along its kept line (feet and values); 1 done, 0 for a
//   figure that is no dimension, a point it does not have, or a move that would put two points
//   on one foot (nothing changes then). The change can be undone with the drawing's undo.
// - bobjDimMovePoints moves several dimension points at once (to[k] the new place of point
//   indices[k]), each with its pick position, and measures the dimension again; 1 done, 0 as
//   bobjDimMovePoint (nothing changes).
// - bobjSend(dimension, BOB_MSG_PARAMETRIC_PREVIEW, BOB_CParametrParm*) enters in the record's
//   list the lines of the dimension as it would be with each of its points where the record's
//   TransPt puts it (the dimension line, the extension lines and the value boxes, as the compute
//   message draws them); the dimension stays. 0, or FIG_MSG_REFUSED when no point would move or
//   the moved points make no dimension.
// - bobjSend(dimension, BOB_MSG_DIM_UNION, ZDM_CUnionDimAttrList*) reads the dimension's link
//   records (answered by the part engine, zdm_dimfollow.h): one per dimension point, in order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bob_dimension.h"
#include "mfc/afxcoll.h"

constexpr uint32_t BOB_MSG_DIM_UNION = 0xC0057540;

// A link record of a dimension point (40 bytes). Kind 0: the point is linked to nothing. Kind 1
// (single link): the point measures the figure `figure`; `link` names the point the link counts
// from (its own index for a plain link). Kind 2 (chain link): the point belongs to a chain of
// united segments of the dimension `chainFigure`: `next` is the next record of the chain, `first`
// and `second` the segments it unites (`chainCount` of them).
struct ZDM_CUnionDimAttr {
  int32_t kind = 0;          // 0
  uint8_t reserved4 = 0;
  uint8_t linked = 0;        // 5: kind 1 linked flag
  uint8_t reserved6 = 0;
  uint8_t link = 0;          // 7: kind 1 link index
  int32_t figure = 0;        // 8: kind 1 figure id
  uint8_t count = 0;         // 12: kind 1 count
  uint8_t reserved13[11] = {};
  int32_t chainFigure = 0;   // 24: kind 2 figure id
  uint8_t next = 0;          // 28
  uint8_t chainLinked = 0;   // 29
  uint8_t chainCount = 0;    // 30
  uint8_t first = 0;         // 31
  uint8_t second = 0;        // 32
  uint8_t reserved33[7] = {};
  // The figure id of the record: at 24 for a chain link, at 8 for a single link, else 0.
  int32_t FigureId() const { return kind == 2 ? chainFigure : kind == 1 ? figure : 0; }
};
static_assert(sizeof(ZDM_CUnionDimAttr) == 40);
static_assert(offsetof(ZDM_CUnionDimAttr, linked) == 5 && offsetof(ZDM_CUnionDimAttr, link) == 7 &&
              offsetof(ZDM_CUnionDimAttr, figure) == 8 && offsetof(ZDM_CUnionDimAttr, count) == 12 &&
              offsetof(ZDM_CUnionDimAttr, chainFigure) == 24 && offsetof(ZDM_CUnionDimAttr, next) == 28 &&
              offsetof(ZDM_CUnionDimAttr, chainCount) == 30 && offsetof(ZDM_CUnionDimAttr, second) == 32);

class __attribute__((visibility("default"))) ZDM_CUnionDimAttrList : public CArray<ZDM_CUnionDimAttr> {};

int bobjDimSegmentAtText(B_FigNode* node, const tagRPT& pick, tagBOB_DimSegment* out);
int bobjDimPoint(B_FigNode* node, int index, tagRPT* out);
int bobjDimMovePoint(B_FigNode* node, int index, const tagRPT& to);
int bobjDimMovePoints(B_FigNode* node, const int* indices, const tagRPT* to, int n);
