// The inner flange of the sleeve family in "bchange" (see acd_bchg_duct.h): the host duct search
// the replacement dialog and the engine share, the box made the inner flange with the duct cut at
// it, and the inner flange made a box with the duct joined through it.
#include "acd_bchg_duct.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_BChgSleeveValue.h"
#include "ACD_BMovKanro_Util.h"
#include "aclLinkChknBziBokiDraw.h"
#include "ACD_BChgFlange.h"
#include "acd_bchg_item.h"
#include "bpg_placegroup.h"
#include "codekit.h"
#include "corekit.h"
#include "figregion.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "geomkit.h"
#include "lchk_segarea.h"
#include "lline_helpers.h"
#include "lschk.h"
#include "ltrans_segscale.h"
#include "lvec3.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zdm_bzidimlink.h"
#include "zlfig_child.h"
#include "zfg_hgroupconn.h"
#include "zomt.h"
#include "zomt_linkgrp.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A run's length below which a piece of it is empty.
constexpr double kEmpty = 0.5;

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }
tagRPT elevation(const tagRPT3& p) { return {p.x, p.z}; }

// The plan angle of a line as the comparisons take it: rounded to one decimal.
double roundedAngle(const tagRPT& a, const tagRPT& b) {
  const tagRLINE l{a, b};
  return lcalcRoundDouble(lfigGetVctAng(&l), 1);
}

// Whether the two projected lines run the same way: both without length, parallel, or at the
// same rounded angle.
bool sameWay(const tagRPT& c1, const tagRPT& c2, const tagRPT& m1, const tagRPT& m2) {
  if (lchkposPtPt(&c1, &c2) == 1 && lchkposPtPt(&m1, &m2) == 1) return true;
  const tagRLINE c{c1, c2}, m{m1, m2};
  if (lchkposIsParallel(&c, &m) == 1) return true;
  return lfigCmprAng(roundedAngle(c1, c2), roundedAngle(m1, m2)) == 0;
}

// One projection of the host test: the candidate's line laid along x (turned about its start
// unless it runs along x already), then the band test of the widths, and the member's centre
// line within the candidate's band (the member sits on that duct, not beside it).
bool bandTakes(tagRPT c1, tagRPT c2, tagRPT m1, tagRPT m2, double wd, double ws) {
  const double ang = lfigAdjustLimitAng(lfigGetPtPtAng(&c1, &c2));
  if (lchkposPtPt(&c1, &c2) != 1 && lfigCmprAng(ang, 0) != 0 && lfigCmprAng(ang, 180) != 0) {
    const tagRPT centre = c1, q = c2, a = m1, b = m2;
    ltransTurnPt(&q, &centre, -ang, &c2);
    ltransTurnPt(&a, &centre, -ang, &m1);
    ltransTurnPt(&b, &centre, -ang, &m2);
  }
  if (acdBChgBandEdgeTest(&c1, &c2, &m1, &m2, wd, ws) != 1) return false;
  const double lo = std::min(c1.x, c2.x), hi = std::max(c1.x, c2.x), mid = (m1.x + m2.x) / 2;
  const double half = wd / 2 + 0.01;
  return mid >= lo - 0.01 && mid <= hi + 0.01 && std::fabs(m1.y - c1.y) <= half && std::fabs(m2.y - c1.y) <= half;
}

// The form of a straight: its two ends and its orientation point, which moves with the start.
B_CFormVctPt formOf(const tagRPT3& s, const tagRPT3& e, const tagRPT3& up) {
  B_CFormVctPt f;
  f.Add(s);
  f.Add(e);
  f.Add(lvec::add(s, up));
  return f;
}

// The duct made again with a new form (0x50001 to the member): true when the engine took it.
bool reform(B_FigNode* duct, B_CFormVctPt* form) {
  tagZFG_BziChgRec chg{};
  chg.fig = duct;
  chg.mode = 3;
  chg.form = form;
  return bobjSend(duct, FIT_MSG_NEW_FORM, &chg) == 0;
}

// A copy of the duct with a new form on the duct's sheet (creation kind 0x50001); null refused.
B_FigNode* copyWith(B_FigNode* duct, B_CFormVctPt* form) {
  tagZFG_BziChgRec rec{};
  rec.fig = duct;
  rec.mode = 3;
  rec.form = form;
  B_FigNode* made = bobjCreate(accNodeSheet(duct), duct->kind, FIT_MSG_NEW_FORM, &rec, 1);
  return alive(made) ? made : nullptr;
}

// The orientation point's offset from the start of a member's form (straight up without one).
tagRPT3 upOf(const std::vector<tagRPT3>& p) { return p.size() >= 3 ? lvec::sub(p[2], p[0]) : tagRPT3{0, 0, 1}; }

// A member's outline along its axis: its path child (kind 104) when it has one with two points or
// more, else its own points.
std::vector<tagRPT3> outlineOf(B_FigNode* member) {
  if (B_FigNode* path = zlfigGetChildNode(FIG_KIND_PATH, member, 0)) {
    B_CFormVctPt form;
    if (bobjGetForm(path, &form) == 1 && form.GetNum() >= 2) return form.Points();
  }
  return accFigPoints(member);
}


// The annotations of a member (texts linked to it), alive.
std::vector<B_FigNode*> annotationsOf(B_FigNode* member) {
  std::vector<B_FigNode*> out;
  Z_CBokiBziCone cone(member);
  for (int i = 0; i < cone.GetCnt(); ++i)
    if (B_FigNode* a = cone.GetCone(i); alive(a) && accFigNodeKindEx(a) == 0x50070) out.push_back(a);
  return out;
}

// The rectangular straight duct joined to the member at each of its two ports (null none).
void sidesOf(B_FigNode* member, B_FigNode* sides[2]) {
  sides[0] = sides[1] = nullptr;
  const Z_CBziComn b(member);
  for (int i = 0; i < b.GetConnectNum(); ++i) {
    B_FigNode* n = b.GetConnectNode(i);
    const int own = b.GetConnectOwnNo(i);
    if (own < 0 || own > 1 || !alive(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    if (!acdBziIsRectDuct(Z_CBziComn(n).GetPartFlag())) continue;
    sides[own] = n;
  }
}

}  // namespace

int acdBChgBandEdgeTest(const tagRPT* p1, const tagRPT* p2, const tagRPT* q1, const tagRPT* q2, double a, double b) {
  if (!p1 || !p2 || !q1 || !q2) return 1;
  const tagRAREA band{std::min(p1->x, p2->x), p1->y - a / 2, std::max(p1->x, p2->x), p1->y + a / 2};
  const tagRLINE upper{{q1->x, q1->y + b / 2}, {q2->x, q1->y + b / 2}};
  const tagRLINE lower{{q1->x, q1->y - b / 2}, {q2->x, q1->y - b / 2}};
  if (lchkinsideSegArea(&upper, &band) == 1 && lcalcRoundDouble(upper.s.y, 5) != lcalcRoundDouble(band.y2, 5)) return 0;
  if (lchkinsideSegArea(&lower, &band) == 1 && lcalcRoundDouble(lower.s.y, 5) != lcalcRoundDouble(band.y1, 5)) return 0;
  return 1;
}

B_FigNode* acdBChgFindHostDuct(B_FigNode* member, const char* work, int32_t* offset) {
  if (!alive(member)) return nullptr;
  const std::vector<tagRPT3> m = accFigPoints(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  tagRAREA area{};
  if (m.size() < 2 || !zum || bfigDietArea(member, &area) != 1) return nullptr;
  const Z_CBziComn own(member);
  const int ownW = own.GetDdctSizeW();
  double ws = ownW, hs = own.GetDdctSizeH();
  const bool inner = work && std::strcmp(work, ACD_BCHG_INNER_FLANGE) == 0;
  const float value = inner ? acdBChgSleeveValue(member) : 0.0f;
  ws += 100.0 * value;
  hs += 100.0 * value;
  BFG_CWalkArea walk(zum, area, std::max(ws, hs));
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    const uint32_t kind = accFigNodeKindEx(n) & 0xFFFFF;
    if (n == member || !alive(n) || (kind != 0x480 && kind != 0x500 && kind != 0x600)) continue;
    int reason = 0;
    if (!ZGB_sCSys.IsSheetConnect(bfigGetNodeSheet(n), bfigGetNodeSheet(member), &reason)) continue;
    const Z_CBziComn d(n);
    const uint32_t f = d.GetPartFlag();
    // A duct, not another sleeve over it.
    if (!(f & 0x2) || (f & 0x10000) || acdBziIsSleeve(f)) continue;
    const std::vector<tagRPT3> c = accFigPoints(n);
    if (c.size() < 2) continue;
    if (!sameWay(plan(c[0]), plan(c[1]), plan(m[0]), plan(m[1])) ||
        !sameWay(elevation(c[0]), elevation(c[1]), elevation(m[0]), elevation(m[1])))
      continue;
    const double wd = d.GetDdctSizeW(), hd = d.GetDdctSizeH();
    if (!bandTakes(plan(c[0]), plan(c[1]), plan(m[0]), plan(m[1]), wd, ws)) continue;
    if (!bandTakes(elevation(c[0]), elevation(c[1]), elevation(m[0]), elevation(m[1]), hd, hs)) continue;
    if (offset)
      *offset = inner ? static_cast<int32_t>((100.0 * value + ownW - wd) / 2) : static_cast<int32_t>((ownW - wd) / 2);
    return n;
  }
  return nullptr;
}

int acmdBChgMakeInnerFlange(tagACD_BChgItem* item) {
  if (!item || !alive(item->node)) return 0;
  B_FigNode* s = item->node;
  std::vector<tagRPT3> p = accFigPoints(s);
  if (p.size() < 2) return 0;
  const tagRPT3 up = upOf(p);
  p.resize(2);
  const Z_CBziComn sz(s);
  int16_t sizes[4] = {sz.GetDdctSizeW(), sz.GetDdctSizeH(), 0, 0};
  item->sleeveValue = acdBChgSleeveValue(s);
  item->sleeveNewValue = 0;
  B_FigNode* duct = alive(item->hostDuct) ? item->hostDuct : nullptr;
  if (duct) {
    const Z_CBziComn dz(duct);
    if (item->offset < 0) item->offset = (sz.GetDdctSizeW() - dz.GetDdctSizeW()) / 2;
    item->sleeveNewValue = static_cast<float>(2.0 * item->offset / 100.0);
    const bool turned = sz.GetDuctTenTuma(0) == 2;
    sizes[0] = turned ? dz.GetDdctSizeH() : dz.GetDdctSizeW();
    sizes[1] = turned ? dz.GetDdctSizeW() : dz.GetDdctSizeH();
    // The flange's two faces on the duct's axis.
    const std::vector<tagRPT3> d = accFigPoints(duct);
    if (d.size() >= 2) {
      const tagRVCT3 axis{d[0], d[1]};
      for (tagRPT3& q : p) {
        tagRPT3 foot{};
        lpt3dVertToSeg(&q, &axis, &foot);
        q = foot;
      }
    }
  }
  p.push_back(lvec::add(p[0], up));
  if (!acd_bmv::remakeEnds(s, ACD_BCHG_INNER_FLANGE, sizes, p)) return 0;
  acdBChgSetSleeveValue(s, item->sleeveNewValue);
  return 1;
}

void acmdBChgSplitDuct(tagACD_BChgItem* item) {
  if (!item || !alive(item->hostDuct) || !alive(item->node)) return;
  B_FigNode* duct = item->hostDuct;
  // The ends of the duct and the flange's faces from their outlines; the duct's orientation point
  // from its form.
  std::vector<tagRPT3> d = outlineOf(duct);
  const std::vector<tagRPT3> f = outlineOf(item->node);
  if (d.size() < 2 || f.size() < 2) return;
  const std::vector<tagRPT3> form = accFigPoints(duct);
  d.resize(2);
  if (form.size() >= 3) d.push_back(form[2]);
  const double len = lvec::dist(d[0], d[1]);
  if (len < kEmpty) return;
  const tagRPT3 u = lvec::unit(lvec::sub(d[1], d[0]));
  const tagRPT3 up = upOf(d);
  // The flange's faces along the duct's own direction: the piece before the near face stays the
  // duct's start, the piece beyond the far face reaches the duct's end.
  const double t0 = lvec::dot(lvec::sub(f[0], d[0]), u), t1 = lvec::dot(lvec::sub(f[1], d[0]), u);
  const double tNear = std::clamp(std::min(t0, t1), 0.0, len), tFar = std::clamp(std::max(t0, t1), 0.0, len);
  const tagRPT3 nearFace = lvec::add(d[0], lvec::mul(u, tNear)), farFace = lvec::add(d[0], lvec::mul(u, tFar));
  const bool first = tNear > kEmpty, second = len - tFar > kEmpty;
  Z_COmitBziGetLinkAttr links;
  const bool hasLinks = bobjSend(duct, ZFG_MSG_OMIT_LINK_ATTR, &links) == 0 && links.GetSize() > 0;
  if (first) {
    B_CFormVctPt one = formOf(d[0], nearFace, up);
    if (!reform(duct, &one)) return;
    aclLinkChknBziBokiDraw(duct, 0, nullptr, 0);
    zfigSetBziSetugoInfo(duct, 0, 0, nullptr, nullptr);
    if (hasLinks) zomtSubOmitHide(duct, &links, 1, 0);
    if (second) {
      B_CFormVctPt two = formOf(farFace, d[1], up);
      if (B_FigNode* made = copyWith(duct, &two)) {
        acdBChgJoinGroups(duct, made);
        zfigSetBziSetugoInfo(made, 0, 0, nullptr, nullptr);
        aclLinkChknBziBokiDraw(made, 0, nullptr, 0);
        if (hasLinks) {
          bobjSend(made, ZFG_MSG_OMIT_LINK_WRITE, &links);
          zomtSubOmitHide(made, &links, 1, 0);
        }
      }
    }
  } else if (!second) {
    bobjDelete(duct, 0);
    item->hostDuct = nullptr;
  } else {
    B_CFormVctPt two = formOf(farFace, d[1], up);
    if (!reform(duct, &two)) return;
    aclLinkChknBziBokiDraw(duct, 0, nullptr, 0);
    zfigSetBziSetugoInfo(duct, 0, 0, nullptr, nullptr);
    if (hasLinks) zomtSubOmitHide(duct, &links, 1, 0);
  }
}

int acmdBChgRejoinDuct(tagACD_BChgItem* item) {
  if (!item || !alive(item->node)) return 0;
  B_FigNode* s = item->node;
  std::vector<tagRPT3> p = accFigPoints(s);
  if (p.size() < 2) return 0;
  B_FigNode* sides[2];
  sidesOf(s, sides);
  // The casing is the duct's size grown by the sleeve value (the offset given on each side).
  item->sleeveValue = acdBChgSleeveValue(s);
  const Z_CBziComn sz(s);
  const int16_t grow = static_cast<int16_t>(std::lround(100 * lcalcRoundDouble(item->sleeveValue, 2)));
  const int16_t sizes[4] = {static_cast<int16_t>(sz.GetDdctSizeW() + grow), static_cast<int16_t>(sz.GetDdctSizeH() + grow), 0, 0};
  const tagRPT3 up = upOf(p);
  p.resize(2);
  p.push_back(lvec::add(p[0], up));
  char code[14] = {};
  lstrCopyField(code, item->newCode, sizeof code - 1);
  if (!acd_bmv::remakeEnds(s, code, sizes, p)) return 0;
  acdBChgSetSleeveValue(s, ACD_BCHG_BOX_SLEEVE_VALUE);
  zfigSetBziSetugoInfo(s, 0, 0, nullptr, nullptr);
  B_FigNode* kept = sides[0] ? sides[0] : sides[1];
  B_FigNode* other = sides[0] && sides[1] ? sides[1] : nullptr;
  if (other) {
    // The side whose dimensions measure it is the one kept (the other is made part of it and
    // goes): when only the second side has dimension links, the two swap roles.
    Z_CDimBziGetLinkAttr first, second;
    bobjSend(sides[0], ZFG_MSG_DIM_LINKS, &first);
    bobjSend(sides[1], ZFG_MSG_DIM_LINKS, &second);
    if (first.GetSize() == 0 && second.GetSize() > 0) std::swap(kept, other);
  }
  if (!kept) return 1;
  std::vector<tagRPT3> k = accFigPoints(kept);
  if (k.size() < 2) return 1;
  // The kept piece's end at the flange reaches over to the far end of the other piece, or over
  // the flange's length when it stood at the duct's end.
  const tagRPT3 keptFace = sides[0] == kept ? p[0] : p[1];
  const bool endAtFlange = lvec::dist(k[1], keptFace) < lvec::dist(k[0], keptFace);
  tagRPT3 reach = sides[0] == kept ? p[1] : p[0];
  if (other) {
    const std::vector<tagRPT3> o = accFigPoints(other);
    if (o.size() >= 2) reach = lvec::dist(o[0], reach) < lvec::dist(o[1], reach) ? o[1] : o[0];
  }
  const tagRPT3 keptUp = upOf(k);
  B_CFormVctPt joined = endAtFlange ? formOf(k[0], reach, keptUp) : formOf(reach, k[1], keptUp);
  Z_COmitBziLinkGrp omissions;
  omissions.Add(kept);
  ZBO_CBokiLeadReConnect leaders;
  if (other) {
    omissions.Add(other);
    for (B_FigNode* a : annotationsOf(other)) leaders.EntrySetBokiNode(a);
    leaders.DelConnect(other);
    bobjDelete(other, 0);
  }
  if (!reform(kept, &joined)) return 0;
  zfigSetBziSetugoInfo(kept, 0, 0, nullptr, nullptr);
  leaders.SetConnect(kept);
  // The omission marks of both pieces on the joined duct.
  Z_COmitBziGetLinkAttr all;
  for (int g = 0; g < omissions.GetSize(); ++g)
    for (int i = 0; i < omissions.GetAt(g)->GetSize(); ++i) all.Add((*omissions.GetAt(g))[i]);
  if (all.GetSize() > 0) {
    bobjSend(kept, ZFG_MSG_OMIT_LINK_WRITE, &all);
    zomtSubOmitHide(kept, &all, 1, 0);
  }
  aclLinkChknBziBokiDraw(kept, 0, nullptr, 0);
  return 1;
}
