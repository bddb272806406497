// The host's arrow-tip list of the panels: a combo of a panel whose items are tip kinds, each
// drawn as its tip (headless: the item's text names the kind and style, "tip 3/0"). The fixed
// items are the program's, in the order it inserts them; the current value is the chosen item's
// place in that order.
#pragma once
#include "adl_dialog.h"

class BIF_CTipComboBox : public ADL_CComboBox {
 public:
  // The list's drawing options (sizes, pens, a parent list); the headless list keeps them.
  void Set(int a, int b, int c, int d, const void* pen, const void* brush, int e, int f);
  // Empties the list.
  void ResetContent();
  // Inserts a fixed item of tip `kind` in `style` at `pos` (-1: at the end); its index, -1 when
  // the list has no window.
  int InsertFixedItem(int kind, int style, int fixed, int reserved, int pos);
  // The kind and style of an item; false for an item that does not exist.
  bool GetItem(int index, int* kind, int* style) const;
  // The chosen item's value (its index among the fixed items), -1 for none.
  int GetCurValue() const { return GetCurSel(); }
  // Chooses the item of a value; -1 (CB_ERR) for a value without item.
  int SelectValue(int value) { return value >= 0 && value < GetCount() ? SetCurSel(value) : -1; }

 private:
  int m_options[6] = {};
};
