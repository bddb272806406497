// Sections and vertex moves of flexible ducts (see zfg_flexsect.h).
#include "zfg_flexsect.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zob_records.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "routemove_internal.h"

namespace {

using hs::fit::PartState;
using hs::fit::partOf;

// The vertices of a live flexible duct the engine made (its placement points without the
// orientation point), or false.
bool vertices(B_FigNode* node, std::vector<tagRPT3>* out) {
  if (!node || bfigIsAlive(node) != 1 || bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1) return false;
  const PartState* st = partOf(node);
  if (!st || st->in.pts.size() < 3) return false;
  out->assign(st->in.pts.begin(), st->in.pts.end() - 1);
  return true;
}

bool samePoint(const tagRPT3& a, const tagRPT3& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= hs::fit::kJoinTolerance;
}

int onSections(B_FigNode* node, uint32_t, void* data) {
  auto* info = static_cast<ZOB_BziGetFlexKukanInfo*>(data);
  std::vector<tagRPT3> v;
  if (!info || !vertices(node, &v)) return FIG_MSG_REFUSED;
  info->sections.RemoveAll();
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    tagZOB_FlexKukan k;
    k.id = static_cast<int32_t>(i);
    k.start = v[i];
    k.end = v[i + 1];
    info->sections.Add(k);
  }
  info->words[3] = static_cast<int32_t>(info->sections.GetSize());
  return 0;
}

int onVertex(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_NodeListParm*>(data);
  // A straight: its end at the old point goes to the new one.
  if (r && r->moveVertex == 0 && partOf(node) && partOf(node)->straight())
    return hs::fit::straightEndTo(node, r->oldPt, r->newPt);
  std::vector<tagRPT3> v;
  if (!r || r->moveVertex != 1 || !vertices(node, &v)) return FIG_MSG_REFUSED;
  if (r->index < 0 || static_cast<size_t>(r->index) >= v.size()) return FIG_MSG_REFUSED;
  const size_t i = static_cast<size_t>(r->index);
  if (!samePoint(v[i], r->oldPt)) return FIG_MSG_REFUSED;
  std::vector<tagRPT3> pts = partOf(node)->in.pts;
  const tagRPT3 d{r->newPt.x - pts[i].x, r->newPt.y - pts[i].y, r->newPt.z - pts[i].z};
  pts[i] = r->newPt;
  // The orientation point stands by the start vertex and goes with it.
  if (i == 0) {
    tagRPT3& o = pts.back();
    o = {o.x + d.x, o.y + d.y, o.z + d.z};
  }
  if (!hs::fit::reshape(node, pts)) return FIG_MSG_REFUSED;
  hs::fit::join(node);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_FLEX_SECTIONS, onSections);
    hs::fig::registerMsg(ZFG_MSG_FLEX_VERTEX, onVertex);
  }
} g_registrar;

}  // namespace
