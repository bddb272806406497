// Giving the keyboard focus back to a drawing's window after an input was taken elsewhere (a
// panel, a dialog, or a pick in another drawing's window).
#include "bwd_wnd.h"
#include "framekit.h"
#include "stepkit.h"

int bclbRecoveryFocus(tagBCD_IF_Item*, int16_t zid, int) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  const int16_t wid = bgbZumCurWid(zum);
  return wid > 0 ? bwndSetFocusCmd(zid, wid) : 0;
}
