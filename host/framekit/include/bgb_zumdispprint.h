// The windows a drawing is shown in. In the headless host a drawing open in a window has one
// (window id 1); a work drawing has none.
#pragma once
#include "bwd_wnd.h"
#include "figstore.h"

class BGB_CZumDispPrint {
 public:
  explicit BGB_CZumDispPrint(BGB_CZum* zum) : m_zum(zum) {}
  // The drawing's window after `after` (null: its first), null at the end or for no drawing.
  BWD_CWnd* GetNextWin(const BWD_CWnd* after) const;

 private:
  BGB_CZum* m_zum;
};
