// The slope engine of "bkobai" (see Acmdbkob.h): the run of the chain table re-levelled member by
// member from its upstream end, then joined again; joints the change left open are listed.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "Acmdbkob_Records.h"
#include "bfg_jointnodes.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "zfg_bridgepiece.h"
#include "zfg_hgroupconn.h"
#include "zfg_sizechg.h"
#include "zfg_rejucompose.h"
#include "Acmdbkob.h"
#include "AcmdWarnMark.h"
#include "figstore.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "ltrans3d_matx.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "member_slope.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

Z_CChainInfo s_chain;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

double plan(const tagRPT3& a, const tagRPT3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// One member of the run with the ports it is entered and left by (-1 at the run's ends).
struct RunItem {
  B_FigNode* node = nullptr;
  int in = -1;
  int out = -1;
};

std::vector<RunItem> runItems() {
  std::vector<RunItem> items;
  Z_CChainInfo& c = s_chain;
  if (c.GetCount() == 0) return items;
  int t = 0, in = -1;
  for (int guard = 0; t >= 0 && guard < c.GetCount(); ++guard) {
    const Z_CChainInfo::Entry* e = c.GetEntry(t);
    if (!e || !e->marked) break;
    RunItem it;
    it.node = e->node;
    it.in = in;
    const int lower = c.GetCnctLower(t, 0);
    if (lower >= 0 && size_t(lower) < e->cncts.size()) {
      const Z_CChainInfo::Cnct& k = e->cncts[size_t(lower)];
      it.out = k.ownEnd;
      in = k.hisEnd;
      t = k.next;
    } else {
      t = -1;
    }
    items.push_back(it);
  }
  return items;
}

bool isStraight(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

// The axis point of a port. A fitting's legs meet at its first axis point (the corner of an
// elbow, the centre of a tee).
int portPoint(B_FigNode* n, int port) { return port < 0 ? -1 : Z_CBzi(n, 1).GetCtrNo(port); }
constexpr int kCorner = 0;

std::vector<tagRPT3> formOf(B_FigNode* n) { return acmdKobaiFormOf(n); }
bool reshape(B_FigNode* n, const std::vector<tagRPT3>& pts) { return acmdKobaiReshape(n, pts); }

// Turns the leg from point `inner` to point `port` of a fitting about its horizontal axis
// (acmdKobaiPortAxis) until it climbs at `climb` degrees from its inner point: the entering leg
// climbs toward upstream at the slope angle, the leg it leaves by falls toward downstream. False
// for a leg without plan length (an upright leg takes no slope).
bool turnLeg(std::vector<tagRPT3>& p, int inner, int port, double climb) {
  const tagRVCT3 leg{p[size_t(inner)], p[size_t(port)]};
  tagRVCT3 axis;
  if (acmdKobaiPortAxis(&leg, &axis) != 0) return false;
  double dir = 0, elev = 0;
  lfig3dGetVctAng(&leg, &dir, &elev);
  // A turn by a positive amount lowers the leg's climb by that amount.
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, elev - climb);
  double m[16];
  lmtrans3dGetCurMatx(m);
  lmtrans3dPop();
  tagRVCT3 turned;
  ltrans3dMatxSeg(m, &leg, &turned);
  p[size_t(port)] = turned.e;
  return true;
}

// The new points of one member of the run: its entering point at `zIn` (the upstream level at
// the first member's start), falling by `t` per unit of plan length toward the port it leaves
// by. A fitting's legs are turned to the slope `angle` about their inner point (its corner; the
// far end of a two-point fitting) and the fitting moves with its corner to the level the run
// reaches there. False for a member whose points are not known or a fitting with an upright leg.
bool relevel(const RunItem& it, bool first, double zUpper, double zIn, double t, double angle, std::vector<tagRPT3>* pts) {
  const std::vector<tagRPT3> old = *pts;
  const int n = Z_CBziComn(it.node).GetVectPoiNum();
  if (n < 2 || size_t(n) > old.size()) return false;
  const int inV = portPoint(it.node, it.in), outV = portPoint(it.node, it.out);
  auto valid = [&](int v) { return v >= 0 && v < n; };
  if ((it.in >= 0 && !valid(inV)) || (it.out >= 0 && !valid(outV))) return false;
  std::vector<tagRPT3>& p = *pts;
  if (isStraight(it.node) && n == 2) {
    // The start: the entering end, or for the first member the end away from the one it leaves by.
    const int s = first ? (valid(outV) ? 1 - outV : 0) : inV;
    const int e = 1 - s;
    p[size_t(s)].z = first ? zUpper : zIn;
    p[size_t(e)].z = p[size_t(s)].z - plan(old[size_t(s)], old[size_t(e)]) * t;
  } else {
    // A two-point fitting (a reducer, a valve) turns about its far end (the first member of the
    // run about its start); others about the corner.
    int corner = kCorner;
    if (n == 2) corner = first ? (valid(outV) ? 1 - outV : 0) : (valid(outV) ? outV : 1 - inV);
    if (!valid(corner)) return false;
    const double zc = first ? zUpper : zIn - plan(old[size_t(inV)], old[size_t(corner)]) * t;
    if (!first && inV != corner && !turnLeg(p, corner, inV, angle)) return false;
    // The leg it leaves by falls, unless it is the entering leg reversed (a two-point fitting).
    if (valid(outV) && outV != corner && !turnLeg(p, corner, outV, -angle)) return false;
    acmdKobaiLiftForm(p.data(), n, zc - p[size_t(corner)].z);
  }
  // Points past the axis (the orientation of a straight) keep their height over its first point.
  const double d0 = p[0].z - old[0].z;
  for (size_t k = size_t(n); k < p.size(); ++k) p[k].z = old[k].z + d0;
  return true;
}

bool straightPiece(B_FigNode* n) { return isStraight(n) && Z_CBziComn(n).GetVectPoiNum() == 2; }

// The figures that fill the gap of a joint of the run that stands open wider than 10 (at the
// drawing's scale) after the change: the drawing database names them (bfg_jointnodes.h).
std::vector<B_FigNode*> bridgingNodes(const RunItem& it, const RunItem& next) {
  std::vector<B_FigNode*> out;
  if (it.out < 0 || next.in < 0) return out;
  tagRPT3 a, b;
  if (Z_CBziComn(it.node).GetVectPoi(portPoint(it.node, it.out), &a) != 1 ||
      Z_CBziComn(next.node).GetVectPoi(portPoint(next.node, next.in), &b) != 1)
    return out;
  const BGB_CZum* zum = bfigGetNodeZum(it.node);
  const double scale = zum ? zum->scale1 : 1.0;
  const tagRPT3 gap{b.x - a.x, b.y - a.y, b.z - a.z};
  if (gap.Length() * scale <= 10) return out;
  tagBFG_JointNodesReq rq;
  acmdNodeArrayRecInit(&rq);
  rq.member = it.node;
  rq.memberPort = static_cast<int16_t>(it.out);
  rq.neighbour = next.node;
  rq.neighbourPort = static_cast<int16_t>(next.in);
  if (bfgJointNodes(&rq) == 0)
    for (INT_PTR k = 0; k < rq.nodes.GetSize(); ++k) out.push_back(rq.nodes.GetAt(k));
  return out;
}

// The members of the chain join the placement group of the member picked first (`owner`) and
// its hidden group, with the pieces that bridge an open joint of the run; then joint
// information is set again on every one, the run's and those beside it alike: a port that
// meets its neighbour after the change is joined to it once more.
void groupAndRejoin(const std::vector<RunItem>& items, const std::vector<B_FigNode*>& chain, B_FigNode* owner) {
  std::vector<B_FigNode*> bridges;
  for (size_t i = 0; i + 1 < items.size(); ++i)
    if (alive(items[i].node) && alive(items[i + 1].node))
      for (B_FigNode* b : bridgingNodes(items[i], items[i + 1])) bridges.push_back(b);
  ZFG_CSetHGroupConnect* group = nullptr;
  if (alive(owner)) {
    BPG_CPlaceGroup::Instance()->SetMode(0);
    group = new ZFG_CSetHGroupConnect;
    group->Set(owner, 0);
  }
  int added = 0;
  auto join = [&](B_FigNode* m) {
    if (!group || !alive(m) || m == owner) return;
    bpgPlaceGroupAttrAdd(owner, m);
    group->Add(m);
    ++added;
  };
  for (B_FigNode* m : chain)
    if (alive(m) && (m->kind & 0xFFFF) == FIG_KIND_MEMBER) join(m);
  for (B_FigNode* b : bridges) join(b);
  for (B_FigNode* m : chain)
    if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  if (group && added > 0) bfigConnectTblEntry(group, 1);
  else delete group;
}

}  // namespace

std::vector<tagACD_Kb1Joint> acmdKobaiJointsOf(B_FigNode* fitting) {
  std::vector<tagACD_Kb1Joint> out;
  if (!alive(fitting)) return out;
  Z_CBziComn b(fitting);
  for (int c = 0; c < b.GetConnectNum(); ++c)
    if (B_FigNode* o = b.GetConnectNode(c); alive(o))
      out.push_back({b.GetConnectOwnNo(c), o, b.GetConnectCtrNo(c)});
  return out;
}

namespace {

// The point of a member's port by its number: the axis vertex of the port, or the port's own
// point where the axis has no such vertex (a fitting laid about its centre).
bool portPointOf(B_FigNode* n, int port, tagRPT3* out) {
  Z_CBzi b(n, 1);
  if (b.GetVectPoi(b.GetCtrNo(port), out) == 1) return true;
  for (const ZFG_PortEntry& p : accPortList(n))
    if (p.tap == port) {
      *out = p.point;
      return true;
    }
  return false;
}

// The family word of a member's bridging piece by its kind queries: 0 rectangular duct, 0x1000
// round duct, 0x2000 pipe, 0x3000 twin tube, 0x8000 sheath pipe; -1 for none of these.
int32_t bridgeFamily(B_FigNode* m) {
  if (bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1) return ZFG_BRIDGE_RECT;
  if (bobjSend(m, ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1) return ZFG_BRIDGE_ROUND;
  if (bobjSend(m, ZFG_MSG_IS_PIPE, nullptr) == 1) return ZFG_BRIDGE_PIPE;
  if (bobjSend(m, ZFG_MSG_IS_TWIN_TUBE, nullptr) == 1) return ZFG_BRIDGE_TWIN;
  if (bobjSend(m, ZFG_MSG_IS_SHEATH_PIPE, nullptr) == 1) return ZFG_BRIDGE_SHEATH;
  return -1;
}

// A straight of the fitting's family from its port `port` at `at` to the neighbour's port point
// `there`, in the port's sizes, joined to both and to the hidden and placement groups of `owner`.
// Null when the part engine makes none.
B_FigNode* bridgeGap(B_FigNode* fitting, int port, const tagRPT3& at, const tagRPT3& there, int32_t family,
                     B_FigNode* owner) {
  Z_CBzi f(fitting, 1);
  B_CFormVctPt form;
  form.Add(at);
  form.Add(there);
  if (family == ZFG_BRIDGE_RECT) {
    // A rectangular piece keeps the fitting's top at the port.
    tagRPT3 up{0, 0, 1};
    f.GetDdctTenVctUnit(port, &up);
    form.Add({at.x + up.x, at.y + up.y, at.z + up.z});
  }
  tagZFG_PieceCreateRec rec;
  acmdWorkRecClear(&rec);
  rec.family = family;
  rec.model = fitting;
  rec.form = &form;
  tagZFG_PieceCreatePort size{};
  switch (family) {
    case ZFG_BRIDGE_RECT: size = {f.GetDdctSizeW(port), f.GetDdctSizeH(port), 0, 0}; break;
    case ZFG_BRIDGE_ROUND: size = {f.GetDspiSize(port), 0, 0, 0}; break;
    case ZFG_BRIDGE_TWIN: size = {0, 0, f.GetReibSizeG_OfDbl(port), f.GetReibSizeL_OfDbl(port)}; break;
    default: size = {f.GetPipeSize(port), 0, 0, 0}; break;
  }
  rec.ports[0] = rec.ports[1] = size;
  B_FigNode* piece = bobjCreate(bfigGetNodeSheet(fitting), fitting->kind, ZFG_CREATE_BRIDGE_PIECE, &rec, 1);
  if (!alive(piece)) return nullptr;
  B_FigNode* group = alive(owner) ? owner : fitting;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  auto* hidden = new ZFG_CSetHGroupConnect;
  hidden->Set(group, 0);
  hidden->Add(piece);
  bfigConnectTblEntry(hidden, 1);
  bpgPlaceGroupAttrAdd(group, piece);
  zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
  return piece;
}

}  // namespace

int acmdKobaiRejoinMember(B_FigNode* fitting, const std::vector<tagACD_Kb1Joint>& joints, ACD_CKb1ErrParmArray* warnings,
                          B_FigNode* excluded, B_FigNode* owner) {
  if (!alive(fitting)) return 0;
  Z_CBzi f(fitting, 1);
  int moved = 0;
  for (const tagACD_Kb1Joint& j : joints) {
    B_FigNode* o = j.other;
    if (!alive(o) || o == excluded) continue;
    tagRPT3 at, there;
    if (!portPointOf(fitting, j.port, &at) || !portPointOf(o, j.otherPort, &there)) continue;
    const tagRPT3 gap{at.x - there.x, at.y - there.y, at.z - there.z};
    if (gap.Length() == 0) continue;
    bool met = false;
    if (straightPiece(o)) {
      // A straight takes the fitting's end as its own; its other end stays.
      acmdKobaiStraightToFitting(o, j.otherPort, fitting, j.port);
      tagRPT3 now;
      met = alive(o) && Z_CBzi(o, 1).GetVectPoi(Z_CBzi(o, 1).GetCtrNo(j.otherPort), &now) == 1 &&
            tagRPT3{now.x - at.x, now.y - at.y, now.z - at.z}.Length() < 1e-6;
    } else {
      // The fitting drew back along its own leg from another fitting: a straight of its family
      // bridges the gap. Another member moves along its route until its end meets the
      // fitting's again.
      tagRPT3 leg{0, 0, 0};
      const bool hasLeg = f.GetCtrVct(j.port, &leg) == 1;
      const tagRVCT3 legLine{{0, 0, 0}, leg}, gapLine{{0, 0, 0}, gap};
      const bool along = hasLeg && lfigCmprAng(lfig3dGetVctVctAng(&legLine, &gapLine), 180) == 0;
      const int32_t family = along ? bridgeFamily(fitting) : -1;
      if (along && family < 0) break;
      // A gap too short for a piece of its own is closed by the neighbour's shift.
      B_FigNode* piece = along ? bridgeGap(fitting, j.port, at, there, family, owner) : nullptr;
      if (piece) {
        met = true;
        zfigSetBziSetugoInfo(o, 0, 0, nullptr, nullptr);
      } else {
        met = zfigVectShiftWithRoute(o, &at, &there, 1, fitting) == 1;
      }
    }
    if (met) ++moved;
    else if (warnings) warnings->Add({fitting, j.port});
  }
  return moved;
}

int acmdKobaiPortAxis(const tagRVCT3* leg, tagRVCT3* axis) {
  if (!leg || !axis) return -1;
  const double dx = leg->e.x - leg->s.x, dy = leg->e.y - leg->s.y;
  if (dx == 0 && dy == 0) return -1;
  axis->s = leg->s;
  axis->e = {leg->s.x - dy, leg->s.y + dx, leg->s.z};
  return 0;
}

void acmdKobaiLiftForm(tagRPT3* pts, int count, double dz) {
  if (!pts || count <= 0 || dz == 0) return;
  const tagRPT3 v{0, 0, dz};
  lmtrans3dPush();
  lmtrans3dSetMove(&v, 0);
  for (int k = 0; k < count; ++k) lmtrans3dPt(&pts[k], &pts[k]);
  lmtrans3dPop();
}

int ACD_CKb1ErrParmArray::Add(const tagACD_Kb1ErrParm& e) {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].node == e.node && m_items[i].port == e.port) return static_cast<int>(i);
  m_items.push_back(e);
  return static_cast<int>(m_items.size()) - 1;
}

bool ACD_CKb1ErrParmArray::Has(const tagACD_Kb1ErrParm& e) const {
  for (const tagACD_Kb1ErrParm& x : m_items)
    if (x.node == e.node && x.port == e.port) return true;
  return false;
}

Z_CChainInfo& acmdKobaiChain() { return s_chain; }

std::vector<tagRPT3> acmdKobaiFormOf(B_FigNode* n) {
  B_CFormVctPt f;
  return bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
}

bool acmdKobaiReshape(B_FigNode* n, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = n;
  rec.mode = 3;
  rec.form = &form;
  return bobjSend(n, FIT_MSG_NEW_FORM, &rec) == 0;
}

bool acmdKobaiSendSlope(B_FigNode* member, const std::vector<tagRPT3>& pts, bool level, int16_t n) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  ZFG_SlopeRec rec;
  rec.flags = level ? ZFG_SLOPE_LEVEL : 0;
  rec.n = n;
  rec.form = rec.form2 = &form;
  return bobjSend(member, ZFG_MSG_SLOPE, &rec) == 0;
}

void acmdKobaiStraightToFitting(B_FigNode* straight, int port, B_FigNode* fitting, int fittingPort) {
  if (!alive(straight) || !alive(fitting) || !straightPiece(straight)) return;
  Z_CBzi f(fitting, 1);
  tagRPT3 at;
  const int fv = f.GetCtrNo(fittingPort);
  if (fv < 0 || f.GetVectPoi(fv, &at) != 1) return;
  std::vector<tagRPT3> pts = formOf(straight);
  const int v = portPoint(straight, port);
  if (v < 0 || size_t(v) >= pts.size()) return;
  const tagRPT3 d{at.x - pts[size_t(v)].x, at.y - pts[size_t(v)].y, at.z - pts[size_t(v)].z};
  if (d.Length() == 0) return;
  pts[size_t(v)] = at;
  // The orientation point keeps its place over the first point.
  if (v == 0)
    for (size_t k = 2; k < pts.size(); ++k) pts[k] = {pts[k].x + d.x, pts[k].y + d.y, pts[k].z + d.z};
  reshape(straight, pts);
}

std::vector<B_FigNode*> acmdKobaiRun() {
  std::vector<B_FigNode*> out;
  for (const RunItem& it : runItems()) out.push_back(it.node);
  return out;
}

std::vector<tagRPT3> acmdKobaiRunPolyline() {
  std::vector<tagRPT3> line;
  const std::vector<RunItem> items = runItems();
  for (size_t i = 0; i < items.size(); ++i) {
    const RunItem& it = items[i];
    const std::vector<tagRPT3> pts = formOf(it.node);
    const int n = Z_CBziComn(it.node).GetVectPoiNum();
    if (n < 2 || size_t(n) > pts.size()) return {};
    const int outV = portPoint(it.node, it.out), inV = portPoint(it.node, it.in);
    const bool straight = isStraight(it.node) && n == 2;
    if (i == 0) {
      if (straight) line.push_back(pts[size_t(outV >= 0 && outV < 2 ? 1 - outV : 0)]);
      else line.push_back(pts[kCorner]);
    } else if (!straight) {
      line.push_back(pts[kCorner]);
    }
    if (outV >= 0 && outV < n) line.push_back(pts[size_t(outV)]);
    else if (straight && inV >= 0 && inV < 2 && i > 0) line.push_back(pts[size_t(1 - inV)]);
  }
  return line;
}

void acmdKobaiJoinSnapshot(B_FigNode* member, ACD_CKb1ErrParmArray* list) {
  if (!alive(member) || (member->kind & 0xFFFF) != FIG_KIND_MEMBER) return;
  Z_CBziComn bzi(member);
  for (int c = 0; c < bzi.GetConnectNum(); ++c) {
    B_FigNode* o = bzi.GetConnectNode(c);
    if (!o) continue;
    if (alive(o) && (o->kind & 0xFFFF) == FIG_KIND_MEMBER && list->Has({o, bzi.GetConnectCtrNo(c)})) continue;
    list->Add({member, bzi.GetConnectOwnNo(c)});
  }
}

int acmdKobaiSetSlope(double upper, double angle, ACD_CKb1ErrParmArray* warnings, B_FigNode* owner) {
  const std::vector<RunItem> items = runItems();
  if (items.empty()) return -1;
  std::vector<B_FigNode*> chain;
  for (int i = 0; i < s_chain.GetCount(); ++i)
    if (alive(s_chain.GetEntry(i)->node)) chain.push_back(s_chain.GetEntry(i)->node);
  ACD_CKb1ErrParmArray before;
  for (B_FigNode* m : chain) acmdKobaiJoinSnapshot(m, &before);
  const bool level = std::fmod(angle, 90.0) == 0;
  const double t = level ? 0 : std::tan(angle * M_PI / 180.0);
  // The slope the members keep: 1 / n, rounded to the nearest whole n.
  const int16_t n = level ? 0 : static_cast<int16_t>(std::clamp(1.0 / t + 0.5, -32768.0, 32767.0));
  // The joints of the run's fittings as they stand: a member made again loses the joints of the
  // ports that moved.
  std::vector<std::vector<tagACD_Kb1Joint>> fittingJoints;
  for (const RunItem& it : items) fittingJoints.push_back(straightPiece(it.node) ? std::vector<tagACD_Kb1Joint>{} : acmdKobaiJointsOf(it.node));
  // Every new shape is worked out before the first member changes.
  std::vector<std::vector<tagRPT3>> shapes;
  double zIn = upper;
  for (size_t i = 0; i < items.size(); ++i) {
    std::vector<tagRPT3> pts = formOf(items[i].node);
    if (!relevel(items[i], i == 0, upper, zIn, t, level ? 0 : angle, &pts)) return -1;
    const int outV = portPoint(items[i].node, items[i].out);
    if (outV >= 0) zIn = pts[size_t(outV)].z;
    shapes.push_back(std::move(pts));
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    for (size_t i = 0; i < items.size(); ++i) acmdKobaiSendSlope(items[i].node, shapes[i], level, n);
    for (size_t i = 0; i < items.size(); ++i)
      if (!straightPiece(items[i].node)) acmdKobaiRejoinMember(items[i].node, fittingJoints[i], warnings, nullptr, owner);
    groupAndRejoin(items, chain, owner);
  }
  // Joints made before that are open now.
  for (int i = 0; i < before.GetSize(); ++i) {
    const tagACD_Kb1ErrParm& j = before[i];
    if (!alive(j.node)) continue;
    Z_CBziComn bzi(j.node);
    bool joined = false;
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (bzi.GetConnectOwnNo(c) == j.port && bzi.GetConnectNode(c)) joined = true;
    if (!joined) warnings->Add(j);
  }
  return 0;
}

int acmdKobaiWarnMark(const tagACD_Kb1ErrParm& joint) { return acmdWarnMarkPort(joint.node, joint.port); }

void acmdKobaiReportWarnings(const ACD_CKb1ErrParmArray& warnings) {
  if (warnings.GetSize() == 0) return;
  for (int i = 0; i < warnings.GetSize(); ++i) acmdKobaiWarnMark(warnings[i]);
  if (bmsgSet(ACD_KOBAI_MSG_WARNINGS, 4, nullptr, 0)) bmsgDispMsgBox(0);
}
