// Reference lines of a new section drawing, drawn as grid-line figures: level lines every 1000
// drawing units with their level, and the plan's grid lines where the section's cut crosses
// them, with their names.
#include <cmath>
#include <string>
#include <vector>

#include "ACD_Danmen.h"
#include "bgbwick.h"
#include "framekit.h"

namespace {

constexpr double kLevelStep = 1000;
// Level lines each way at most: a paper beyond 100 km from its zero line gets no more.
constexpr int kMaxLevelLines = 100000;
// The host's line type of the level lines above and below the zero line.
constexpr int32_t kDashedLine = 0x1000003;

B_CFormWick lineRecord(BGB_CZum* zum, const BGB_ZumWick& w, bool vertical, double at, const std::string& tag) {
  B_CFormWick r;
  r.attr = BGB_ZumWick::LayerAttr(zum, w.lineLayer, BWICK_KIND);
  const tagRAREA& pa = zum->paperArea;
  r.form = vertical ? BWICK_FORM_VERT : BWICK_FORM_HORZ;
  r.v[0] = at;
  r.v[1] = vertical ? pa.y1 : pa.x1;
  r.v[2] = vertical ? pa.y2 : pa.x2;
  r.tagged = !tag.empty();
  r.tag = tag.c_str();
  r.tagPos = vertical ? int((w.flags >> 16) & 3u) : int(((w.flags >> 18) & 1u) << 1 | ((w.flags >> 19) & 1u));
  if (r.tagged && r.tagPos == 0) r.tagPos = 1;
  r.tagHeight = w.tagHeight;
  r.tagDiameter = w.tagDiameter;
  r.tagGap = w.tagGap;
  r.font = w.font;
  r.lineWidth = w.lineWidth;
  r.tagAttr = BGB_ZumWick::LayerAttr(zum, w.tagLayer, 112);
  return r;
}

bool place(BGB_CZum* zum, B_CFormWick& r) { return bobjCreate(zum->firstSheet, BWICK_KIND, BWICK_MODE, &r, 1) != nullptr; }

std::string levelText(double v) { return std::to_string(long(std::lround(v))); }

}  // namespace

int acmdDanmenLevelLines(BGB_CZum* n, int32_t kind) {
  if (!n || !n->firstSheet) return 0;
  const BGB_ZumWick w = BGB_ZumWick::Of(n);
  const tagRAREA& pa = n->paperArea;
  // A right side section runs its levels across the sheet (x = -level), the others up it.
  const bool vertical = kind == 2;
  const double lo = vertical ? pa.x1 : pa.y1, hi = vertical ? pa.x2 : pa.y2;
  for (int dir : {1, -1}) {
    for (int k = dir > 0 ? 0 : 1; k <= kMaxLevelLines; ++k) {
      const double at = dir * kLevelStep * k;
      if (dir > 0 ? at > hi : at < lo) break;
      if (dir > 0 ? at < lo : at > hi) continue;
      B_CFormWick r = lineRecord(n, w, vertical, at, levelText(vertical ? -at : at));
      if (k > 0) r.attr.lineType = kDashedLine;
      if (!place(n, r)) return 0;
    }
  }
  return 1;
}

int acmdDanmenCopyWicks(BGB_CZum* plan, BGB_CZum* n) {
  const tagBGB_Danmen* d = n ? n->side.GetDanmenInf() : nullptr;
  if (!plan || !d || d->kind < 1 || d->kind > 3) return 0;
  // The cut line in the plan: through p1 along x (front), along y (right side) or p1 to p2. It
  // counts within the plan's paper when p1 lies on it, else as far as it goes.
  tagRPT a = d->p1, b = d->p1;
  if (d->kind == 1) b.x += 100;
  else if (d->kind == 2) b.y += 100;
  else b = d->p2;
  const tagRAREA& pa = plan->paperArea;
  const bool bounded = a.x >= pa.x1 && a.x <= pa.x2 && a.y >= pa.y1 && a.y <= pa.y2;
  const bool cutAlongX = a.y == b.y, cutAlongY = a.x == b.x;
  const BGB_ZumWick w = BGB_ZumWick::Of(n);
  std::vector<B_FigNode*> lines;
  for (BFG_CWalkTop walk(plan); walk.Current(); walk.Next())
    if ((bfigHandleID(walk.Current()) & 0xFFFF) == BWICK_KIND) lines.push_back(walk.Current());
  for (B_FigNode* g : lines) {
    B_CFormWick rec;
    tagRPT3 g1, g2;
    if (!bwickGetRecord(g, &rec) || !rec.Ends(g1, g2)) continue;
    const bool vertical = g1.x == g2.x, horizontal = g1.y == g2.y;
    tagRPT3 at;
    if (d->kind == 1 && vertical) {
      at = {g1.x, a.y, 0};   // a grid line across a front cut stands at its x
    } else if (d->kind == 2 && horizontal) {
      at = {a.x, g1.y, 0};   // and across a right side cut at its y
    } else {
      // Any other grid line stands where it meets the cut, when it does once; a section along
      // a line asks that of a line across it too.
      if (d->kind == 3 && !((cutAlongX && vertical) || (cutAlongY && horizontal)) && (cutAlongX || cutAlongY) &&
          (vertical || horizontal))
        continue;
      const double ex = b.x - a.x, ey = b.y - a.y, fx = g2.x - g1.x, fy = g2.y - g1.y;
      const double den = ex * fy - ey * fx;
      if (std::fabs(den) < 1e-12) continue;   // parallel: no crossing
      const double u = ((g1.x - a.x) * ey - (g1.y - a.y) * ex) / den;
      if (u < -1e-9 || u > 1 + 1e-9) continue;
      at = {g1.x + u * fx, g1.y + u * fy, 0};
      if (bounded && (at.x < pa.x1 || at.x > pa.x2 || at.y < pa.y1 || at.y > pa.y2)) continue;
    }
    tagRPT3 s;
    if (!bgbDanmenToSection(d, &at, &s)) continue;
    // The line stands across the sheet where it crosses: at its x, or at its y in a right side
    // section (drawn turned, the plan's y running up the sheet).
    const bool upright = d->kind != 2;
    B_CFormWick r = lineRecord(n, w, upright, upright ? s.x : s.y, std::string(rec.tag.GetString()));
    if (!place(n, r)) return 0;
  }
  return 1;
}
