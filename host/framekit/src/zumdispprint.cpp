// The windows a drawing is shown in.
#include "bgb_zumdispprint.h"

BWD_CWnd* BGB_CZumDispPrint::GetNextWin(const BWD_CWnd* after) const {
  if (!m_zum || after) return nullptr;   // one window a drawing: nothing follows it
  return bgbWidToPtr(m_zum->zid, 1);
}
