// The run and flange fix-ups of a replaced member (see ACD_BChgFlange.h).
#include "ACD_BChgFlange.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACD_BMovKanro_Util.h"
#include "acl_flange.h"
#include "acl_flangecheck.h"
#include "bgbsys.h"
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_joint_check.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "partjoint.h"
#include "ventui.h"
#include "zbzi.h"
#include "zfg_bziview.h"
#include "zfg_hgroupconn.h"
#include "zfg_radius.h"
#include "zfg_setugo.h"
#include "zfg_sizechg.h"
#include "zob_records.h"

using acd_bmv::alive;

namespace {

constexpr double kTol = 0.01;

// The end-joint question of a member's port put to the part engine: the partner joined there,
// or null.
B_FigNode* partnerAt(B_FigNode* member, int port, ZOB_CBziChgParm* q) {
  q->result = 0;
  q->endMask = ZOB_CHG_END_JOINT;
  q->endBlock[6] = static_cast<uint8_t>(port + 1);
  if (bobjSend(member, ZFG_MSG_CHANGE_QUERY, q) != 0 || q->result != 1 || !q->joint) return nullptr;
  B_FigNode* p = q->joint->partner;
  return alive(p) ? p : nullptr;
}
B_FigNode* partnerAt(B_FigNode* member, int port) {
  ZOB_CBziChgParm q;
  return partnerAt(member, port, &q);
}

// The port of `nb` joined to `to`, -1 none.
int portJoinedTo(B_FigNode* nb, B_FigNode* to) {
  const std::vector<ZFG_PortEntry> ports = accPortList(nb);
  for (const ZFG_PortEntry& p : ports)
    if (p.joinedId > 0 && p.joinedId == int32_t(to->id & 0x7FFFFFF)) return p.tap;
  return -1;
}

// The face data of a member's part: its joint class (flange letter) and face style.
tagZ_BziJointData jointBytes(B_FigNode* n) {
  char code[16] = {};
  Z_CBziSrch s;
  if (alive(n) && zfigBziGetBziCode(n, code) == 1) s.GetBziSrchData(code);
  return zbiGetJointData(s.Data());
}
// A neighbour with a flange of its own (flange letter set, not "c").
bool flangedFace(const tagZ_BziJointData& d) { return !zbiJointIsPlain(d.jointClass); }

void placeGroupModeOff() { BGB_sCSys.execStatus.SetSelPlaceGroup(BGB_sCSys.execStatus.IsSelPlaceGroup(), 0); }

tagRPT3 portPoint(B_FigNode* n, int port) {
  for (const ZFG_PortEntry& p : accPortList(n))
    if (p.tap == port) return p.point;
  return {};
}
tagRPT3 portDir(B_FigNode* n, int port) {
  for (const ZFG_PortEntry& p : accPortList(n))
    if (p.tap == port) return acd_bmv::unit(acd_bmv::sub(p.point, p.body));
  return {};
}

// The end of a straight moved along its axis to `to`, its other end kept; 0 done, -1 refused.
int stretchEnd(B_FigNode* straight, int port, const tagRPT3& to) { return Z_CBzi(straight, 1).ChknStretch(port, &to); }

// The length of a straight piece (its first two ports apart).
double pieceLength(B_FigNode* n) {
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  return p.size() >= 2 ? acd_bmv::dist(p[0].point, p[1].point) : 0;
}

}  // namespace

int acmdBChgFlangedPipe(const char* code, char* flangeCode) {
  if (flangeCode) *flangeCode = 0;
  if (!code || !code[0]) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  const uint32_t f = zfigBziPartFlagOfCode(code);
  // A pipe part: bits 0 and 3, no duct bits unless a pipe-like bit says otherwise, no special pipe.
  if (!(f & 0x1) || !(f & 0x8)) return 0;
  if (((f & 0x2) || (f & 0x4)) && !(f & 0x9000)) return 0;
  if (f & 0x29000) return 0;
  uint8_t kind = 0;
  if (aclChkFlngNode(code, &kind) == 0) return 0;
  // Flange kinds are numbered from 1, their letters from "a"; kind 99 is read as 2.
  if (kind == 99) kind = 2;
  if (flangeCode) *flangeCode = kind ? static_cast<char>('a' + kind - 1) : 0;
  return 1;
}

void acdBChgJoinGroups(B_FigNode* anchor, B_FigNode* piece) {
  bpgPlaceGroupAttrAdd(anchor, piece);
  auto* conn = new ZFG_CSetHGroupConnect();
  conn->Set(anchor, 0);
  conn->Add(piece);
  bfigConnectTblEntry(conn, 1);
}

void acdBChgSetNotedJoints(const CArray<tagACD_ChngCtrInfo>& noted) {
  for (INT_PTR i = 0; i < noted.GetSize(); ++i) {
    const tagACD_ChngCtrInfo& n = noted.GetAt(i);
    if (!alive(n.member)) continue;
    std::vector<uint16_t> numbers;
    for (INT_PTR k = 0; k < n.ctrNo.GetSize(); ++k) numbers.push_back(n.ctrNo.GetAt(k));
    zfigSetBziSetugoInfo(n.member, 0, 0, nullptr, numbers.empty() ? nullptr : &numbers);
  }
}

std::vector<B_FigNode*> acdBChgWalkRun(B_FigNode* member, int port) {
  std::vector<B_FigNode*> chain;
  B_FigNode* cur = member;
  int through = port;
  bool passedFlange = false;
  while (alive(cur)) {
    B_FigNode* nb = partnerAt(cur, through);
    if (!nb || std::find(chain.begin(), chain.end(), nb) != chain.end() || nb == member) break;
    // Of the next member's first two taps, the one holding the joining connection tells the far
    // one the walk goes on through.
    ZFG_BziTapList taps;
    const int joining = portJoinedTo(nb, cur);
    int far = -1;
    if (bobjSend(nb, ZFG_MSG_TAPS, &taps) == 0 && taps.taps.size() >= 2) {
      if (taps.taps[0].port == joining) far = taps.taps[1].port;
      else if (taps.taps[1].port == joining) far = taps.taps[0].port;
    }
    chain.push_back(nb);
    if (far < 0 || zfigBziGetSubID(nb) != ACD_BCHG_SUB_FLANGE || passedFlange) break;
    passedFlange = true;
    cur = nb;
    through = far;
  }
  return chain;
}

int acdBChgFixRuns(B_FigNode* member, bool oldFlanged, bool inLine) {
  if (!alive(member) || !oldFlanged || !inLine) return 1;
  std::vector<B_FigNode*> drop, recheck;
  CArray<tagACD_ChngCtrInfo> changed;
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  for (int e = 0; e < 2; ++e) {
    const std::vector<B_FigNode*> chain = acdBChgWalkRun(member, e);
    if (chain.empty()) continue;
    // Trim: a flange piece next to the member goes; the member behind it is repaired.
    B_FigNode* repair = nullptr;
    B_FigNode* dropped = nullptr;
    if (chain.size() >= 2) {
      dropped = chain[0];
      repair = chain[1];
    } else if (zfigBziGetSubID(chain[0]) == ACD_BCHG_SUB_FLANGE) {
      dropped = chain[0];
    } else {
      repair = chain[0];
    }
    if (dropped) drop.push_back(dropped);
    if (!alive(repair)) continue;
    const tagRPT3 endPt = portPoint(member, e);
    const tagRPT3 endDir = portDir(member, e);
    if (zfigBziGetSubID(repair) == ACD_BCHG_SUB_STRAIGHT) {
      // The straight's end towards the member (joined to the dropped piece, or to the member) and
      // its far connection.
      int nearPort = dropped ? portJoinedTo(repair, dropped) : portJoinedTo(repair, member);
      if (nearPort < 0) nearPort = acd_bmv::portAt(accPortList(repair), dropped ? portPoint(dropped, 0) : endPt);
      if (nearPort < 0 || nearPort > 1) continue;
      const int farPort = 1 - nearPort;
      B_FigNode* far = partnerAt(repair, farPort);
      placeGroupModeOff();
      ZFG_CChkFlngPos check(repair);
      const int r = stretchEnd(repair, nearPort, endPt);
      if (r == -1) return -1;
      if (r == 1) {
        // The straight gave way whole: the member is joined on to the member beyond it.
        tagZFG_PortRelinkList list;
        list.Add(static_cast<int16_t>(e), far, static_cast<int16_t>(far ? portJoinedTo(far, repair) : 0));
        list.send = 1;
        bobjSend(member, ZFG_MSG_PORT_RELINK, &list);
        ZOB_CBziCnctParm cn;
        if (far && (bobjSend(far, ZFG_MSG_KEEP_CHECK, &cn) != 0 || !cn.errors.empty())) return -1;
        continue;
      }
      std::vector<uint16_t> moved;
      check.GetChgCtrlNo(&moved);
      tagACD_ChngCtrInfo note;
      note.member = repair;
      for (uint16_t m : moved) note.ctrNo.Add(m);
      changed.Add(note);
      continue;
    }
    // Another neighbour: it is handed the member's end, and where its end stands apart on the
    // member's end line a pipe joint piece of the member's usage fills the gap.
    const int nbPort = dropped ? portJoinedTo(repair, dropped) : portJoinedTo(repair, member);
    if (nbPort < 0) continue;
    tagZFG_PortRelinkList relink;
    relink.Add(static_cast<int16_t>(nbPort), member, static_cast<int16_t>(e));
    relink.send = 1;
    if (dropped) {
      // The dropped piece lets both go first, so that they can be joined to each other.
      bobjDelete(dropped, 0);
      drop.erase(std::remove(drop.begin(), drop.end(), dropped), drop.end());
    }
    bobjSend(repair, ZFG_MSG_PORT_RELINK, &relink);
    const tagRPT3 nbPt = portPoint(repair, nbPort);
    const double gap = acd_bmv::dist(endPt, nbPt);
    const bool onLine = lfigCmpr1D(acd_bmv::dot(acd_bmv::sub(nbPt, endPt), endDir), gap) == 0;
    if (gap > kTol && onLine) {
      tagACD_BChgPieceParm piece;
      piece.chg.endBlock[6] = static_cast<uint8_t>(e + 1);
      piece.chg.joinedId = static_cast<int32_t>(repair->id & 0x7FFFFFF);
      piece.chg.index = nbPort;
      const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(member));
      const int16_t u = Z_CBziComn(repair).GetBziYoto();
      char family[5] = {};
      if (shoki && u >= 0 && u < ZGB_PIPE_YOTO_COUNT) std::memcpy(family, shoki->pipeYoto[u].pipeFamily, 4);
      else if (shoki && Z_CBziComn(member).GetBziYoto() >= 0)
        std::memcpy(family, shoki->pipeYoto[Z_CBziComn(member).GetBziYoto() % ZGB_PIPE_YOTO_COUNT].pipeFamily, 4);
      std::snprintf(piece.code, sizeof piece.code, "PIPE%s", family);
      piece.nodes.push_back(member);
      placeGroupModeOff();
      B_FigNode* made = bobjCreate(sheet, bfigHandleID(member), ZFG_CREATE_JOINT_PIECE, &piece, 1);
      if (!made) return -1;
      acdBChgJoinGroups(member, made);
      tagACD_ChngCtrInfo note;
      note.member = made;
      changed.Add(note);
    } else {
      recheck.push_back(repair);
    }
  }
  placeGroupModeOff();
  for (B_FigNode* n : recheck) {
    if (!alive(n)) continue;
    ZOB_CBziCnctParm cn;
    if (bobjSend(n, ZFG_MSG_KEEP_CHECK, &cn) != 0 || !cn.errors.empty()) return -1;
  }
  for (B_FigNode* n : drop)
    if (alive(n)) bobjDelete(n, 0);
  acdBChgSetNotedJoints(changed);
  zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
  return 0;
}

double acdBChgFlangeThickness(const B_CFormVctPt& outline) {
  if (outline.GetNum() < 2) return 0;
  const tagRPT3 a = outline.GetPt(0), b = outline.GetPt(1);
  return acd_bmv::dist(a, b);
}

int acmdBChgMeasureFlange(BGB_CSheet* sheet, const char* code, uint8_t flag, const int16_t sizes[8], uint8_t attr,
                          B_CFormVctPt* out) {
  if (!sheet || !code || !*code || !out) return 0;
  // The views request names the code and the flag byte; a flange has no views of its own, so its
  // outline is the part the part engine works out in the sizes asked for.
  tagZFG_BziViewReq views{};
  std::strncpy(views.code, code, sizeof views.code - 1);
  views.view = flag;
  bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_BZI_VIEWS, &views);
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec a;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&a);
  accCopyAgbSettings(&a);
  a.flag465 = flag;
  a.flag14 = 0;
  a.flag466 = 1;
  for (int k = 0; k < 8; ++k) a.pipe[k] = static_cast<uint16_t>(sizes ? sizes[k] : 0);
  a.rest136[1] = attr;   // byte 137: the member's attribute byte
  std::strncpy(rec.code, code, sizeof rec.code - 1);
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {1000, 0, 0};
  rec.pts[1] = {0, 0, 1};
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  rec.attr = &a;
  rec.sheet = sheet;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return 0;
  out->SetNum(0);
  // The flange's outline from its origin (its near face) and its far face on.
  for (int32_t k = 0; k < zfigPrePointCount(&q.points); ++k)
    if (const tagRPT3* p = zfigPrePoint(&q.points, k)) out->Add(*p);
  zfigPrePointsFree(&q.points);
  return out->GetNum() >= 2 ? 1 : 0;
}

int acdBChgFixFlanges(B_FigNode* member, char newLetter, bool oldFlanged, bool inLine, ZGB_CShoki* looks) {
  if (!alive(member) || newLetter == 0 || !inLine) return 1;
  // A drawing in design mode draws no pair flanges: nothing of the run gives way to them.
  if (AGB_sCSys.GetSekkeiMode() != 0) return 1;
  const uint8_t kind = newLetter == 'c' ? 2 : static_cast<uint8_t>(newLetter - 'a' + 1);
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  if (!oldFlanged) {
    // The member's joints checked as the part engine made it: a joint that does not hold ends
    // the fix-up.
    placeGroupModeOff();
    ZOB_CSetugoCheckParm chk;
    chk.request = 0;
    chk.sheet = sheet;
    chk.shoki = ZGB_sCSys.GetShoki(zum);
    if (bobjSend(member, ZFG_MSG_JOINT_CHECK, &chk) != 0) return -1;
    zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
  }
  int16_t size = 0;
  uint8_t sizeKind = 0;
  const bool sized = zfigBziGetKucSize(member, 0, &size, &sizeKind, 0) == 1;
  int16_t sizes[8] = {};
  if (sized)
    for (int16_t& s : sizes) s = size;
  uint8_t attrByte = 0;
  {
    ZFG_BziAttrQuery q;
    q.code = 1284;
    if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes > 137)
      attrByte = static_cast<uint8_t*>(q.data)[137];
    zfigBziAttrQueryFree(&q);
  }
  char flangeCode[13] = {};
  aclGetFlangCode(member, kind, flangeCode);
  B_CFormVctPt outline;
  outline.SetDefault(104);
  double thick = 0;
  if (acmdBChgMeasureFlange(sheet, flangeCode, 1, sizes, attrByte, &outline) == 1)
    thick = acdBChgFlangeThickness(outline);
  if (thick <= 0) thick = aclPairFlangLength(kind, size);

  enum { NONE, ALL_ENDS, PENDING } form = NONE;
  std::vector<int16_t> pending;
  const tagZ_BziJointData own = jointBytes(member);
  const uint32_t fk = bfigHandleID(member);
  const bool memberKind = fk == FIG_KIND_MEMBER || fk == FIG_KIND_MEMBER_600 || fk == FIG_KIND_MEMBER_480;
  // A flange piece standing alone shows a face of its own: it takes its flanges at its open ends.
  const bool ownFace = zfigBziGetSubID(member) == ACD_BCHG_SUB_FLANGE;
  if (!memberKind || bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1 || !flangedFace(own) ||
      own.jointClass == BZI_JOINT_PLAIN_C || ownFace) {
    form = ALL_ENDS;
  } else {
    ZOB_CBziSetugoList joints;
    if (joints.Read(member) == 0 && accPortList(member).empty()) return 0;
    const std::vector<ZFG_PortEntry> ports = accPortList(member);
    std::vector<tagZ_FigAttrBzi_Setugo> list = joints.GetShCnDataArr();
    std::sort(list.begin(), list.end(),
              [](const tagZ_FigAttrBzi_Setugo& x, const tagZ_FigAttrBzi_Setugo& y) { return x.ownEnd < y.ownEnd; });
    for (const ZFG_PortEntry& p : ports) {
      const bool joined = std::any_of(list.begin(), list.end(),
                                      [&](const tagZ_FigAttrBzi_Setugo& j) { return j.ownEnd == p.tap; });
      if (!joined) {
        pending.push_back(p.tap);
        form = PENDING;
      }
    }
    int lastCheck = 0;
    tagRPT3 offset{};
    B_FigNode* lastKept = nullptr;
    int lastKeptPort = -1;
    auto addPending = [&](int16_t tap) {
      if (std::find(pending.begin(), pending.end(), tap) == pending.end()) pending.push_back(tap);
      form = PENDING;
    };
    for (const tagZ_FigAttrBzi_Setugo& j : list) {
      const int16_t tap = j.ownEnd;
      B_FigNode* nb = bfigNode(zum, static_cast<uint32_t>(j.id));
      if (!alive(nb) || bfigHandleID(nb) == FIG_KIND_COMPONENT) continue;
      const tagRPT3 at = portPoint(member, tap), dir = portDir(member, tap);
      const tagZ_BziJointData his = jointBytes(nb);
      if (flangedFace(his) && his.jointClass != BZI_JOINT_PLAIN_C) {
        // The neighbour meets the member with a flange of its own: its face is checked, or a
        // welded-neck flange changed for its slip-on twin. No pair flange is laid there.
        int result = 0;
        if (his.jointStyle == BZI_JOINT_STYLE_WELDNECK)
          lastCheck = aclChangeFlangWtoS(member, tap, j.hisEnd, nb, &offset, nullptr);
        else
          lastCheck = aclFlangCheck(member, tap, j.hisEnd, nb, &offset, &result, 0);
        continue;
      }
      // Another neighbour: its chain of straights in line, walked from the member's side.
      ZFG_BziLinkInfo info;
      if (bobjSend(nb, ZFG_MSG_LINK_INFO, &info) != 0) continue;   // a fitting cannot give way
      std::vector<B_FigNode*> chain{nb};
      std::vector<std::pair<double, B_FigNode*>> beyond;
      const double nbFar = acd_bmv::dot(acd_bmv::sub(portPoint(nb, 1 - std::max(0, portJoinedTo(nb, member))), at), dir);
      for (int32_t k = 0; k < info.linkedCount; ++k) {
        B_FigNode* s = info.linked[k];
        const std::vector<ZFG_PortEntry> sp = accPortList(s);
        if (sp.size() < 2) continue;
        const double d0 = acd_bmv::dot(acd_bmv::sub(sp[0].point, at), dir);
        const double d1 = acd_bmv::dot(acd_bmv::sub(sp[1].point, at), dir);
        if (std::min(d0, d1) >= nbFar - kTol) beyond.push_back({std::min(d0, d1), s});
      }
      zfigBziLinkInfoFree(&info);
      std::sort(beyond.begin(), beyond.end(),
                [](const std::pair<double, B_FigNode*>& x, const std::pair<double, B_FigNode*>& y) { return x.first < y.first; });
      for (const auto& b : beyond) chain.push_back(b.second);
      double walked = 0;
      size_t keep = chain.size();
      for (size_t i = 0; i < chain.size(); ++i) {
        walked += pieceLength(chain[i]);
        if (walked > thick + kTol) {
          keep = i;
          break;
        }
      }
      if (keep < chain.size()) {
        // The pieces the flange covers go; the first beyond is cut back to the flange's far face.
        for (size_t i = 0; i < keep; ++i) bobjDelete(chain[i], 0);
        B_FigNode* kept = chain[keep];
        const std::vector<ZFG_PortEntry> kp = accPortList(kept);
        const int near = acd_bmv::dist(kp[0].point, at) <= acd_bmv::dist(kp[1].point, at) ? 0 : 1;
        stretchEnd(kept, near, acd_bmv::add(at, acd_bmv::mul(dir, thick)));
        lastKept = kept;
        lastKeptPort = near;
        addPending(tap);
        continue;
      }
      // The whole chain lies within the flange: it goes, and the member beyond decides.
      B_FigNode* last = chain.back();
      const std::vector<ZFG_PortEntry> lp = accPortList(last);
      const int lastFar = lp.size() >= 2 && acd_bmv::dist(lp[0].point, at) > acd_bmv::dist(lp[1].point, at) ? 0 : 1;
      const tagRPT3 chainEnd = portPoint(last, lastFar);
      B_FigNode* far = partnerAt(last, lastFar);
      for (B_FigNode* piece : chain) bobjDelete(piece, 0);
      const tagZ_BziJointData fr = jointBytes(far);
      if (!alive(far) || lastCheck != 0 || !flangedFace(fr) || fr.jointClass == BZI_JOINT_PLAIN_C) {
        addPending(tap);
        continue;
      }
      int result = 0;
      if (fr.jointStyle == BZI_JOINT_STYLE_WELDNECK) {
        ZOB_CBziSetugoList farJoints;
        farJoints.Read(far);
        const std::vector<tagZ_FigAttrBzi_Setugo>& fj = farJoints.GetShCnDataArr();
        const int flagWord = !fj.empty() && fj.back().ownEnd == 0 ? 1 : 0;
        const tagRPT3 shift = acd_bmv::sub(chainEnd, at);
        lastCheck = aclChangeFlangWtoS(member, tap, flagWord, far, &offset, &shift);
      } else {
        lastCheck = aclFlangCheck(member, tap, 5, far, &offset, &result, 1);
      }
      addPending(tap);
    }
    // A flange check that found the faces apart brings the last kept piece on by its offset.
    if (lastCheck && alive(lastKept) && lastKeptPort >= 0)
      stretchEnd(lastKept, lastKeptPort, acd_bmv::add(portPoint(lastKept, lastKeptPort), offset));
  }
  if (form == NONE) return 0;
  if (!sized) return 0;
  if (form == ALL_ENDS) {
    aclBziPairFlangCreateAll(member, kind, looks);
    return 0;
  }
  const std::vector<ZFG_PortEntry> ports = accPortList(member);
  for (int16_t tap : pending) {
    B_FigNode* flange = aclBziPairFlangCreate(member, kind, static_cast<uint8_t>(tap), looks);
    if (alive(flange)) zfigSetBziSetugoInfo(flange, 0, 0, nullptr, nullptr);
  }
  zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
  return 0;
}
