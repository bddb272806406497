// The picks of the member alignment ("bedit" step 505) and what they rest on: which figures may
// be lined up, the reference line along the reference run with its closed ends, the per-figure
// work record (what moves with a figure, its neighbours on both sides) and the part-kind tests
// that the other move steps share (see AcmdBEdit02.h).
#include "ACC_DuctKind.h"
#include "ACC_PipeKind.h"
#include "AcmdBEdit02.h"

#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RMov.h"
#include "ACD_BMovKanro_Util.h"
#include "AcmdRouteShared.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"

using namespace acd_bmv;

namespace {

constexpr uint32_t kMsgOtherScale = 0x500400E7;

tagACD_BMvAlignRefLine s_ref;

bool placedUnit(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_COMPONENT) return false;
  const uint32_t id = bfigHandleID(n);
  return id == 0x50120 || id == 0x60120;
}

bool memberKind(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t id = bfigHandleID(n);
  return id == 0x500 || id == 0x600;
}

tagRVCT3 portLine(const ZFG_PortEntry& p) { return {p.body, p.point}; }

bool opposite(const tagRVCT3& a, const tagRVCT3& b) { return lfigCmprAng(lfig3dGetVctVctAng(&a, &b), 180.0) == 0; }

// The connected ports of a figure.
std::vector<ZFG_PortEntry> joinedPorts(B_FigNode* n) {
  std::vector<ZFG_PortEntry> out;
  for (const ZFG_PortEntry& p : accPortList(n))
    if (joinedAt(n, p)) out.push_back(p);
  return out;
}

// A figure the run goes on through in a straight line: two ports facing away from each other.
bool inLine(B_FigNode* n) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  return ps.size() == 2 && opposite(portLine(ps[0]), portLine(ps[1]));
}

// A member that ends a walk along a run: one the run does not go on through (an elbow, a tee, a
// unit whose ports turn).
bool closesRun(B_FigNode* n) { return alive(n) && !inLine(n); }

// The small in-line parts that travel with the figure they sit beside: flanges, sockets and
// reducers, and the part-table kinds that read their ends the other way round.
bool carriedKind(B_FigNode* n) {
  if (!memberKind(n) && !isMember(n)) return false;
  // A straight is a run piece whatever its kind code says (a rectangular duct's straight shares
  // its code with the rectangular reducer here).
  if (isStraight(n)) return false;
  switch (zfigBziGetSubID(n)) {
    case 0x2060: case 0x2160: case 0x10: case 0x1010: case 0x1110: case 0x2010: case 0x2110: case 0x3010: case 0x90:
      return true;
    default: break;
  }
  return acmdBMvSrchKind1000(n) || acmdBMvSrchKind10Cls15(n);
}

// The scale denominator of a figure's sheet: the sheet's own pair when it carries one, else its
// drawing's.
double scaleOf(B_FigNode* n) {
  BGB_CSheet* sh = accNodeSheet(n);
  if (!sh) return 0;
  if (sh->flagA && sh->flagB && sh->own1 != 0) return sh->own2 / sh->own1;
  return sh->zum ? sh->zum->scaleDen : 0;
}

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

const tagBCD_PickRec* lastPick(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

// The two points a figure runs between for the parallel and same-run tests: a member's connected
// ends (its first point first when only one end is joined), a unit's first and third joint point.
bool runPoints(B_FigNode* n, tagRPT3 out[2]) {
  if (placedUnit(n)) {
    std::vector<tagRPT3> p;
    acmdBMvCompJointPoints(n, &p);
    if (p.size() == 4) p = {p[0], p[2]};
    if (p.size() != 2) return false;
    out[0] = p[0];
    out[1] = p[1];
    return true;
  }
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() != 2) return false;
  out[0] = ps[0].point;
  out[1] = ps[1].point;
  return true;
}

}  // namespace

int acmdBMvSrchKind1000(B_FigNode* node) {
  const std::string code = codeOf(node);
  Z_CBziSrch srch;
  if (code.empty() || !srch.GetBziSrchData(code.c_str())) return 0;
  return srch.Data().shapeId == 0x1000 && srch.Data().marker != '=';
}

int acmdBMvSrchKind10Cls15(B_FigNode* node) {
  const std::string code = codeOf(node);
  Z_CBziSrch srch;
  if (code.empty() || !srch.GetBziSrchData(code.c_str())) return 0;
  return srch.Data().shapeId == 0x10 && srch.Data().category == 15;
}

int acmdBMvIsReducer(B_FigNode* node) {
  if (!alive(node)) return 0;
  switch (zfigBziGetSubID(node)) {
    case ID_PIPE_REJ: case ID_PIPE_FREE_REJ: case ID_REIB_REJ:
      return 1;
    case ID_DCT_REJ: case ID_DCT_KAKUMARU: case ID_GBX_SDCT_SRC: case ID_CDCT_REJ: case ID_CDCT_FREE_REJ: {
      uint8_t parm = 0;
      return bobjSend(node, 0xC00527A3u, &parm) == 0 ? 1 : 0;
    }
    default:
      return 0;
  }
}

bool acmdBMvFoldAngle(double* angle) {
  if (*angle >= 90.0 && *angle < 270.0) {
    *angle -= 180.0;
    return true;
  }
  return false;
}

tagRVCT3 acdSeg3WithDirOf(const tagRVCT3& self, const tagRVCT3& other) {
  return {self.s, add(self.e, sub(other.e, other.s))};
}

tagRVCT3 acdSeg3ToExtDivPoint(const tagRVCT3& self, double a, double b) {
  tagRVCT3 out;
  accSeg3ToDivPoint(self, &out, a, -b);
  return out;
}

tagACD_BMvAlignRefLine& acmdBMvAlignRefLine() { return s_ref; }
std::vector<B_FigNode*>& acmdBMvAlignPicked() {
  static std::vector<B_FigNode*> picked;
  return picked;
}

int acmdBMvCompJointPoints(B_FigNode* comp, std::vector<tagRPT3>* points, std::vector<B_FigNode*>* nodes) {
  points->clear();
  if (nodes) nodes->clear();
  for (const ZFG_PortEntry& p : accPortList(comp)) {
    B_FigNode* j = joinedAt(comp, p);
    if (!j) continue;
    points->push_back(p.point);
    points->push_back(p.body);
    if (nodes) nodes->push_back(j);
  }
  return 1;
}

void acmdBMvAlignRunWalk(B_FigNode* node, std::vector<B_FigNode*>* side, const tagRVCT3& direction, B_FigNode* prev) {
  B_FigNode* cur = node;
  tagRVCT3 dir = direction;
  for (int guard = 0; guard < 10000; ++guard) {
    B_FigNode* next = nullptr;
    tagRVCT3 nextDir{};
    for (const ZFG_PortEntry& p : accPortList(cur)) {
      B_FigNode* n = joinedAt(cur, p);
      if (!n || n == prev) continue;
      const tagRVCT3 v = accSeg3UnitLen(portLine(p));
      if (lfigCmprAng(lfig3dGetVctVctAng(&dir, &v), 0) != 0) continue;   // not the way the run goes on
      // n's joint back to cur must meet the run head on.
      const std::vector<ZFG_PortEntry> nps = accPortList(n);
      const int back = portAt(nps, p.point);
      if (back < 0) continue;
      const tagRVCT3 w = accSeg3UnitLen(portLine(nps[static_cast<size_t>(back)]));
      if (lfigCmprAng(lfig3dGetVctVctAng(&dir, &w), 180.0) != 0) continue;
      side->push_back(n);
      if (closesRun(n)) return;
      const int out = 1 - back;
      next = n;
      nextDir = accSeg3UnitLen(portLine(nps[static_cast<size_t>(out)]));
      break;
    }
    if (!next) return;
    prev = cur;
    cur = next;
    dir = nextDir;
  }
}

int acmdBMvAlignRunSides(B_FigNode* node, std::vector<B_FigNode*>* sideA, std::vector<B_FigNode*>* sideB) {
  int visited = 0;
  for (const ZFG_PortEntry& p : accPortList(node)) {
    B_FigNode* n = joinedAt(node, p);
    if (!n) continue;
    const tagRVCT3 v = accSeg3UnitLen(portLine(p));
    if (lchkpos3dPtPt(&v.s, &v.e) == 1) return 0;
    std::vector<B_FigNode*>* side = visited == 0 ? sideA : sideB;
    // The neighbour itself, then the run on from it.
    const std::vector<ZFG_PortEntry> nps = accPortList(n);
    const int back = portAt(nps, p.point);
    side->push_back(n);
    if (back >= 0 && nps.size() == 2 && !closesRun(n))
      acmdBMvAlignRunWalk(n, side, accSeg3UnitLen(portLine(nps[static_cast<size_t>(1 - back)])), node);
    if (++visited == 2) break;
  }
  return 1;
}

void acmdBMvAlignWorkInit(tagACD_BMvAlignWork* work) { *work = tagACD_BMvAlignWork{}; }

bool acmdBMvAlignWorkFill(tagACD_BMvAlignWork* work, tagRPT* ab) {
  tagRPT local[2]{};
  if (!ab) ab = local;
  B_FigNode* n = work->node;
  if (!alive(n)) return false;
  const std::vector<ZFG_PortEntry> own = accPortList(n);
  if (own.empty()) return false;
  work->endA = work->endB = work->runA = work->runB = nullptr;
  work->carried.clear();
  // The figure's own ends: with nothing carried they are its joints with its neighbours.
  const std::vector<ZFG_PortEntry> joined = joinedPorts(n);
  for (int s = 0; s < 2; ++s) {
    B_FigNode*& endNode = s == 0 ? work->endA : work->endB;
    B_FigNode*& runNode = s == 0 ? work->runA : work->runB;
    tagRPT3& nearP = s == 0 ? work->nearA : work->nearB;
    tagRPT3& farP = s == 0 ? work->farA : work->farB;
    nearP = farP = {};
    bool& open = s == 0 ? work->openA : work->openB;
    open = true;
    if (static_cast<size_t>(s) >= joined.size()) {
      ab[s] = plan(own[static_cast<size_t>(s) < own.size() ? static_cast<size_t>(s) : 0].point);
      continue;
    }
    // Walk outward past the carried parts: the first other figure is the neighbour.
    B_FigNode* prev = n;
    ZFG_PortEntry port = joined[static_cast<size_t>(s)];
    nearP = farP = port.point;
    ab[s] = plan(port.point);
    std::vector<B_FigNode*> walked;
    for (int guard = 0; guard < 100; ++guard) {
      B_FigNode* next = joinedAt(prev, port);
      if (!next) break;
      const std::vector<ZFG_PortEntry> nps = accPortList(next);
      const int in = portAt(nps, port.point);
      if (carriedKind(next) && in >= 0 && nps.size() == 2) {
        work->carried.push_back(next);
        port = nps[static_cast<size_t>(1 - in)];
        nearP = farP = port.point;
        ab[s] = plan(port.point);
        prev = next;
        continue;
      }
      // The first neighbour: a run piece gives its far end, another figure its joint.
      open = false;
      nearP = port.point;
      farP = port.point;
      if (isStraight(next) && in >= 0 && nps.size() == 2) {
        farP = nps[static_cast<size_t>(1 - in)].point;
        runNode = next;
      }
      // The run on from here: the member closing it, else its last run piece.
      walked.push_back(next);
      if (!closesRun(next) && in >= 0 && nps.size() == 2)
        acmdBMvAlignRunWalk(next, &walked, accSeg3UnitLen(portLine(nps[static_cast<size_t>(1 - in)])), prev);
      break;
    }
    for (B_FigNode* w : walked)
      if (closesRun(w)) {
        endNode = w;
        break;
      }
    if (!endNode)
      for (B_FigNode* w : walked)
        if (isStraight(w)) endNode = w;
  }
  work->chainCount = (work->runA ? 1 : 0) + (work->runB ? 1 : 0);
  return true;
}

bool acmdBMvAlignIsCarriedKind(B_FigNode* node) { return carriedKind(node); }

bool acmdBMvAlignPickable(B_FigNode* node, int16_t zid) {
  if (!bclbZidExistChk(zid) || !alive(node)) return false;
  if (memberKind(node)) {
    // Run pieces and flexible members are not lined up; nor is a member joined more than twice.
    if (isStraight(node) || isFlexible(node)) return false;
    const std::vector<ZFG_PortEntry> ps = joinedPorts(node);
    if (ps.empty() || ps.size() > 2 || accPortList(node).size() > 2) return false;
    for (const ZFG_PortEntry& p : ps)
      if (isFlexible(joinedAt(node, p))) return false;
    if (ps.size() == 2 && !opposite(portLine(ps[0]), portLine(ps[1]))) return false;
  } else if (placedUnit(node)) {
    const std::vector<ZFG_PortEntry> ps = joinedPorts(node);
    if (ps.empty() || ps.size() > 2) return false;
    for (const ZFG_PortEntry& p : ps)
      if (isFlexible(joinedAt(node, p))) return false;
    if (ps.size() == 2) {
      if (!opposite(portLine(ps[0]), portLine(ps[1]))) return false;
      tagRLINE l;
      l.Set(plan(ps[0].point), plan(ps[0].body));
      const tagRPT q = plan(ps[1].point);
      if (lchkposPtLine(&l, &q) != 0) return false;
    }
  } else {
    return false;
  }
  // What moves with the figure may not be joined to a flexible member either.
  tagACD_BMvAlignWork w;
  acmdBMvAlignWorkInit(&w);
  w.node = node;
  acmdBMvAlignWorkFill(&w, nullptr);
  for (B_FigNode* c : w.carried) {
    if (isFlexible(c)) return false;
    for (const ZFG_PortEntry& p : accPortList(c))
      if (isFlexible(joinedAt(c, p))) return false;
  }
  return true;
}

namespace {

// The end of the reference line beyond one end of the reference: walking the run out, the joint
// with the member that closes it (closed), else the far end of the last run piece (open).
void refLineEnd(B_FigNode* node, const std::vector<B_FigNode*>& side, const tagRPT3& ownEnd, tagRPT* at, uint8_t* closed) {
  *at = plan(ownEnd);
  *closed = 0;
  tagRPT3 joint = ownEnd;
  B_FigNode* prev = node;
  for (B_FigNode* n : side) {
    const std::vector<ZFG_PortEntry> ps = accPortList(n);
    const int in = portAt(ps, joint);
    if (in < 0) break;
    if (closesRun(n)) {
      *at = plan(joint);
      *closed = 1;
      return;
    }
    if (ps.size() != 2) break;
    joint = ps[static_cast<size_t>(1 - in)].point;
    *at = plan(joint);
    prev = n;
  }
  (void)prev;
}

int refLine(B_FigNode* node, double angle) {
  s_ref = tagACD_BMvAlignRefLine{};
  s_ref.node = node;
  s_ref.imageAngle = angle;
  acmdBMvFoldAngle(&s_ref.imageAngle);
  std::vector<B_FigNode*> a, b;
  if (!acmdBMvAlignRunSides(node, &a, &b)) return BCD_CB_REFUSE;
  const std::vector<ZFG_PortEntry> joined = joinedPorts(node);
  const std::vector<ZFG_PortEntry> own = accPortList(node);
  if (own.size() < 2 && joined.empty()) return BCD_CB_REFUSE;
  // Side A is the first joined end's; a free end of the figure is an open end of the line.
  const tagRPT3 e0 = joined.empty() ? own[0].point : joined[0].point;
  tagRPT3 e1 = e0;
  for (const ZFG_PortEntry& p : own)
    if (lchkpos3dPtPt(&p.point, &e0) != 1) e1 = p.point;
  refLineEnd(node, a, e0, &s_ref.start, &s_ref.startClosed);
  if (joined.size() >= 2) {
    refLineEnd(node, b, e1, &s_ref.end, &s_ref.endClosed);
  } else {
    s_ref.end = plan(e1);
    s_ref.endClosed = 0;
  }
  if (lchkposPtPt(&s_ref.start, &s_ref.end) == 1) return BCD_CB_REFUSE;
  return 0;
}

}  // namespace

int acmdBMvAlignRefLineBzi(B_FigNode* node) {
  const std::vector<ZFG_PortEntry> ps = accPortList(node);
  if (ps.size() != 2) return BCD_CB_REFUSE;
  const tagRPT a = plan(ps[0].point), b = plan(ps[1].point);
  return refLine(node, lfigGetPtPtAng(&a, &b));
}

int acmdBMvAlignRefLineComp(B_FigNode* node) {
  std::vector<tagRPT3> p;
  acmdBMvCompJointPoints(node, &p);
  if (p.size() < 2) return BCD_CB_REFUSE;
  const tagRPT a = plan(p[1]), b = plan(p[0]);
  return refLine(node, lfigGetPtPtAng(&a, &b));
}

int acmdBMvAlignPickRef(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pr = lastPick(rec);
  if (!pr || !acmdBMvAlignPickable(pr->node, pr->zid)) return BCD_CB_REFUSE;
  int r = BCD_CB_REFUSE;
  if (memberKind(pr->node)) r = acmdBMvAlignRefLineBzi(pr->node);
  else if (placedUnit(pr->node)) r = acmdBMvAlignRefLineComp(pr->node);
  if (r != 0) return BCD_CB_REFUSE;
  acmdBMvAlignPicked().assign(1, pr->node);
  return 0;
}

int acmdBMvAlignPickNext(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pr = lastPick(rec);
  if (!pr) return BCD_CB_REFUSE;
  int32_t flagWord = 0;
  std::memcpy(&flagWord, reinterpret_cast<const uint8_t*>(pr) + 112, sizeof flagWord);
  if (flagWord == 0x400) return 0;
  B_FigNode* n = pr->node;
  if (acmdBMvAlignPicked().empty() || !acmdBMvAlignPickable(n, pr->zid) || n == acmdBMvAlignPicked()[0]) return BCD_CB_REFUSE;
  // Figures are lined up on one drawing scale only.
  if (lfigCmpr0D(scaleOf(n) - scaleOf(acmdBMvAlignPicked()[0])) != 0) {
    bmsgSet(kMsgOtherScale, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return BCD_CB_REFUSE;
  }
  tagRPT3 mine[2], ref[2];
  if (!runPoints(n, mine) || !runPoints(acmdBMvAlignPicked()[0], ref)) return BCD_CB_REFUSE;
  // Parallel to the reference, either way round.
  const tagRPT3 d = accPt3Unit(sub(mine[0], mine[1])), u = accPt3Unit(sub(ref[0], ref[1]));
  const tagRPT3 mu = mul(u, -1.0);
  if (lchkpos3dPtPt(&d, &u) != 1 && lchkpos3dPtPt(&d, &mu) != 1) return BCD_CB_REFUSE;
  for (size_t q = 1; q < acmdBMvAlignPicked().size(); ++q)
    if (acmdBMvAlignPicked()[q] == n) return BCD_CB_REFUSE;
  // Not on the run of a figure picked before (the reference's included).
  tagRLINE line;
  line.Set(plan(mine[0]), plan(mine[1]));
  for (B_FigNode* q : acmdBMvAlignPicked()) {
    tagRPT3 qp[2];
    if (!runPoints(q, qp)) continue;
    const tagRPT t = plan(qp[0]);
    if (lchkposPtLine(&line, &t) == 0) return BCD_CB_REFUSE;
  }
  acmdBMvAlignPicked().push_back(n);
  return 0;
}
