// The tap-vector request (zfg_tenvect.h): the part built by the engine on the request's points,
// the two taps read from the ports it makes.
#include "zfg_tenvect.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bzicreate.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

using namespace hs::fit;

// Replaces the request's points with a malloc'd copy that the request owns until
// zfigBziTenVectFree. The old array is freed before the copy is made, so pts must not point into
// it. A null or empty list leaves the request without points and still answers true.
bool zfigBziTenVectSetPoints(tagZFG_BziTenVect* req, const tagRPT3* pts, int32_t n) {
  if (!req) return false;
  zfigBziTenVectFree(req);
  if (!pts || n <= 0) return true;
  req->pts = static_cast<tagRPT3*>(std::malloc(sizeof(tagRPT3) * size_t(n)));
  if (!req->pts) return false;
  std::memcpy(req->pts, pts, sizeof(tagRPT3) * size_t(n));
  req->count = n;
  return true;
}

void zfigBziTenVectFree(tagZFG_BziTenVect* req) {
  if (!req) return;
  std::free(req->pts);
  req->pts = nullptr;
  req->count = 0;
}

int zfigBziGetTenVect(tagZFG_BziTenVect* req) {
  // Nineteen points make segCount 18, the most inputFromRecord keeps, and put the orientation
  // point in pts[18].
  if (!req || !req->pts || req->count < 2 || req->count > 19) return 0;
  const std::string code(req->code, strnlen(req->code, sizeof req->code));
  if (code.empty() || !hs::parts::lookup(code, nullptr)) return 0;
  tagACD_BziAttrRec attr{};
  tagACD_BziCreateParm parm{};
  parm.unsetMarker = 255;
  std::strncpy(parm.code, code.c_str(), sizeof(parm.code) - 1);
  parm.start = req->pts[0];
  parm.segCount = uint8_t(req->count - 1);
  for (int32_t k = 1; k < req->count; ++k) parm.pts[k - 1] = req->pts[k];
  // The orientation point stands above the start, beside it for a part whose first leg rises.
  const tagRPT3 s = req->pts[0], e = req->pts[1];
  const bool upright = std::hypot(e.x - s.x, e.y - s.y) < 1e-6;
  // Above a vertical leg the point would lie on the leg's own line and give no sideways direction.
  parm.pts[req->count - 1] = upright ? tagRPT3{s.x + 1, s.y, s.z} : tagRPT3{s.x, s.y, s.z + 1};
  parm.attr = &attr;
  const uint16_t w = req->size[0] > 0 ? uint16_t(req->size[0]) : 400;
  const uint16_t h = req->size[1] > 0 ? uint16_t(req->size[1]) : 300;
  for (int k = 0; k < 4; ++k) {
    attr.wh[k][0] = w;
    attr.wh[k][1] = h;
    attr.dia[k] = w;
  }
  for (uint16_t& n : attr.pipe) n = w;
  PartInput in;
  if (!inputFromRecord(parm, &in)) return 0;
  // Without this, build would cut a straight at its maxLength and port 1 would stand short of the
  // second point.
  in.whole = true;
  PartState st;
  if (!build(in, &st)) return 0;
  // Both taps are checked before a result is written: a cap has one port, so tap 1 answers 0.
  for (int k = 0; k < 2; ++k)
    if (req->tap[k] >= st.ports.size()) return 0;
  req->vect[0] = st.ports[req->tap[0]].pt;
  req->vect[1] = st.ports[req->tap[1]].pt;
  req->orient = (st.in.turned & 1) ? 2 : 0;
  return 1;
}
