// Component kinds of the insert command (which access object a figure gets) and the spacing of
// inserts along a straight run.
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
#include "zco_tanemo.h"
#include <string>

bool acdInsertIsLevelAxis(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  const double l = lfigLengPtPt(&pa, &pb), h = std::fabs(a.z - b.z);
  const double ratio = lfigCmpr0D(h) == 0 ? 1000.0 : l / h;
  return lfigCmpr1D(ratio, 10.0) >= 0;
}

bool acdInsertDuctEndLevel(int end, const Z_CBzi& part) {
  // The end's section: its axis across the duct (level for a duct that is not rolled) must lie
  // level or plumb.
  tagZOB_BziTapInf inf;
  if (!part.GetBziTapInf(end, 0, 0, 0, &inf)) return false;
  const tagRPT3 a = inf.pt[4], b = inf.pt[6];
  const double run = std::hypot(b.x - a.x, b.y - a.y), rise = b.z - a.z;
  if (lfigCmpr0D(run) == 0 && lfigCmpr0D(rise) == 0) return false;
  const double elev = std::atan2(rise, run) * 180.0 / 3.14159265358979323846;
  return lfigCmprAng(elev, 0.0) == 0 || lfigCmprAng(elev, 90.0) == 0 || lfigCmprAng(elev, -90.0) == 0;
}

namespace {

// The kind text of a part code (after its four family letters).
std::string kindOfCode(const char* code) { return std::strlen(code) > 4 ? std::string(code + 4) : std::string(); }

bool isUnitKind(const std::string& k) { return k == "DMPVAV" || k == "DMPCAV"; }

// Both ends level: ports 0 and 1 not upright and their sections level.
bool endsLevel(const Z_CBzi& bzi) {
  return bzi.ChkTate(0, 1) == 0 && bzi.ChkTate(1, 1) == 0 && acdInsertDuctEndLevel(0, bzi) &&
         acdInsertDuctEndLevel(1, bzi);
}

}  // namespace

int acdInsertKakuDuctKind(const Z_CBzi& bzi) {
  if (bzi.GetTanFuku() != 2) return -1;
  const uint32_t f = bzi.GetFlag();
  if ((f & BZI_FLAG_STRAIGHT) && !(f & BZI_FLAG_FITTING))
    return bzi.ChkTate(0, 1) == 0 && acdInsertDuctEndLevel(0, bzi) ? 0 : -1;
  char code[16] = {};
  if (!bzi.GetBuzaiCode(code)) return -1;
  const std::string kind = kindOfCode(code);
  if (std::strcmp(code, "DDCTHAG001") == 0) return endsLevel(bzi) ? 1 : -1;
  if (kind.compare(0, 3, "DMP") == 0 && !isUnitKind(kind)) return endsLevel(bzi) ? 2 : -1;
  Z_CBziSrch srch;
  const int16_t search = srch.GetBziSrchData(code) ? srch.Data().searchKind : int16_t(BZI_SRCH_NONE);
  if (search == BZI_SRCH_ELBOW45 || search == BZI_SRCH_ELBOW90 || search == BZI_SRCH_ELBOWANY)
    return endsLevel(bzi) ? 6 : -1;
  if (isUnitKind(kind)) return endsLevel(bzi) ? 3 : -1;
  return -1;
}

int acdInsertBziKind(B_FigNode* fig) {
  if (!fig || !bfigIsAlive(fig)) return -1;
  if ((fig->kind & 0xFFFF) == FIG_KIND_COMPONENT) {
    const uint32_t ex = accFigNodeKindEx(fig);
    if (ex != 0x50120 && ex != 0x60120) return -1;
    if (bfigAttr(fig, ZCO_ALT_TANEMO, nullptr)) {
      // An air outlet: its box takes the inserts, a line outlet's box by its own pattern.
      ZCO_TanemoQuery q{};
      if (bobjSend(fig, ZCO_MSG_TANEMO_GET, &q) != 0 || q.rec.box == 0) return -1;
      return q.rec.kind == 4 || q.rec.kind == 5 ? 13 : 12;
    }
    // Equipment: any other part figure, but no insert itself.
    char code[64] = {};
    if (zcompGetCode(fig, code, sizeof code) && std::strstr(code, "%INSERT_") == code + 5) return -1;
    return 14;
  }
  if ((fig->kind & 0xFFFF) != FIG_KIND_MEMBER) return -1;
  Z_CBzi bzi(fig, 1);
  if (!bzi.GetNode()) return -1;
  const uint32_t f = bzi.GetFlag();
  if (bzi.IsRectDuct()) return acdInsertKakuDuctKind(bzi);
  if (bzi.IsRoundDuct()) {
    if ((f & BZI_FLAG_STRAIGHT) && !(f & BZI_FLAG_FITTING)) return bzi.ChkTate(0, 0) == 0 ? 7 : -1;
    if (bzi.GetTanFuku() != 2) return -1;
    char code[16] = {};
    if (!bzi.GetBuzaiCode(code)) return -1;
    const std::string kind = kindOfCode(code);
    if (kind.compare(0, 3, "DMP") != 0) return -1;
    tagRPT3 a{}, b{};
    const bool level = bzi.ChkTate(1, 1) == 0 && bzi.GetVectPoi(0, &a) && bzi.GetVectPoi(1, &b) && lfigCmpr1D(a.z, b.z) == 0;
    if (!level) return -1;
    return isUnitKind(kind) ? 10 : 9;
  }
  if ((f & BZI_FLAG_PIPE) && !(f & BZI_FLAG_REFR)) {
    if (!(f & BZI_FLAG_STRAIGHT) || (f & BZI_FLAG_FITTING) || bzi.GetVectPoiNum() < 2) return -1;
    if (bzi.ChkTate(0, 1) != 0) return -1;
    if (bzi.ChkTate(0, 0) == 0) return 11;
    tagRPT3 a{}, b{};
    return bzi.GetVectPoi(0, &a) && bzi.GetVectPoi(1, &b) && acdInsertIsLevelAxis(a, b) ? 11 : -1;
  }
  if (acdInsertIsReibaiPipe(fig)) return 15;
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

bool acdInsertIsHungUnit(int kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 9 || kind == 10 || kind == 12 || kind == 13 || kind == 14;
}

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
