// propkit: the drawing's scale data.
#include "propkit.h"
#include <cmath>
#include "figstore.h"
#include <cstdlib>
#include "win32/win32.h"
#include "win32/win32_internal.h"

// Sets a drawing's scale, picks a menu value from the session's dialog actions, and records drawn
// cells as text. These parts share no state.
int bgnlChangeZumScaleData(BGB_CZum* zum, double denominator, int, int) {
  // The finite test refuses NaN and infinity, the comparison zero and negatives; a refused value
  // leaves scaleDen unchanged.
  if (!zum || !std::isfinite(denominator) || !(denominator > 0)) return 0;
  zum->scaleDen = denominator;
  return 1;
}

// ---- attribute pickers ------------------------------------------------------------------------

bool BBATRIF_CSelectMenu::DoSelect(void*, const POINT&) {
  hs::UiSession* session = hs::uiSession();
  hs::DialogAction a;
  bool chosen = false;
  while (session && session->nextDialogAction(m_standard, a)) {
    if (a.kind == hs::DialogAction::Set) {
      char* end = nullptr;
      long v = std::strtol(a.value.c_str(), &end, 10);
      // The whole text must be a number from 0 to 65535. For "12x" strtol stops at the x, so the
      // action is skipped and the loop reads the next one.
      if (!a.value.empty() && !*end && v >= 0 && v <= 0xFFFF) {
        m_value = int(v);
        chosen = true;
        break;   // one click on an entry chooses it and closes the menu
      }
      continue;
    }
    // Ok without a valid Set before it chooses the value m_value already holds; running out of
    // actions chooses nothing.
    if (a.kind == hs::DialogAction::Ok) chosen = true;
    if (a.kind == hs::DialogAction::Cancel) chosen = false;
    break;
  }
  hs::logEvent({"dialog", m_standard, m_what, chosen ? std::to_string(m_value) : "none", "picker"});
  return chosen;
}

BBATRIF_CDrawItemWrapper::BBATRIF_CDrawItemWrapper(BBATRIF_DrawItem* item, unsigned long) : m_item(item) {}

bool BBATRIF_CDrawItemWrapper::put(std::string cell) {
  // The item gets its copy first, because the next line moves the text out of cell.
  if (m_item) m_item->cells.push_back(cell);
  m_cells.push_back(std::move(cell));
  return true;
}
bool BBATRIF_CDrawItemWrapper::DrawTextA(const char* text, unsigned) { return put(text ? text : ""); }
bool BBATRIF_CDrawItemWrapper::DrawColor(unsigned color) { return put("color " + std::to_string(color)); }
bool BBATRIF_CDrawItemWrapper::DrawLineType(int type) { return put("linetype " + std::to_string(type)); }
bool BBATRIF_CDrawItemWrapper::DrawLineWidth(int width) { return put("linewidth " + std::to_string(width)); }
