// Omission ends (省略端) of members: the break symbol the host draws where a duct or pipe is drawn
// cut short, the part beyond it on one side being left out. The part engine keeps each omission
// end as a child figure of the member (kind ZOM_KIND_OMIT_END) whose points are the symbol (a
// break line across the member, or an ear of two half ellipses), with its record (below) as
// alternate attribute ZOM_ALT_OMIT_END; the JSON shows it as the child's `omitEnd`.
//
//   0x52721  create an omission end (data tagZOB_BziCreOmitParm, settings block filled by
//            zomSetOmitParm): at the omission point, on the member's axis segment between the
//            record's two vector indexes, the omitted side towards the side point. 0 made;
//            FIG_MSG_REFUSED for a figure that is not a live member, an omission point off that
//            segment or at one of its ends, or a side point on the cut line.
//   0x5EA61  creation mode of a bulk omission symbol (figure kind ZOM_KIND_OMIT_SYMBOL, record
//            tagACD_OmitSymbolCreate): one symbol across every member of the record at the cut
//            start and at the cut end, its points the band between the two break lines; the
//            JSON shows its `omitSymbol` (the members, the cut start and end).
//   0x5EA67  removes a bulk omission symbol (no data); 0 done.
//   0x527CD  the member's omission display is up to date (data int32*: 1 its display changed
//            with an omission end of a linked member, 0 it has none any more); recorded.
#pragma once
#include <cstddef>
#include <cstdint>

#include "agb_omit.h"
#include "geomtypes.h"

struct B_FigNode;
class B_CListForm;

enum : uint32_t {
  ZOM_MSG_CREATE_OMIT_END = 0x52721u,
  ZOM_MSG_OMIT_STATE = 0x527CDu,
  ZOM_KIND_OMIT_END = 0x506u,
  ZOM_ALT_OMIT_END = 1370,
  ZOM_CREATE_OMIT_SYMBOL = 0x5EA61u,
  ZOM_MSG_REMOVE_SYMBOL = 0x5EA67u,
  ZOM_KIND_OMIT_SYMBOL = 0x560u,
  ZOM_ALT_OMIT_SYMBOL = 1372,
};

// One member of a bulk omission: the member, the vector indexes of its run the cut crosses, and
// whether it came in linked to a picked one.
struct tagZOB_OmitSub {
  B_FigNode* member = nullptr;
  int16_t start = 0;
  int16_t end = 1;
  uint8_t linked = 0;
  uint8_t reserved[3] = {};
};

// The creation record of a bulk omission symbol (fields in the host's order; the member list
// is an address, so the later offsets are names).
struct tagACD_OmitSymbolCreate {
  const tagZOB_OmitSub* members = nullptr;
  int32_t count = 0;
  tagRPT cutStart{};
  tagRPT cutEnd{};
  uint32_t color = 0;
  int16_t lineWidth = 0;
  uint8_t symbolKind = 0;
  double protrusion = 0;
  double angle = 0;
  double ratio = 0;
  double zero = 0;
  double sizeRatio = 0;
  int32_t sizeAbove = 0;
};

// The creation record of one omission end (fields in the host's order; the work list at the
// head is an address, so the later offsets are names).
struct tagZOB_BziCreOmitParm {
  B_CListForm* work = nullptr;     // the host's work list
  uint8_t flag4 = 0;
  uint8_t flag5 = 0;
  tagRPT omitPt{};                 // the omission point on the member's axis
  tagRPT sidePt{};                 // the omitted part lies from the omission point towards it
  tagRPT pt40{};
  int32_t mode = 0;                // 1: one of the ends of a bulk omission
  tagZGB_OmitBlock block;          // filled by zomSetOmitParm
  int16_t startIndex = 0;          // vector indexes of the axis segment that holds the point
  int16_t endIndex = 1;
  tagRPT cutStart{};               // bulk omission: the cut line
  tagRPT cutEnd{};
};

// The record an omission end keeps (pointer-free, as stored with the drawing).
struct tagZOM_OmitEndRec {
  tagRPT3 point;                   // omission point on the axis
  tagRPT3 side;                    // side point (the omitted side)
  int16_t startIndex = 0, endIndex = 1;
  uint8_t symbolKind = 0;
  uint8_t pad[3] = {};
  int32_t next = 0;                // figure number of the next omission end of its chain, 0 none
  double halfWidth = 0;            // how far the symbol reaches to either side of the axis
};
static_assert(offsetof(tagZOM_OmitEndRec, side) == 24 && offsetof(tagZOM_OmitEndRec, halfWidth) == 64);

// The settings block of a member (0 to 7), -1 for a member of no block group. `flexible` tells
// a member picked as flexible (on one of its straight runs).
int zomOmitBlockIndex(B_FigNode* member, int flexible);
// Half the width of the omitted band across the member (drawing units): the block's protrusion
// on paper at the drawing's scale, plus half the member's width when it is drawn double-line; a
// double-line member with the ear symbol reaches 0.75 of its width. A member of no block takes
// a protrusion of 4.0 and the line symbol.
double zomOmitHalfWidth(B_FigNode* member, int blockIndex, const tagZGB_Omit& settings);
// Fills the record's settings block from the current omission settings for the member; 1 done,
// 0 for a dead member or no record.
int zomSetOmitParm(B_FigNode* member, tagZOB_BziCreOmitParm* rec, int flexible);
// The next omission end of the chain the given one starts, or null.
B_FigNode* zfigGetOmitNext(B_FigNode* omitEnd);
// The omission end's record; false for a figure that is not one.
bool zomOmitEndRec(B_FigNode* omitEnd, tagZOM_OmitEndRec* out);
