// The look a member is drawn with, taken from the member itself, and the usage entry of a
// settings copy dressed with it. The part engine draws a new part (an inserted valve, a pair
// flange, a joint piece) from the usage entry of the settings it is handed, so a part made with
// a dressed copy comes out drawn like the member beside it.
#pragma once
#include <cstdint>

#include "bform.h"
#include "codekit.h"
#include "zgb_bzidraw.h"

struct B_FigNode;
class BOB_CAltAttrParm;

struct tagACD_MemberLooks {
  bool hasLineType = false;   // the member has a child drawing its path
  int16_t lineType = 0;
  bool hasWidths = false;     // the member answers its line widths (group 1304)
  int16_t widths[ZGB_ATTR_KINDS] = {0, 0, 0, 0, 0};
  bool hasColours = false;    // the member answers its colours (group 1316)
  uint32_t colours[ZGB_ATTR_KINDS] = {0, 0, 0, 0, 0};
  ZGB_CEntryPaint paint;      // on = 0 when the member has no body paint
};

// The member's look: the line type of its first child of kind 0x501 or a path, its widths and
// colours, its body paint from `alt` (the member's alternate attributes, BOB_MSG_ALT_ATTR_GET).
tagACD_MemberLooks acdReadMemberLooks(B_FigNode* member, BOB_CAltAttrParm& alt);

// The usage entry family of a member kind (the sub ID's top nibble): rectangular ducts (0) and
// round ducts (0x1000) use the duct entries, every other kind the pipe entries.
struct tagACD_EntryFamily {
  bool pipe;
  int table;   // ZGB_ENTRY_DUCT1, ZGB_ENTRY_DUCT2 or ZGB_ENTRY_PIPE
  explicit tagACD_EntryFamily(int16_t memberKind)
      : pipe(memberKind != 0 && memberKind != 0x1000),
        table(memberKind == 0 ? ZGB_ENTRY_DUCT1 : memberKind == 0x1000 ? ZGB_ENTRY_DUCT2 : ZGB_ENTRY_PIPE) {}
  bool EntryOk(int e) const { return e >= 0 && e < (pipe ? ZGB_PIPE_YOTO_COUNT : ZGB_DUCT_YOTO_COUNT); }
};

// The entry's line type, and the entry's line type set.
B_CIfLineType acdEntryLineType(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e);
void acdSetEntryLineType(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e, int16_t type);

// Entry `e` of `s` takes the look: every value the look carries (widths for the display-scale
// band `fract`), the paint always (cleared when the look has none). An entry outside the table
// is left alone.
void acdDressEntry(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e, int fract, const tagACD_MemberLooks& looks);

// The drawing style of a pipe member taken over into its usage entry of `settings` (a copy the
// pair flanges of a replaced member are then made with): its five colours, its line widths for
// its sheet's display scale (the sheet's own scale, else the drawing's), the line type of its path
// and its body paint (cleared when it has none). Nothing happens for a dead member, one that is
// no part member or has no usage, or without settings.
void acmdBChgTakeOverPipeStyle(B_FigNode* member, ZGB_CShoki* settings);
