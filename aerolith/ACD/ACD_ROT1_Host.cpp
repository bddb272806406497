// The route panel's calls outside itself.
#include "ACD_ROT1_Host.h"

#include "ACC_FigNode.h"
#include "framekit.h"
#include "win32/win32.h"

// Without a plan the kind is 0, so callers needn't check for null first.
int acdRouteKindOfPlan(BGB_CZum* zum) { return zum ? zum->GetSide()->GetKindOfPlan() : 0; }

void acdRouteFocusView() {
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : accMainWnd();
  if (view) SetFocus(view);
}

void acdRouteShowMessage(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

// Needs at least one digit and allows one leading sign and one point: "-.5" and "12." pass, while
// "", "+", "1.2.3", "1e3" and " 5" don't.
bool acdRouteIsNumberText(const char* text) {
  if (!text) return false;
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0, points = 0;
  for (; *p; ++p) {
    if (*p >= '0' && *p <= '9') {
      ++digits;
    } else if (*p == '.') {
      if (++points > 1) return false;
    } else {
      return false;
    }
  }
  return digits > 0;
}

