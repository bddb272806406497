// Figure message 0xC00527E2: a member's centre line (see zfg_centreline.h).
#include "zfg_centreline.h"

#include <vector>

#include "corekit.h"
#include "figstore.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"

namespace {

int onCentreLine(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_BziPolyParm*>(data);
  if (!r || !node || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->in.pts.size() < 2) return FIG_MSG_REFUSED;
  // The placement points without the orientation point, after the start they begin with.
  std::vector<tagRPT3> pts;
  pts.push_back(st->in.pts.front());
  pts.insert(pts.end(), st->in.pts.begin(), st->in.pts.end() - 1);
  auto* block = static_cast<tagRPT3*>(lmemAlloc(static_cast<uint32_t>(pts.size() * sizeof(tagRPT3))));
  if (!block) return FIG_MSG_REFUSED;
  for (size_t i = 0; i < pts.size(); ++i) block[i] = pts[i];
  r->points = block;
  r->count = static_cast<int32_t>(pts.size());
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_CENTRE_LINE, onCentreLine); }
} g_registrar;

}  // namespace
