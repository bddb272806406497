// propkit: the colour choice box of the attribute dialogs, over a drop-down list of the dialog.
// Its entries are the standard colours 1 to 255 ("色 1" ... "色 255"), the colours a caller
// inserts at its head, and the by-layer entry "随層" with the colour of a layer; an entry's data
// is its colour. A session chooses an entry by its text (`dialog ID set CONTROL "色 7"`).
#pragma once
#include <cstdint>

#include "win32/win32.h"

struct BGB_CZum;

// The height of the box's list entries (the headless box keeps it for the callers).
class BBATRIF_CAttrControlHeight {
 public:
  void SetControlHeight(int height) { m_height = height; }
  int GetControlHeight() const { return m_height; }

 private:
  int m_height = 0;
};

class BBATRIF_CColor {
 public:
  // Takes the dialog's drop-down list and fills it with the standard colours; FALSE without one.
  BOOL Attach(HWND combo);
  // Inserts an entry of the colour as the first one; its index, -1 without a list.
  int InsertItem(uint32_t colour);
  // Makes the first entry of the colour current; its index, -1 when none has it.
  int SetCurItem(uint32_t colour);
  // The colour of the current entry, 0 when none is current.
  uint32_t GetCurItem() const;

 protected:
  HWND m_combo = nullptr;
};

class BBATRIF_CAttr {
 public:
  virtual ~BBATRIF_CAttr() = default;
};

class BBATRIF_CColorComboBoxEx : public BBATRIF_CColor, public BBATRIF_CAttr, public BBATRIF_CAttrControlHeight {
 public:
  // Adds the by-layer entry "随層": the colour of the drawing's layer of that number (0 when the
  // drawing has no such layer); its index, -1 without a list.
  int SetByLayer(BGB_CZum* zum, int32_t layer);
};
