// propkit: the line-type choice box of the attribute dialogs, over a drop-down list of the dialog.
// Its entries are the host's standard line types ("実線" for the solid type 0, then the types 1
// to 7 by number) and the types a caller inserts at its head; an entry's data is its type. The
// box draws its samples in a colour the dialog gives it (the colour chosen beside it).
#pragma once
#include <cstdint>

#include "bbatrif_color.h"
#include "bbatrif_valuelist.h"
#include "win32/win32.h"

// The number of standard line types the box offers (types 0 to 7).
inline constexpr int32_t BBATRIF_STANDARD_LINE_TYPES = 8;
// What the box answers when none of its entries is current.
inline constexpr int32_t BBATRIF_LINE_TYPE_NONE = -1;

class BBATRIF_CLineType : public BBATRIF_CValueList {
 public:
  // Takes the dialog's drop-down list and fills it with the standard types; FALSE without one.
  BOOL Attach(HWND combo);
  // Inserts an entry of the type as the first one; its index, -1 without a list or for a
  // negative type. SetCurItem and GetCurItem find and read the entries by type
  // (BBATRIF_LINE_TYPE_NONE when none is current).
  int InsertItem(int32_t type);
};

class BBATRIF_CLineTypeComboBoxEx : public BBATRIF_CLineType, public BBATRIF_CAttr, public BBATRIF_CAttrControlHeight {};
