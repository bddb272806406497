// Rubber bands and temporary displays of the input under way: the headless host records them.
#include <string>

#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {
std::string pt(const tagRPT* p) { return p ? std::to_string(p->x) + "," + std::to_string(p->y) : "-"; }
}  // namespace

int16_t bclbGetZid() { return BGB_sCSys.curZid; }

int bclbSetRubArea(int16_t zid, const tagRPT* p1, const tagRPT* p2, int, int, int) {
  if (!p1 || !p2 || !hs::fig::drawingById(zid)) return 0;
  hs::logEvent({"display", 2, "rubber area", "", "zid=" + std::to_string(zid) + " " + pt(p1) + " " + pt(p2)});
  return 1;
}

int bclbSetRubSeg(int16_t zid, const tagRPT* start, const tagRPT* end, int) {
  if (!start || !end || !hs::fig::drawingById(zid)) return 0;
  hs::logEvent({"display", 1, "rubber segment", "", "zid=" + std::to_string(zid) + " " + pt(start) + " " + pt(end)});
  return 1;
}

int bclbDspTempDel(BDP_HTEMP* handle) {
  if (!handle || *handle == 0 || *handle == 1) return 0;
  return bdspTempDel(handle);
}
