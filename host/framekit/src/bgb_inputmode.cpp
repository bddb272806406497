// The input-mode word of the host system object (bgb_inputmode.h).
#include "bgb_inputmode.h"

#include <cmath>
#include <cstdio>

#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

int16_t g_mode = 0;
const bool g_reset = (hs::registerReset([] { g_mode = 0; }), true);

}  // namespace

int16_t bgbGetSysInputMode() { return g_mode; }

void bgbSetSysInputMode(int16_t mode) { g_mode = mode; }

bool bgbInputCatchVertex(B_FigNode* node, const tagRPT3& p, double aperture, tagRPT3* out) {
  *out = p;
  if (!(g_mode & BGB_INPUT_VERTEX) || !node || bfigIsAlive(node) != 1) return false;
  B_CFormVctPt form;
  if (bobjGetForm(node, &form) != 1) return false;
  double best = aperture > 0 ? aperture : 10;
  bool found = false;
  for (uint32_t i = 0; i < form.GetNum(); ++i) {
    const tagRPT3 v = form.GetPt(i);
    const double d = std::hypot(v.x - p.x, v.y - p.y);
    if (d <= best) {
      best = d;
      *out = tagRPT3{v.x, v.y, p.z};
      found = true;
    }
  }
  if (found) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g,%g) caught on the vertex (%g,%g)", p.x, p.y, out->x, out->y);
    hs::logEvent({"snap", g_mode, buf, "", ""});
  }
  return found;
}
