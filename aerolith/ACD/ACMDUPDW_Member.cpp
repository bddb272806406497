// Member helpers of the rise/drop command: where a member turns vertical in plan, the point of
// a symbol's slanted line at a height, the initial settings of a drawing for a figure and the
// drawing colours of the usage records.
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACMDUPDW.h"
#include "codekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "partengine.h"
#include <algorithm>

namespace {

bool samePlan(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  return lchkposPtPt(&pa, &pb) == 1;
}

double planDistance(const tagRPT* p, const tagRPT3& q) { return std::hypot(q.x - p->x, q.y - p->y); }

}  // namespace

void acmdUpdnKeepNearerRiser(const tagRPT* p, const tagRPT3& r, const tagRPT3& q, bool* found, tagRPT3* best) {
  if (!samePlan(r, q) || lfigCmpr1D(r.z, q.z) == 0) return;
  if (!*found) {
    *found = true;
    *best = q;
    return;
  }
  const bool higherHere = samePlan(q, *best) && q.z > best->z;
  if (higherHere || lfigCmpr1D(planDistance(p, q), planDistance(p, *best)) < 0) *best = q;
}

int acmdUpdnMemberCode(B_FigNode* member, uint16_t* code) {
  if (!member || !code || !bfigIsAlive(member)) return 0;
  ZFG_BziAttrQuery q;
  q.code = BZA_BASIC;
  const bool ok = bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= 2;
  if (ok) std::memcpy(code, q.data, sizeof *code);
  zfigBziAttrQueryFree(&q);
  return ok ? 1 : 0;
}

int acmdUpdnClassOfCode(uint16_t code, uint16_t* cls) {
  const uint16_t c = code & 0xF000, g = code & 0xFF00;
  if (c == 0 || g == 0x6000) *cls = 0;
  else if (c == 0x1000 || g == 0x6100) *cls = 0x1000;
  else if (c == 0x2000 || g == 0x6200) *cls = 0x2000;
  else if (c == 0x3000 || c == 0x7000) *cls = c;
  else return 0;
  return 1;
}

namespace {

// The vector point of the member nearest to p, when it lies within the pick's reach of the
// member's outline and has a neighbour on the same plan point at another height.
bool riserPointByVect(const Z_CBzi& bzi, B_FigNode* member, const tagRPT* p, tagRPT3* out) {
  const int n = bzi.GetVectPoiNum();
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < n; ++i) {
    tagRPT3 v;
    if (bzi.GetVectPoi(i, &v) != 1) continue;
    const double d = planDistance(p, v);
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  if (best < 0) return false;
  BGB_CZum* zum = bfigGetNodeZum(member);
  const double reach = (zum ? zum->pickAperture : 10) / std::cos(M_PI / 4);
  const double half = 0.5 * std::max<int>({bzi.GetPipeSize(0), bzi.GetDspiSize(0), bzi.GetDdctSizeW(0), 0});
  if (bestD - reach > half) return false;
  tagRPT3 v;
  bzi.GetVectPoi(best, &v);
  for (int j : {best - 1, best + 1}) {
    tagRPT3 w;
    if (j < 0 || j >= n || bzi.GetVectPoi(j, &w) != 1) continue;
    if (samePlan(v, w) && lfigCmpr1D(v.z, w.z) != 0) {
      *out = v;
      return true;
    }
  }
  return false;
}

}  // namespace

int acmdUpdnRiserPoint(B_FigNode* figure, const tagRPT* p, tagRPT* out) {
  if (!figure || !p || !out || !bfigIsAlive(figure)) return -1;
  uint16_t code = 0, cls = 0;
  if (!acmdUpdnMemberCode(figure, &code) || !acmdUpdnClassOfCode(code, &cls)) return -1;
  Z_CBzi bzi(figure, 1);
  if (!bzi.GetNode() || bzi.GetVectPoiNum() < 2) return -1;
  bool found = false;
  tagRPT3 best{};
  if (cls == 0 || cls == 0x1000 || (cls == 0x2000 && zfigBziGetSubID(figure) != 0x2050)) {
    // Each end of the member with the axis point its end line comes from: a vertical part is
    // an end line that keeps its plan position while it changes height.
    for (int port = 0; port < bzi.GetFlngCnt(); ++port) {
      tagRPT3 r, q;
      if (bzi.GetVectPoi(bzi.GetSCtrNo(port), &r) == 1 && bzi.GetVectPoi(bzi.GetCtrNo(port), &q) == 1)
        acmdUpdnKeepNearerRiser(p, r, q, &found, &best);
    }
  } else {
    found = riserPointByVect(bzi, figure, p, &best);
  }
  if (!found) return -1;
  *out = {best.x, best.y};
  return 0;
}

int acmdUpdnPtOnSlant(int direction, const tagRPT* r, const tagRPT* h, tagRPT* out) {
  if (!r || !h || !out) return 0;
  UpdnArrowSetting s;
  AGB_sCSys.GetUpdnArrowSetting(&s);
  const double angle = direction == 4 || direction == 5 ? s.lineAngle : 180.0 - s.lineAngle;
  const double c = lcalcCos(angle);
  if (lfigCmpr0D(c) == 0) return 0;   // a vertical line: no slope to work with
  const double m = lcalcSin(angle) / c;
  if (lfigCmpr0D(m) == 0) return 0;
  const double b = r->y - m * r->x;
  *out = {(h->y - b) / m, h->y};
  return 1;
}

ZGB_CShoki* acmdUpdnShokiOfKind(BGB_CZum* zum, uint16_t kind) {
  if (!zum) return nullptr;
  if (kind == 0x500 || kind == 0x600) return ZGB_sCSys.GetShokiFigEqup(kind, zum);
  return ZGB_sCSys.GetShoki(zum);
}

ZGB_CShoki* acmdUpdnShokiOfFig(BGB_CZum* zum, B_FigNode* figure) {
  return acmdUpdnShokiOfKind(zum, figure ? static_cast<uint16_t>(figure->kind & 0xFFFF) : 0);
}

// The drawing attribute of a duct usage row starts at its byte 148, that of a pipe usage row at
// byte 212; the colour is the attribute's first word (a pipe row also keeps it at byte 208).
uint32_t acmdUpdnDuctUsageColor(const ZGB_CShoki* shoki, int usage) {
  if (!shoki || usage < 0 || usage >= ZGB_DUCT_YOTO_COUNT) return AGB_COLOR_DEFAULT;
  uint32_t c;
  std::memcpy(&c, reinterpret_cast<const uint8_t*>(&shoki->ductYoto[usage]) + 148, sizeof c);
  return c;
}

uint32_t acmdUpdnPipeUsageColor(const ZGB_CShoki* shoki, int usage) {
  if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return AGB_COLOR_DEFAULT;
  uint32_t c;
  std::memcpy(&c, reinterpret_cast<const uint8_t*>(&shoki->pipeYoto[usage]) + 208, sizeof c);
  return c;
}
