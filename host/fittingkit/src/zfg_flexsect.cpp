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

// Whether two sections run on along one straight line, the same way.
bool runsOn(const tagZOB_FlexKukan& a, const tagZOB_FlexKukan& b) {
  const tagRPT3 u{a.end.x - a.start.x, a.end.y - a.start.y, a.end.z - a.start.z};
  const tagRPT3 w{b.end.x - b.start.x, b.end.y - b.start.y, b.end.z - b.start.z};
  const double lu = std::hypot(u.x, u.y, u.z), lw = std::hypot(w.x, w.y, w.z);
  if (lu <= 0 || lw <= 0) return false;
  const tagRPT3 c{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
  return std::hypot(c.x, c.y, c.z) / (lu * lw) < 1e-9 && u.x * w.x + u.y * w.y + u.z * w.z > 0;
}

int onSections(B_FigNode* node, uint32_t, void* data) {
  auto* info = static_cast<ZOB_BziGetFlexKukanInfo*>(data);
  std::vector<tagRPT3> v;
  if (!info || !vertices(node, &v)) return FIG_MSG_REFUSED;
  info->sections.RemoveAll();
  // Each section carries the number of its run: a new run starts where the centre line turns.
  int32_t run = 0;
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    tagZOB_FlexKukan k;
    k.id = static_cast<int32_t>(i);
    k.start = v[i];
    k.end = v[i + 1];
    if (i > 0 && !runsOn(info->sections[static_cast<INT_PTR>(i) - 1], k)) ++run;
    k.word = run;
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

}  // namespace

int ZOB_BziGetFlexKukanInfo::GetKeito(ZOB_GetFlexKeito* keito) const {
  if (!keito) return 0;
  const INT_PTR n = sections.GetSize();
  INT_PTR at = -1;
  for (INT_PTR i = 0; i < n && at < 0; ++i)
    if (sections[i].id == keito->end0.id1) at = i;
  if (at < 0) return 0;
  const int32_t run = sections[at].word;
  if (keito->end0.id2 != -1 && keito->end0.id2 != run) return 0;
  INT_PTR first = at, last = at;
  while (first > 0 && sections[first - 1].word == run) --first;
  while (last + 1 < n && sections[last + 1].word == run) ++last;
  keito->end0.id2 = run;
  keito->end0.w1 = static_cast<int16_t>(sections[first].id);
  keito->end0.w2 = static_cast<int16_t>(sections[last].id + 1);
  keito->end0.p1 = sections[first].start;
  keito->end0.p2 = sections[last].end;
  return 1;
}

namespace {

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_FLEX_SECTIONS, onSections);
    hs::fig::registerMsg(ZFG_MSG_FLEX_VERTEX, onVertex);
  }
} g_registrar;

}  // namespace
