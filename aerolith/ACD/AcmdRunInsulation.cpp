// The insulation of straights whose run is laid anew (see AcmdRunInsulation.h).
#include "AcmdRunInsulation.h"

#include <algorithm>
#include <cmath>

#include "figstore.h"
#include "forms.h"
#include "zfg_hoon.h"

namespace {
tagRPT plan(const tagRPT3& p) { return tagRPT{p.x, p.y}; }
}  // namespace

void acmdRunCollectInsulation(B_FigNode* straight, std::vector<tagACD_PlanInsulation>* out) {
  if (!straight || !out || bfigIsAlive(straight) != 1) return;
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(straight, &kids);
  for (uint32_t i = 0; i < kids.count; ++i) {
    B_FigNode* h = kids.data[i];
    tagZ_FigAttrBzi_HoonInfo info{};
    B_CFormVctPt f;
    // The null test must come before h->kind is read, and the form needs two points because both
    // ends are taken below.
    if (!h || (h->kind & 0xFFFF) != FIG_KIND_HOON || zfigBziGetHoonInfo(straight, h, &info) != 1 ||
        !bobjGetForm(h, &f) || f.GetNum() < 2)
      continue;
    // Values are copied, not node pointers, so an entry outlives the straight it came from.
    out->push_back({info.thickness, info.print, plan(f.GetPt(0)), plan(f.GetPt(1))});
  }
}

void acmdRunLayInsulation(B_FigNode* piece, const std::vector<tagACD_PlanInsulation>& kept) {
  B_CFormVctPt axis;
  if (kept.empty() || zfigBziTakesHoon(piece) != 1 || !bobjGetForm(piece, &axis) || axis.GetNum() < 2) return;
  const tagRPT a = plan(axis.GetPt(0)), b = plan(axis.GetPt(1));
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // A piece that is vertical in plan has no length here, and at() divides by len2.
  if (len2 <= 0) return;
  // Projects q onto the axis as a fraction held to 0..1: on a piece from x=0 to 1000, insulation
  // from 400 to 1500 gives 0.4 and 1.
  auto at = [&](const tagRPT& q) { return std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0); };
  // Sent after the early returns, so a piece turned away above keeps its insulation.
  bobjSend(piece, ZFG_MSG_HOON_DELETE, nullptr);
  for (const tagACD_PlanInsulation& k : kept) {
    const double t0 = at(k.a), t1 = at(k.b);
    // Insulation wholly beyond one end clamps to equal fractions, as 1200 to 1500 gives 1 and 1,
    // and is skipped.
    if (std::fabs(t1 - t0) * std::sqrt(len2) <= 1e-6) continue;
    const double seg[4] = {a.x + dx * t0, a.y + dy * t0, a.x + dx * t1, a.y + dy * t1};
    tagZFG_HoonCreateParm parm;
    parm.thickness = &k.thickness;
    parm.segment = seg;
    parm.print = &k.print;
    bobjSend(piece, ZFG_MSG_HOON_CREATE, &parm);
  }
}
