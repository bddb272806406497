// The rise/drop fitting at a connection opened by a level change (see zfg_levelfit.h).
#include "zfg_levelfit.h"

#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "zbzi.h"

namespace {

constexpr double kPlanTolerance = 0.5;

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool vertical(const tagRPT3& v) { return std::fabs(v.z) > 0.999999; }

// The open port of another member that meets the port from the vertical through it, facing it.
bool findMet(B_FigNode* node, const FigPort& own, B_FigNode** other, int* otherPort) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (!zum) return false;
  double best = -1;
  for (BFG_CWalkTop walk(zum); walk.Current(); walk.Next()) {
    B_FigNode* f = walk.Current();
    if (f == node || bfigIsAlive(f) != 1 || !hs::fit::partOf(f) || !f->data) continue;
    const std::vector<FigPort>& ports = f->data->ports;
    for (size_t i = 0; i < ports.size(); ++i) {
      const FigPort& p = ports[i];
      if (p.partner != 0) continue;
      if (std::hypot(p.pos.x - own.pos.x, p.pos.y - own.pos.y) > kPlanTolerance) continue;
      if (dot(p.dir, own.dir) > -0.999999) continue;
      const double gap = std::fabs(p.pos.z - own.pos.z);
      if (best >= 0 && gap >= best) continue;
      best = gap;
      *other = f;
      *otherPort = static_cast<int>(i);
    }
  }
  return best >= 0;
}

int onLevelFitting(B_FigNode* node, uint32_t, void* data) {
  auto* rq = static_cast<tagACD_SlchFittingParm*>(data);
  if (!rq || !node || bfigIsAlive(node) != 1 || !hs::fit::partOf(node) || !node->data) return FIG_MSG_REFUSED;
  const std::vector<FigPort>& ports = node->data->ports;
  if (rq->ownNo < 0 || size_t(rq->ownNo) >= ports.size()) return FIG_MSG_REFUSED;
  const FigPort own = ports[size_t(rq->ownNo)];
  if (own.partner != 0 || !vertical(own.dir)) return FIG_MSG_REFUSED;
  B_FigNode* riser = nullptr;
  int riserPort = -1;
  if (!findMet(node, own, &riser, &riserPort)) return FIG_MSG_REFUSED;
  const hs::fit::PartState* st = hs::fit::partOf(riser);
  if (!st || !st->straight()) return FIG_MSG_REFUSED;
  // The port must lie ahead of the riser's end along its axis or behind it, never past its far
  // end: the stretch refuses a riser that would be left without length or turned round.
  Z_CBzi bzi(riser, 1);
  if (bzi.ChknStretch(riserPort, &own.pos) != 0) return FIG_MSG_REFUSED;
  if (!hs::fig::connect(node, rq->ownNo, riser, riserPort)) return FIG_MSG_REFUSED;
  zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
  zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  rq->changed.Add(riser);
  return 0;
}

const bool g_registered = [] {
  for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
    hs::fig::registerKindMsg(k, ZFG_MSG_LEVEL_FITTING, onLevelFitting);
  return true;
}();

}  // namespace
