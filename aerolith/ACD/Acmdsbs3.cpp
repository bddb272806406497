// Step 502 of "subset": the objects that hold the part while it is placed, the base points by
// which it can be held (its ports and four outline points), the drag callbacks of the free and
// stamp inputs, the area rubber band and the pick of the figure that gives the stamp angle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ACC_BokiReattach.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SBDR.h"
#include "ACMDSBST.h"
#include "ACC_CnvParm.h"
#include "bclb_figangle.h"
#include "bclb_tempfig.h"
#include "zlm_chkpos.h"
#include "figcopy.h"
#include "figplace.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "ltrans_segscale.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zco_compdisp.h"
#include "zfg_hgroupconn.h"
#include "AcmdRunInsulation.h"
#include "propkit.h"
#include "stepkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs3");

namespace {

tagACD_SubsetPlaceState& S() { return acdSubsetState; }

B_FigNode* partNode() { return S().compDisp ? S().compDisp->GetPartNode() : nullptr; }

bool samePoint(const tagRPT& a, const tagRPT& b, double tol) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; }

// The cursor's window: its sheet and coordinate angle; false without a window.
bool cursorWindow(BGB_CSheet** sheet, double* angle) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return false;
  *sheet = zum->firstSheet;
  *angle = BGB_sCSys.GetCoordAngle();
  return true;
}

bool panelMirror(const ACD_CSubsetSizePanel* panel) { return panel && panel->IsCtlChecked(IDC_SBS_MIRROR); }

// The panel's fields into the part when the user changed one; false when nothing changed.
bool takePanelChange(ACD_CSubsetSizePanel* panel) {
  tagACD_SubsetPlaceState& st = S();
  if (!panel || !panel->m_changed) return false;
  panel->ReadSizeEdits();
  const int mirror = panelMirror(panel) ? 1 : 0;
  if (mirror != st.mirror) {
    ++st.popInCount;
    st.mirror = mirror;
  }
  panel->m_changed = 0;
  st.partChanged = 0;
  ACC_CMainDataGuard guard(0, 1);
  panel->ApplyPartSize(partNode(), st.compDisp.get());
  return true;
}

// The point drag of the free and stamp inputs.
int dragPoint(ACD_CSubsetSizePanel* panel, bool stamp) {
  tagACD_SubsetPlaceState& st = S();
  if (!acmdSubsetPlaceObjectsReady() && !stamp) return 0;
  if (!st.compDisp || !partNode()) return 0;
  BGB_CSheet* sheet = nullptr;
  double angle = 0;
  if (!cursorWindow(&sheet, &angle)) return 0;
  const int layersChanged = acmdSubsetCheckLayers(bgbZidToPtr(BGB_sCSys.curZid));
  if (takePanelChange(panel)) st.lastSheet = nullptr;
  const tagRPT at = BGB_sCSys.curPoint;
  double turn = 0;
  if (stamp) {
    auto* sp = static_cast<ACD_CSubsetDrag*>(panel);
    turn = sp->m_curAngle;
    if (turn != st.stampRotation) st.lastSheet = nullptr;
    st.stampRotation = sp->m_curAngle;
    st.defaultAngle = sp->m_defAngle;
    st.angleStepSel = sp->m_stepSel;
  }
  if (sheet != st.lastSheet || angle != st.lastCoordAngle || layersChanged || bdragEntryCount() == 0) {
    ACC_CMainDataGuard guard(0, 1);
    acmdSubsetReevaluateBasePoint(sheet, false);
    st.lastCoordAngle = angle;
    st.lastSheet = sheet;
    if (!st.compDisp->DragSetUp(sheet, at, angle + turn, 0)) return -1;
  }
  if (!stamp) bdragRotateBaseAngle(panelMirror(panel) ? 180.0 : 0.0);
  bdragDraw(&at, BGB_sCSys.curZid);
  return 0;
}

// The direction drag: the part turns about the placement point toward the cursor.
int dragDirection(ACD_CSubsetSizePanel* panel, bool stamp) {
  tagACD_SubsetPlaceState& st = S();
  if (!st.compDisp || !partNode()) return 0;
  BGB_CSheet* sheet = nullptr;
  double angle = 0;
  if (!cursorWindow(&sheet, &angle) || !st.lastSheet) return 0;
  // A free part fitted into a run stays shown where the fit put it: the cursor does not turn it.
  if (!stamp && st.popInHead && st.popInEngine && st.popInEngine->HasMember()) return 0;
  if (takePanelChange(panel)) st.redrawPending = 1;
  if (acmdSubsetCheckLayers(bgbZidToPtr(BGB_sCSys.curZid))) st.redrawPending = 1;
  const tagRPT at = BGB_sCSys.curPoint;
  const double toward = samePoint(at, st.placePoint, 1e-9) ? angle : lfigGetPtPtAng(&st.placePoint, &at);
  {
    ACC_CMainDataGuard guard(0, 1);
    if (st.redrawPending) acmdSubsetReevaluateBasePoint(st.lastSheet, false);
    if (!st.compDisp->DragSetUp(st.lastSheet, st.placePoint, toward, 1)) return -1;
    st.redrawPending = 0;
  }
  if (!stamp) bdragRotateBaseAngle(panelMirror(panel) ? 180.0 : 0.0);
  bdragDraw(&st.placePoint, BGB_sCSys.curZid);
  return 0;
}

}  // namespace

namespace {

std::vector<ZFG_PortEntry> portsOf(B_FigNode* node) {
  std::vector<ZFG_PortEntry> out;
  ZFG_PortListReply reply;
  if (node && bobjSend(node, ZFG_MSG_PORT_LIST, &reply) == 0)
    for (uint32_t i = 0; i < uint32_t(reply.ports.GetSize()); ++i) out.push_back(*reply.ports.GetAt(i));
  return out;
}

tagRPT plan(const tagRPT3& p) { return tagRPT{p.x, p.y}; }

// A straight run member that a part can go into: an air-conditioning member that is a straight
// piece, not one of an isometric drawing, lying level (a sloped member takes no part).
bool levelStraight(B_FigNode* fig, tagRPT3* start, tagRPT3* end) {
  if (!fig || !bfigIsAlive(fig) || bfigHandleID(fig) != 0x500) return false;
  if (bobjSend(fig, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
  if (bobjSend(fig, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return false;
  B_CFormVctPt form;
  if (!bobjGetForm(fig, &form) || form.GetNum() < 2) return false;
  *start = form.GetPt(0);
  *end = form.GetPt(1);
  const tagRPT a = plan(*start), b = plan(*end);
  return lfigCmpr1D(start->z, end->z) == 0 && !lchkposPtPt(&a, &b);
}

// The straight members of a run that a fitted part covers, along the axis of the first: its
// start, unit direction, the part's stretch [t1, t2] on it and how far the part was moved along
// it to stand against a joint it cannot pass.
struct Chain {
  std::vector<B_FigNode*> members;
  tagRPT start{0, 0}, dir{1, 0};
  double t1 = 0, t2 = 0, shift = 0;
};

double along(const Chain& c, const tagRPT& p) { return (p.x - c.start.x) * c.dir.x + (p.y - c.start.y) * c.dir.y; }

// The figure joined at the port of `fig` that lies at `end`, or null for an open end.
B_FigNode* joinedAt(B_FigNode* fig, const tagRPT& end) {
  for (const ZFG_PortEntry& p : portsOf(fig)) {
    const tagRPT q = plan(p.point);
    if (lchkposPtPt(&q, &end) && p.joined && p.joinedId >= 0) return bfigNode(bfigGetNodeZum(fig), uint32_t(p.joinedId));
  }
  return nullptr;
}

// A joined member that carries the run on: a level straight of the same kind and size on the
// same axis at the same height.
bool continuesRun(B_FigNode* from, B_FigNode* next, const Chain& c, double z, tagRPT3* s, tagRPT3* e) {
  if (!next || !levelStraight(next, s, e) || lfigCmpr1D(s->z, z) != 0) return false;
  if (zfigBziGetSubID(next) != zfigBziGetSubID(from)) return false;
  const std::vector<ZFG_PortEntry> a = portsOf(from), b = portsOf(next);
  if (a.empty() || b.empty() || a[0].size1 != b[0].size1 || a[0].size2 != b[0].size2) return false;
  for (const tagRPT3* p : {s, e}) {
    const tagRPT q = plan(*p);
    const double t = along(c, q);
    const tagRPT on{c.start.x + c.dir.x * t, c.start.y + c.dir.y * t};
    if (!lchkposPtPt(&on, &q)) return false;
  }
  return true;
}

// From the member under the cursor along the run both ways while the part's stretch reaches past
// the member's end: a straight of the same kind carries on, any other joint stops the part, which
// is moved back to end there, and an open end ends the run there (the part stands out past it,
// its port on the end when it is held there). False when the part does not fit between two
// stops, or after 31 joints.
bool walkRun(B_FigNode* m0, const tagRPT3& s3, const tagRPT3& e3, const tagRPT& pa, const tagRPT& pb, Chain* c) {
  c->members = {m0};
  c->start = plan(s3);
  const tagRPT e = plan(e3);
  const double len = lfigLengPtPt(&c->start, &e);
  if (lfigCmpr0D(len) <= 0) return false;
  c->dir = tagRPT{(e.x - c->start.x) / len, (e.y - c->start.y) / len};
  c->t1 = std::min(along(*c, pa), along(*c, pb));
  c->t2 = std::max(along(*c, pa), along(*c, pb));
  c->shift = 0;
  double hi = len, lo = 0, stopHi = 1e300, stopLo = -1e300;
  bool openHi = false;
  B_FigNode* cur = m0;
  tagRPT endPt = e;
  for (int n = 0; lfigCmpr1D(hi, c->t2) < 0; ++n) {
    if (n >= 31) return false;
    B_FigNode* next = joinedAt(cur, endPt);
    if (!next) {
      openHi = true;
      break;
    }
    tagRPT3 ns, ne;
    if (!continuesRun(cur, next, *c, s3.z, &ns, &ne)) {
      stopHi = hi;
      break;
    }
    const tagRPT a = plan(ns), b = plan(ne);
    endPt = along(*c, a) > along(*c, b) ? a : b;
    hi = along(*c, endPt);
    c->members.push_back(next);
    cur = next;
  }
  if (stopHi < 1e300) {
    c->shift = stopHi - c->t2;
    c->t1 += c->shift;
    c->t2 = stopHi;
  }
  cur = m0;
  endPt = c->start;
  for (int n = 0; lfigCmpr1D(lo, c->t1) > 0; ++n) {
    if (n >= 31) return false;
    B_FigNode* prev = joinedAt(cur, endPt);
    if (!prev) break;
    tagRPT3 ns, ne;
    if (!continuesRun(cur, prev, *c, s3.z, &ns, &ne)) {
      stopLo = lo;
      break;
    }
    const tagRPT a = plan(ns), b = plan(ne);
    endPt = along(*c, a) < along(*c, b) ? a : b;
    lo = along(*c, endPt);
    c->members.insert(c->members.begin(), prev);
    cur = prev;
  }
  if (stopLo > -1e300) {
    const double back = stopLo - c->t1;
    c->shift += back;
    c->t1 = stopLo;
    c->t2 += back;
    // Pushed back against the other stop: the part is longer than the stretch between them; or
    // pushed on past the run walked on that side, where it was not looked at.
    if (lfigCmpr1D(c->t2, stopHi) > 0 || (!openHi && lfigCmpr1D(c->t2, hi) > 0)) return false;
  }
  return true;
}

}  // namespace

int acmdSbsFitInfo(B_FigNode* part, B_FigNode* member, std::vector<tagACC_SbsPortPair>* pairs) {
  pairs->clear();
  tagRPT3 s, e;
  if (!levelStraight(member, &s, &e)) return 0;
  const std::vector<ZFG_PortEntry> ports = portsOf(part);
  if (ports.size() < 2) return 0;
  const uint16_t family = uint16_t(zfigBziGetSubID(member) & 0xF000);
  // The part's ports keep their own sizes: a pair goes into a member of the same size only, so
  // that the part is joined to the pieces it is put between.
  const std::vector<ZFG_PortEntry> memberPorts = portsOf(member);
  if (memberPorts.empty()) return 0;
  const ZFG_PortEntry& mp = memberPorts[0];
  for (size_t i = 0; i < ports.size(); ++i) {
    const ZFG_PortEntry& a = ports[i];
    const tagRPT a0 = plan(a.body), a1 = plan(a.point);
    if (lchkposPtPt(&a0, &a1) || lfigCmpr1D(a.body.z, a.point.z) != 0) continue;
    for (size_t j = 0; j < ports.size(); ++j) {
      if (j == i) continue;
      const ZFG_PortEntry& b = ports[j];
      const tagRPT b0 = plan(b.body), b1 = plan(b.point);
      if (lchkposPtPt(&b0, &b1) || lfigCmpr1D(b.body.z, b.point.z) != 0 || lfigCmpr1D(a.point.z, b.point.z) != 0)
        continue;
      // Both ports on one line, facing away from each other along it.
      tagRPT foot;
      if (lptVertToLine(&b1, &a0, &a1, &foot) != 0 || !lchkposPtPt(&foot, &b1)) continue;
      if (lfigCmprAng(lfigGetPtPtAng(&a0, &a1), lfigNormlzAng(lfigGetPtPtAng(&b0, &b1) + 180.0)) != 0) continue;
      if (a.family != family || b.family != family || a.round != b.round) continue;
      // A rectangular duct port has a width and a height; a round duct or pipe port is sized by
      // its first size alone (a pipe's second size is the outside diameter of the member's tube,
      // which a library part's port does not give).
      const bool twoSizes = family == 0x0000;
      if (a.size1 != b.size1 || a.size1 != mp.size1) continue;
      if (twoSizes && (a.size2 != b.size2 || a.size2 != mp.size2)) continue;
      pairs->push_back(tagACC_SbsPortPair{int32_t(i), int32_t(j)});
    }
  }
  return pairs->empty() ? 0 : 1;
}

int tagACD_SubsetPopIn::Find(int16_t zid, const tagRPT& pt, const tagRPT& baseOffset, B_FigNode* part) {
  member = nullptr;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !part) return 0;
  BCLB_CPickOut2 pick;
  if (!pick.Set(zid, zum->pickAperture, pt)) return 0;
  std::vector<tagBCLB_PickFig> seen;
  tagBCLB_PickFig hit;
  while (pick.Get(&hit, 0)) {
    if (std::any_of(seen.begin(), seen.end(), [&](const tagBCLB_PickFig& h) { return h.fig == hit.fig; })) break;
    seen.push_back(hit);
    if (FitOn(hit.fig, pt, baseOffset, part, 0)) return 1;
  }
  return 0;
}

int tagACD_SubsetPopIn::FitOn(B_FigNode* m, const tagRPT& pt, const tagRPT& baseOffset, B_FigNode* part,
                              int candidate) {
  member = nullptr;
  pairCount = 0;
  std::vector<tagACC_SbsPortPair> pairs;
  if (!m || !part || !acmdSbsFitInfo(part, m, &pairs)) return 0;
  pairCount = int32_t(pairs.size());
  if (candidate < 0 || candidate >= pairCount) return 0;
  tagRPT3 s3, e3;
  levelStraight(m, &s3, &e3);
  const tagRPT s = plan(s3), e = plan(e3);
  const std::vector<ZFG_PortEntry> ports = portsOf(part);
  const ZFG_PortEntry& a = ports[size_t(pairs[size_t(candidate)].a)];
  const ZFG_PortEntry& b = ports[size_t(pairs[size_t(candidate)].b)];
  const tagRPT la{a.point.x - baseOffset.x, a.point.y - baseOffset.y};
  const tagRPT lb{b.point.x - baseOffset.x, b.point.y - baseOffset.y};
  // Turned so that the pair runs along the member, moved so that the pair lies on its axis
  // at the foot of the pointed place.
  const double turn = lfigNormlzAng(lfigGetPtPtAng(&s, &e) - lfigGetPtPtAng(&la, &lb));
  const tagRPT o{0, 0};
  tagRPT wa, wb;
  ltransTurnPt(&la, &o, turn, &wa);
  ltransTurnPt(&lb, &o, turn, &wb);
  const tagRPT mid{pt.x + (wa.x + wb.x) / 2, pt.y + (wa.y + wb.y) / 2};
  tagRPT foot;
  if (lptVertToLine(&mid, &s, &e, &foot) != 0) return 0;
  const tagRPT origin{pt.x + foot.x - mid.x, pt.y + foot.y - mid.y};
  const tagRPT pa{origin.x + wa.x, origin.y + wa.y}, pb{origin.x + wb.x, origin.y + wb.y};
  Chain chain;
  if (!walkRun(m, s3, e3, pa, pb, &chain)) return 0;
  // The part moved along the run to stand against a joint it cannot pass.
  const tagRPT shift{chain.dir.x * chain.shift, chain.dir.y * chain.shift};
  member = m;
  run = chain.members;
  runStart = chain.start;
  runDir = chain.dir;
  runLevel = s3.z;
  runFrom = chain.t1;
  runTo = chain.t2;
  fittedPorts[0] = tagRPT{pa.x + shift.x, pa.y + shift.y};
  fittedPorts[1] = tagRPT{pb.x + shift.x, pb.y + shift.y};
  fittedOrigin = tagRPT{origin.x + shift.x, origin.y + shift.y};
  fittedAngle = turn;
  // The part's level so that its ports sit at the height of the member's axis.
  double level = 0;
  bobjSend(part, ZCO_MSG_LEVEL_GET, &level);
  ZCO_LevelRec rec;
  rec.level = level + (s3.z - a.point.z);
  rec.flag = 1;
  bobjSend(part, ZCO_MSG_LEVEL_SET, &rec);
  return 1;
}

namespace {

// The straights of a run along the line from `start` in the unit direction `dir` at `level`, cut
// where the stretch [t1, t2] begins and ends and the pieces inside it removed; a piece that ends
// where the stretch begins keeps all of itself. `kept` (may be null) receives the pieces that
// remain on either side. The number of straights handled.
int cutStretch(const std::vector<B_FigNode*>& run, const tagRPT& start, const tagRPT& dir, double level, double t1,
               double t2, std::vector<B_FigNode*>* kept) {
  auto at = [&](double t) { return tagRPT3{start.x + dir.x * t, start.y + dir.y * t, level}; };
  auto param = [&](const tagRPT3& p) { return (p.x - start.x) * dir.x + (p.y - start.y) * dir.y; };
  auto keep = [&](B_FigNode* n) {
    if (kept && n && bfigIsAlive(n)) kept->push_back(n);
  };
  int done = 0;
  for (B_FigNode* m : run) {
    tagRPT3 s3, e3;
    if (!m || !bfigIsAlive(m) || !levelStraight(m, &s3, &e3)) continue;
    const double ts = param(s3), te = param(e3);
    const double lo = std::min(ts, te), hi = std::max(ts, te);
    const bool forward = ts < te;
    if (lfigCmpr1D(hi, t1) <= 0 || lfigCmpr1D(lo, t2) >= 0) {
      keep(m);
      ++done;
      continue;
    }
    const bool coversLo = lfigCmpr1D(lo, t1) < 0, coversHi = lfigCmpr1D(hi, t2) > 0;
    B_FigNode *first = nullptr, *second = nullptr;
    if (!coversLo && !coversHi) {
      // The whole piece lies in the stretch.
      bobjDelete(m, 0);
    } else if (coversLo && coversHi) {
      // The stretch inside the piece: cut at the end nearer the piece's start, then at the
      // other; the piece between goes.
      const tagRPT3 near = at(forward ? t1 : t2), far = at(forward ? t2 : t1);
      B_FigNode* middle = nullptr;
      B_FigNode* last = nullptr;
      if (zfigBziCutStraight(m, &near, &first, &second) != 1) continue;
      if (zfigBziCutStraight(second, &far, &middle, &last) != 1) continue;
      bobjDelete(middle, 0);
      keep(first);
      keep(last);
    } else {
      const double t = coversLo ? t1 : t2;
      const tagRPT3 cut = at(t);
      if (zfigBziCutStraight(m, &cut, &first, &second) != 1) continue;
      // The piece on the stretch's side of the cut goes.
      const bool partSideIsSecond = coversLo == forward;
      bobjDelete(partSideIsSecond ? second : first, 0);
      keep(partSideIsSecond ? first : second);
    }
    ++done;
  }
  return done;
}

// The far ends of a run along its line: the least and the greatest place of its straights' ends.
void runExtent(const std::vector<B_FigNode*>& run, const tagRPT& start, const tagRPT& dir, double* lo, double* hi) {
  *lo = 1e300;
  *hi = -1e300;
  for (B_FigNode* m : run) {
    tagRPT3 s3, e3;
    if (!levelStraight(m, &s3, &e3)) continue;
    for (const tagRPT3& p : {s3, e3}) {
      const double t = (p.x - start.x) * dir.x + (p.y - start.y) * dir.y;
      *lo = std::min(*lo, t);
      *hi = std::max(*hi, t);
    }
  }
}

// The annotations of a member laid anew whose group no longer stands by it (the first of the
// group fails acmdGetChildTextForm at the middle of the segment) come off it, into `kept`; the
// groups that stand by it stay.
void takeOffStrayTexts(B_FigNode* member, const tagRPT& mid, std::vector<B_FigNode*>* kept) {
  ACC_CBokiHost host;
  for (const std::vector<B_FigNode*>& group : host.Groups(member)) {
    if (group.empty() || acmdGetChildTextForm(group.front(), member, &mid, 0) != 0) continue;
    for (B_FigNode* t : group)
      if (t && bfigIsAlive(t) == 1) kept->push_back(t);
  }
}

// Annotations taken off a member hung on `member`, each with its own record's word.
void hangTexts(std::vector<B_FigNode*>* texts, B_FigNode* member) {
  ACC_CBokiHost host;
  for (B_FigNode* t : *texts) {
    tagACC_BokiRecord rec;
    if (!t || bfigIsAlive(t) != 1 || !host.Record(t, &rec)) continue;
    tagACC_BokiRepoint to{member, rec.firstWord(), 1, -1};
    bobjSend(t, ACC_MSG_BOKI_REPOINT, &to);
  }
  texts->clear();
}

// The run laid along the one segment segs[0]-segs[1] (a second segment of one point): starting
// with the first straight of `work` that ends at one of the segment's ends (else the first), the
// straights are laid anew one after another along the segment, in the first one's direction and
// at its level, each from where the one before ended (the part engine keeps a piece within its
// standard length), new straights of the first one's kind made when they run out; the others
// are deleted with `deleteRest`, else handed back in `members`. The first piece laid.
B_FigNode* layThrough(std::vector<B_FigNode*>& work, const tagRPT segs[4], std::vector<B_FigNode*>* members,
                      std::vector<B_FigNode*>* made, ZFG_CSetHGroupConnect* group, int deleteRest) {
  const tagRPT& a = segs[0];
  const tagRPT& b = segs[1];
  if (lchkposPtPt(&a, &b)) return nullptr;
  std::vector<B_FigNode*> left;
  B_FigNode* pickFig = nullptr;
  for (B_FigNode* m : work) {
    tagRPT3 s3, e3;
    if (!levelStraight(m, &s3, &e3)) continue;
    const tagRPT s = plan(s3), e = plan(e3);
    if (!pickFig && (lchkposPtPt(&s, &a) || lchkposPtPt(&s, &b) || lchkposPtPt(&e, &a) || lchkposPtPt(&e, &b)))
      pickFig = m;
    left.push_back(m);
  }
  if (left.empty()) return nullptr;
  if (!pickFig) pickFig = left.front();
  left.erase(std::find(left.begin(), left.end(), pickFig));
  left.insert(left.begin(), pickFig);
  // The straights that go leave no insulation behind: the pieces laid take what lay over them.
  std::vector<tagACD_PlanInsulation> insulation;
  if (deleteRest)
    for (B_FigNode* m : left) acmdRunCollectInsulation(m, &insulation);
  std::vector<B_FigNode*> laidAll;
  B_CFormVctPt old;
  if (!bobjGetForm(pickFig, &old) || old.GetNum() < 2) return nullptr;
  const tagRPT3 s3 = old.GetPt(0), e3 = old.GetPt(1);
  const bool forward = (e3.x - s3.x) * (b.x - a.x) + (e3.y - s3.y) * (b.y - a.y) > 0;
  const tagRPT to = forward ? b : a;
  tagRPT from = forward ? a : b;
  BGB_CSheet* sheet = bfigGetNodeSheet(pickFig);
  B_FigNode* first = nullptr;
  size_t next = 0;
  // The annotations of a straight laid anew that no longer stand by it go to the next straight
  // made, else to the last one laid.
  std::vector<B_FigNode*> strayTexts;
  for (int guard = 0; guard < 1000 && !lchkposPtPt(&from, &to); ++guard) {
    B_CFormVctPt form;
    const tagRPT3 start{from.x, from.y, s3.z};
    form.Add(start);
    form.Add(tagRPT3{to.x, to.y, s3.z});
    // The orientation point keeps its offset from the start.
    for (uint32_t i = 2; i < old.GetNum(); ++i) {
      const tagRPT3 q = old.GetPt(i);
      form.Add(tagRPT3{q.x - s3.x + start.x, q.y - s3.y + start.y, q.z});
    }
    tagZFG_BziChgRec rec{};
    rec.fig = next < left.size() ? left[next] : pickFig;
    rec.mode = 3;
    rec.form = &form;
    B_FigNode* laid = nullptr;
    if (next < left.size()) {
      B_FigNode* m = left[next++];
      if (bobjSend(m, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) break;
      laid = rec.fig && bfigIsAlive(rec.fig) ? rec.fig : m;
      B_CFormVctPt now;
      if (bobjGetForm(laid, &now) && now.GetNum() >= 2) {
        const tagRPT s = plan(now.GetPt(0)), e = plan(now.GetPt(1));
        takeOffStrayTexts(laid, tagRPT{(s.x + e.x) / 2, (s.y + e.y) / 2}, &strayTexts);
      }
    } else {
      laid = bobjCreate(sheet, FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &rec, 1);
      if (!laid) break;
      hangTexts(&strayTexts, laid);
    }
    zfigSetBziSetugoInfo(laid, 0, 0, nullptr, nullptr);
    if (group) group->Add(laid);
    if (made) made->push_back(laid);
    laidAll.push_back(laid);
    if (!first) first = laid;
    B_CFormVctPt now;
    if (!bobjGetForm(laid, &now) || now.GetNum() < 2) break;
    const tagRPT end = plan(now.GetPt(1));
    // A piece that came out no longer than nothing ends the run where it stands.
    if (lchkposPtPt(&end, &from)) break;
    from = end;
  }
  if (!laidAll.empty()) hangTexts(&strayTexts, laidAll.back());
  std::vector<B_FigNode*> rest;
  for (size_t i = next; i < left.size(); ++i)
    if (left[i] && bfigIsAlive(left[i])) rest.push_back(left[i]);
  if (deleteRest)
    for (B_FigNode* m : rest) bobjDelete(m, 0);
  if (!insulation.empty())
    for (B_FigNode* m : laidAll)
      if (m && bfigIsAlive(m)) acmdRunLayInsulation(m, insulation);
  if (members) {
    members->clear();
    if (!deleteRest) *members = rest;
  }
  return first;
}

}  // namespace

int acmdGetChildTextForm(B_FigNode* annotation, B_FigNode* member, const tagRPT* point, int) {
  if (!annotation || !member || !point || bfigIsAlive(annotation) != 1 || bfigIsAlive(member) != 1) return 0;
  tagRPT3 s3, e3;
  if (!levelStraight(member, &s3, &e3)) return 0;
  const std::vector<tagRPT3> at = accFigPoints(annotation);
  if (at.empty()) return 0;
  const tagRPT s = plan(s3), e = plan(e3);
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  if (lfigCmpr0D(len) == 0) return 0;
  // Along the member from the point: within half the member's length on either side.
  const double along = ((at[0].x - point->x) * (e.x - s.x) + (at[0].y - point->y) * (e.y - s.y)) / len;
  return lfigCmpr1D(std::fabs(along), len / 2) <= 0 ? 1 : 0;
}

int tagACD_SubsetPopIn::CutRun() {
  if (!HasMember()) return 0;
  const int done = cutStretch(run, runStart, runDir, runLevel, runFrom, runTo, nullptr);
  member = nullptr;
  run.clear();
  return done ? 1 : 0;
}

int acmdSbsPortPair(B_FigNode* part, B_FigNode* member, const tagACC_SbsPortPair* p) {
  tagRPT3 s3, e3;
  if (!part || !p || !levelStraight(member, &s3, &e3)) return 0;
  const std::vector<ZFG_PortEntry> ports = portsOf(part);
  if (p->a < 0 || p->b < 0 || size_t(p->a) >= ports.size() || size_t(p->b) >= ports.size()) return 0;
  // The pair's sizes are the member's already (only such pairs are candidates); the part is
  // lifted so that the pair sits at the height of the member's axis.
  const double h = ports[size_t(p->a)].point.z;
  if (lfigCmpr1D(h, s3.z) != 0) {
    double level = 0;
    bobjSend(part, ZCO_MSG_LEVEL_GET, &level);
    ZCO_LevelRec rec;
    rec.level = level - (h - s3.z);
    rec.flag = 1;
    bobjSend(part, ZCO_MSG_LEVEL_SET, &rec);
  }
  return 1;
}

int acmdSbsPortMatch(const tagRPT& pick, B_FigNode* part, B_FigNode* member, const tagACC_SbsPortPair* p,
                     tagRPT out[4], std::vector<B_FigNode*>* passed, const tagRPT* offset, tagRPT* origin,
                     double* angle) {
  for (int i = 0; i < 4; ++i) out[i] = tagRPT{0, 0};
  if (passed) passed->clear();
  std::vector<tagACC_SbsPortPair> pairs;
  if (!p || !acmdSbsFitInfo(part, member, &pairs)) return 0;
  int candidate = -1;
  for (size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].a == p->a && pairs[i].b == p->b) candidate = int(i);
  if (candidate < 0) return 0;
  tagACD_SubsetPopIn fit;
  if (!fit.FitOn(member, pick, offset ? *offset : tagRPT{0, 0}, part, candidate)) return 0;
  double lo = 0, hi = 0;
  runExtent(fit.run, fit.runStart, fit.runDir, &lo, &hi);
  auto at = [&](double t) { return tagRPT{fit.runStart.x + fit.runDir.x * t, fit.runStart.y + fit.runDir.y * t}; };
  // The two ports in the run's direction, between the run's far ends.
  out[0] = at(lo);
  out[1] = at(fit.runFrom);
  out[2] = at(fit.runTo);
  out[3] = at(hi);
  if (passed)
    for (B_FigNode* m : fit.run)
      if (m != member) passed->push_back(m);
  if (origin) *origin = fit.fittedOrigin;
  if (angle) *angle = fit.fittedAngle;
  return 1;
}

B_FigNode* acmdSbsReplaceBzi(B_FigNode* node, const tagRPT segs[4], std::vector<B_FigNode*>* members,
                             std::vector<B_FigNode*>* made, ZFG_CSetHGroupConnect* group, int deleteRest,
                             int useCopies) {
  tagRPT3 s3, e3;
  if (!node || !bfigIsAlive(node)) return nullptr;
  std::vector<B_FigNode*> work;
  if (members)
    for (B_FigNode* m : *members)
      if (levelStraight(m, &s3, &e3) && std::find(work.begin(), work.end(), m) == work.end()) work.push_back(m);
  if (levelStraight(node, &s3, &e3) && std::find(work.begin(), work.end(), node) == work.end()) work.push_back(node);
  // A fitting or part with no straight to reuse: new straights of its family.
  if (work.empty()) {
    if (members) members->clear();
    return acmdSbsLayStraights(node, segs, made, group);
  }
  // The run's level: the node's own, else the first straight's.
  if (!levelStraight(node, &s3, &e3)) levelStraight(work.front(), &s3, &e3);
  if (useCopies) {
    // The copies are laid; the straights given stay where they are.
    for (B_FigNode*& m : work) {
      const BOB_CCopyParm parm{&m, 1};
      B_FigNode* copy = bobjCopy(bfigGetNodeSheet(m), 0, &parm, 1);
      if (!copy) return nullptr;
      m = copy;
    }
  }
  const tagRPT& a2 = segs[2];
  const tagRPT& a3 = segs[3];
  if (lchkposPtPt(&a2, &a3)) return layThrough(work, segs, members, made, group, deleteRest);
  // The run's line from the start of the first segment to the end of the second; what lies
  // between the first segment's end and the second's start is taken out.
  tagRPT dir{segs[3].x - segs[0].x, segs[3].y - segs[0].y};
  const double len = std::hypot(dir.x, dir.y);
  if (lfigCmpr1D(len, 0) == 0) return nullptr;
  dir = tagRPT{dir.x / len, dir.y / len};
  auto param = [&](const tagRPT& q) { return (q.x - segs[0].x) * dir.x + (q.y - segs[0].y) * dir.y; };
  const double t1 = param(segs[1]), t2 = param(segs[2]);
  if (lfigCmpr1D(t1, t2) >= 0) return nullptr;
  std::vector<B_FigNode*> kept;
  if (!cutStretch(work, segs[0], dir, s3.z, t1, t2, &kept)) return nullptr;
  B_FigNode* first = nullptr;
  for (B_FigNode* m : kept) {
    zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
    if (group) group->Add(m);
    if (made) made->push_back(m);
    if (!first) first = m;
  }
  if (members) {
    members->clear();
    if (!deleteRest)
      for (B_FigNode* m : work)
        if (bfigIsAlive(m) && std::find(kept.begin(), kept.end(), m) == kept.end()) members->push_back(m);
  }
  return first;
}

int acmdSubsetPlaceObjectsReady() {
  const tagACD_SubsetPlaceState& st = S();
  return st.compDisp && st.popInEngine && st.warnedWindows && st.freePanel ? 1 : 0;
}

void acmdSubsetPlaceObjectsCreate() {
  tagACD_SubsetPlaceState& st = S();
  if (!st.compDisp) st.compDisp = std::make_unique<ACL_CCompDisp>();
  if (!st.popInEngine) st.popInEngine = std::make_unique<tagACD_SubsetPopIn>();
  if (!st.warnedWindows) st.warnedWindows = std::make_unique<std::vector<uint16_t>>();
  if (!st.freePanel) {
    st.freePanel = new ACD_CCompDrawBody();
    st.freePanel->SetRectPtr(&st.panelRect);
  }
}

void acmdSubsetPlaceObjectsDestroy() {
  tagACD_SubsetPlaceState& st = S();
  st.compDisp.reset();
  st.popInEngine.reset();
  st.warnedWindows.reset();
  if (st.freePanel) {
    if (st.placeMode == ACD_SBS_MODE_FREE && st.freePanel->HasWindow())
      st.mirror = st.freePanel->IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
    if (st.freePanel->HasWindow()) st.freePanel->DestroyWindow();
    delete st.freePanel;
    st.freePanel = nullptr;
  }
}

int acmdScaleClassIndex(double numerator, double denominator) {
  if (!(numerator > 0)) return 0;
  const double ratio = denominator / numerator;
  if (ratio >= 150) return 2;
  if (ratio >= 70) return 1;
  return 0;
}

int acmdSubsetBuildSnapLists(B_FigNode* part, std::vector<tagRPT>* ports, std::vector<tagRPT>* outline,
                             BGB_CSheet* sheet, int mirror) {
  ports->clear();
  outline->clear();
  if (!part) return 1;
  ZFG_PortListReply reply;
  if (bobjSend(part, ZFG_MSG_PORT_LIST, &reply) == 0) {
    for (uint32_t i = 0; i < uint32_t(reply.ports.GetSize()); ++i) {
      const ZFG_PortEntry* e = reply.ports.GetAt(i);
      const tagRPT p{e->point.x, e->point.y};
      if (ports->empty() || !samePoint(ports->back(), p, 1e-6)) ports->push_back(p);
    }
  }
  // The part's outline answer: a box region gives the four points on its sides.
  BOB_CMakeCnvParm answer;
  tagRAREA area{0, 0, 0, 0};
  const bool box = bobjSend(part, BOB_MSG_MAKE_CNV_PARM, &answer) == 0 &&
                   acdCnvParmRegion(answer).GetType() == BENT_REGION_BOX && acdCnvParmRegion(answer).GetArea(&area);
  acdCnvParmFree(&answer);
  if (box) {
    bool mirrored = false;
    if (mirror >= 0) mirrored = mirror == 1;
    else if (S().placeMode == ACD_SBS_MODE_STAMP) mirrored = panelMirror(S().stampPanel);
    else if (S().placeMode == ACD_SBS_MODE_AREA) mirrored = S().areaSettings.mirror != 0;
    else mirrored = panelMirror(S().freePanel);
    const tagRPT pts[4] = {{0, area.y2}, {mirrored ? area.x2 : area.x1, 0}, {0, area.y1},
                           {mirrored ? area.x1 : area.x2, 0}};
    for (const tagRPT& p : pts)
      if (outline->empty() || !zlmchkposPtPt(&outline->back(), &p, 0, 1)) outline->push_back(p);
    if (outline->size() > 1 && zlmchkposPtPt(&outline->back(), &outline->front(), 0, 1)) outline->pop_back();
  }
  acmdSubsetScaleSnapLists(part, sheet, ports, outline);
  return 1;
}

void acmdSubsetScaleSnapLists(B_FigNode* part, BGB_CSheet* sheet, std::vector<tagRPT>* ports,
                              std::vector<tagRPT>* outline) {
  if (!sheet) {
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    sheet = zum ? zum->firstSheet : nullptr;
  }
  ZCO_PartInfo info;
  if (!part || !sheet || bobjSend(part, ZCO_MSG_PART_INFO, &info) != 0 || info.kind != ZCO_PART_THREE_SIZES) return;
  // The part is drawn at the size of its band on the sheet it is placed on, against the scale of
  // the drawing that holds it.
  double a = 1, b = 1, c = 1, d = 1;
  bgbSheetScalePair(sheet, &a, &b);
  bgbSheetScalePair(bfigGetNodeSheet(part), &c, &d);
  const double f = info.factor[GetScaleBand(int(std::lround(a)), int(std::lround(b)))];
  if (lfigCmpr0D(f) == 0 || lfigCmpr0D(a) == 0 || lfigCmpr0D(c) == 0) return;
  const double t = (d / c) / ((b / a) * f);
  if (lfigCmpr1D(t, 1) == 0 || lfigCmpr0D(t) == 0) return;
  for (std::vector<tagRPT>* list : {ports, outline})
    if (list)
      for (tagRPT& p : *list) ltransScalePt(&p, nullptr, 1 / t, &p);
}

int acmdSubsetBaseSel() {
  const tagACD_SubsetPlaceState& st = S();
  const ACD_CSubsetSizePanel* panel = st.placeMode == ACD_SBS_MODE_STAMP ? static_cast<ACD_CSubsetSizePanel*>(st.stampPanel)
                                                                          : st.freePanel;
  return panel && panel->HasWindow() ? panel->GetBaseSel() : 0;
}

void acmdSubsetReevaluateBasePoint(BGB_CSheet* sheet, bool next) {
  tagACD_SubsetPlaceState& st = S();
  if (!st.compDisp) return;
  st.compDisp->MoveBasePt();
  st.basePointOffset = {0, 0};
  acmdSubsetBuildSnapLists(partNode(), &st.portPoints, &st.outlinePoints, sheet);
  const int sel = acmdSubsetBaseSel();
  std::vector<tagRPT>* list = sel == 1 ? &st.portPoints : (sel == 2 ? &st.outlinePoints : nullptr);
  int32_t* index = sel == 1 ? &st.portIndex : (sel == 2 ? &st.outlineIndex : nullptr);
  if (!list || list->empty()) return;
  if (next) *index += 1;
  if (*index >= int32_t(list->size()) || *index < 0) *index = 0;
  const tagRPT p = (*list)[size_t(*index)];
  st.compDisp->Offset(p, 0);
  st.basePointOffset = p;
}

int acmdSubsetDragFreePoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return dragPoint(S().freePanel, false); }
int acmdSubsetDragFreeDirection(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return dragDirection(S().freePanel, false); }
int acmdSubsetDragStampPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return dragPoint(S().stampPanel, true); }
int acmdSubsetDragStampDirection(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return dragDirection(S().stampPanel, true); }

int acmdSubsetAreaRubberBand(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return 0;
  const tagBCD_PickRec* first = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  tagRPT m;
  if (!first || !bclbGetMousePos(&m, first->zid) || (item && first->zid != item->word1)) return 0;
  const tagRPT c{first->point.x, first->point.y};
  const double a = BGB_sCSys.GetCoordAngle();
  tagRPT mt;
  ltransTurnPt(&m, &c, -a, &mt);
  const tagRPT corners[4] = {{c.x, c.y}, {c.x, mt.y}, {mt.x, mt.y}, {mt.x, c.y}};
  B_CFormVctPt form;
  form.SetDefault(56);
  for (const tagRPT& p : corners) {
    tagRPT q;
    ltransTurnPt(&p, &c, a, &q);
    form.Add(tagRPT3{q.x, q.y, 0});
  }
  B_CListForm list;
  list.Entry(form);
  brubberDraw(first->zid, &list, 0, 0);
  return 0;
}

int acmdSubsetFreePointStart(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagACD_SubsetPlaceState& st = S();
  if (!acmdSubsetPlaceObjectsReady()) return 0;
  ACC_CMainDataGuard guard(0, 1);
  st.lastSheet = nullptr;
  ACD_CCompDrawBody* panel = st.freePanel;
  if (panel->HasWindow() && !panel->IsCtlEnabled(IDC_SBS_FL)) {
    panel->EnableCtl(IDC_SBS_FL, true);
    if (B_FigNode* part = partNode()) {
      ZCO_LevelRec r;
      r.level = panel->m_FL;
      bobjSend(part, ZCO_MSG_LEVEL_SET, &r);
    }
  }
  if (st.popInEngine->HasMember()) {
    st.popInEngine->Reset();
    st.compDisp->TempFigDelete();
    st.compDisp->MoveBasePt();
  }
  return 0;
}

int acmdSubsetAnglePickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_SubsetPlaceState& st = S();
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  if (!pick || !bclbZidExistChk(pick->zid) || !pick->node || !bfigIsAlive(pick->node)) return BCD_CB_REFUSE;
  const uint32_t kind = bfigHandleID(pick->node);
  if (kind != 0x50120 && kind != 0x60120) {
    // A line figure: the direction of its segment under the pick, that segment highlighted.
    const tagRPT at{pick->point.x, pick->point.y};
    double angle = 0;
    int segment = -1;
    if (!bclbGetFigAngle(pick->node, &at, &angle, &segment)) return BCD_CB_REFUSE;
    st.defaultAngle = angle;
    acmdSubsetHighlightOff(true);
    acmdSubsetHighlightSet(pick, 4, segment);
    return BCD_CB_ACCEPT;
  }
  B_CFormVctPt form;
  if (!bobjGetForm(pick->node, &form) || form.GetNum() < 3) return BCD_CB_REFUSE;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  tagBCO_DisposInfo info;
  if (!bcompDispositionInfo(pts, &info)) return BCD_CB_REFUSE;
  st.defaultAngle = info.normal == 1 ? info.angle : lfigNormlzAng(info.angle + 180.0);
  acmdSubsetHighlightOff(true);
  acmdSubsetHighlightSet(pick, 1);
  return BCD_CB_ACCEPT;
}

void acmdSubsetHighlightSet(const tagBCD_PickRec* pick, int state, int segment) {
  tagACD_SubsetPlaceState& st = S();
  if (pick) {
    st.highlightZid = pick->zid;
    st.highlight = pick->node;
    st.highlightState = state;
    if (state == 4 && segment < 0) {
      st.highlightState = 2;
    } else if (state == 4 && !bclbElemToSeg(pick->node, static_cast<unsigned long>(segment), &st.highlightSeg,
                                            nullptr, nullptr)) {
      st.highlightState = 0;
    }
  }
  // (the highlight shown again, as recorded, when no new pick is given)
  if (!st.highlight || !bclbZidExistChk(st.highlightZid)) return;
  if ((st.highlightState == 1 || st.highlightState == 2) && bfigIsAlive(st.highlight)) {
    bdspVivid(st.highlight, 0x10001, 0);
  } else if (st.highlightState == 4 && !st.highlightTemp) {
    // The segment as a line of its own, in the lock colour of the highlights.
    B_CFormVctPt line;
    line.SetDefault(16);
    line.closed = 0;
    line.Add(tagRPT3{st.highlightSeg.s.x, st.highlightSeg.s.y, 0});
    line.Add(tagRPT3{st.highlightSeg.e.x, st.highlightSeg.e.y, 0});
    B_CListForm list;
    list.Entry(line);
    BDP_CTempInf info;
    info.SetLockColor(0x7F100011);
    const BDP_HTEMP h = bclbDspTempFig(st.highlightZid, &info, &list, nullptr);
    st.highlightTemp = h == 1 ? 0 : h;
  }
}

void acmdSubsetHighlightOff(bool forget) {
  tagACD_SubsetPlaceState& st = S();
  if ((st.highlightState == 1 || st.highlightState == 2) && st.highlight && bclbZidExistChk(st.highlightZid) &&
      bfigIsAlive(st.highlight))
    bdspVivid(st.highlight, 0x10000, 0);
  if (st.highlightTemp) {
    bclbDspTempDel(&st.highlightTemp);
    st.highlightTemp = 0;
  }
  if (forget) {
    st.highlightState = 0;
    st.highlight = nullptr;
  }
}
