// "ddcattri 503": the branch run on a tap of a rectangular duct lined up with a line of the
// duct's face at the tap. The user picks the duct, then points near the tap; the branch run
// hanging on the tap (the fitting on the duct's face and every member beyond it) is shifted
// across the face so that its edge lies on the face's edge or its centre on the face's centre
// line: the top edge, centre line or bottom edge for a tap on the side of the duct, the left
// edge, centre line or right edge (left of the duct's line in plan) for a tap on its top or
// bottom. The choice key steps through the three lines; the shifted run follows the cursor.
//
// Each build lists the members the shift reaches in the tap work list (AcmdDdcTap.h): the
// members that move with the shift, the straights lying along the shift that take it up by
// stretching (what lies beyond them stays), the members standing on the face of a moved
// straight (carried along with it) and the members that cannot follow (a placed unit, the duct
// reached again), which are marked in the preview and make the point refused.
#include "AcmdDdcTap.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_donation.h"
#include "member_msgs.h"
#include "member_tapgrid.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zfg_rejucompose.h"

namespace {

constexpr int32_t kChangeFailed = 0x2103000F;
constexpr uint32_t kNextLine = 0x90001;
constexpr uint32_t kNoPoint = 0x400;
constexpr uint32_t kRefusePoint = 0x200;
constexpr uint32_t kIdMask = 0x7FFFFFF;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1 / l) : a;
}
// Two directions are parallel (either way) within a small angle.
bool parallel(const tagRPT3& a, const tagRPT3& b) {
  const double la = len(a), lb = len(b);
  return la > 0 && lb > 0 && len(cross(a, b)) <= 1e-6 * la * lb;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isMember(B_FigNode* n) { return alive(n) && (n->kind & 0xFFFF) == FIG_KIND_MEMBER; }
bool isStraight(B_FigNode* n) { return isMember(n) && (Z_CBzi(n, 1).GetFlag() & BZI_FLAG_STRAIGHT); }
bool isFlexible(B_FigNode* n) {
  char code[16] = {};
  return isMember(n) && Z_CBzi(n, 1).GetBuzaiCode(code) && std::strncmp(code, "DFLX", 4) == 0;
}

// A tap of the duct: a face port (after its two ends) with the member hung on it.
struct Tap {
  int port = -1;
  tagRPT3 pt{};
  tagRPT3 body{};
  tagRPT3 dir{};      // outward from the duct's face
  B_FigNode* hung = nullptr;
  int16_t hungPt = -1;
};

// The module's tap state: the picked window and duct, its taps and their centre, the point
// step (1: lines across the duct's width, 3: across its height), the reference line (4 - step,
// 4 or 4 + step) kept from run to run, the reference line and tap of the last build, the
// chosen tap's grid and vector, the moving plane and the shift, and the work list.
struct TapState {
  int16_t zid = 0;
  B_FigNode* duct = nullptr;
  std::vector<Tap> taps;
  tagRPT3 centre{};
  int step = 1;
  int ref = 0;
  int lastRef = -1;
  int lastPort = -1;
  int noPoint = 0;
  tagRPT point{};
  tagRPT3 grid[9]{};
  tagRVCT3 tapVec{};
  double tapAngPlan = 0, tapAngRise = 0;
  tagRPT3 refUnit{};
  tagRVCT3 plane{};       // a point of the moving plane, then its normal
  tagRPT3 shift{};
  const Tap* chosen = nullptr;
  int blocked = 0;        // a listed member cannot follow
  B_CAEAR<tagArgBziInf> list;
} s_tap;

bool ductAxis(B_FigNode* duct, tagRPT3* start, tagRPT3* dir) {
  const std::vector<tagRPT3> pts = accFigPoints(duct);
  if (pts.size() < 2) return false;
  *start = pts[0];
  *dir = unit(sub(pts[1], pts[0]));
  return len(*dir) > 0 && std::fabs(dir->z) < 1e-9;
}

// The taps of a rectangular duct straight lying level; empty for any other figure.
std::vector<Tap> tapsOf(B_FigNode* duct) {
  std::vector<Tap> out;
  if (!isMember(duct)) return out;
  Z_CBzi b(duct, 1);
  tagRPT3 o{}, a{};
  if (!b.IsRectDuct() || !(b.GetFlag() & BZI_FLAG_STRAIGHT) || !ductAxis(duct, &o, &a)) return out;
  const std::vector<ZFG_PortEntry> ports = accPortList(duct);
  BGB_CZum* zum = bfigGetNodeZum(duct);
  for (size_t i = static_cast<size_t>(b.GetFlngCnt()); i < ports.size(); ++i) {
    const ZFG_PortEntry& p = ports[i];
    B_FigNode* hung = p.joinedId >= 0 ? bfigNode(zum, static_cast<uint32_t>(p.joinedId)) : nullptr;
    if (!alive(hung)) continue;
    Tap t;
    t.port = static_cast<int>(i);
    t.pt = p.point;
    t.body = p.body;
    t.dir = unit(sub(p.point, p.body));
    t.hung = hung;
    t.hungPt = p.joinedCtr;
    out.push_back(t);
  }
  return out;
}

// The size of the hung member's end on the tap across the face (its height on the duct's side,
// its width on its top or bottom).
double hungSizeAcross(const Tap& t, B_FigNode* duct, bool side) {
  for (const ZFG_PortEntry& p : accPortList(t.hung)) {
    if (p.joinedId != static_cast<int32_t>(duct->id)) continue;
    if (len(sub(p.point, t.pt)) > 0.01) continue;
    return side ? p.size2 : p.size1;
  }
  return 0;
}

// Fills a record with a member's id, points, joints and face ports.
bool readMember(B_FigNode* n, int16_t kind, tagArgBziInf* rec) {
  acmdDdcArgInfInit(rec);
  if (!isMember(n)) return false;
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (pts.empty() || pts.size() > ACMD_DDC_TAP_POINTS) return false;
  rec->id = n->id & kIdMask;
  rec->kind = kind;
  rec->kind2 = kind == ACMD_TAP_KIND_NONE ? ACMD_TAP_KIND_NONE : 0;
  rec->joinPt = -1;
  rec->ptCount = static_cast<int16_t>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) rec->oldPts[i] = rec->newPts[i] = pts[i];
  rec->jointCount = static_cast<int16_t>(acmdDdcGetJoints(n, &rec->joints) ? rec->joints.words[0] : 0);
  const int faces = static_cast<int>(accPortList(n).size()) - Z_CBzi(n, 1).GetFlngCnt();
  rec->tapCount = static_cast<int16_t>(faces > 0 ? faces : 0);
  return true;
}

B_FigNode* nodeOfId(uint32_t id) {
  BGB_CZum* zum = s_tap.duct ? bfigGetNodeZum(s_tap.duct) : nullptr;
  return zum ? bfigNode(zum, id) : nullptr;
}

// A member reached from a listed one that cannot follow the shift: listed as such (its joined
// point marked in the preview) and the build refused.
int addNotFollowing(B_FigNode* n, uint32_t listerId, int16_t listerPt, int16_t joinPt) {
  tagArgBziInf rec;
  acmdDdcArgInfInit(&rec);
  rec.id = n->id & kIdMask;
  rec.kind = rec.kind2 = ACMD_TAP_KIND_NONE;
  rec.listerId = listerId;
  rec.listerPt = listerPt;
  rec.joinPt = joinPt;
  for (const ZFG_PortEntry& p : accPortList(nodeOfId(listerId))) {
    if (p.joinedId == static_cast<int32_t>(n->id)) {
      rec.oldPts[0] = rec.newPts[0] = p.point;
      rec.ptCount = 1;
      break;
    }
  }
  s_tap.blocked = 1;
  return s_tap.list.Add(rec);
}

// The other joints of a listed member walked on: in-line straights along the tap, straights
// along the shift, members joined across, the members standing on its face.
void walkJoints(B_FigNode* m, int16_t fromPt) {
  const std::vector<ZFG_PortEntry> ports = accPortList(m);
  BGB_CZum* zum = bfigGetNodeZum(m);
  const int idx = acmdDdcTapFindIndex(m);
  if (idx < 0) return;
  const uint32_t mid = m->id & kIdMask;
  const int ends = isStraight(m) ? Z_CBzi(m, 1).GetFlngCnt() : static_cast<int>(ports.size());
  for (int j = 0; j < ends && j < static_cast<int>(ports.size()); ++j) {
    const ZFG_PortEntry& p = ports[static_cast<size_t>(j)];
    if (j == fromPt || p.joinedId < 0) continue;
    B_FigNode* n = bfigNode(zum, static_cast<uint32_t>(p.joinedId));
    if (!alive(n)) continue;
    if (n == s_tap.duct) {
      addNotFollowing(n, mid, static_cast<int16_t>(j), p.joinedCtr);
      continue;
    }
    if (acmdDdcTapFindIndex(n) >= 0) continue;
    if (!isMember(n)) {
      addNotFollowing(n, mid, static_cast<int16_t>(j), p.joinedCtr);
      continue;
    }
    const std::vector<tagRPT3> np = accFigPoints(n);
    const tagRPT3 axis = np.size() >= 2 ? sub(np[1], np[0]) : tagRPT3{};
    if (isStraight(n) && parallel(axis, s_tap.shift)) {
      const tagRVCT3 ref{p.point, add(p.point, s_tap.shift)};
      acmdDdcTapAddStraight(zum, mid, static_cast<int16_t>(j), &ref, n->id & kIdMask, p.joinedCtr);
    } else if (parallel(axis, sub(s_tap.tapVec.e, s_tap.tapVec.s))) {
      acmdDdcTapAddStraight(zum, mid, static_cast<int16_t>(j), &s_tap.tapVec, n->id & kIdMask, p.joinedCtr);
    } else {
      acmdDdcTapAddCrossing(m, s_tap.list.GetAt(static_cast<uint32_t>(idx)), j, &s_tap.plane);
    }
  }
  // Members standing on the face of a straight that moves with the shift go with it.
  const int at = acmdDdcTapFindIndex(m);
  if (at < 0 || !isStraight(m) || s_tap.list.GetAt(static_cast<uint32_t>(at))->kind == ACMD_TAP_KIND_STRETCH) return;
  tagZOB_BziDonReply reply;
  acmdBziDonReplyInit(&reply);
  reply.mode = 1;
  if (bobjSend(m, ZFG_MSG_DONATION, &reply) == 1) {
    for (INT_PTR i = 0; i < reply.sufferers.GetSize(); ++i) {
      B_FigNode* a = bfigNode(zum, static_cast<uint32_t>(reply.sufferers[i].otherId));
      if (isMember(a) && acmdDdcTapFindIndex(a) < 0) acmdDdcTapFollowAttached(m, a, 1);
    }
  }
  acmdDdcDonationFree(&reply);
}

// The new points of a record, by its kind, from the shift; false when a member that has to
// change would not (or a flexible duct would become too short).
bool newPoints(tagArgBziInf* rec) {
  for (int i = 0; i < rec->ptCount; ++i)
    if (rec->ptFlags[i] != ACMD_TAP_PT_FIXED) rec->ptFlags[i] = ACMD_TAP_PT_FREE;
  const bool none = len(s_tap.shift) < 0.001;
  switch (rec->kind) {
    case ACMD_TAP_KIND_NONE:
      rec->valid = 1;
      return true;
    case ACMD_TAP_KIND_DUCT:
      // The duct keeps its axis; its tap moves with the member hung on it.
      rec->valid = 1;
      return true;
    case ACMD_TAP_KIND_STRETCH: {
      B_FigNode* n = nodeOfId(rec->id);
      const int ctr = isMember(n) ? Z_CBzi(n, 1).GetCtrNo(rec->joinPt) : -1;
      if (ctr < 0 || ctr >= rec->ptCount) return false;
      if (!none) {
        rec->newPts[ctr] = add(rec->oldPts[ctr], s_tap.shift);
        rec->ptFlags[ctr] = ACMD_TAP_PT_MOVED;
      }
      const int far = ctr == 0 ? 1 : 0;
      const double length = len(sub(rec->newPts[ctr], rec->newPts[far]));
      if (length < 0.001) return false;
      if (isFlexible(n) && length < Z_CBzi(n, 1).GetFlexLimitLeng(-1)) {
        rec->kind = rec->kind2 = ACMD_TAP_KIND_NONE;
        s_tap.blocked = 1;
      }
      rec->valid = 1;
      return true;
    }
    default:
      for (int i = 0; i < rec->ptCount && !none; ++i) {
        if (rec->ptFlags[i] == ACMD_TAP_PT_FIXED) continue;
        rec->newPts[i] = add(rec->oldPts[i], s_tap.shift);
        rec->ptFlags[i] = ACMD_TAP_PT_MOVED;
      }
      rec->valid = 1;
      return true;
  }
}

}  // namespace

B_CAEAR<tagArgBziInf>& acmdDdcTapWorkList() { return s_tap.list; }

void acmdDdcArgInfInit(tagArgBziInf* rec) { *rec = tagArgBziInf{}; }

int acmdDdcWorkListCreate(uint32_t growA, uint32_t growB, intptr_t user) {
  return s_tap.list.Create(growA, growB, user);
}

void acmdDdcJointQueryInit(tagZOB_BziJointQuery* q) {
  *q = tagZOB_BziJointQuery{};
  q->mode = 1;
  q->ownPt = -1;
  q->word12 = -1;
}

void acmdBziDonReplyInit(tagZOB_BziDonReply* r) {
  r->sufferers.RemoveAll();
  r->assaiants.RemoveAll();
  r->mode = 17;
  r->byte4 = 0;
}

void acmdDdcDonationFree(tagZOB_BziDonReply* r) {
  r->assaiants.RemoveAll();
  r->sufferers.RemoveAll();
}

int acmdDdcGetJoints(B_FigNode* member, ZOB_CBziAttrSetugo* out) {
  if (!alive(member)) return 0;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_CONNECT);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) != 0) return 0;
  int joined = 0;
  const auto* b = static_cast<const uint8_t*>(q.data);
  for (int32_t i = 0; b && i < q.count && static_cast<size_t>(i + 1) * sizeof(ZBA_ConnEntry) <= q.dataBytes; ++i) {
    ZBA_ConnEntry e;
    std::memcpy(&e, b + static_cast<size_t>(i) * sizeof e, sizeof e);
    if (e.id > 0) ++joined;
  }
  zfigBziAttrQueryFree(&q);
  if (joined <= 0) return 0;
  *out = ZOB_CBziAttrSetugo{};
  out->words[0] = joined;
  return 1;
}

int acmdDdcTapFindIndex(B_FigNode* member) {
  if (!member) return -1;
  const uint32_t id = member->id & kIdMask;
  for (uint32_t i = 0; i < s_tap.list.GetSize(); ++i)
    if (s_tap.list.GetAt(i)->id == id) return static_cast<int>(i);
  return -1;
}

int acmdDdcTapFindIndexKind(B_FigNode* member, int16_t kind) {
  const int i = acmdDdcTapFindIndex(member);
  return i >= 0 && s_tap.list.GetAt(static_cast<uint32_t>(i))->kind == kind ? i : -1;
}

// A straight (or fitting) joined in line with a reference segment: a straight along the shift
// takes it up by stretching, one along the tap moves whole, a fitting along the tap moves and
// its other joints are walked; at an angle it does not follow.
int acmdDdcTapAddStraight(BGB_CZum* zum, uint32_t listerId, int16_t listerPt, const tagRVCT3* ref, uint32_t id,
                          int16_t joinPt) {
  B_FigNode* n = zum ? bfigNode(zum, id) : nullptr;
  if (!isMember(n) || !ref) return 0;
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (pts.size() < 2) return 0;
  const bool along = parallel(sub(pts[1], pts[0]), sub(ref->e, ref->s));
  int16_t kind = ACMD_TAP_KIND_NONE;
  if (along) kind = isStraight(n) ? ACMD_TAP_KIND_STRETCH : ACMD_TAP_KIND_FITTING;
  if (kind == ACMD_TAP_KIND_NONE) return addNotFollowing(n, listerId, listerPt, joinPt);
  // A straight in line with the tap moves whole: only one along the shift stretches.
  if (kind == ACMD_TAP_KIND_STRETCH && !parallel(sub(pts[1], pts[0]), s_tap.shift)) kind = ACMD_TAP_KIND_KEPT;
  tagArgBziInf rec;
  if (!readMember(n, kind, &rec)) return 0;
  rec.joinPt = joinPt;
  rec.listerId = listerId;
  rec.listerPt = listerPt;
  if (!s_tap.list.Add(rec)) return 0;
  if (kind != ACMD_TAP_KIND_STRETCH) walkJoints(n, joinPt);
  return 1;
}

// A member hung on a tap of a listed member (the take-off on the picked duct's face): it moves
// with the shift and its other joints are walked.
int acmdDdcTapAddHung(BGB_CZum* zum, uint32_t listerId, uint32_t id, int16_t joinPt, int16_t listerPt) {
  B_FigNode* n = zum ? bfigNode(zum, id) : nullptr;
  B_FigNode* lister = zum ? bfigNode(zum, listerId) : nullptr;
  tagArgBziInf rec;
  if (!lister || !readMember(n, ACMD_TAP_KIND_HUNG, &rec)) return 0;
  tagZOB_BziJointQuery q;
  acmdDdcJointQueryInit(&q);
  q.mode = 0;
  q.other = lister;
  if (bobjSend(n, ZFG_MSG_JOINT_QUERY, &q) != 1 || q.ownPt < 0) {
    rec.kind = rec.kind2 = ACMD_TAP_KIND_NONE;
    rec.listerId = listerId;
    s_tap.blocked = 1;
    return s_tap.list.Add(rec);
  }
  rec.joinPt = joinPt >= 0 ? joinPt : q.ownPt;
  rec.listerId = listerId;
  rec.listerPt = listerPt;
  if (!s_tap.list.Add(rec)) return 0;
  walkJoints(n, rec.joinPt);
  return 1;
}

// The member joined at a listed member's joint `joint` that moves with the shift: a take-off
// whose other routes go along (kind 5), a straight transition (6) or any other member (1).
int acmdDdcTapAddCrossing(B_FigNode* lister, const tagArgBziInf* listerRec, int joint, const tagRVCT3*) {
  const std::vector<ZFG_PortEntry> ports = accPortList(lister);
  if (!listerRec || joint < 0 || joint >= static_cast<int>(ports.size())) return 0;
  const ZFG_PortEntry& p = ports[static_cast<size_t>(joint)];
  B_FigNode* n = p.joinedId >= 0 ? bfigNode(bfigGetNodeZum(lister), static_cast<uint32_t>(p.joinedId)) : nullptr;
  if (!isMember(n)) return 0;
  int16_t kind = ACMD_TAP_KIND_FOLLOW;
  char code[16] = {};
  if (Z_CBzi(n, 1).GetBuzaiCode(code)) {
    for (const char* c : {"DDCTD01SCV", "DDCTD01HAL", "DDCTD01ZCV", "DDCTD01SV6", "DDCTD01HA6", "DDCTD01ZC6"})
      if (std::strcmp(code, c) == 0) kind = ACMD_TAP_KIND_CARRY;
    for (const char* c : {"DDCTD02STV", "DDCTD93S00", "DDCTD02ST6", "DDCTD93S06"})
      if (std::strcmp(code, c) == 0) kind = ACMD_TAP_KIND_TRANSITION;
  }
  tagArgBziInf rec;
  if (!readMember(n, kind, &rec)) return 0;
  rec.joinPt = p.joinedCtr;
  rec.listerId = listerRec->id;
  rec.listerPt = static_cast<int16_t>(joint);
  if (!s_tap.list.Add(rec)) return 0;
  walkJoints(n, rec.joinPt);
  return 1;
}

// A member standing on the face of a moved member (not joined at an end but resting on it): it
// and the run beyond it follow; one already listed in a chain keeps its record.
int acmdDdcTapFollowAttached(B_FigNode* member, B_FigNode* attached, int) {
  if (!isMember(member) || !isMember(attached)) return 0;
  const int at = acmdDdcTapFindIndex(attached);
  if (at >= 0) {
    s_tap.list.GetAt(static_cast<uint32_t>(at))->kind = ACMD_TAP_KIND_CHAIN;
    return 1;
  }
  tagZOB_BziJointQuery q;
  acmdDdcJointQueryInit(&q);
  q.mode = 0;
  q.other = attached;
  if (bobjSend(member, ZFG_MSG_JOINT_QUERY, &q) != 1) return 0;
  tagArgBziInf rec;
  if (!readMember(attached, ACMD_TAP_KIND_FOLLOW, &rec)) return 0;
  rec.joinPt = q.otherPt;
  rec.listerId = member->id & kIdMask;
  rec.listerPt = q.ownPt;
  if (!s_tap.list.Add(rec)) return 0;
  walkJoints(attached, rec.joinPt);
  return 1;
}

// The pick of the duct: a level rectangular duct straight of a window that exists, with a tap.
int acmdDdcTapPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid)) return BCD_CB_REFUSE;
  const std::vector<Tap> taps = tapsOf(it.node);
  if (taps.empty()) return BCD_CB_REFUSE;
  s_tap.zid = it.zid;
  s_tap.duct = it.node;
  s_tap.taps = taps;
  tagRPT3 sum{};
  for (const Tap& t : taps) sum = add(sum, t.pt);
  s_tap.centre = mul(sum, 1.0 / static_cast<double>(taps.size()));
  s_tap.step = std::fabs(taps[0].dir.z) < 1e-6 ? 3 : 1;
  s_tap.lastRef = s_tap.lastPort = -1;
  return BCD_CB_ACCEPT;
}

// The work list for the tap chosen by the point (the nearest in plan) or, without a point, the
// largest tap; 1 ready (or kept from the last build for the same line and tap), 0 when the duct,
// its taps or the chosen tap's face cannot be read or a member that has to change cannot.
int acmdDdcTapBuild(tagBCD_IF_Item*, tagBCD_WIZD_Save*, const tagRPT* point) {
  if (!isMember(s_tap.duct)) return 0;
  s_tap.taps = tapsOf(s_tap.duct);
  if (s_tap.taps.empty()) return 0;
  const Tap* chosen = nullptr;
  double best = -1;
  for (const Tap& t : s_tap.taps) {
    double v = -1;
    if (point) {
      v = -std::hypot(t.pt.x - point->x, t.pt.y - point->y);
    } else {
      tagRPT3 g[9];
      if (zfigDDuctTapInf(s_tap.duct, t.port, g)) v = std::max(len(sub(g[0], g[8])), len(sub(g[2], g[6])));
    }
    if (!chosen || v > best) best = v, chosen = &t;
  }
  if (!chosen) return 0;
  s_tap.tapVec = {chosen->body, chosen->pt};
  s_tap.tapAngPlan = std::atan2(chosen->dir.y, chosen->dir.x);
  s_tap.tapAngRise = std::asin(std::max(-1.0, std::min(1.0, chosen->dir.z)));
  if (s_tap.ref == s_tap.lastRef && chosen->port == s_tap.lastPort && s_tap.list.GetSize() > 0) {
    s_tap.chosen = chosen;
    return s_tap.blocked ? 0 : 1;
  }
  s_tap.lastRef = s_tap.ref;
  s_tap.lastPort = chosen->port;
  s_tap.chosen = chosen;
  s_tap.blocked = 0;
  s_tap.list.RemoveAll();
  if (!acmdDdcWorkListCreate(10, 5, 0)) return 0;
  if (!zfigDDuctTapInf(s_tap.duct, chosen->port, s_tap.grid)) return s_tap.lastRef = -1, 0;

  // The moving plane: through the chosen line of the tap's face, along the tap.
  const int s = s_tap.step, t = s_tap.ref;
  if (t + s - 4 < 0 || t - s + 4 > 8) return s_tap.lastRef = -1, 0;
  const tagRPT3 p1 = s_tap.grid[t + s - 4], p2 = s_tap.grid[t - s + 4];
  const tagRPT3 p3 = add(s_tap.grid[t], sub(chosen->pt, chosen->body));
  const tagRPT3 normal = unit(cross(sub(p2, p1), sub(p3, p1)));
  s_tap.plane = {p1, normal};
  s_tap.refUnit = t != 4 ? unit(sub(s_tap.grid[t], s_tap.grid[4])) : tagRPT3{};
  // The run's edge on the chosen side (its centre for the centre line) comes onto the plane.
  const bool side = std::fabs(chosen->dir.z) < 1e-6;
  const double own = hungSizeAcross(*chosen, s_tap.duct, side);
  if (own <= 0) return s_tap.lastRef = -1, 0;
  const tagRPT3 edge = add(chosen->pt, mul(s_tap.refUnit, own / 2));
  s_tap.shift = mul(normal, -dot(sub(edge, p1), normal));
  if (len(s_tap.shift) < 1e-6) s_tap.shift = {};

  tagArgBziInf duct;
  if (!readMember(s_tap.duct, ACMD_TAP_KIND_DUCT, &duct)) return s_tap.lastRef = -1, 0;
  duct.listerId = duct.id;
  if (!s_tap.list.Add(duct)) return s_tap.lastRef = -1, 0;
  BGB_CZum* zum = bfigGetNodeZum(s_tap.duct);
  acmdDdcTapAddHung(zum, duct.id, chosen->hung->id & kIdMask, chosen->hungPt, static_cast<int16_t>(chosen->port));
  for (uint32_t i = 0; i < s_tap.list.GetSize(); ++i)
    if (!newPoints(s_tap.list.GetAt(i))) s_tap.blocked = 1;
  return s_tap.blocked ? 0 : 1;
}

// The branch run as the point and the current line would put it: the new shape of each member
// that changes, a mark at the joint of each member that cannot follow.
int acmdDdcTapPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagRPT* point) {
  // A build refused for a member that cannot follow still shows where the others would go.
  if (!acmdDdcTapBuild(item, rec, point) && !s_tap.blocked) return 0;
  if (s_tap.list.GetSize() == 0) return 0;
  BGB_CSheet* sheet = accNodeSheet(s_tap.duct);
  B_CListForm list;
  for (uint32_t i = 0; i < s_tap.list.GetSize(); ++i) {
    const tagArgBziInf& r = *s_tap.list.GetAt(i);
    if (!r.valid || r.kind2 == ACMD_TAP_KIND_STRETCH || r.kind == ACMD_TAP_KIND_DUCT) continue;
    if (r.kind == ACMD_TAP_KIND_NONE) {
      // Four arrowheads round the joint, at 45 degrees and every 90 degrees after.
      const tagRPT3 c = r.newPts[0];
      const double offs[3][2] = {{50, -50}, {200, -50}, {200, 50}};
      for (int k = 0; k < 4; ++k) {
        const double ang = M_PI / 4 + k * M_PI / 2, ca = std::cos(ang), sa = std::sin(ang);
        auto* f = new B_CFormVctPt();
        f->SetDefault(56);
        for (const auto& o : offs) {
          const double x = accScaleByView2(o[0], sheet), y = accScaleByView2(o[1], sheet);
          f->Add(tagRPT3{c.x + x * ca - y * sa, c.y + x * sa + y * ca, c.z});
        }
        list.Entry(f);
      }
      continue;
    }
    int n = r.ptCount;
    if (n > 2 && isStraight(nodeOfId(r.id))) --n;   // the orientation point
    auto* f = new B_CFormVctPt();
    f->SetDefault(56);
    for (int k = 0; k < n; ++k) f->Add(r.newPts[k]);
    list.Entry(f);
  }
  brubberDraw(s_tap.zid, &list, 0, 0);
  list.DelAll();
  return 0;
}

// The mouse callback: the run as the cursor's tap and the current line would put it.
int acmdDdcTapRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1 || !alive(s_tap.duct)) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, s_tap.zid)) return 0;
  return acmdDdcTapPreview(item, rec, &mouse);
}

namespace {

// The change: the run moved (the straights along the shift stretched, what lies beyond them
// kept), the duct's face joined to the fitting where it now stands. 0 done, else the error.
int32_t acmdDdcTapCommit() {
  if (len(s_tap.shift) < 0.001 || !s_tap.chosen) return 0;
  ACC_CMainDataGuard guard(0, 1);
  const Tap& tap = *s_tap.chosen;
  const tagRPT3 from = tap.pt, to = add(tap.pt, s_tap.shift);
  if (!zfigVectShiftWithRoute(tap.hung, &to, &from, 1, s_tap.duct)) return kChangeFailed;
  // The duct made again as it is lets go of the face port the fitting left.
  B_CFormVctPt form;
  for (const tagRPT3& p : accFigPoints(s_tap.duct)) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = s_tap.duct;
  rec.mode = 3;
  rec.form = &form;
  if (bobjSend(s_tap.duct, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) return kChangeFailed;
  if (zfigSetBziFaceSetugo(tap.hung, s_tap.duct) < 1) return kChangeFailed;
  return 0;
}

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ddcattri, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 0x4416, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondMemberAndComp, .pickFilter = &acmdDdcTapPick},
                       {.guidance = 0x4410, .inputMode = 0x100, .drag = &acmdDdcTapRubber}}, s_tables);
  return w;
}();

}  // namespace

int acmdDdcTapStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  acmdSaveModeFlagGuard modeGuard(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  const uint32_t word = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (word & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      const int s = s_tap.step;
      if (rec->curInput == 0) {
        // The line kept from the last run, taken to this duct's point step.
        s_tap.ref = s_tap.ref > 4 ? 4 + s : s_tap.ref < 4 ? 4 - s : 4;
        s_tap.lastRef = s_tap.lastPort = -1;
        return end(ACMD_ANS_TAKEN);
      }
      if (word == kNextLine) {
        s_tap.ref += s;
        if (s_tap.ref > 4 + s) s_tap.ref = 4 - s;
        return end(BCD_CB_REFUSE);
      }
      if (word & kRefusePoint) return end(BCD_CB_REFUSE);
      s_tap.noPoint = (word & kNoPoint) ? 1 : 0;
      s_tap.point = tagRPT{rec->inputItems[1].point.x, rec->inputItems[1].point.y};
      if (!acmdDdcTapBuild(item, rec, s_tap.noPoint ? nullptr : &s_tap.point)) return end(BCD_CB_REFUSE);
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC: {
      int32_t detail = kChangeFailed;
      if (acmdDdcTapBuild(item, rec, s_tap.noPoint ? nullptr : &s_tap.point)) detail = acmdDdcTapCommit();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(ddcattri, 503, acmdDdcTapStep);
