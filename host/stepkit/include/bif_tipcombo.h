// stepkit: the arrow-tip choice box of leaders, over a drop-down list of a dialog.
//
// The host's tips, in the order the box lists them (an entry's data is the tip's id):
//   0 "なし" (no tip), 1 "矢印" (open arrow), 2 "塗り矢印" (filled arrow), 3 "黒丸" (filled dot),
//   4 "白丸" (open circle), 5 "斜線" (oblique tick).
// A tip record (B_CIfTip) names its start tip in `id1` and `size1.kind`, its end tip in `id2` and
// `size2.kind` (-1 and 0: none); the sizes of a tip are the caller's.
// A panel may instead fill the box with fixed items of its own: tip kinds, each drawn as its tip
// (headless: the item's text names the kind and style, "tip 3/0"); the current value is then the
// chosen item's place in the order the items were inserted.
#pragma once
#include <cstdint>

#include "framekit.h"
#include "win32/win32.h"

enum : int32_t {
  BIF_TIP_NONE = 0,
  BIF_TIP_ARROW = 1,
  BIF_TIP_FILLED_ARROW = 2,
  BIF_TIP_DOT = 3,
  BIF_TIP_CIRCLE = 4,
  BIF_TIP_SLASH = 5,
  BIF_TIP_COUNT = 6,
};

// The name of a tip (CP932); null for an id the host has no tip of.
const char* bifTipName(int32_t id);

class BIF_CTip {
 public:
  // Takes the dialog's drop-down list as it stands (Set fills it); FALSE without one.
  BOOL Attach(HWND combo);
  HWND GetHwnd() const { return m_combo; }
  // Fills the list with the host's tips (the arguments choose among the host's tip sets; every
  // set of the headless host is the one above). The number of entries, -1 without a list.
  int Set(int startTips, int endTips, int noneFirst, int filled, const void* extra1, const void* extra2,
          int word1, int word2);
  // Makes the entry of the record's start tip current: its index, -1 (none current) when the
  // host has no such tip.
  int SetCurItem(const B_CIfTip& tip);
  // The tip of the current entry as the record's start tip (the end tip none), sizes untouched;
  // false (record untouched) when no entry is current.
  bool GetCurItem(B_CIfTip* tip) const;

  // ---- fixed items
  // Empties the list.
  void ResetContent();
  // Inserts a fixed item of tip `kind` in `style` at `pos` (-1: at the end); its index, -1 without
  // a list.
  int InsertFixedItem(int kind, int style, int fixed, int reserved, int pos);
  // The kind and style of a fixed item; false for an item that does not exist.
  bool GetItem(int index, int* kind, int* style) const;
  int GetCount() const;
  // The chosen item's value (its index), -1 for none; SelectValue chooses the item of a value and
  // answers -1 (the choice unchanged) for a value without item.
  int GetCurValue() const;
  int SelectValue(int value);

 private:
  HWND m_combo = nullptr;
};

// The tip box of the dialogs.
class BIF_CTipComboBox : public BIF_CTip {};
