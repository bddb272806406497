// propkit: the line-width choice box of the attribute dialogs, over a drop-down list of the
// dialog. Its entries are the host's standard line widths ("標準", "0.13", "0.18", "0.25",
// "0.35", "0.50", "0.70", "1.00": the normal width and widths in millimetres on paper, kept in
// hundredths), the widths a caller inserts at its head, and the by-layer entry "随層"; an entry's
// data is its width. A session chooses an entry by its text (`dialog ID set CONTROL "0.35"`).
#pragma once
#include <cstdint>

#include "bbatrif_color.h"
#include "bbatrif_valuelist.h"
#include "win32/win32.h"

struct BGB_CZum;

// The host's standard line widths in hundredths of a millimetre, the normal width (0) first.
inline constexpr int32_t BBATRIF_STANDARD_WIDTHS[] = {0, 13, 18, 25, 35, 50, 70, 100};
// The special width "by layer" (the host's special widths start at 0x100).
inline constexpr int32_t BBATRIF_WIDTH_BY_LAYER = 0x100;
// What the box answers when none of its entries is current.
inline constexpr int32_t BBATRIF_WIDTH_NONE = -1;

class BBATRIF_CLineWidth : public BBATRIF_CValueList {
 public:
  // Takes the dialog's drop-down list and fills it with the standard widths; FALSE without one.
  BOOL Attach(HWND combo);
  // Inserts an entry of the width as the first one; its index, -1 without a list or for a
  // negative width. SetCurItem and GetCurItem find and read the entries by width
  // (BBATRIF_WIDTH_NONE when none is current).
  int InsertItem(int32_t width);
};

class BBATRIF_CLineWidthComboBoxEx : public BBATRIF_CLineWidth, public BBATRIF_CAttr, public BBATRIF_CAttrControlHeight {
 public:
  // Adds the by-layer entry "随層" (the width BBATRIF_WIDTH_BY_LAYER: the drawing's layers carry
  // no width of their own, so the figure keeps the special width); its index, -1 without a
  // list.
  int SetByLayer(BGB_CZum* zum, int32_t layer);
};
