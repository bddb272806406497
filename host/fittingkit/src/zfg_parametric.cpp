// The parametric move of flexible parts (see zfg_parametric.h).
#include "zfg_parametric.h"

#include <vector>

#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

bool inRegions(const CArray<B_CEntRegion>& regions, const tagRPT3& p) {
  const tagRPT q{p.x, p.y};
  for (INT_PTR i = 0; i < regions.GetSize(); ++i)
    if (regions.GetAt(i).GetNum() > 0 && regions.GetAt(i).IsInternal(q)) return true;
  return false;
}

int onParametric(B_FigNode* node, uint32_t code, void* data) {
  const auto* parm = static_cast<const BOB_CParametrParm*>(data);
  if (!parm || !parm->GetRegions() || !node || bfigIsAlive(node) != 1) return FIG_MSG_REFUSED;
  // Only flexible parts follow their vertices; the last placement point is the orientation point.
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1) return FIG_MSG_REFUSED;
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->in.pts.size() < 3) return FIG_MSG_REFUSED;
  std::vector<tagRPT3> pts(st->in.pts.begin(), st->in.pts.end());
  const size_t vertices = pts.size() - 1;
  const tagRMATX m = lmtransGet();
  // The centre line as the part shows it (its axis), which the preview hands over.
  std::vector<tagRPT3> shown(st->axis.begin(), st->axis.end());
  shown.resize(vertices);
  bool moved = false;
  for (size_t i = 0; i < vertices; ++i) {
    if (!inRegions(*parm->GetRegions(), pts[i])) continue;
    const tagRPT from{pts[i].x, pts[i].y};
    tagRPT to{};
    lfigMatxPt(&m, &from, &to);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The orientation point stands by the start vertex and goes with it.
    if (i == 0) {
      pts.back().x += dx;
      pts.back().y += dy;
    }
    pts[i].x = to.x;
    pts[i].y = to.y;
    shown[i].x += dx;
    shown[i].y += dy;
    moved = true;
  }
  if (!moved) return FIG_MSG_REFUSED;
  if (code == BOB_MSG_PARAMETRIC_PREVIEW) {
    if (B_CListForm* outline = parm->GetOutline()) {
      B_CFormVctPt line;
      for (const tagRPT3& p : shown) line.Add(p);
      outline->Entry(line);
    }
    return 0;
  }
  if (!hs::fit::reshape(node, pts)) return FIG_MSG_REFUSED;
  hs::fit::join(node);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(BOB_MSG_PARAMETRIC_MOVE, onParametric);
    hs::fig::registerMsg(BOB_MSG_PARAMETRIC_PREVIEW, onParametric);
  }
} g_registrar;

}  // namespace
