// Component kinds of the insert command and where the inserts of one component go.
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "Acd_Insert.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "partindex.h"
#include "zbzi.h"
#include "forms.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zgb_insert.h"

int acdInsertBziKind(B_FigNode* fig) {
  if (!fig || !bfigIsAlive(fig)) return -1;
  if ((fig->kind & 0xFFFF) == FIG_KIND_COMPONENT) {
    // Equipment: a part figure of either product that is no air outlet and no insert itself.
    const uint32_t ex = accFigNodeKindEx(fig);
    if (ex != 0x50120 && ex != 0x60120) return -1;
    if (bfigAttr(fig, 0x503, nullptr)) return -1;
    char code[64] = {};
    if (zcompGetCode(fig, code, sizeof code) && std::strstr(code, "%INSERT_") == code + 5) return -1;
    return 14;
  }
  if ((fig->kind & 0xFFFF) != FIG_KIND_MEMBER) return -1;
  Z_CBzi bzi(fig, 0);
  if (!bzi.GetNode()) return -1;
  const uint32_t f = bzi.GetFlag();
  // Dampers and air-volume units set into a duct run: the kind of their part code.
  char code[16] = {};
  if (bzi.GetBuzaiCode(code) && std::strlen(code) == 10 && std::strncmp(code + 4, "DMP", 3) == 0) {
    const bool unit = std::strcmp(code + 4, "DMPVAV") == 0 || std::strcmp(code + 4, "DMPCAV") == 0;
    if (bzi.IsRectDuct()) return unit ? 3 : 2;
    if (bzi.IsRoundDuct()) return unit ? 10 : 9;
    return -1;
  }
  if (!(f & BZI_FLAG_STRAIGHT) || (f & BZI_FLAG_FITTING) || bzi.GetVectPoiNum() < 2) return -1;
  if (bzi.IsRectDuct()) return 0;
  if (bzi.IsRoundDuct()) return 7;
  if ((f & BZI_FLAG_PIPE) && !(f & BZI_FLAG_REFR)) return 11;
  return -1;
}

bool acdInsertIsReibaiPipe(B_FigNode* fig) {
  if (!fig || !bfigIsAlive(fig) || (fig->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBzi bzi(fig, 0);
  char code[16] = {};
  Z_CBziSrch srch;
  if (!bzi.GetNode() || !(bzi.GetFlag() & BZI_FLAG_REFR) || !bzi.GetBuzaiCode(code) || !srch.GetBziSrchData(code))
    return false;
  const tagZ_BziSrchData& d = srch.Data();
  if (d.ends != 2 || (d.searchKind != BZI_SRCH_INLINE && d.searchKind != BZI_SRCH_NONE)) return false;
  const int n = bzi.GetVectPoiNum();
  for (int i = 0; i + 1 < n; ++i) {
    tagRPT3 a{}, b{};
    if (bzi.GetVectPoi(i, &a) && bzi.GetVectPoi(i + 1, &b) && lfigCmpr1D(a.z, b.z) == 0) return true;
  }
  return false;
}

namespace {

// The insert of a refrigerant pipe for a point: at its foot on the nearest stretch of the
// polyline that the foot falls on (a later stretch as near wins), turned to that stretch's
// reading angle; stretches upright in plan take none.
bool reibaiPositions(B_FigNode* fig, const tagRPT& pick, std::vector<Acd_InsertPos>& out) {
  Z_CBziComn bzi(fig);
  const int n = bzi.GetVectPoiNum();
  bool found = false;
  double best = 0;
  Acd_InsertPos at;
  for (int i = 0; i + 1 < n; ++i) {
    tagRPT3 a3{}, b3{};
    if (!bzi.GetVectPoi(i, &a3) || !bzi.GetVectPoi(i + 1, &b3)) continue;
    const tagRLINE seg{{a3.x, a3.y}, {b3.x, b3.y}};
    if (lchkposPtPt(&seg.s, &seg.e)) continue;
    tagRPT foot{};
    if (!acdInsertFootOnSeg(seg, pick, foot)) continue;
    const double d = lfigLengPtPt(&pick, &foot);
    if (found && lfigCmpr1D(d, best) > 0) continue;
    found = true;
    best = d;
    at = {foot.x, foot.y, acdInsertReadAngle(lfigGetPtPtAng(&seg.s, &seg.e))};
  }
  if (found) out.push_back(at);
  return found;
}

// Equipment hangs from inserts inside the rectangle it occupies in its own frame (its base point
// and x axis): two on the middles of its lower and upper sides moved in by "③吊り位置" (of its
// left and right sides after an odd number of choice requests), or four
// inside its corners, "②吊り位置" in along its x axis and "③吊り位置" along its y axis.
bool equipmentPositions(B_FigNode* fig, int cycle, std::vector<Acd_InsertPos>& out) {
  B_CFormVctPt form;
  if (!bobjGetForm(fig, &form) || form.GetNum() < 2) return false;
  const tagRPT o{form.GetPt(0).x, form.GetPt(0).y}, xEnd{form.GetPt(1).x, form.GetPt(1).y};
  const ZCO_CCompArea area(fig, nullptr);
  if (!area.IsValid()) return false;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(fig));
  const ZGB_CInsertBlock* block = zgbInsertBlock(shoki);
  if (!block) return false;
  const ZGB_CInsertHang& hang = block->hanging[ZGB_HANG_KIKI];
  BGB_CSheet* sheet = accNodeSheet(fig);
  const double ix = accScaleByView3(hang.tsuriPos, sheet), iy = accScaleByView3(hang.hanare, sheet);
  const double theta = lfigGetPtPtAng(&o, &xEnd);
  const double mx = (area.x1 + area.x2) / 2, my = (area.y1 + area.y2) / 2;
  std::vector<tagRPT> local;
  if (hang.count == 2 && cycle % 2 != 0) {
    local = {{area.x1 + iy, my}, {area.x2 - iy, my}};
  } else if (hang.count == 2) {
    local = {{mx, area.y1 + iy}, {mx, area.y2 - iy}};
  } else {
    local = {{area.x1 + ix, area.y1 + iy}, {area.x2 - ix, area.y1 + iy}, {area.x2 - ix, area.y2 - iy},
             {area.x1 + ix, area.y2 - iy}};
  }
  const double rad = theta * 3.14159265358979323846 / 180.0, c = std::cos(rad), sn = std::sin(rad);
  const double angle = acdInsertReadAngle(theta);
  for (const tagRPT& p : local) out.push_back({o.x + p.x * c - p.y * sn, o.y + p.x * sn + p.y * c, angle});
  return true;
}

}  // namespace

bool acdInsertIsHungUnit(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 9 || kind == 10 || kind == 14; }

double acdInsertReadAngle(double deg) {
  const double a = lfigNormlzAng(deg);
  if (lfigCmprAng(a, 90.0) != 0 && lfigCmpr1D(a, 90.0) > 0 && lfigCmpr1D(a, 270.0) <= 0) return lfigNormlzAng(a - 180.0);
  return a;
}

bool acdInsertFootOnSeg(const tagRLINE& seg, const tagRPT& p, tagRPT& foot) {
  tagRPT f{};
  if (lptNearToLine(&p, &seg, &f) == 0x80000000u) return false;
  if (!lchkposPtOnSeg(&f, &seg)) return false;
  foot = f;
  return true;
}

bool acdInsertPositions(B_FigNode* fig, const tagRPT& pick, std::vector<Acd_InsertPos>& out, int cycle) {
  const int kind = acdInsertBziKind(fig);
  if (kind < 0) return acdInsertIsReibaiPipe(fig) && reibaiPositions(fig, pick, out);
  if (kind == 14) return equipmentPositions(fig, cycle, out);
  Z_CBzi bzi(fig, 0);
  tagRPT3 a3{}, b3{};
  if (!bzi.GetVectPoi(0, &a3) || !bzi.GetVectPoi(1, &b3)) return false;
  const tagRLINE axis{{a3.x, a3.y}, {b3.x, b3.y}};
  const double len = std::hypot(axis.e.x - axis.s.x, axis.e.y - axis.s.y);
  if (lfigCmpr1D(len, 0.0) == 0) return false;   // a riser seen end-on
  const double angle = acdInsertReadAngle(lfigGetPtPtAng(&axis.s, &axis.e));
  const double ux = (axis.e.x - axis.s.x) / len, uy = (axis.e.y - axis.s.y) / len;
  if (acdInsertIsHungUnit(kind)) {
    // A unit hangs from its own points whatever the point: two across its middle, or a pair
    // "②吊り位置" in from each end, each "③離れ" outside its sides.
    const ZGB_CInsertBlock* block = zgbInsertBlock(bzi.GetShoki());
    if (!block) return false;
    const ZGB_CInsertHang& hang = block->hanging[kind == 3 || kind == 10 ? ZGB_HANG_VAV_CAV : ZGB_HANG_DAMPER];
    const bool rect = kind == 2 || kind == 3;
    const double width = accScaleByView3(rect ? bzi.GetDdctSizeW(0) : bzi.GetDspiSize(0), bzi.GetSheet());
    const double half = width / 2.0 + accScaleByView3(hang.hanare, bzi.GetSheet());
    if (lfigCmpr1D(half, 0.0) <= 0) return false;
    std::vector<tagRPT> across;
    if (hang.count == 2) {
      across.push_back({(axis.s.x + axis.e.x) / 2, (axis.s.y + axis.e.y) / 2});
    } else {
      const double h = accScaleByView3(hang.tsuriPos, bzi.GetSheet());
      // A hanging position beyond the unit's length finds no edge across the unit.
      if (h < 0 || h > len) return false;
      across.push_back({axis.s.x + ux * h, axis.s.y + uy * h});
      across.push_back({axis.e.x - ux * h, axis.e.y - uy * h});
    }
    for (const tagRPT& m : across) {
      out.push_back({m.x - uy * half, m.y + ux * half, angle});
      out.push_back({m.x + uy * half, m.y - ux * half, angle});
    }
    return true;
  }
  tagRPT foot{};
  if (!acdInsertFootOnSeg(axis, pick, foot)) return false;
  if (kind != 0) {
    out.push_back({foot.x, foot.y, angle});
    return true;
  }
  // Across the duct: half its width and the clearance on either side of the axis.
  const ZGB_CInsertBlock* block = zgbInsertBlock(bzi.GetShoki());
  const double clearance = block ? accScaleByView3(block->rectDist.ductHanare, bzi.GetSheet()) : 0.0;
  const double half = accScaleByView3(bzi.GetDdctSizeW(0), bzi.GetSheet()) / 2.0 + clearance;
  if (lfigCmpr1D(half, 0.0) <= 0) return false;
  const double nx = -uy, ny = ux;
  out.push_back({foot.x + nx * half, foot.y + ny * half, angle});
  out.push_back({foot.x - nx * half, foot.y - ny * half, angle});
  return true;
}

// ---- spacing along a straight run

namespace {

constexpr double kRunTol = 1e-6;

bool sameAlong(double a, double b) { return std::fabs(a - b) <= kRunTol; }

}  // namespace

std::vector<double> acdInsertRunDistances(double length, const Acd_InsertPitch& p, bool startOpen, bool endOpen) {
  std::vector<double> out;
  if (!(length > kRunTol) || !(p.pitch > kRunTol)) return out;
  const double first = startOpen ? p.endGap : p.jointGap;
  if (first < -kRunTol || first > length + kRunTol) return out;
  // A first insert on the run's start is moved the smallest spacing along.
  double x = sameAlong(first, 0.0) ? p.minPitch : first;
  if (x > length + kRunTol) return out;
  out.push_back(x);
  if (!sameAlong(x, length)) {
    for (;;) {
      const double next = x + p.pitch;
      if (next > length + kRunTol) break;   // past the run's end
      out.push_back(sameAlong(next, length) ? length : next);
      if (sameAlong(next, length)) break;
      x = next;
    }
  }
  // The last insert before the end of the run.
  const double end = length - (endOpen ? p.endGap : p.jointGap);
  if (end <= kRunTol || end >= length - kRunTol) return out;
  double& last = out.back();
  if (sameAlong(last, length)) {
    last = end;
  } else if (sameAlong(last, end)) {
  } else if (end > last) {
    if (end - last > p.minPitch + kRunTol) out.push_back(end);
  } else {
    last = end;
  }
  // A replaced last insert may now stand on the one before it.
  if (out.size() >= 2 && out[out.size() - 1] <= out[out.size() - 2] + kRunTol) out.pop_back();
  return out;
}
