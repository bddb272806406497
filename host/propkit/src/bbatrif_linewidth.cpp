// The line-width choice box (see bbatrif_linewidth.h).
#include "bbatrif_linewidth.h"

#include <string>

#include "bform.h"

namespace {

// Fills a combo box with line widths, each keyed by its value through AddValue and labelled with
// the name B_CIfLineWidth gives it.
std::string widthText(int32_t width) {
  int32_t w = width;
  return B_CIfLineWidth(&w).GetName();
}

}  // namespace

BOOL BBATRIF_CLineWidth::Attach(HWND combo) {
  m_combo = combo;
  if (!combo) return FALSE;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int32_t w : BBATRIF_STANDARD_WIDTHS) AddValue(widthText(w).c_str(), w, false);
  return TRUE;
}

int BBATRIF_CLineWidth::InsertItem(int32_t width) {
  if (!m_combo || width < 0) return -1;
  return AddValue(widthText(width).c_str(), width, true);
}

int BBATRIF_CLineWidthComboBoxEx::SetByLayer(BGB_CZum*, int32_t) {
  if (!m_combo) return -1;
  // The entry holds the marker BBATRIF_WIDTH_BY_LAYER and not a layer's width, so the drawing and
  // layer play no part.
  return AddValue("随層", BBATRIF_WIDTH_BY_LAYER, false);
}
