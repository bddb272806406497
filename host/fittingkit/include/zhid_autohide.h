// Hidden parts of members. Where a duct or pipe passes behind another in plan, the part engine
// hides the stretch of its axis that the other's outline covers: the member keeps it as a hidden
// part (alternate attribute ZHID_ALT_HIDDEN: the member in front and the stretch), drawn broken
// there, or in the hidden-line style when the drawing's hidden-line mode (initial settings,
// `hiddenLineMode` in the drawing's JSON) is on. The member behind is the lower of the two where
// they cross (the first one given at one height). The JSON shows a member's `hiddenParts`.
//
//   0xC0050005  the member's hidden parts (data ZOB_HidePartsParm*): a copy, in the order made;
//               0, FIG_MSG_REFUSED for a figure that is not a live member.
//   0x50006     the member's hidden parts become the list as given (an empty list removes them).
//   0x527CF     clear hidden parts (data tagACD_HideClearReq*): all of them with `wholeMember`
//               1, else those whose middle lies inside one of the regions. 0 done.
//   0x1FF       the hidden-line style on a stretch of the member (data tagACD_HideLineReq*):
//               between the feet of the request's two points on its axis, or the whole axis; kept
//               as a hidden part with the partner 0, the style flag and the request's style
//               (its line type, and its width and colour when their modes are 2: a width
//               outside 1 to 255 hundredths or a colour outside the standard colours 0 to 255
//               is not kept, the part then drawing in the normal width or the member's colour),
//               always drawn in that style.
//               1 done, 0 for a figure that is no live member or a stretch without length.
//   0x527E7     the member's hide regions (data tagZOB_BziHideInfoPrm*): the record's region
//               list becomes the regions its outline covers in plan, widened by the record's
//               first clearance to either side of the axis and lengthened by the second beyond
//               each end (clearances in the drawing's units). 0 done, FIG_MSG_REFUSED for a
//               figure that is no live member.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bform.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;
struct BGB_CZum;

enum : uint32_t {
  ZHID_MSG_HIDDEN_PARTS = 0xC0050005u,
  ZHID_MSG_WRITE_HIDDEN = 0x50006u,
  ZHID_MSG_CLEAR_HIDDEN = 0x527CFu,
  ZHID_MSG_HIDDEN_LINE = 0x1FFu,
  ZHID_MSG_HIDE_REGIONS = 0x527E7u,
  ZHID_ALT_HIDDEN = 1371,
  ZHID_PART_STYLE = 1,    // flag of a hidden part drawn in the hidden-line style
  // The style of such a part, kept in the rest of its flag word: with ZHID_PART_FONT the line
  // type's font number in bits 8 to 15 (else the drawing's hidden line type), with
  // ZHID_PART_WIDTH a designated width in hundredths of a millimetre in bits 16 to 23 (else the
  // normal width), with ZHID_PART_COLOR a standard colour number in bits 24 to 31 (else the
  // member's own colour).
  ZHID_PART_FONT = 2,
  ZHID_PART_WIDTH = 4,
  ZHID_PART_COLOR = 8,
};

// The style of a hidden part as its flag word keeps it (above): its line type (a font number, or
// B_CIfLineType::Hidden()), its width (B_CIfLineWidth::Normal() for none) and its colour
// (B_CIfColor::Undefined() for the member's own).
struct tagZOB_HidePartStyle {
  int16_t lineType = 0;
  int16_t width = 0;
  uint32_t color = 0;
};
tagZOB_HidePartStyle zhidPartStyle(int32_t flags);

// One hidden part (pointer-free, as stored with the drawing).
struct tagZOB_HidePart {
  int32_t partner = 0;    // figure number of the member in front
  int32_t flags = 0;
  tagRPT3 from{};         // the hidden stretch of the member's axis
  tagRPT3 to{};
};
static_assert(sizeof(tagZOB_HidePart) == 56 && offsetof(tagZOB_HidePart, from) == 8);

// The hidden parts of a member, as the part engine answers them; callers set the mode to 2
// before asking.
class __attribute__((visibility("default"))) ZOB_HidePartsParm {
 public:
  std::vector<tagZOB_HidePart> parts;
  uint8_t mode = 2;
};

// Host regions, in a list of their own class.
class __attribute__((visibility("default"))) Z_CEntArray : public CArray<B_CEntRegion> {};

// The request of 0x527CF.
struct tagACD_HideClearReq {
  uint8_t flag = 0;
  uint8_t wholeMember = 0;   // 1 the whole member, 0 inside the regions only
  Z_CEntArray regions;
  B_CEntRegion* further = nullptr;
  int32_t word = 0;
};

// The request of 0x1FF (fields in the host's order; the point list is an address, so the later
// offsets are names).
struct tagACD_HideLineReq {
  int32_t elem[2] = {0, 0};   // the picked element words of the member's pick
  int16_t wholeMember = 0;    // 1: the whole member
  int16_t pad = 0;
  tagRPT first{};             // the first picked point
  struct Stretch {
    tagRPT a, b;
  };
  Stretch* points = nullptr;  // one entry: the first and the second picked point
  int16_t lineType = 0;
  uint8_t widthMode = 0;
  int16_t lineWidth = 0;
  uint8_t colorMode = 0;
  uint32_t color = 0;
  int32_t word = 0;
};

// The hide information of one member: its clearances, its mode, the member and the regions its
// outline covers in plan (one four-cornered region per axis segment, its half width plus the
// clearance to either side).
struct tagZOB_BziHideInfoPrm {
  double clearance[2] = {0, 0};   // across the axis, beyond the ends
  uint8_t mode = 2;               // byte 16: 1 or 2, as the caller asks
  uint8_t flags[13] = {};         // bytes 17 to 29 of the record
  B_FigNode* member = nullptr;
  Z_CEntArray regions;
  std::vector<B_FigNode*> figures;
  uint8_t areaFlags[3] = {};      // bytes 260 to 262 (262: the regions are asked of the figure)
};

// Fills the member's hide information; 1 done, 0 for a dead figure or one that is no member.
int zhidAutoHideSetInfo(B_FigNode* member, tagZOB_BziHideInfoPrm* info);
// Hides the member behind of the two where they cross (only stretches whose middle lies in one
// of the areas when given). 1 done (also when they do not cross), 0 for missing information.
int zhidAutoHideAreaExe(tagZOB_BziHideInfoPrm* first, tagZOB_BziHideInfoPrm* second, const Z_CEntArray* areas);
// The same for every pair of the members, inside the areas when given; 1 done, 0 for no list.
int zhidAutoHideArea2(const std::vector<B_FigNode*>* members, void* reserved, const Z_CEntArray* areas);
int zhidAutoHideArea(const std::vector<B_FigNode*>* members, void* reserved);
// Hides the stretch of the member's axis that lies inside the region (its box), as if a member
// in front covered it there; 1 when a stretch was hidden.
int zhidHideInRegion(B_FigNode* member, const B_CEntRegion& region);
// Whether the two members cross in plan so that one can hide the other.
int zhidMembersCross(B_FigNode* a, B_FigNode* b);
// The live members of a drawing that keep a hidden part under another member, in figure number
// order. The part engine finds them by one walk of the drawing the first time it is asked (again
// after an undo or for a drawing opened anew) and then keeps the list as hidden parts are written.
std::vector<B_FigNode*> zhidMembersHiddenUnder(BGB_CZum* zum);
