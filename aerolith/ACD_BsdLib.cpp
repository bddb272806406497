// The joint-change library (see ACD_BsdLib.h).
#include "ACD_BsdLib.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD/AcmdBtei.h"
#include "ACD_CDlgInqConnect.h"
#include "codekit.h"
#include "forms.h"
#include "framekit.h"
#include "zomt.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_joint_check.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_sizechg.h"
#include "zob_records.h"

// Rebuilds members in another representation and puts their joints back in order.
// acdRemakeInRepresentation remakes the members one by one, straights last, and cuts or stretches
// each straight; it returns the rebuilt members and collects the new pieces apart. Both lists then
// go to acdReseatRebuiltMembers, which has the joints checked, treats the gaps through one shared
// answer and renews the joint information. The other functions serve these steps or stand beside
// them, such as rejoining straights that were divided. Nearly all work on a member is a message to
// the part engine, and dead members are passed over.
tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor) {
  return {seg.s, {seg.s.x + (seg.e.x - seg.s.x) * factor, seg.s.y + (seg.e.y - seg.s.y) * factor,
                  seg.s.z + (seg.e.z - seg.s.z) * factor}};
}

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The three lists sort kinds into passes of the joint check; a kind found in none of them falls to
// pass 1. They must not overlap, since acdJointCheckPass takes the first list that holds the kind.
constexpr uint16_t kPass0[] = {0x40,   0x50,   0x60,   0x70,   0x80,   0x1020, 0x1030, 0x1120, 0x1130,
                               0x2020, 0x2030, 0x2040, 0x2090, 0x2120, 0x2130, 0x2140, 0x3020, 0x3030};
constexpr uint16_t kPass2[] = {0x10,   0x20,   0x30,   0x90,   0xB0,   0xC0,  0x1010,
                               0x1110, 0x2010, 0x2060, 0x2110, 0x2160, 0x3010};
constexpr uint16_t kPass3[] = {0x0000, 0x1000, 0x1050, 0x1150, 0x2000, 0x2050, 0x2150, 0x3000, 0x7060};

template <size_t N>
bool in(const uint16_t (&list)[N], uint16_t k) {
  return std::find(std::begin(list), std::end(list), k) != std::end(list);
}

// The part engine's joint check of a member (mode 1 after a rebuild, 0 before the joints are made
// again), with its sheet and the current drawing's initial settings.
void checkJoints(B_FigNode* m, int32_t mode) {
  ZFG_JointCheckRec rec;
  rec.request = 1293;
  rec.sheet = bfigGetNodeSheet(m);
  rec.shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  rec.word = mode;
  bobjSend(m, ZFG_MSG_JOINT_CHECK, &rec);
}

}  // namespace

uint16_t acdBsdKindWord(B_FigNode* member) {
  ZBA_Basic b{};
  // 0xFFFF stands for a member that is gone or gives no basic attributes. It is in none of the
  // pass lists, so such a member would be put in pass 1.
  if (!alive(member) || !acmdQueryAttr(member, BZA_BASIC, &b)) return 0xFFFF;
  return b.kind;
}

int acdJointCheckPass(uint16_t kind) {
  if (in(kPass0, kind)) return 0;
  if (in(kPass2, kind)) return 2;
  if (in(kPass3, kind)) return 3;
  return 1;
}

// Two rounds over the list, fittings first and straights second, each keeping the given order.
// Straights come last so that the fittings they meet already have their new shape when the
// straights are cut or stretched.
std::vector<B_FigNode*> acdRebuildOrder(const std::vector<B_FigNode*>& members) {
  std::vector<B_FigNode*> out;
  for (int pass = 0; pass < 2; ++pass)
    for (B_FigNode* m : members)
      if (alive(m) && (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) == (pass == 1)) out.push_back(m);
  return out;
}

int acdBziSetRemakeParm(B_FigNode* member, uint8_t representation, const std::vector<tagRPT3>& points,
                        ZGB_CShoki* settingsA, ZGB_CShoki* settingsB, tagZOB_BziRemakePrm* parm,
                        tagACD_BziRemakeRec* rec) {
  // Points are required because the remake record takes them over. On a 0 the caller must not send
  // the remake, as the parameters may be filled only in part.
  if (!alive(member) || !parm || !rec || points.empty()) return 0;
  Z_CBzi part(member, 1);
  if (!part.SetRmkBaseFormNode(parm)) return 0;
  rec->representation = representation;
  rec->filled = 1;
  rec->points = points;
  parm->request = 1284;
  parm->shoki[0] = settingsA;
  parm->shoki[1] = settingsB;
  parm->repr = representation == 1 ? 1 : 0;
  return 1;
}

namespace {

bool straight(B_FigNode* m) { return alive(m) && bobjSend(m, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1; }

// The end-joint question of a member's end (0 first, 1 second) put to the part engine.
void askEndJoint(B_FigNode* member, int end, ZOB_CBziChgParm* reply) {
  // The result is cleared first, so an engine that leaves the question unanswered reads as no
  // joint. The request counts ends from 1: end 0 is sent as 1, end 1 as 2.
  reply->result = 0;
  reply->endMask = ZOB_CHG_END_JOINT;
  reply->endBlock[6] = static_cast<uint8_t>(end + 1);
  bobjSend(member, ZFG_MSG_CHANGE_QUERY, reply);
}

// The end move of a straight: its end at `from` goes to `to`.
int moveStraightEnd(B_FigNode* member, const tagRPT3& from, const tagRPT3& to) {
  tagACC_NodeListParm req;
  req.oldPt = from;
  req.newPt = to;
  req.moveVertex = 0;
  return bobjSend(member, ZFG_MSG_FLEX_VERTEX, &req);
}

double dist(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }

// The joint at the straight's first end, as the end-joint query found it before the rebuild,
// made again when the straight's first port no longer holds that partner: the partner's port
// standing at the straight's first end is joined to it. Nothing when the query found no joint,
// the partner is gone or no port of it stands there.
void rejoinFirstEnd(B_FigNode* member, const ZOB_CBziChgParm* firstEnd) {
  if (!firstEnd || firstEnd->result != 1 || !firstEnd->joint || !firstEnd->endRec) return;
  B_FigNode* partner = firstEnd->joint->partner;
  if (!alive(partner) || partner == member) return;
  Z_CBzi own(member, 1), theirs(partner, 1);
  // Only a link at port 0 counts as still held; the same partner at another port does not stop the
  // rejoining.
  for (int i = 0; i < own.GetConnectNum(); ++i)
    if (own.GetConnectOwnNo(i) == 0 && own.GetConnectNode(i) == partner) return;
  tagRPT3 at{}, there{};
  if (!own.GetCtrPos(0, &at)) return;
  const int port = theirs.GetNearVectCtr(&at);
  // The nearest port may still be far away, so it must coincide with the straight's end before the
  // two are linked.
  if (port < 0 || !theirs.GetCtrPos(port, &there) || lfigCmpr1D(dist(at, there), 0.0) != 0) return;
  tagACD_BziChgJointList list;
  if (!list.Add(0, partner, static_cast<int16_t>(port))) return;
  bobjSend(member, ZFG_MSG_PORT_RELINK, &list);
}

}  // namespace

int acdBziGetStraightEnds(B_FigNode* member, const tagZOB_BziRemakePrm* parm, double* length, tagRPT3* start,
                          tagRPT3* end, tagRPT3* third, ZOB_CBziChgParm* firstEnd) {
  // For anything but a straight with at least three points the outputs stay as the caller set
  // them, and the return value is still 1. Callers must therefore initialise them.
  if (!straight(member) || !parm || parm->pointCount < 3) return 1;
  *start = parm->points[0];
  *end = parm->points[1];
  *third = parm->points[parm->pointCount - 1];
  *length = dist(*start, *end);
  // Asked before the remake, because afterwards the joint may be gone; rejoinFirstEnd and the
  // division both rely on this earlier reply.
  if (firstEnd) askEndJoint(member, 0, firstEnd);
  return 1;
}

// Moves seg->s along the segment by half the joint offset of the partner's end and leaves seg->e
// alone. Each case that does not apply returns 1 with the segment unchanged, so the result tells
// the caller nothing about a move.
int acdShiftEndAtJoint(B_FigNode* member, tagRVCT3* seg, int end, const ZOB_CBziChgParm& reply,
                       const std::vector<B_FigNode*>& picked, const std::vector<B_FigNode*>& jointed,
                       int representation) {
  (void)member;
  (void)end;
  if (!seg || reply.result != 1 || !reply.joint) return 1;
  B_FigNode* partner = reply.joint->partner;
  tagRVCT3 joint{reply.joint->p2, reply.joint->p1};
  if (reply.joint->direct != 1) {
    // The partner is named through a jointed member that is no straight: its first joint
    // across sheets.
    partner = nullptr;
    for (B_FigNode* m : jointed) {
      if (m != reply.joint->partner || straight(m)) continue;
      for (const ZBA_ConnEntry& row : acmdQueryAttrList<ZBA_ConnEntry>(m, BZA_CONNECT)) {
        if (row.sheetFlag != 1) continue;
        partner = bfigNode(bfigGetNodeZum(m), row.id);
        ZOB_CBziChgParm r;
        askEndJoint(m, row.ownEnd, &r);
        if (r.result == 1 && r.joint) joint = {r.joint->p2, r.joint->p1};
        break;
      }
      if (partner) break;
    }
  }
  // Only a partner among the picked members shifts the end; a joint to any other member keeps its
  // place.
  if (!alive(partner) || !acdIsNodeInList(partner, picked)) return 1;
  std::vector<tagRPT3> axis;
  if (!zfigGetBziVectNode(partner, &axis) || axis.size() < 3) return 1;
  const tagRVCT3 partnerAxis{axis[0], axis[2]};
  const double ang = lfig3dGetVctVctAng(&joint, &partnerAxis);
  const bool parallel = lfigCmprAng(ang, 0.0) == 0 || lfigCmprAng(ang, 180.0) == 0;
  // The joint offset of the partner's end: a parallel joint takes the second end's, another
  // angle the first's; an end without size has none.
  const std::vector<ZBA_DuctEnd> ends = acmdQueryAttrList<ZBA_DuctEnd>(partner, BZA_DUCT_ENDS);
  const size_t which = parallel && ends.size() > 1 ? 1 : 0;
  const double offset = which < ends.size() && ends[which].noSize != 1
                            ? accScaleByView3(ends[which].offset, bfigGetNodeSheet(partner))
                            : 0.0;
  // This also keeps a segment without need of a shift away from the division by its length below.
  if (offset == 0.0) return 1;
  const double sign = representation == 1 ? -1.0 : 1.0;
  const double len = dist(seg->s, seg->e);
  if (len <= 0.0) return 1;
  // Half the offset as a share of the length. With offset 50 and length 1000, representation 1
  // gives k = -0.025 and moves s 25 outward, lengthening the segment; any other representation
  // moves it 25 inward.
  const double k = sign * offset / 2.0 / len;
  seg->s = {seg->s.x + (seg->e.x - seg->s.x) * k, seg->s.y + (seg->e.y - seg->s.y) * k,
            seg->s.z + (seg->e.z - seg->s.z) * k};
  return 1;
}

// Takes one of two ways after the rebuild: with division on, the straight is cut into standard
// lengths and the new pieces are added to `created`; otherwise one that became shorter is
// stretched back to its old end. A return of 1 does not mean that anything changed.
int acdRemakeStraightMember(B_FigNode* member, const std::vector<B_FigNode*>& picked,
                            const std::vector<B_FigNode*>& jointed, const tagZOB_BziRemakePrm* parm,
                            const double* oldLength, const tagRPT3& start, const tagRPT3& end, const tagRPT3& third,
                            ZOB_CBziChgParm* firstEnd, int representation, std::vector<B_FigNode*>* created) {
  (void)third;   // the pieces take the member's own orientation point
  if (!alive(member) || !parm) return 1;
  const ZGB_CShoki* settings = parm->shoki[1];
  Z_CBzi part(member, 1);
  if (settings && settings->general.divideStraight == 1 && straight(member)) {
    int kind = 2;
    if (part.IsRectDuct()) kind = 0;
    else if (part.IsRoundDuct()) kind = 1;
    const double unit = acdStdDivisionLength(kind, (member->kind & 0xFFFF) == 0x500);
    // DBL_MAX means that no standard length is set, so there is nothing to cut by and the member
    // stays whole.
    if (unit == DBL_MAX) return 1;
    // Both ends seated again at their joints.
    tagRPT3 s = start, e = end;
    ZOB_CBziChgParm secondEnd;
    // Unlike the first end, whose reply dates from before the rebuild, the second end is asked
    // about now.
    askEndJoint(member, 1, &secondEnd);
    if (firstEnd && firstEnd->result == 1 && firstEnd->joint) {
      if (firstEnd->endRec && firstEnd->endRec->noPoint != 0xFF) s = firstEnd->endRec->end;
      tagRVCT3 seg{s, e};
      acdShiftEndAtJoint(member, &seg, 0, *firstEnd, picked, jointed, representation);
      s = seg.s;
    }
    if (secondEnd.result == 1 && secondEnd.joint) {
      if (secondEnd.endRec && secondEnd.endRec->noPoint != 0xFF) e = secondEnd.endRec->end;
      // Turned round, because acdShiftEndAtJoint moves the segment's start. It runs from e to the
      // first end as already shifted.
      tagRVCT3 seg{e, s};
      acdShiftEndAtJoint(member, &seg, 1, secondEnd, picked, jointed, representation);
      e = seg.s;
    }
    const double length = dist(s, e);
    BGB_CSheet* sheet = bfigGetNodeSheet(member);
    // The standard length is scaled to the sheet before it is compared with the length, which is
    // measured there.
    const double unitOnSheet = accScaleByView3(unit, sheet);
    if (length <= 0.0 || unitOnSheet <= 0.0) return 1;
    // Length 10000 with unit 4000 gives count 2 and rest 2000: the member keeps 0 to 4000, one
    // piece covers 4000 to 8000 and the rest 8000 to 10000.
    int count = static_cast<int>(std::trunc(length / unitOnSheet));
    double rest = length - count * unitOnSheet;
    // Pipes whose lengths come from the pipe master are cut where the part engine cuts them:
    // the first piece, the middle pieces and the last one as it lists them.
    std::vector<double> pieceLen;
    if (kind == 2 && settings->general.pipeLenFromMaster == 1) {
      B_CAEAR<double> list(10, 1);
      acmdRouteSplitMemberLengths(member, tagRVCT3{s, e}, &list);
      for (uint32_t i = 0; i < list.GetSize(); ++i) pieceLen.push_back(accScaleByView3(*list.GetAt(i), sheet));
      if (pieceLen.empty()) return 1;
      // The last listed length becomes the rest, so four lengths give count 3: the member, two
      // middle pieces and the rest.
      count = static_cast<int>(pieceLen.size()) - 1;
      rest = pieceLen.back();
    }
    // A straight shorter than one unit, or with a single listed length, is not cut.
    if (count < 1) return 1;
    auto pieceAt = [&](int i) { return pieceLen.empty() ? unitOnSheet : pieceLen[static_cast<size_t>(i)]; };
    Z_COmitBziGetLinkAttr marks;
    // Read while the member still has its full length, since the same marks are applied to it and
    // to each new piece after the cut.
    const bool hasMarks = bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, &marks) == 0 && marks.GetSize() > 0;
    const tagRPT3 u{(e.x - s.x) / length, (e.y - s.y) / length, (e.z - s.z) / length};
    auto along = [&](double at) { return tagRPT3{s.x + u.x * at, s.y + u.y * at, s.z + u.z * at}; };
    // The member becomes the first piece; the others are made from it after it.
    const tagRPT3 firstEndPt = along(pieceAt(0));
    tagRPT3 current{};
    // The present end is fetched because the engine finds the vertex by its position, and s and e
    // may have been shifted since.
    part.GetVectPoi(1, &current);
    // A member whose end the engine does not take stays whole: no piece is laid over it.
    if (moveStraightEnd(member, current, firstEndPt) != 0) return 1;
    if (hasMarks) zomtSubOmitHide(member, &marks, 1, 0);
    std::vector<B_FigNode*> pieces;
    double at = pieceAt(0);
    auto addPiece = [&](double len) {
      B_FigNode* p = acdCreateStraightPiece(member, along(at), along(at + len));
      // The position advances even when a piece could not be made, so the following pieces still
      // land in their own places.
      at += len;
      if (!p) return;
      zfigSetBziSetugoInfo(p, 0, 0, nullptr, nullptr);
      pieces.push_back(p);
    };
    for (int i = 1; i < count; ++i) addPiece(pieceAt(i));
    // A remainder of 0.0002 or less is rounding left over from the division and makes no piece.
    if (rest > 0.0002) addPiece(rest);
    for (B_FigNode* p : pieces) {
      if (!hasMarks) continue;
      bobjSend(p, ZFG_MSG_OMIT_LINK_WRITE, &marks);
      zomtSubOmitHide(p, &marks, 1, 0);
    }
    if (created) created->insert(created->end(), pieces.begin(), pieces.end());
    return 1;
  }
  // Stretched back: a straight the rebuild made shorter reaches its old end again.
  if (!straight(member) || !oldLength) return 1;
  tagRPT3 s{}, e{};
  if (!part.GetVectPoi(0, &s) || !part.GetVectPoi(1, &e)) return 1;
  // Goes on only when the old length is the greater one; a straight that kept its length or grew
  // is left alone.
  if (lfigCmpr1D(*oldLength, dist(s, e)) < 1) return 1;
  moveStraightEnd(member, e, end);
  // Comes after the stretch, because the partner's port is looked for at the straight's first end
  // as it then stands.
  rejoinFirstEnd(member, firstEnd);
  return 1;
}

// Returns the members actually remade, in rebuild order; new pieces are not among them but go to
// `created`. A member that already has the representation, or that the engine refuses, is left
// out.
std::vector<B_FigNode*> acdRemakeInRepresentation(const std::vector<B_FigNode*>& members, int representation,
                                                  std::vector<B_FigNode*>* created) {
  std::vector<B_FigNode*> rebuilt, own;
  // The pieces are gathered even when the caller wants no list, because their joint information is
  // then settled at the end of this function.
  std::vector<B_FigNode*>& pieces = created ? *created : own;
  std::vector<B_FigNode*> jointed;
  // Collected before any member is remade, while the connection rows still show the joints as they
  // were.
  acdCollectJointedMembers(members, &jointed);
  ACC_CMainDataGuard guard(0, 1);
  ZGB_CShoki* current = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  for (B_FigNode* m : acdRebuildOrder(members)) {
    if (!alive(m) || Z_CBzi(m, 1).GetTanFuku() == representation) continue;
    std::vector<tagRPT3> points;
    if (!zfigGetBziVectNode(m, &points)) continue;
    ZGB_CShoki* memberSide = ZGB_sCSys.GetShokiFigEqup(m->kind & 0xFFFF, bfigGetNodeZum(m));
    tagZOB_BziRemakePrm parm;
    tagACD_BziRemakeRec rec;
    if (!acdBziSetRemakeParm(m, static_cast<uint8_t>(representation), points, current, memberSide, &parm, &rec)) continue;
    parm.remake = 1;
    double length = 0;
    tagRPT3 s{}, e{}, t{};
    ZOB_CBziChgParm firstEnd;
    acdBziGetStraightEnds(m, &parm, &length, &s, &e, &t, &firstEnd);
    // The joint family switch stays off while the member is made again.
    const uint8_t switches[2] = {current ? current->bziDisp.jointSwitchOn : uint8_t(0),
                                 memberSide ? memberSide->bziDisp.jointSwitchOn : uint8_t(0)};
    if (current) current->bziDisp.jointSwitchOn = 0;
    if (memberSide) memberSide->bziDisp.jointSwitchOn = 0;
    const int answer = bobjSend(m, ZFG_MSG_REMAKE, &parm);
    if (memberSide) memberSide->bziDisp.jointSwitchOn = switches[1];
    if (current) current->bziDisp.jointSwitchOn = switches[0];
    // The switches are restored before this test, so a refused remake leaves the settings as they
    // were.
    if (answer != 0) continue;
    rebuilt.push_back(m);
    acdRemakeStraightMember(m, members, jointed, &parm, &length, s, e, t, &firstEnd, representation, &pieces);
  }
  if (!created)
    for (B_FigNode* p : own)
      if (alive(p)) zfigSetBziSetugoInfo(p, 0, 0, nullptr, nullptr);
  return rebuilt;
}

// Gives the standard length in millimetre settings units, unscaled, or DBL_MAX when there are no
// settings, the kind is outside 0 to 3 or the length is not above 0. DBL_MAX thus reads as "never
// divide".
double acdStdDivisionLength(int divisionKind, int airConditioning) {
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(airConditioning ? 0x500 : 0x600, bgbZidToPtr(BGB_sCSys.curZid));
  if (!shoki || divisionKind < 0 || divisionKind > 3) return DBL_MAX;
  const ZGB_CGeneral& g = shoki->general;
  // The same kind picks different fields in the two trades: kind 2 reads stdLenPipe when
  // airConditioning is set and stdLenRect when it is not.
  static constexpr int kAir[4] = {0, 1, 2, 2}, kSan[4] = {2, 2, 0, 1};
  const int which = (airConditioning ? kAir : kSan)[divisionKind];
  const int16_t v = which == 0 ? g.stdLenRect : which == 1 ? g.stdLenRound : g.stdLenPipe;
  return v > 0 ? v : DBL_MAX;
}

B_FigNode* acdCreateStraightPiece(B_FigNode* member, const tagRPT3& a, const tagRPT3& b) {
  if (!alive(member)) return nullptr;
  B_CFormVctPt old;
  // The third point fixes how the piece is turned about its axis. It is taken as an offset from
  // the member's own start, so that it can be laid at any new start; without a usable form it
  // points along z.
  tagRPT3 orient{0, 0, 1};
  if (bobjGetForm(member, &old) == 1 && old.GetNum() >= 3)
    orient = {old.GetPt(2).x - old.GetPt(0).x, old.GetPt(2).y - old.GetPt(0).y, old.GetPt(2).z - old.GetPt(0).z};
  B_CFormVctPt f;
  f.Add(a);
  f.Add(b);
  f.Add({a.x + orient.x, a.y + orient.y, a.z + orient.z});
  tagZFG_BziChgRec rec{};
  rec.fig = member;
  rec.mode = 3;
  rec.form = &f;
  const uint32_t k = member->kind & 0xFFFF;
  return bobjCreate(bfigGetNodeSheet(member), k == 0x600 ? 0x600 : 0x500, FIT_MSG_NEW_FORM, &rec, 1);
}

// Needs the list acdRemakeInRepresentation returned. The order matters: joints are checked first,
// then the gaps still open are treated, and only then is the joint information renewed from the
// final positions.
int acdReseatRebuiltMembers(const std::vector<B_FigNode*>* rebuilt, const std::vector<B_FigNode*>* created,
                            const ZFG_CChkFlngPos_map* flanges) {
  if (!rebuilt) return 0;
  ACC_CMainDataGuard guard(0, 1);
  // The joints are checked kind by kind: the fittings that carry others first, the straights
  // last.
  for (int pass = 0; pass < 4; ++pass)
    for (B_FigNode* m : *rebuilt)
      if (alive(m) && acdJointCheckPass(acdBsdKindWord(m)) == pass) checkJoints(m, 1);
  // Joints left open by the rebuild: the user is asked once how to treat them (the answer may
  // apply to the gaps that follow); a member whose joint stays open is marked.
  int32_t& answer = acdConnectGapAnswer();
  // Starting from "keep position" drops any answer left from an earlier run, including one that
  // applied to all gaps.
  answer = ACD_GAP_KEEP_POSITION;
  for (B_FigNode* m : *rebuilt) {
    if (!alive(m)) continue;
    int gap = 0;
    if (answer & ACD_GAP_KEEP_POSITION) {
      if (acdCheckSheetLinkGaps(m) == 1) continue;
      // The user has just been asked about this member, so acdReseatConnections is told not to ask
      // again.
      gap = 1;
    }
    if ((answer & ACD_GAP_KEEP_CONNECTION) && acdReseatConnections(m, gap, 0) == 1) continue;
    acdDrawConnectWarning(m);
  }
  if (created)
    for (B_FigNode* p : *created)
      if (alive(p)) zfigSetBziSetugoInfo(p, 0, 1, nullptr, nullptr);
  for (B_FigNode* m : *rebuilt) {
    if (!alive(m)) continue;
    if (const ZFG_CChkFlngPos* f = flanges ? flanges->Find(m) : nullptr) {
      // A member whose ports stayed where they were keeps its joints as they are.
      std::vector<uint16_t> moved;
      // Fewer than one moved port means that the member needs no renewal.
      if (f->GetChgCtrlNo(&moved) < 1) continue;
      zfigSetBziSetugoInfo(m, 0, 1, nullptr, &moved);
    }
    zfigSetBziSetugoInfo(m, 0, 1, nullptr, nullptr);
  }
  return 1;
}

// Does for one member what acdReseatRebuiltMembers does for a list. With keepConnection set, gaps
// are closed without a question; otherwise the user decides. In both cases the member stays put
// and its partners move, and a gap left open is marked.
int acdRecheckMemberJoints(B_FigNode* member, int keepConnection, const std::vector<uint16_t>* changed) {
  if (!alive(member)) return 0;
  checkJoints(member, 1);
  if (keepConnection) {
    if (acdReseatConnections(member, 1, 1) == 0) acdDrawConnectWarning(member);
  } else {
    int32_t& answer = acdConnectGapAnswer();
    // Clears an earlier answer for all gaps, which would otherwise keep acdCheckSheetLinkGaps from
    // asking.
    answer = ACD_GAP_KEEP_POSITION | ACD_GAP_NO_APPLY_ALL;
    if (acdCheckSheetLinkGaps(member) == 0) {
      if (!(answer & ACD_GAP_KEEP_CONNECTION) || acdReseatConnections(member, 1, 1) == 0) acdDrawConnectWarning(member);
    }
  }
  zfigSetBziSetugoInfo(member, 0, 1, nullptr, changed);
  return 1;
}

int acdIsNodeInList(B_FigNode* member, const std::vector<B_FigNode*>& members) {
  if (!alive(member)) return 0;
  for (B_FigNode* m : members)
    if (m == member && alive(m)) return 1;
  return 0;
}

// A member counts as jointed when at least one of its connection rows has sheetFlag 1; it is added
// once, however many such rows it has.
void acdCollectJointedMembers(const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out) {
  out->clear();
  for (B_FigNode* m : members) {
    if (!alive(m)) continue;
    for (const ZBA_ConnEntry& row : acmdQueryAttrList<ZBA_ConnEntry>(m, BZA_CONNECT))
      if (row.sheetFlag == 1) {
        out->push_back(m);
        break;
      }
  }
}

// Sends mode 0, the check made before the joints are made again; acdReseatRebuiltMembers sends
// mode 1 afterwards.
int acdSendJointCheck(const std::vector<B_FigNode*>& members) {
  for (B_FigNode* m : members)
    if (alive(m)) checkJoints(m, 0);
  return 1;
}

void acdCollectStraightMembers(const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out) {
  out->clear();
  for (B_FigNode* m : members)
    if (straight(m)) out->push_back(m);
}

// Gives the run through `member` in order along its axis, reduced to those in `members`. The
// result is empty when nothing is linked to it, and otherwise may hold a single straight, so
// callers check the size.
void acdCollectLinkedInList(B_FigNode* member, const std::vector<B_FigNode*>& members, std::vector<B_FigNode*>* out) {
  out->clear();
  if (!alive(member)) return;
  ZFG_BziLinkInfo info;
  if (bobjSend(member, ZFG_MSG_LINK_INFO, &info) != 0) return;
  std::vector<B_FigNode*> run;
  if (info.linkedCount > 0) {
    // The run in order from the far side of the member's first end: what lies beyond that end,
    // the member, what lies beyond its second.
    tagRPT3 s{}, e{};
    Z_CBzi part(member, 1);
    part.GetVectPoi(0, &s);
    part.GetVectPoi(1, &e);
    const tagRPT3 u{e.x - s.x, e.y - s.y, e.z - s.z};
    auto at = [&](B_FigNode* n) {
      tagRPT3 p{};
      Z_CBzi(n, 1).GetVectPoi(0, &p);
      // The place along the member's direction, which needs no unit length because it serves for
      // comparison only. The member itself is at 0, what lies beyond its first end is negative.
      return (p.x - s.x) * u.x + (p.y - s.y) * u.y + (p.z - s.z) * u.z;
    };
    run.assign(info.linked, info.linked + info.linkedCount);
    run.push_back(member);
    std::stable_sort(run.begin(), run.end(), [&](B_FigNode* a, B_FigNode* b) { return at(a) < at(b); });
  }
  // The run is a copy by now, so the engine's list can be released before it is used.
  zfigBziLinkInfoFree(&info);
  if (run.size() < 2) return;
  for (B_FigNode* n : run)
    if (acdIsNodeInList(n, members)) out->push_back(n);
}

// Merges runs back into one straight where division is switched off. A straight taken in by an
// earlier merge may be gone when its turn comes, hence the test at the top of each round.
int acdRejoinDividedRuns(const ZGB_CZZumGblPair* gbl, const std::vector<B_FigNode*>& members) {
  std::vector<B_FigNode*> straights;
  acdCollectStraightMembers(members, &straights);
  for (B_FigNode* s : straights) {
    if (!alive(s)) continue;
    ZGB_CZZumGbl* block = (s->kind & 0xFFFF) == 0x600 ? acdZumGblSanBlock(gbl) : acdZumGblAirBlock(gbl);
    const ZGB_CShoki* settings = acdShokiOfBlock(block);
    if (!settings || settings->general.divideStraight != 0) continue;
    std::vector<B_FigNode*> linked;
    acdCollectLinkedInList(s, straights, &linked);
    if (linked.size() < 2 || !alive(linked[0])) continue;
    // The first straight of the run takes in the others one after the other, while they stand
    // joined in line and the engine makes the length.
    for (size_t i = 1; i < linked.size(); ++i) {
      if (!alive(linked[i])) continue;
      tagACD_BziNodeListMsg merge;
      merge.mode = ACD_REJOIN_DIVIDED_CODE;
      merge.nodes.Add(linked[0]);
      merge.nodes.Add(linked[i]);
      // After a refusal the straights further on are not tried, because they would no longer
      // adjoin the first one.
      if (bobjSend(linked[0], ZFG_MSG_MERGE_STRAIGHTS, &merge) != 0) break;
    }
  }
  return 1;
}

// This and the three helpers below pass a null on, so they can be chained and only the last result
// needs a test.
ZGB_CZZumGblPair* acdZumGblOf(ZGB_CSys* sys, uint16_t zid) {
  return sys ? sys->GetZZumGbl(bgbZidToPtr(static_cast<int16_t>(zid)), 0) : nullptr;
}
ZGB_CZZumGbl* acdZumGblAirBlock(const ZGB_CZZumGblPair* gbl) { return gbl ? gbl->first : nullptr; }
ZGB_CZZumGbl* acdZumGblSanBlock(const ZGB_CZZumGblPair* gbl) { return gbl ? gbl->second : nullptr; }
ZGB_CShoki* acdShokiOfBlock(ZGB_CZZumGbl* block) { return block ? &block->shoki : nullptr; }

int acdGetFigNodeArea(B_FigNode* member, tagRAREA* area) {
  if (!area) return 0;
  tagRAREA a{};
  // On failure the area is set to zero, so a caller that ignores the result still reads defined
  // numbers.
  if (!alive(member) || bfigGetNodeArea(member, &a) != 1) {
    *area = tagRAREA{0, 0, 0, 0};
    return 0;
  }
  *area = a;
  return 1;
}
