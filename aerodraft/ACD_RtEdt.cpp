// The candidates, classes and points of the route reconnection, and the split of a bent member.
#include "ACD_RtEdt.h"
#include <algorithm>
#include <cmath>
#include "ACC_DraftFigNode.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "codekit.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

// Prepares picked figures for joining routes: it ranks the candidates, reduces each to a duct,
// pipe or refrigerant class, and turns a pick into a point on the figure. Members are read through
// their flags and path vertices, components through their port list. The split at the end is the
// one step here that creates or reshapes figures; it divides a bent member in two so that its two
// picked stretches become separate figures.
constexpr uint32_t kMsgIsometric = 0xC00527E5;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
double planDist(const tagRPT3& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

uint32_t memberFlags(B_FigNode* n) {
  Z_CBziComn b(n);
  return b.GetFlag();
}

// The class bits of a port by its family group.
int portBits(uint16_t family) {
  // Families 0x0000 and 0x1000 both count as duct, and an unlisted family adds no bit.
  switch (family) {
    case 0x0000:
    case 0x1000: return ACD_RTEDT_BIT_DUCT;
    case 0x2000: return ACD_RTEDT_BIT_PIPE;
    case 0x3000: return ACD_RTEDT_BIT_REFR;
    default: return 0;
  }
}

}  // namespace

// Highest first; at equal height the larger reserved value leads, and entries with the same handle
// keep their order. Heights 2500, 3000, 2500 with reserved values 4, 1, 9 come out as 3000, then
// 2500 with 9, then 2500 with 4.
void acmdRtEdtOrderCandidates(ACD_RtEdt1_PickInfoList* list) {
  std::stable_sort(list->begin(), list->end(), [](const tagACD_RtEdt1_PickInfo& a, const tagACD_RtEdt1_PickInfo& b) {
    const int c = lfigCmpr1D(a.height, b.height);
    if (c != 0) return c > 0;
    return bfigHandleID(a.node) != bfigHandleID(b.node) ? a.node->reserved > b.node->reserved : false;
  });
}

// Only the answer 1 rules a figure out; any other answer counts as joinable.
bool acmdRtEdtIsJoinable(B_FigNode* node) { return bobjSend(node, kMsgIsometric, nullptr) != 1; }

bool acmdRtEdtIsComponent(B_FigNode* node) {
  const uint32_t k = acdFigNodeKind(node);
  return k == 0x50120 || k == 0x60120;
}

bool acmdRtEdtIsMultiVertex(B_FigNode* node) {
  if (!alive(node) || acmdRtEdtIsComponent(node)) return false;
  // A member drawn along a path of its own (the flexible kinds), bent at an inner vertex.
  return bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1 && Z_CBziComn(node).GetVectPoiNum() > 2;
}

// The refrigerant flag is tested first, so a member that carries it together with the pipe flag is
// classed as refrigerant.
int16_t acmdRtEdtMemberClass(B_FigNode* node) {
  const uint32_t f = memberFlags(node);
  if (f & BZI_FLAG_REFR) return ACD_RTEDT_REFR;
  if (f & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) return ACD_RTEDT_DUCT;
  if (f & BZI_FLAG_PIPE) return ACD_RTEDT_PIPE;
  return -1;
}

// A given class decides alone and the figure is not looked at. With -1 a component yields the
// union of its ports, so families 0x1000 and 0x2000 give the duct and pipe bits together, while a
// member yields one bit or 0.
int acmdRtEdtClassMask(B_FigNode* node, int16_t cls) {
  if (cls != -1) return cls == ACD_RTEDT_DUCT ? ACD_RTEDT_BIT_DUCT : cls == ACD_RTEDT_REFR ? ACD_RTEDT_BIT_REFR : ACD_RTEDT_BIT_PIPE;
  if (acmdRtEdtIsComponent(node)) {
    int bits = 0;
    for (const ZFG_PortEntry& p : accPortList(node)) bits |= portBits(p.family);
    return bits;
  }
  switch (acmdRtEdtMemberClass(node)) {
    case ACD_RTEDT_DUCT: return ACD_RTEDT_BIT_DUCT;
    case ACD_RTEDT_PIPE: return ACD_RTEDT_BIT_PIPE;
    case ACD_RTEDT_REFR: return ACD_RTEDT_BIT_REFR;
    default: return 0;
  }
}

// Works in plan and interpolates the height. For s (0,0,0), e (100,0,50) and a pick at (40,30), t
// is 0.4, the result (40,0,20) and the distance 30. A pick at (130,40) gives t 1.3, so the end e
// is taken at distance 50.
tagRPT3 acmdRtEdtPointOnSegment(const tagRPT3& s, const tagRPT3& e, const tagRPT& pick, double* dist) {
  tagRPT3 r;
  const double dx = e.x - s.x, dy = e.y - s.y, l2 = dx * dx + dy * dy;
  // A segment that is vertical or has no length has no direction in plan and would divide by zero
  // below; its higher end is taken, s when both are level.
  if (lfigCmpr0D(std::sqrt(l2)) == 0) {
    r = s.z >= e.z ? s : e;
  } else {
    const double t = ((pick.x - s.x) * dx + (pick.y - s.y) * dy) / l2;
    if (t < 0 || t > 1) {
      r = planDist(e, pick) < planDist(s, pick) ? e : s;
    } else {
      r = {s.x + dx * t, s.y + dy * t, s.z + (e.z - s.z) * t};
      if (dist) *dist = std::hypot(pick.x - r.x, pick.y - r.y);
      return r;
    }
  }
  if (dist) *dist = planDist(r, pick);
  return r;
}

// A member ignores firstClass and returns its own class, with the point on its nearest segment in
// plan. A component without ports returns -1 and leaves the adjusted pick at height 0 in out.
int16_t acmdRtEdtPickPoint(B_FigNode* node, const tagRPT& pickIn, int16_t firstClass, tagRPT3* out) {
  tagRPT pick = pickIn;
  accRevsAutoPt(&pick, node, 14);
  *out = {pick.x, pick.y, 0};
  if (!acmdRtEdtIsComponent(node)) {
    Z_CBziComn b(node);
    const int n = b.GetVectPoiNum();
    std::vector<tagRPT3> v(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) b.GetVectPoi(i, &v[size_t(i)]);
    if (v.size() >= 2) {
      double best = 0;
      bool have = false;
      for (size_t i = 0; i + 1 < v.size(); ++i) {
        double d = 0;
        const tagRPT3 p = acmdRtEdtPointOnSegment(v[i], v[i + 1], pick, &d);
        if (!have || d < best) *out = p, best = d, have = true;
      }
    } else if (!v.empty()) {
      *out = v[0];
    }
    return acmdRtEdtMemberClass(node);
  }
  const std::vector<ZFG_PortEntry> ports = accPortList(node);
  if (ports.empty()) return -1;
  // A port's class is its family number with 0x1000 folded into 0, the same pairing as in
  // portBits.
  auto cls = [](const ZFG_PortEntry& p) { return int16_t(p.family == 0x1000 ? 0 : p.family); };
  if (firstClass == -1) {
    *out = ports[0].point;
    return cls(ports[0]);
  }
  *out = ports[0].point;
  for (const ZFG_PortEntry& p : ports)
    if (cls(p) == firstClass) {
      *out = p.point;
      break;
    }
  // The requested class is returned even when no port has it; out then holds the first port's
  // point.
  return firstClass;
}

// ---- the split of a bent member ---------------------------------------------------------------

namespace {

// The vertex pair whose segment holds the foot of the point nearest (strictly; the first on ties).
int nearestPair(const std::vector<tagRPT3>& v, const tagRPT3& p, tagRPT3* foot) {
  int best = -1;
  double bestD = 0;
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    const double dx = v[i + 1].x - v[i].x, dy = v[i + 1].y - v[i].y, dz = v[i + 1].z - v[i].z;
    const double l2 = dx * dx + dy * dy + dz * dz;
    if (l2 <= 0) continue;
    const double t = ((p.x - v[i].x) * dx + (p.y - v[i].y) * dy + (p.z - v[i].z) * dz) / l2;
    // Unlike acmdRtEdtPointOnSegment this does not clamp to the ends, and it measures in space. On
    // the path (0,0,0), (100,0,0), (100,100,0) the point (130,-20,0) gives t 1.3 and -0.2, so no
    // pair is found and the result is -1.
    if (t < 0 || t > 1) continue;
    const tagRPT3 f{v[i].x + dx * t, v[i].y + dy * t, v[i].z + dz * t};
    const double d = std::sqrt((p.x - f.x) * (p.x - f.x) + (p.y - f.y) * (p.y - f.y) + (p.z - f.z) * (p.z - f.z));
    if (best < 0 || d < bestD) best = int(i), bestD = d, *foot = f;
  }
  return best;
}

B_CFormVctPt formOf(const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  // The form carries one point more than the path, one unit above its last vertex. The list must
  // not be empty; both pieces of the split have at least two points.
  form.Add({pts.back().x, pts.back().y, pts.back().z + 1});
  return form;
}

}  // namespace

// Cuts at the foot of second. On the path (0,0,0), (100,0,0), (100,100,0), (200,100,0) with first
// (150,100,0) and second (40,0,0), the new member gets (0,0,0) to (40,0,0) and the old one keeps
// the rest. On success node names the new member and second its cut end; on 0 neither is changed.
int acmdRtEdtSplitMember(B_FigNode** node, const tagRPT3& first, tagRPT3* second, int16_t* vertex) {
  B_FigNode* m = node ? *node : nullptr;
  if (!acmdRtEdtIsMultiVertex(m)) return 0;
  // Holds the status word at 0 during the split and puts the old value back on every return; kept
  // is initialised before the constructor body clears the word.
  struct Word {
    int32_t kept = ZGB_sCSys.statusWord;
    Word() { ZGB_sCSys.statusWord = 0; }
    ~Word() { ZGB_sCSys.statusWord = kept; }
  } word;
  Z_CBziComn b(m);
  std::vector<tagRPT3> v(size_t(b.GetVectPoiNum()));
  for (size_t i = 0; i < v.size(); ++i) b.GetVectPoi(int(i), &v[i]);
  tagRPT3 f1, f2;
  const int p1 = nearestPair(v, first, &f1);
  const int p2 = nearestPair(v, *second, &f2);
  // Both points need a foot, and on different segments; two points on the same straight stretch
  // give no split.
  if (p1 < 0 || p2 < 0 || p1 == p2) return 0;
  // The cut at the foot of the second point, square across its segment.
  std::vector<tagRPT3> partA(v.begin(), v.begin() + p2 + 1), partB{f2};
  partA.push_back(f2);
  partB.insert(partB.end(), v.begin() + p2 + 1, v.end());
  const bool before = p2 < p1;   // the new member takes the start, the member keeps the first point's stretch
  const std::vector<tagRPT3>& keep = before ? partB : partA;
  const std::vector<tagRPT3>& give = before ? partA : partB;
  // The neighbours at the two ends, which stay with whichever piece holds that end.
  B_FigNode* atStart = nullptr;
  B_FigNode* atLast = nullptr;
  Z_CBzi bz(m, 1);
  // The neighbours are noted while the member still has both its ends. Control number 0 is the
  // start and any other number counts as the last end; of several neighbours at one end the last
  // listed is kept.
  for (int i = 0; i < b.GetConnectNum(); ++i) {
    const int own = b.GetConnectOwnNo(i);
    const int ctr = bz.GetCtrNo(own);
    if (ctr == 0) atStart = b.GetConnectNode(i);
    else atLast = b.GetConnectNode(i);
  }
  ACC_CMainDataGuard guard(0, 0);
  B_CFormVctPt newForm = formOf(give);
  tagZFG_BziChgRec rec{};
  rec.fig = m;
  rec.mode = 3;
  rec.form = &newForm;
  // The new piece is made before the old member is shortened, so a failure here leaves the member
  // in its full form.
  B_FigNode* made = bobjCreate(accNodeSheet(m), m->kind, FIT_MSG_NEW_FORM, &rec, 1);
  if (!alive(made)) return 0;
  B_CFormVctPt keptForm = formOf(keep);
  tagZFG_BziChgRec chg{};
  chg.fig = m;
  chg.mode = 3;
  chg.form = &keptForm;
  if (bobjSend(m, FIT_MSG_NEW_FORM, &chg) != 0) {
    // The member refused its shorter form, so the new piece is removed again; otherwise it would
    // lie over a stretch the member still covers.
    bobjDelete(made, 0);
    return 0;
  }
  // Each end's neighbour joins the piece that now holds that end, and only it.
  B_FigNode* startHolder = before ? made : m;
  // The two pieces are not joined to each other here; only the outer ends get their neighbours
  // back.
  B_FigNode* lastHolder = before ? m : made;
  if (atStart) {
    B_FigNode* only[2] = {atStart, nullptr};
    zfigSetBziSetugoInfo(startHolder, 0, 0, only, nullptr);
  }
  if (atLast) {
    B_FigNode* only[2] = {atLast, nullptr};
    zfigSetBziSetugoInfo(lastHolder, 0, 0, only, nullptr);
  }
  *node = made;
  *second = before ? give.back() : give.front();
  // The index of the cut end within the new member's path, not counting the extra point of formOf:
  // in the example above its path has two vertices, so the index is 1. When the new member takes
  // the far end, the cut is its first vertex, 0.
  if (vertex) *vertex = int16_t(before ? give.size() - 1 : 0);
  return 1;
}
