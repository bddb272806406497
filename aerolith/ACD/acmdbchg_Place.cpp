// The placement of the part that replaces a member ("bchange"): the new part's end directions are
// turned about the member's turning axis until every old end that must be joined again has a new
// end pointing the same way (the next placement on request), and the new part is then laid out
// at that placement, its path and sizes kept for the rebuild and its outline for the preview.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_BMovKanro_Util.h"
#include "acmdbchg_Work.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "lmtrans_turn.h"
#include "lschk.h"
#include "partindex.h"
#include "zbzi.h"
#include "zlm_trans3d.h"
#include "zlm_vectrot.h"

using acd_bmv::add;
using acd_bmv::mul;
using acd_bmv::sub;

namespace {

bool inSet(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (s == v) return true;
  return false;
}

bool inlineForm(int form) { return inSet(form, {1, 2, 3, 4, 32, 33, 61, 91}); }

double segLength(const tagRVCT3& s) { return lfig3dLengPtPt(&s.s, &s.e); }

struct Placed {
  tagACD_BChgNewCtr c[ACD_BCHG_MAX_CTR];
};

Placed current() {
  Placed p;
  for (int i = 0; i < ACD_BCHG_MAX_CTR; ++i) p.c[i] = acmdBChgWork().newCtr[i];
  return p;
}

bool samePlacement(const Placed& a, int count) {
  const tagACD_BChgWork& w = acmdBChgWork();
  for (int i = 0; i < count; ++i) {
    const tagACD_BChgNewCtr &x = a.c[i], &y = w.newCtr[i];
    if (lchkpos3dPtPt(&x.seg.s, &y.seg.s) != 1 || lchkpos3dPtPt(&x.seg.e, &y.seg.e) != 1 || x.size1 != y.size1 ||
        x.size2 != y.size2)
      return false;
  }
  return true;
}

double stepAngle() {
  const double a = acmdBChgWork().branchAngle;
  return lfigCmpr0D(a) > 0 ? a : 360.0;
}

// Moves the record on to the next placement: the unflipped turn 0, then the flipped turns from
// 360 less the step down to the step, then the next pairing of base ends.
void advance() {
  tagACD_BChgWork& w = acmdBChgWork();
  const double a = stepAngle();
  auto nextBase = [&] {
    w.rotation = 0;
    w.flip = 0;
    const int variant = acmdBChgTeeVariant();
    const int oldWrap = variant ? 2 : std::max(1, w.oldDesc.baseCount);
    if (++w.oldDesc.baseIndex >= oldWrap) {
      w.oldDesc.baseIndex = 0;
      if (variant) {
        int32_t order[4];
        acmdBChgTeeOrder(variant, order);
        w.newDesc.baseIndex = w.newDesc.baseIndex == order[0] ? order[1] : order[0];
      } else if (++w.newDesc.baseIndex >= std::max(1, w.newDesc.baseCount)) {
        w.newDesc.baseIndex = 0;
      }
    }
  };
  if (!w.flip) {
    w.rotation += a;
    if (lfigCmpr1D(360.0, w.rotation) > 0 && lfigCmpr0D(w.rotation) > 0) {
      w.flip = 1;
      w.rotation = 360.0 - a;
    } else {
      nextBase();
    }
  } else {
    w.rotation -= a;
    if (lfigCmpr0D(w.rotation) <= 0) nextBase();
  }
}

// The offset across a reducer's run that half the size step `h` gives at the plan angle of the
// end's segment; its first part made a hundredth smaller when both parts are equal to 6 decimals.
tagRPT3 sideOffset(const tagRVCT3& seg, double h) {
  const tagRPT a{seg.s.x, seg.s.y}, b{seg.e.x, seg.e.y};
  const double ang = lfigGetPtPtAng(&a, &b);
  double x = std::fabs(lfigSin(ang) * h), y = std::fabs(lfigCos(ang) * h);
  if (lcalcRoundDouble(x, 6) == lcalcRoundDouble(y, 6)) x -= 0.01;
  return {x, y, 0};
}

void moveSeg(tagRVCT3& s, const tagRPT3& v, double k) {
  s.s = add(s.s, mul(v, k));
  s.e = add(s.e, mul(v, k));
}

// The new ends at the current turn, flip and base pairing, matched against the old ends. False
// when the placement cannot be made at all (a reversed reducer with nothing joined).
bool pass(int* matches) {
  tagACD_BChgWork& w = acmdBChgWork();
  tagACD_BChgDesc& o = w.oldDesc;
  tagACD_BChgDesc& n = w.newDesc;
  *matches = 0;
  const int oc = std::min(o.count, ACD_BCHG_MAX_CTR), nc = std::min(n.count, ACD_BCHG_MAX_CTR);
  if (oc < 1 || nc < 1) return true;
  const int ob = std::clamp(o.baseIndex, 0, oc - 1), nb = std::clamp(n.baseIndex, 0, nc - 1);
  const tagRVCT3 oldBase = acmdBChgToSection(o.ctr[ob].seg);
  double L = segLength(oldBase);
  if (inlineForm(o.form)) L /= 2;
  const tagRVCT3 axis = acmdBChgToSection(w.axis);
  const tagRPT3 start = axis.s;
  // The new ends laid from the centre along their directions, then turned so that the base end
  // meets the old base end.
  tagZLM_VectRotParm rot;
  for (int k = 0; k < nc; ++k) rot.src.Add(add(start, mul(n.dirs[k], L)));
  rot.from.vect = {start, add(start, n.dirs[nb])};
  rot.to.vect = {start, add(start, sub(oldBase.e, oldBase.s))};
  if (zlmGeom3dVectRot(&rot) != 0) return false;
  tagRVCT3 segs[ACD_BCHG_MAX_CTR];
  for (int k = 0; k < nc; ++k) segs[k] = {start, rot.result.GetPt(static_cast<uint32_t>(k))};
  const tagRVCT3 baseSeg = segs[nb];
  lmtrans3dPush();
  lmtrans3dSetTurn(&baseSeg, w.flip ? 180.0 : 0.0);
  lmtrans3dOpeTurn(&axis, w.rotation);
  for (int k = 0; k < nc; ++k) lmtrans3dSeg(&segs[k], &segs[k]);
  lmtrans3dPop();
  // Matching, in the tee order: each new end takes the first old end it points the same way as.
  int32_t order[4];
  acmdBChgTeeOrder(acmdBChgTeeVariant(), order);
  bool taken[ACD_BCHG_MAX_CTR] = {};
  for (int k = 0; k < nc; ++k) {
    w.newCtr[k] = tagACD_BChgNewCtr{};
    w.newCtr[k].no = static_cast<int16_t>(k);
  }
  auto matchedTo = [&](int j) { return w.newCtr[j].matched; };
  for (int t = 0; t < nc; ++t) {
    const int j = order[t] < nc ? order[t] : t;
    for (int i = 0; i < oc; ++i) {
      if (taken[i]) continue;
      const tagRVCT3 os = acmdBChgToSection(o.ctr[i].seg);
      bool same = lfigCmpr0D(lfig3dGetVctVctAng(&segs[j], &os)) == 0;
      // The third end of a three-way part follows when the first two took the first two.
      if (!same && j == 2 && ((oc == 3 && nc == 3) || (oc == 2 && nc == 3 && (o.form == 32 || o.form == 33))) &&
          ((matchedTo(0) == 0 && matchedTo(1) == 1) || (matchedTo(0) == 1 && matchedTo(1) == 0)))
        same = true;
      if (!same) continue;
      segs[j].e = os.e;
      if (i < o.baseCount) {
        w.newCtr[j].size1 = o.ctr[i].size1;
        w.newCtr[j].size2 = o.ctr[i].size2;
      }
      w.newCtr[j].matched = static_cast<uint8_t>(i);
      taken[i] = true;
      ++*matches;
      break;
    }
  }
  // A reducer of one size keeps a step of 1 between its ends (it stays a reducer); its ends stay
  // on the run's line then.
  bool evenReducer = false;
  if (n.subKind == BZI_SRCH_REDUCER && nc >= 2) {
    if (o.reversedFirst && o.jointCount == 0) return false;
    if (w.newCtr[0].size1 == w.newCtr[1].size1 && w.newCtr[0].size1 >= 1) {
      --w.newCtr[1].size1;
      evenReducer = true;
    }
  }
  if (oc == 3 && w.pointCount == 2 && (n.form == 32 || n.form == 33) && w.cycle == 1) {
    tagRPT3 centre{};
    if (acmdBChgCentrePoint(&w, &centre)) {
      w.newCtr[0].matched = 0;
      w.newCtr[1].matched = 1;
      *matches += 1;
    }
  }
  // Sloped pipe ends keep their fall; the free run end of a straight-through part falls as the
  // opposite end rises.
  const uint32_t f = Z_CBziComn(w.member).GetPartFlag();
  if (*matches > 0 && (f & 0x8) && !(f & 0x29000)) {
    const bool through = inSet(n.subKind, {20, 21, 27, 30, 31, 35, 40, 41, 45}) ||
                         (n.subKind == 10 && std::strcmp(n.code, "DDCTD01MKR") == 0);
    auto plan = [](const tagRVCT3& s) { return std::hypot(s.e.x - s.s.x, s.e.y - s.s.y); };
    for (int j = 0; j < nc; ++j) {
      const uint8_t m = w.newCtr[j].matched;
      if (m != 0xFF && o.ctr[m].slope != 0) {
        segs[j].e.z = segs[j].s.z + o.ctr[m].slope * plan(segs[j]);
      } else if (m == 0xFF && through && j < 2) {
        const uint8_t opp = w.newCtr[1 - j].matched;
        if (opp != 0xFF) segs[j].e.z = segs[j].s.z - o.ctr[opp].slope * plan(segs[j]);
      }
    }
  }
  // A reducer's narrow end stands off the run's line by half the size step.
  Z_CBziSrch entry;
  if (entry.GetBziSrchData(n.code) && entry.Data().category == 4 && n.subKind == BZI_SRCH_REDUCER && nc >= 2) {
    if (w.newCtr[1].size1 >= w.newCtr[0].size1) return false;
    if (o.subKind != BZI_SRCH_REDUCER && !evenReducer && (nb == 0 || nb == 1)) {
      const int other = 1 - nb;
      const tagRPT3 off = sideOffset(segs[0], (w.newCtr[0].size1 - w.newCtr[1].size1) / 2.0);
      const double k = w.flip ? 1.0 : -1.0;
      if (!o.zeroLetter && w.newCtr[nb].matched != 0xFF) moveSeg(segs[other], off, k);
      if (o.reversedFirst || o.zeroLetter) moveSeg(segs[other], off, k);
    }
  }
  for (int j = 0; j < nc; ++j) w.newCtr[j].seg = acmdBChgFromSection(segs[j]);
  return true;
}

bool holds(int matches) {
  const tagACD_BChgWork& w = acmdBChgWork();
  const int oc = std::min(w.oldDesc.count, ACD_BCHG_MAX_CTR), nc = std::min(w.newDesc.count, ACD_BCHG_MAX_CTR);
  bool anyTwo = false;
  for (int i = 0; i < oc; ++i) {
    if (w.marks[i] == 2) anyTwo = true;
    if (w.marks[i] != 1) continue;
    bool met = false;
    for (int j = 0; j < nc; ++j) met = met || w.newCtr[j].matched == i;
    if (!met) return false;
  }
  return !anyTwo || matches >= 2;
}

}  // namespace

int acmdBChgPlace(int mode) {
  tagACD_BChgWork& w = acmdBChgWork();
  const tagACD_BChgDesc& o = w.oldDesc;
  const int oc = std::min(o.count, ACD_BCHG_MAX_CTR), nc = std::min(w.newDesc.count, ACD_BCHG_MAX_CTR);
  bool allOne = oc > 0;
  for (int i = 0; i < oc; ++i) allOne = allOne && w.marks[i] == 1;
  if (w.placementInput && allOne) {
    // Every old end is taken over as it lies.
    int32_t order[4];
    acmdBChgTeeOrder(acmdBChgTeeVariant(), order);
    for (int j = 0; j < nc; ++j) w.newCtr[j] = tagACD_BChgNewCtr{}, w.newCtr[j].no = static_cast<int16_t>(j);
    for (int j = 0; j < oc; ++j) {
      const int k = order[j] < nc ? order[j] : -1;
      if (k < 0) continue;
      w.newCtr[k].seg = o.ctr[j].seg;
      w.newCtr[k].size1 = o.ctr[j].size1;
      w.newCtr[k].size2 = o.ctr[j].size2;
      w.newCtr[k].matched = static_cast<uint8_t>(j);
    }
    if ((o.subKind == BZI_SRCH_REDUCER || w.newDesc.subKind == BZI_SRCH_REDUCER) && nc >= 2) {
      const tagRPT3 off = sideOffset(w.newCtr[0].seg, (w.newCtr[0].size1 - w.newCtr[1].size1) * 0.5);
      if (w.newDesc.baseIndex == 0 && w.newCtr[0].matched != 0xFF) moveSeg(w.newCtr[1].seg, off, -1);
      else if (w.newDesc.baseIndex == 1 && w.newCtr[1].matched != 0xFF) moveSeg(w.newCtr[0].seg, off, -1);
    }
    return 1;
  }
  const Placed atCall = current();
  if (mode == 0) {
    w.rotation = 0;
    w.flip = 0;
  } else {
    advance();
  }
  const int limit = static_cast<int>(360.0 / stepAngle()) * 2 + 1;
  for (int tries = 0;;) {
    int matches = 0;
    const bool made = pass(&matches);
    if (made && holds(matches) && !(mode == 1 && samePlacement(atCall, nc))) return 1;
    if (++tries > limit) return 0;
    advance();
  }
}

bool acmdBChgCentrePoint(tagACD_BChgWork* rec, tagRPT3* out) {
  if (!rec || !out || !rec->member || rec->oldDesc.count < 2) return false;
  const tagRPT3 a = rec->oldDesc.ctr[0].seg.e, b = rec->oldDesc.ctr[1].seg.e;
  B_CListForm list;
  const std::vector<tagRPT3> ends =
      acd_bmv::outlineAt(rec->member, {a, b, add(a, rec->up)}, &list, rec->newDesc.code, nullptr);
  if (ends.size() < 2) return false;
  const double gap = lfig3dLengPtPt(&a, &b), part = lfig3dLengPtPt(&ends[0], &ends[1]);
  const tagRPT3 way = acd_bmv::unit(sub(b, a));
  const tagRPT3 move = mul(way, (gap - part) / 2);
  ZLM_Trans3d t;
  t.SetMove(&move);
  return t.TransPt(&a, out) == 0;
}

namespace {

// The path taken into the form the host's part engine makes this member from: the centre (when
// its form starts with one), the ends in its form's order, then its other form points (the
// orientation point, a valve's handle) carried along with the move of its first point.
std::vector<tagRPT3> hostForm(B_FigNode* m, const std::vector<tagRPT3>& path, bool fromCentre) {
  const std::vector<tagRPT3> own = accFigPoints(m);
  const std::vector<ZFG_PortEntry> ports = accPortList(m);
  const size_t np = ports.size();
  if (own.empty() || np == 0) return path;
  const bool centred = lchkpos3dPtPt(&own[0], &ports[0].point) != 1;
  std::vector<tagRPT3> ends(fromCentre ? path.begin() + 1 : path.begin(), path.end());
  ends.resize(std::min(ends.size(), np));
  if (ends.size() < np) return {};
  std::vector<tagRPT3> form;
  if (centred) {
    form.push_back(fromCentre ? path[0] : mul(add(ends[0], ends[1]), 0.5));
    // A cross's second branch end comes before its first.
    if (np == 4) std::swap(ends[2], ends[3]);
  }
  form.insert(form.end(), ends.begin(), ends.end());
  const tagRPT3 shift = sub(form[0], own[0]);
  for (size_t k = form.size(); k < own.size(); ++k) form.push_back(add(own[k], shift));
  return form;
}

}  // namespace

int acmdBChgBuildNewFigure(int preview, B_CListForm* list) {
  tagACD_BChgWork& w = acmdBChgWork();
  if (!w.member || bfigIsAlive(w.member) != 1) return 0;
  const Z_CBziComn part(w.member);
  w.length = part.GetLength_OfDbl(0);
  const tagACD_BChgDesc& n = w.newDesc;
  const int nc = std::min(n.count, ACD_BCHG_MAX_CTR);
  if (nc < 1) return 0;
  std::vector<tagRPT3> path;
  bool fromCentre = false;
  if (inlineForm(n.form) && nc >= 2) {
    path = {w.newCtr[0].seg.e, w.newCtr[1].seg.e};
    w.length = lfig3dLengPtPt(&path[0], &path[1]);
  } else if (n.form == 92) {
    const tagRVCT3& s = w.newCtr[0].seg;
    path = {s.s, sub(s.s, sub(s.e, s.s))};
  } else {
    path.push_back(w.newCtr[0].seg.s);
    for (int k = 0; k < nc; ++k) path.push_back(w.newCtr[k].seg.e);
    fromCentre = true;
  }
  if (inSet(n.form, {90, 91, 92, 152, 153, 154, 156, 157, 202, 203, 205, 206, 207, 208, 209, 211, 212, 213})) {
    double half = w.newCtr[0].size1 / 2.0;
    if (half == 0) half = std::min(part.GetDdctSizeW(0), part.GetDdctSizeH(0)) / 2.0;
    const tagRPT3 from = inlineForm(n.form) || n.form == 92 ? path.front() : path.back();
    path.push_back(add(from, mul(w.up, half)));
  }
  // The old marker laid as an offset piece gets its offset length.
  if (std::strcmp(w.oldDesc.code, "DDCTD01MKR") == 0)
    w.offset = std::strcmp(n.code, "DDCTD01OFF") == 0 || std::strcmp(n.code, "DDCTD01OF6") == 0 ? 300 : 0;
  const std::vector<tagRPT3> form = hostForm(w.member, path, fromCentre);
  if (form.empty() || form.size() > ACD_BCHG_MAX_POINTS) return 0;
  int16_t sizes[4] = {};
  for (int k = 0; k < nc; ++k) sizes[k] = w.newCtr[k].size1;
  B_CListForm figs;
  const std::vector<tagRPT3> ends = acd_bmv::outlineAt(w.member, form, &figs, n.code, sizes);
  if (ends.empty()) return 0;
  w.pointCount = static_cast<int32_t>(form.size());
  for (size_t k = 0; k < form.size(); ++k) w.points[k] = form[k];
  w.newDesc.previewPoints = static_cast<int32_t>(path.size());
  if (preview == 1) {
    if (!list) return 0;
    for (B_CListForm::Node* p = figs.GetFirstNode(); p; p = figs.GetNextNode(p)) {
      if (!p->form) return 0;
      list->Entry(*p->form);
    }
  }
  return 1;
}
