// The route-section move family: move record, helpers, exports, section analysis and move
// geometry (see ACC_RMov.h).
#include "ACC_RMov.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "ACC_BziLink.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "corekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zfg_rendosleb.h"
#include "bziattr.h"
#include "zbzi.h"
#include "zomt.h"
#include "zfg_flexsect.h"
#include "zob_records.h"

bool accIsMemberKind(uint16_t kind) {
  return kind == FIG_KIND_MEMBER_480 || kind == FIG_KIND_MEMBER || kind == FIG_KIND_MEMBER_600;
}

// ---- the move record -----------------------------------------------------------------------------

ACC_CRouteMove& ACC_CRouteMove::operator=(const ACC_CRouteMove& o) {
  if (this == &o) return *this;
  startPattern = o.startPattern;
  endPattern = o.endPattern;
  keepFlag = o.keepFlag;
  sectionNodes.Copy(o.sectionNodes);
  alignA.Copy(o.alignA);
  alignAIn.Copy(o.alignAIn);
  alignB.Copy(o.alignB);
  alignBIn.Copy(o.alignBIn);
  moveNodes.Copy(o.moveNodes);
  answerFlag = o.answerFlag;
  normal = o.normal;
  pickPt = o.pickPt;
  cursorPt = o.cursorPt;
  sectionSeg = o.sectionSeg;
  bziNode = o.bziNode;
  startNode = o.startNode;
  startCtrNo = o.startCtrNo;
  endNode = o.endNode;
  endCtrNo = o.endCtrNo;
  startForms = o.startForms;
  endForms = o.endForms;
  moveEnds = o.moveEnds;
  linkedNodes.Copy(o.linkedNodes);
  isFlex = o.isFlex;
  flexIndex = o.flexIndex;
  startLinkNode = o.startLinkNode;
  endLinkNode = o.endLinkNode;
  startIsEnd = o.startIsEnd;
  endIsEnd = o.endIsEnd;
  startPt = o.startPt;
  endPt = o.endPt;
  return *this;
}

void ACC_CRouteMove::Reset() {
  startPattern = 2;
  endPattern = 2;
  keepFlag = 0;
  sectionNodes.RemoveAll();
  alignA.RemoveAll();
  alignAIn.RemoveAll();
  alignB.RemoveAll();
  alignBIn.RemoveAll();
  moveNodes.RemoveAll();
  answerFlag = 0;
  normal = {0, 0, 1};
  pickPt = {};
  cursorPt = {};
  sectionSeg = {};
  bziNode = nullptr;
  startNode = nullptr;
  startCtrNo = -1;
  endNode = nullptr;
  endCtrNo = -1;
  moveEnds = 0;
  linkedNodes.RemoveAll();
  isFlex = 0;
  flexIndex = 0;
  startLinkNode = nullptr;
  endLinkNode = nullptr;
  startIsEnd = 1;
  endIsEnd = 1;
  startPt = {};
  endPt = {};
}

// ---- helpers ---------------------------------------------------------------------------------------

void accPt3Divide(const tagRPT3& P, tagRPT3* out, const tagRPT3& Q, double a, double b) {
  const double w = a + b;
  if (lfigCmpr0D(w) == 0) {
    *out = Q;
    return;
  }
  *out = {(a * Q.x + b * P.x) / w, (a * Q.y + b * P.y) / w, (a * Q.z + b * P.z) / w};
}

void accSeg3ToDivPoint(const tagRVCT3& seg, tagRVCT3* out, double a, double b) {
  tagRPT3 d;
  accPt3Divide(seg.s, &d, seg.e, a, b);
  *out = {seg.s, d};
}

uint16_t accFigNodeKind(B_FigNode* node) { return node ? static_cast<uint16_t>(accFigNodeKindEx(node) & 0xFFFF) : 0; }

BGB_CZum* accFigNodeGetZum(B_FigNode* node) {
  if (!node) return nullptr;
  B_FigNode* founder = bfigNodeFounder(node);
  return bfigGetNodeZum(founder ? founder : node);
}

ZGB_CShoki* accGetNodeShoki(ZGB_CSys* sys, B_FigNode* node) {
  BGB_CZum* zum = accFigNodeGetZum(node);
  return sys && zum ? sys->GetShoki(zum) : nullptr;
}

int16_t accBziCtrNoAtPt(B_FigNode* part, const tagRPT3& point) {
  Z_CBzi bzi(part, 1);
  int16_t found = -1;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    tagRPT3 at;
    if (!bzi.GetVectPoi(bzi.GetCtrNo(bzi.GetConnectOwnNo(i)), &at) || !lchkpos3dPtPt(&at, &point)) continue;
    B_FigNode* other = bzi.GetConnectNode(i);
    found = accIsMemberKind(accFigNodeKind(other)) ? bzi.GetConnectCtrNo(i) : bzi.GetConnectTap(i);
  }
  return found;
}

ACC_CRMoveJointScope::ACC_CRMoveJointScope() : ACC_CRMoveJointScope(bgbZidToPtr(BGB_sCSys.curZid)) {}

ACC_CRMoveJointScope::ACC_CRMoveJointScope(BGB_CZum* zum) {
  ZGB_CZZumGblPair* pair = zum ? ZGB_sCSys.GetZZumGbl(zum, 0) : nullptr;
  if (!pair) return;
  ZGB_CZZumGbl* gbl[2] = {pair->first, pair->second};
  for (int i = 0; i < 2; ++i) {
    if (!gbl[i]) continue;
    m_shoki[i] = &gbl[i]->shoki;
    m_saved[i] = m_shoki[i]->bziDisp.jointSwitchOn;
    m_shoki[i]->bziDisp.jointSwitchOn = 0;
  }
}

void ACC_CRMoveJointScope::Restore() {
  for (int i = 0; i < 2; ++i) {
    if (m_shoki[i]) m_shoki[i]->bziDisp.jointSwitchOn = m_saved[i];
    m_shoki[i] = nullptr;
  }
}

// ---- exports ---------------------------------------------------------------------------------------

int accRMovePickPtHosei(const tagRPT& pick, const tagRVCT3& seg, tagRPT3& out) {
  const tagRPT a{seg.s.x, seg.s.y}, b{seg.e.x, seg.e.y};
  tagRPT foot;
  if (lptVertToLine(&pick, &a, &b, &foot) != 0) return 0;
  const double d1 = std::hypot(foot.x - a.x, foot.y - a.y);
  const double d2 = std::hypot(foot.x - b.x, foot.y - b.y);
  tagRPT3 d;
  accPt3Divide(seg.s, &d, seg.e, d1, d2);
  out = {pick.x, pick.y, d.z};
  return 1;
}

void accRMoveOmit(CArray<B_FigNode*, B_FigNode*>* nodes) {
  if (!nodes) return;
  std::vector<B_FigNode*> refresh;
  for (INT_PTR i = 0; i < nodes->GetSize(); ++i) {
    B_FigNode* node = (*nodes)[i];
    if (!node) continue;
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_CONNECT);
    bobjSend(node, ZFG_MSG_ATTR_QUERY, &q);
    if (!q.data) continue;
    // Each entry starts with the id of a figure joined to the member.
    std::vector<int32_t> ids;
    const size_t entries = q.dataBytes / sizeof(ZBA_ConnEntry);
    for (size_t k = 0; k < entries; ++k) ids.push_back(static_cast<const ZBA_ConnEntry*>(q.data)[k].id);
    zfigBziAttrQueryFree(&q);
    BGB_CZum* zum = accFigNodeGetZum(node);
    for (int32_t id : ids) {
      B_FigNode* mark = zum && id > 0 ? bfigNode(zum, static_cast<uint32_t>(id)) : nullptr;
      if (!mark) continue;
      tagACC_BziLinkInfo info;
      accBziLinkInfoInit(&info);
      bobjSend(mark, ZFG_MSG_LINK_INFO, &info);
      for (int32_t k = 0; k < info.linkedCount; ++k) refresh.push_back(info.linked[k]);
      accBziLinkInfoFree(&info);
    }
  }
  for (B_FigNode* n : refresh) {
    Z_COmitBziGetLinkAttr links;
    bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, &links);
    zomtSubOmitHide(n, &links, 1, 0);
  }
}

// ---- section analysis -------------------------------------------------------------------------------

namespace {

// The point of the part's axis at a connection number of its own; false without one.
bool portPoint(const Z_CBzi& bzi, int port, tagRPT3* out) { return bzi.GetVectPoi(bzi.GetCtrNo(port), out) == 1; }

// The member or equipment joined to a part at a point, with its connection there.
void joinedAt(B_FigNode* part, const tagRPT3& at, B_FigNode** node, int16_t* ctrNo) {
  Z_CBzi bzi(part, 1);
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    tagRPT3 p;
    if (!portPoint(bzi, bzi.GetConnectOwnNo(i), &p) || !lchkpos3dPtPt(&p, &at)) continue;
    if (B_FigNode* other = bzi.GetConnectNode(i)) {
      *node = other;
      *ctrNo = accBziCtrNoAtPt(part, at);
    }
  }
}

// The kinds of flexible duct whose move takes one section of a longer run.
bool singleSectionKind(int16_t typeCode) {
  return (typeCode >= 0x514 && typeCode <= 0x517) || typeCode == 0x558D;
}

// A section of a flexible duct: the piece of its centre line from vertex `index` to the next.
// Its ends are the duct's own vertices, except where the run it lies in (its sections along one
// straight line) starts or ends at the duct's own end: there the member joined to the duct's end
// is the section's neighbour.
int flexSection(ACC_CRouteMove& move, B_FigNode* node, int16_t index, const tagRPT3* pick) {
  ZOB_BziGetFlexKukanInfo info;
  if (bobjSend(node, ZFG_MSG_FLEX_SECTIONS, &info) != 0) return 0;
  const INT_PTR n = info.sections.GetSize();
  if (n < 1 || index < 0 || index >= n) return 0;
  // The run of the picked section, and the section and vertices the move takes from it.
  const int16_t type = Z_CBziComn(node).GetBziKind();
  ZOB_GetFlexKeito run;
  run.end0.id1 = info.sections[index].id;
  if (singleSectionKind(type)) run.end0.id2 = info.sections[index].word;
  if (!info.GetKeito(&run)) return 0;
  int16_t section = index, first = index, last = static_cast<int16_t>(index + 1);
  accRMoveFlexRunSection(type, index, run, pick ? *pick : move.pickPt, &section, &first, &last);
  const tagZOB_FlexKukan& k = info.sections[section];
  const tagRVCT3 seg{k.start, k.end};
  // A vertical section cannot move sideways.
  if (lfigCmpr0D(std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y)) == 0) return 0;
  const tagRPT3 S = info.sections[0].start, E = info.sections[n - 1].end;
  move.flexIndex = section;
  move.bziNode = node;
  move.sectionSeg = seg;
  move.sectionNodes.RemoveAll();
  move.startIsEnd = section == 0 ? 1 : 0;
  move.endIsEnd = section == n - 1 ? 1 : 0;
  move.startNode = move.endNode = nullptr;
  if (first == 0) joinedAt(node, S, &move.startNode, &move.startCtrNo);
  if (last == n) joinedAt(node, E, &move.endNode, &move.endCtrNo);
  move.startPt = seg.s;
  move.endPt = seg.e;
  return 1;
}

}  // namespace

void accRMoveFlexRunSection(int16_t typeCode, int16_t index, const ZOB_GetFlexKeito& run, const tagRPT3& pick,
                            int16_t* section, int16_t* firstVertex, int16_t* endVertex) {
  const tagZOB_FlexKeitoEnd& r = run.end0;
  if (!singleSectionKind(typeCode)) {
    *section = index;
    *firstVertex = r.w1;
    *endVertex = r.w2;
    return;
  }
  int16_t at = index;
  if (r.w1 != index && r.w2 != index + 1) {
    // Inside a longer run: the end section of the run nearer the pick.
    const tagRPT3 p{pick.x, pick.y, r.p1.z};
    const double toEnd = std::hypot(p.x - r.p2.x, p.y - r.p2.y, p.z - r.p2.z);
    const double toStart = std::hypot(p.x - r.p1.x, p.y - r.p1.y, p.z - r.p1.z);
    at = toEnd > toStart ? r.w1 : static_cast<int16_t>(r.w2 - 1);
  }
  *section = at;
  *firstVertex = at;
  *endVertex = static_cast<int16_t>(at + 1);
}

int accRMoveSetSection(ACC_CRouteMove& move, B_FigNode* node, int16_t index, const tagRPT3* pick) {
  if (!node || !accIsMemberKind(accFigNodeKind(node))) return 0;
  const bool flex = bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
  move.isFlex = flex ? 1 : 0;
  if (flex) return flexSection(move, node, index, pick);
  // Fittings do not move.
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return 0;
  Z_CBzi bzi(node, 1);
  if (bzi.ChkTate() != 0) return 0;
  move.flexIndex = index;
  move.bziNode = node;

  // The section runs on through the real sleeves that stand in it.
  tagACC_BziLinkInfo info;
  accBziLinkInfoInit(&info);
  info.request = ZFG_LINK_THROUGH_SLEEVES;
  if (bobjSend(node, ZFG_MSG_LINK_INFO, &info) != 0) return 0;
  // The linked straights run from the far side of end 0 to the far side of end 1, the picked
  // piece not counted: the section starts at the first of them when end 0 has any.
  B_FigNode* first = info.tapLinked[0] && info.linkedCount > 0 ? info.linked[0] : node;
  B_FigNode* last = info.tapLinked[1] && info.linkedCount > 0 ? info.linked[info.linkedCount - 1] : node;
  move.sectionNodes.RemoveAll();
  if (!bzi.GetVectPoi(0, &move.sectionSeg.s) || !bzi.GetVectPoi(1, &move.sectionSeg.e)) {
    zfigBziLinkInfoFree(&info);
    return 0;
  }
  joinedAt(first, info.pt[0], &move.startNode, &move.startCtrNo);
  joinedAt(last, info.pt[1], &move.endNode, &move.endCtrNo);
  move.startPt = info.pt[0];
  move.endPt = info.pt[1];
  zfigBziLinkInfoFree(&info);
  return 1;
}

// ---- move geometry ------------------------------------------------------------------------------------

namespace {

tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool parallel(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr0D(cross(accPt3Unit(a), accPt3Unit(b)).Length()) == 0; }

// Crossing of the line from p along v with a plane, when the host accepts it.
bool crossMen(const tagRPT3& p, const tagRPT3& v, const tagRMEN3& men, tagRPT3* out) {
  const tagRVCT3 line{p, p.Add(v)};
  const int r = zlmGeom3dXLineMenInfLineMen(&line, &men, out);
  return r == 0 || r == 2;
}

}  // namespace

void acdFreeAttachedMem(tagACC_BziPolyParm* parm) {
  if (!parm || !parm->points) return;
  lmemFree(parm->points);
  parm->points = nullptr;
}

namespace {

// Leg a to b of a centre-line answer; false when either point is not in it.
bool centreLeg(const tagACC_BziPolyParm& line, int a, int b, tagRVCT3* out) {
  if (!line.points || a < 0 || b < 0 || a >= line.count || b >= line.count) return false;
  *out = {line.points[a], line.points[b]};
  return true;
}

}  // namespace

uint8_t accBziGetOtherLeg(B_FigNode* node, int16_t ctrNo, tagRVCT3* out) {
  if (!node || bfigIsAlive(node) != 1 || !accIsMemberKind(accFigNodeKind(node))) return 0;
  Z_CBzi bzi(node, 1);
  tagRPT3 v;
  if (!bzi.GetCtrVct(ctrNo, &v)) return 0;
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) {
    // The centre line starts with the duct's start, then its vertices: from connection 0 the
    // second leg runs from point 2 to point 3; from the far end it is the mirror, from the last
    // point but one back.
    tagACC_BziPolyParm line;
    tagRVCT3 leg{};
    bool found = bobjSend(node, ZFG_MSG_CENTRE_LINE, &line) == 0 && line.count >= 3 &&
                 (ctrNo == 0 ? centreLeg(line, 2, 3, &leg) : centreLeg(line, line.count - 2, line.count - 3, &leg));
    acdFreeAttachedMem(&line);
    const tagRPT3 d = leg.Vector();
    if (!found || lfigCmpr0D(d.Length()) == 0 || parallel(d, v)) return 0;
    *out = leg;
    return 1;
  }
  for (int port = 0; port < bzi.GetFlngCnt(); ++port) {
    if (port == ctrNo || bzi.GetCtrNo(port) < 0) continue;
    tagRPT3 d, p;
    if (!bzi.GetCtrVct(port, &d) || !portPoint(bzi, port, &p)) continue;
    if (lfigCmpr0D(d.Length()) == 0 || parallel(d, v)) continue;
    // The leg's centre line, from the member towards the connection.
    *out = {p.Add({-d.x, -d.y, -d.z}), p};
    return 1;
  }
  return 0;
}

namespace {

// The legs on either side of a flexible duct's section, from its centre line (the duct's start,
// then its vertices: section i runs from point i + 1 to point i + 2): the leg before it back
// from its start, the leg after it on from its end. At the duct's first and last section the
// member joined there gives its leg instead (it must be there); without a member at the other
// end that end's leg of the duct is taken.
bool flexEndLegs(const ACC_CRouteMove& move, tagRVCT3* A, tagRVCT3* B) {
  tagACC_BziPolyParm line;
  if (!move.bziNode || bobjSend(move.bziNode, ZFG_MSG_CENTRE_LINE, &line) != 0) {
    acdFreeAttachedMem(&line);
    return false;
  }
  const int i = move.flexIndex, sections = line.count - 2;
  bool ok = false;
  if (i == 0) {
    ok = move.startNode && accBziGetOtherLeg(move.startNode, move.startCtrNo, A) &&
         (move.endNode ? accBziGetOtherLeg(move.endNode, move.endCtrNo, B) != 0 : centreLeg(line, 2, 3, B));
  } else if (i + 1 == sections) {
    ok = move.endNode && accBziGetOtherLeg(move.endNode, move.endCtrNo, B) &&
         (move.startNode ? accBziGetOtherLeg(move.startNode, move.startCtrNo, A) != 0 : centreLeg(line, i + 1, i, A));
  } else {
    ok = centreLeg(line, i + 1, i, A) && centreLeg(line, i + 2, i + 3, B);
  }
  acdFreeAttachedMem(&line);
  return ok;
}

}  // namespace

void accRMoveSectionShift(const ACC_CRouteMove& move, const tagRVCT3& seg, const tagRPT3& cursor,
                          const tagRPT3* moveVec, tagRVCT3* out) {
  const tagRPT3 V = seg.Vector();
  tagRMEN3 K;
  const tagRPT3 c1 = cursor.Add(V), c2 = cursor.Add({0, 0, 100});
  tagRPT3 F;
  if (lfig3dMakeMen(&cursor, &c1, &c2, &K) != 0 || lpt3dVertToMen(&seg.s, &K, &F) != 0) {
    tagRPT3 p;
    accRMovePickPtHosei(tagRPT{cursor.x, cursor.y}, seg, p);
    *out = {p, cursor};
    return;
  }
  *out = {seg.s, F};
  if (moveVec && !move.isFlex) {
    tagRMEN3 L;
    const tagRPT3 l2 = out->s.Add({0, 0, 100});
    if (lfig3dMakeMen(&out->s, &out->e, &l2, &L) != 0) return;
    tagRPT3 X1, X2;
    if (!crossMen(seg.s.Add(*moveVec), V, L, &X1)) return;
    if (!crossMen(seg.s, X1.Sub(seg.s), K, &X2)) return;
    out->e = X2;
    return;
  }
  // A flexible duct's section moved by a vector keeps the square move.
  if (moveVec) return;
  tagRVCT3 A, B;
  if (move.isFlex) {
    if (!flexEndLegs(move, &A, &B)) return;
  } else {
    B_FigNode* s = move.startNode;
    B_FigNode* e = move.endNode;
    if (!s || !e || bobjSend(s, ZFG_MSG_IS_FIXED_LEG, nullptr) != 0 || bobjSend(e, ZFG_MSG_IS_FIXED_LEG, nullptr) != 0)
      return;
    if (!accBziGetOtherLeg(s, move.startCtrNo, &A) || !accBziGetOtherLeg(e, move.endCtrNo, &B)) return;
  }
  if (!parallel(A.Vector(), B.Vector())) return;
  if (lfigCmpr1D(A.s.z, A.e.z) != 0 || lfigCmpr1D(B.s.z, B.e.z) != 0) return;
  const tagRPT3 m = A.Vector();
  if (lfigCmpr0D(m.Length()) == 0) return;
  tagRPT3 X;
  if (crossMen(seg.s, m, K, &X)) out->e = X;
}

// ---- section move and preview ---------------------------------------------------------------------

namespace {

// The pieces of the section: the picked piece and the straights in line with it, with the real
// sleeves that stand between them.
std::vector<B_FigNode*> sectionPieces(B_FigNode* node) {
  std::vector<B_FigNode*> out{node};
  tagACC_BziLinkInfo info;
  accBziLinkInfoInit(&info);
  info.request = ZFG_LINK_THROUGH_SLEEVES;
  if (node && bobjSend(node, ZFG_MSG_LINK_INFO, &info) == 0)
    for (int32_t k = 0; k < info.linkedCount; ++k) out.push_back(info.linked[k]);
  zfigBziLinkInfoFree(&info);
  return out;
}

// One end's follow request for a move v of the end's point.
void fillEndRequest(const ACC_CRouteMove& move, bool start, const tagRPT3& v, const CArray<B_FigNode*>& moving,
                    tagACC_BziMoveParm* r) {
  r->from = start ? move.startPt : move.endPt;
  r->to = r->from.Add(v);
  r->pattern = start ? move.startPattern : move.endPattern;
  const uint8_t mine = start ? 1 : 2;
  r->endCode = move.moveEnds == mine ? 1 : move.moveEnds == 3 ? 2 : 0;
  r->ctrNo = start ? move.startCtrNo : move.endCtrNo;
  r->normal = move.normal;
  r->moveVec = v;
  r->figs = const_cast<B_CListForm*>(start ? &move.startForms : &move.endForms);
  r->option = move.keepFlag;
  r->sectionNodes.Copy(move.sectionNodes);
  r->answerA.RemoveAll();
  r->answerB.RemoveAll();
  r->inputA.Copy(move.alignAIn);
  r->inputB.Copy(move.alignBIn);
  r->nodes.Copy(moving);
}

// The negotiation of both ends: at most three passes while an end changes the move. Returns the
// offsets that the start and end members answered.
struct Negotiated {
  tagACC_BziMoveParm start, end;
  tagRPT3 startOff, endOff;
};

void negotiate(ACC_CRouteMove& move, const tagRVCT3& target, const CArray<B_FigNode*>& callerNodes, bool preview,
               Negotiated* n) {
  tagRPT3 v = target.Vector();
  n->startOff = n->endOff = v;
  CArray<B_FigNode*> moving;
  moving.Copy(callerNodes);
  for (int pass = 0; pass < 3; ++pass) {
    move.startForms.DelAll();
    if (preview) {
      move.endForms.DelAll();
      move.alignA.RemoveAll();
      move.alignB.RemoveAll();
    }
    const double before = v.Length();
    if (move.startNode) {
      fillEndRequest(move, true, v, moving, &n->start);
      bobjSend(move.startNode, ZFG_MSG_MOVE_QUERY, &n->start);
      moving.Copy(n->start.nodes);
      v = n->start.to.Sub(n->start.from);   // the line as the member answered it
      n->startOff = v;
    }
    if (move.endNode) {
      fillEndRequest(move, false, v, moving, &n->end);
      bobjSend(move.endNode, ZFG_MSG_MOVE_QUERY, &n->end);
      moving.Copy(n->end.nodes);
      v = n->end.to.Sub(n->end.from);
      n->endOff = v;
    }
    if (preview) {
      move.alignA.Append(n->start.answerA);
      move.alignA.Append(n->end.answerA);
      move.alignB.Append(n->start.answerB);
      move.alignB.Append(n->end.answerB);
    }
    if (lfigCmpr1D(before, v.Length()) == 0) break;
  }
  if (!move.startNode) n->startOff = v;
  if (!move.endNode) n->endOff = v;
}

// The moved section: its ends shifted by the offsets the two ends answered; a section dragged
// through itself collapses to its start.
tagRVCT3 movedSection(const ACC_CRouteMove& move, const Negotiated& n) {
  tagRVCT3 T{move.sectionSeg.s.Add(n.startOff), move.sectionSeg.e.Add(n.endOff)};
  if (lfig3dGetVctVctAng(&move.sectionSeg, &T) > 90.0) T.e = T.s;
  return T;
}

bool contains(const CArray<B_FigNode*>& a, B_FigNode* n) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == n) return true;
  return false;
}

void addForm(B_CListForm* list, const std::vector<tagRPT3>& pts) {
  if (!list || pts.size() < 2) return;
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  list->Entry(form);
}

// Whether every member joined at an end of the section can follow it.
bool endsFollow(const ACC_CRouteMove& move, const Negotiated& n) {
  for (auto [node, req] : {std::pair{move.startNode, &n.start}, std::pair{move.endNode, &n.end}})
    if (node && req->answer != 1 && req->answer != 2) return false;
  return true;
}

// The vertices of a flexible duct's centre line, or none.
std::vector<tagRPT3> flexVertices(B_FigNode* node) {
  std::vector<tagRPT3> out;
  ZOB_BziGetFlexKukanInfo info;
  if (bobjSend(node, ZFG_MSG_FLEX_SECTIONS, &info) != 0) return out;
  for (INT_PTR i = 0; i < info.sections.GetSize(); ++i) {
    if (i == 0) out.push_back(info.sections[i].start);
    out.push_back(info.sections[i].end);
  }
  return out;
}

// A flexible duct's section moves by moving its two vertices: the sections beside it follow,
// being flexible. Where the section ends at the duct's own end, the member joined there must
// follow as well, or nothing moves (the duct would come loose from it).
void flexCommit(ACC_CRouteMove& move, const tagRVCT3& target, CArray<B_FigNode*>& out, tagRVCT3* segOut) {
  Negotiated n;
  negotiate(move, target, out, false, &n);
  if (!endsFollow(move, n)) {
    if (segOut) *segOut = move.sectionSeg;
    return;
  }
  move.answerFlag = 0;
  for (auto [node, req] : {std::pair{move.startNode, &n.start}, std::pair{move.endNode, &n.end}}) {
    if (!node) continue;
    req->linkedNodes.Copy(move.linkedNodes);
    bobjSend(node, ZFG_MSG_MOVE_FOLLOW, req);
    move.alignB.Append(req->answerB);
    out.Append(req->answerNodes);
    if (req->answerFlag) move.answerFlag = req->answerFlag;
  }
  const tagRVCT3 T{move.sectionSeg.s.Add(n.startOff), move.sectionSeg.e.Add(n.endOff)};
  const int first = move.flexIndex;
  for (auto [index, from, to] : {std::tuple{first, move.sectionSeg.s, T.s}, std::tuple{first + 1, move.sectionSeg.e, T.e}}) {
    if (lchkpos3dPtPt(&from, &to)) continue;
    tagACC_NodeListParm r;
    accNodeListParmInit(&r);
    r.oldPt = from;
    r.newPt = to;
    r.moveVertex = 1;
    r.index = index;
    r.neighbour = index == 0 ? 1 : index - 1;
    bobjSend(move.bziNode, ZFG_MSG_FLEX_VERTEX, &r);
    accNodeListParmFree(&r);
  }
  out.Add(move.bziNode);
  if (segOut) *segOut = T;
}

}  // namespace

void accRMoveCommit(ACC_CRouteMove& move, const tagRVCT3& target, CArray<B_FigNode*>* nodes, tagRVCT3* segOut) {
  if (!move.bziNode) return;
  CArray<B_FigNode*> local;
  CArray<B_FigNode*>& out = nodes ? *nodes : local;
  out.Append(move.moveNodes);
  if (move.isFlex) {
    // A duct already moved by an earlier move of the same command stays as it is.
    if (!contains(out, move.bziNode)) flexCommit(move, target, out, segOut);
    return;
  }
  Negotiated n;
  negotiate(move, target, out, false, &n);
  // An end member that cannot follow would be left behind, no longer joined to the section:
  // then nothing moves.
  if (!endsFollow(move, n)) {
    if (segOut) *segOut = move.sectionSeg;
    return;
  }
  const ZGB_CShoki* shoki = accGetNodeShoki(&ZGB_sCSys, move.bziNode);
  const uint8_t sheetByte = shoki ? shoki->general.interSheet : 0;
  move.answerFlag = 0;
  for (auto [node, req] : {std::pair{move.startNode, &n.start}, std::pair{move.endNode, &n.end}}) {
    if (!node) continue;
    req->shokiByte = sheetByte;
    req->linkedNodes.Copy(move.linkedNodes);
    bobjSend(node, ZFG_MSG_MOVE_FOLLOW, req);
    move.alignB.Append(req->answerB);
    out.Append(req->answerNodes);
    if (req->answerFlag) move.answerFlag = req->answerFlag;
  }
  tagRVCT3 T = movedSection(move, n);
  if (contains(out, move.bziNode)) T.e = T.s;
  if (lfigCmpr0D(T.Length()) != 0) {
    tagACC_ChknRelayParm relay;
    relay.oldStart = move.sectionSeg.s;
    relay.oldEnd = move.sectionSeg.e;
    relay.newStart = T.s;
    relay.newEnd = T.e;
    relay.normal = move.normal;
    relay.shokiByte = sheetByte;
    relay.linkedNodes.Copy(move.linkedNodes);
    const std::vector<B_FigNode*> pieces = sectionPieces(move.bziNode);
    bobjSend(move.bziNode, ZFG_MSG_MOVE_RELAY, &relay);
    for (B_FigNode* p : pieces) out.Add(p);
  } else {
    for (B_FigNode* p : sectionPieces(move.bziNode)) bobjDelete(p, 0);
  }
  if (segOut) *segOut = T;
}

void accRMovePreview(ACC_CRouteMove& move, const tagRVCT3& target, B_CListForm* figs, B_CListForm* figs2,
                     B_CListForm* composed, CArray<B_FigNode*>* nodes, tagRVCT3* segOut) {
  if (!move.bziNode) return;
  CArray<B_FigNode*> local;
  CArray<B_FigNode*>& out = nodes ? *nodes : local;
  out.Append(move.moveNodes);
  const bool flexStays = move.isFlex && contains(out, move.bziNode);
  Negotiated n;
  negotiate(move, target, out, true, &n);
  tagRVCT3 T = move.isFlex ? tagRVCT3{move.sectionSeg.s.Add(n.startOff), move.sectionSeg.e.Add(n.endOff)}
                           : movedSection(move, n);
  // The re-laid section as its centre line; the members that follow shifted by their end's
  // offset (a straight that stretches keeps its far end). The section's pieces are named in the
  // node list as the commit names them. A flexible duct is shown with its two vertices moved, as
  // the commit moves them. Nothing is shown where an end member cannot follow (nothing moves).
  B_CListForm* runs = composed ? composed : figs;
  if (!move.isFlex && !endsFollow(move, n)) {
    if (segOut) *segOut = move.sectionSeg;
    return;
  }
  if (move.isFlex) {
    if (flexStays || !endsFollow(move, n)) {
      if (segOut) *segOut = move.sectionSeg;
      return;
    }
    std::vector<tagRPT3> v = flexVertices(move.bziNode);
    const size_t i = static_cast<size_t>(move.flexIndex);
    if (i + 1 < v.size()) {
      v[i] = T.s;
      v[i + 1] = T.e;
      addForm(runs, v);
    }
    out.Add(move.bziNode);
  } else if (lfigCmpr0D(T.Length()) != 0) {
    std::vector<B_FigNode*> sleeves;
    for (B_FigNode* p : sectionPieces(move.bziNode)) {
      std::vector<tagRPT3> a = accFigPoints(p);
      if (a.size() >= 2) addForm(runs, {a[0].Add(n.startOff), a[1].Add(n.startOff)});
      out.Add(p);
      // The sleeves round the piece go with it, each by its own offset.
      if (a.size() < 2) continue;
      tagZFG_RendoSlebParm q;
      q.node = p;
      q.line = {a[0], a[1]};
      q.startOff = q.endOff = n.startOff;
      q.linkedNodes = &move.linkedNodes;
      zfigGetRendoSleb(&q);
      for (const tagZFG_RendoSleb& sl : q.sleeves) {
        if (std::find(sleeves.begin(), sleeves.end(), sl.node) != sleeves.end()) continue;
        sleeves.push_back(sl.node);
        const std::vector<tagRPT3> b = accFigPoints(sl.node);
        if (b.size() >= 2) addForm(runs, {b[0].Add(sl.offset), b[1].Add(sl.offset)});
        out.Add(sl.node);
      }
    }
  }
  // The members that follow are shown as their part engine answered they would lie (it fills
  // the end's figure list).
  for (const tagACC_BziMoveParm* req : {&n.start, &n.end}) {
    if (req->answer != 1 && req->answer != 2) continue;
    for (INT_PTR i = 0; i < req->answerNodes.GetSize(); ++i) out.Add(req->answerNodes[i]);
  }
  if (figs) *figs += move.startForms;
  if (figs2)
    *figs2 += move.endForms;
  else if (figs)
    *figs += move.endForms;
  if (segOut) *segOut = T;
}
