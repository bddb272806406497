// Route library: the pick at a member's end made usable for a run: the riser end nearest the
// level, a joined end turned into a side pick or into the line the member offers at the joint,
// and the free connection port of equipment.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACC_PipeKind.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "Acmdrolb_PortSize.h"
#include "AcmdRouteHost.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "syskit.h"
#include "zbzi.h"
#include "zob_records.h"
#include "partengine.h"
#include "ACD_BsdLib.h"
#include "AcmdBEdit01.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "ventui.h"
#include "ACC_FigNode.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include <string>
#include <initializer_list>

namespace {

// A port lies at a plan point within this distance.
constexpr double kPortReach = 0.001;

bool live(B_FigNode* n) { return n && bfigIsAlive(n); }

bool figPoint(B_FigNode* n, int k, tagRPT3* out) {
  if (!live(n) || (n->flags & FIG_NODE_NODATA) || k < 0) return false;
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (size_t(k) >= pts.size()) return false;
  *out = pts[size_t(k)];
  return true;
}

bool isVerticalDir(const tagRPT3& u) {
  const tagRPT3 up{0, 0, 1}, down{0, 0, -1};
  return lchkpos3dPtPt(&u, &up) || lchkpos3dPtPt(&u, &down);
}

bool unitOf(const tagRVCT3& l, tagRPT3* u) { return zlm3dVctToPosVctUnit(&l, u) == 0; }

int16_t word16(const uint8_t* p) { return int16_t(p[0] | (p[1] << 8)); }

// The side pick at a member's end point P: both lines start at P and run to the point 150.0
// beyond line 1's end turned 90 and 270 degrees about the vertical through P.
void sidePickAt(tagZFG_BziGetSizeParm* q, const tagRPT3& p, int16_t* code) {
  tagRVCT3 line1{q->p[0], q->p[2]};
  tagRPT3 t;
  acmdRoutePointBeyondEnd(&line1, 150.0, &t);
  const tagRVCT3 axis{p, {p.x, p.y, p.z + 1}};
  tagRPT3 t1, t2;
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, 90.0);
  lmtrans3dPt(&t, &t1);
  lmtrans3dSetTurn(&axis, 270.0);
  lmtrans3dPt(&t, &t2);
  lmtrans3dPop();
  q->p[0] = p;
  q->p[1] = p;
  q->p[2] = t1;
  q->p[3] = t2;
  *code = ZFG_SIZE_SIDE;
}

}  // namespace

void acmdRouteRiserEndForLevel(tagZFG_BziGetSizeParm* q, double level) {
  if (!q || !live(q->node)) return;
  B_FigNode* m = q->node;
  // 1. Only a vertical line 1 is looked at.
  const tagRVCT3 w{q->p[0], q->p[2]};
  tagRPT3 wu;
  if (!unitOf(w, &wu) || !isVerticalDir(wu)) return;
  // 2.-3. The end items of the member's family.
  const uint16_t code = zfigBziGetSubID(m);
  const uint16_t top = code & 0xF000, hi = code & 0xFF00;
  uint16_t group;
  size_t entry;
  if (hi == 0x6000 || hi == 0x6100 || top == 0x0000 || top == 0x1000) {
    group = BZA_DUCT_ENDS;
    entry = sizeof(ZBA_DuctEnd);
  } else if (hi == 0x6200 || top == 0x2000) {
    group = BZA_PIPE_ENDS;
    entry = sizeof(ZBA_PipeEnd);
  } else if (top == 0x3000 || top == 0x7000) {
    group = BZA_REIB_ENDS;
    entry = sizeof(ZBA_ReibEnd);
  } else {
    return;
  }
  std::vector<uint8_t> items;
  int32_t count = 0;
  if (!acmdQueryAttrBytes(m, group, &items, &count)) return;
  const tagRPT3 wr{-wu.x, -wu.y, -wu.z};
  const bool onLineTest = group == BZA_REIB_ENDS || (group == BZA_PIPE_ENDS && (code == ID_PIPE_FLEX || code == ID_PIPE_FREE_FLEX));
  double best = DBL_MAX;
  int32_t chosen = q->endNo;
  tagRVCT3 chosenLine = w;
  // 4.-5. The free end parallel to line 1 whose end point lies nearest the level.
  for (size_t i = 0; i + entry <= items.size(); i += entry) {
    const uint8_t* it = items.data() + i;
    const int16_t end = word16(it), inner = word16(it + 2);
    tagRVCT3 e;
    tagRPT3 eu;
    if (!figPoint(m, inner, &e.s) || !figPoint(m, end, &e.e) || !unitOf(e, &eu)) continue;
    if (!lchkpos3dPtPt(&eu, &wu) && !lchkpos3dPtPt(&eu, &wr)) continue;
    if (zfigBziGetSetuNo(m, end) != -1) continue;
    if (onLineTest) {
      tagRPT3 foot;
      if (lpt3dVertToLine(&e.s, &w, &foot) == LFIG_POS_FAILED || !lchkpos3dPtPt(&foot, &e.s)) continue;
    }
    const double qd = std::fabs(e.e.z - level);
    if (!(qd < best)) continue;
    best = qd;
    chosen = end;
    chosenLine = e;
    if (group == BZA_DUCT_ENDS) {
      ZBA_DuctEnd d;
      std::memcpy(&d, it, sizeof d);
      q->width = d.noSize == 1 ? 0 : d.size1;
      q->height = d.noSize == 1 ? 0 : d.size2;
    } else if (group == BZA_PIPE_ENDS) {
      ZBA_PipeEnd d;
      std::memcpy(&d, it, sizeof d);
      q->pipeSize = d.noSize == 1 ? 0 : d.size;
    } else {
      ZBA_ReibEnd d;
      std::memcpy(&d, it, sizeof d);
      q->sizeA = d.noSize == 1 ? 0 : double(d.sizeA);
      q->sizeB = d.noSize == 1 ? 0 : double(d.sizeB);
    }
  }
  // 6. Another end: line 1 and the end number move to it.
  if (chosen != q->endNo) {
    q->p[0] = chosenLine.s;
    q->p[2] = chosenLine.e;
    q->endNo = chosen;
    q->p[4].z = chosenLine.s.z;
  }
}

void acmdRouteAdjustEndPick(tagZFG_BziGetSizeParm* q, int16_t* code) {
  if (!q || !code || !live(q->node)) return;
  B_FigNode* m = q->node;
  BGB_CZum* zum = bgbZidToPtr(q->zid);
  if (!zum) zum = bfigGetNodeZum(m);
  const ZGB_CShoki* shoki = acmdShokiOf(zum);
  // 1. The connection at the picked end; none changes nothing.
  ZBA_ConnEntry c{};
  if (!acmdGetMemberEndConnect(m, static_cast<int16_t>(q->endNo), &c)) return;
  // 2. Both straight?
  B_FigNode* j = bfigNode(zum, static_cast<uint32_t>(c.id));
  const bool sM = bobjSend(m, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1;
  const bool sJ = live(j) && bobjSend(j, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1;
  tagRPT3 p;
  // 3. Two straights: a pick on the member's side at that end.
  if (sM && sJ) {
    if (figPoint(m, q->endNo, &p)) sidePickAt(q, p, code);
    return;
  }
  // 4. The same in machine-room mode at a pipe joined to a machine-room joint part.
  if (CGB_CSys::GetKikaishitsuOption() && shoki && shoki->general.machineRoomBranch == 1 && sM && !sJ &&
      bobjSend(m, ZFG_MSG_IS_PIPE_MEMBER, nullptr) != 0 && acmdRouteIsJointFamilyPart(j) &&
      (c.hisEnd == 1 || c.hisEnd == 2)) {
    if (figPoint(m, q->endNo, &p)) sidePickAt(q, p, code);
    return;
  }
  // 5. Otherwise the member's part object decides: a single-ended part asks the member where a
  // run may attach at the joint.
  Z_CBzi bzi(m, 1);
  if (bzi.GetFlngCnt() == 1 && !(bzi.GetKindFlag() & 0x10)) {
    ZOB_CBziChgParm chg;
    chg.mode = ZOB_CHG_ATTACH_AT_JOINT;
    chg.joinedId = c.id;
    bobjSend(m, ZFG_MSG_CHANGE_QUERY, &chg);
    if (chg.result && chg.answer) {
      *code = ZFG_SIZE_END;
      q->p[0] = chg.answer->from;
      q->p[2] = chg.answer->at;
    } else {
      *code = ZFG_SIZE_NONE;
    }
  } else {
    *code = ZFG_SIZE_NONE;
  }
}

namespace {

// The ports are sought at the record's plan point: where the figure has a port there, only the
// ports there count (the host lists every port of the figure); the first free one of them.
int firstFree(const ZFG_PortListReply& r) {
  const auto atPoint = [&](const ZFG_PortEntry& e) {
    return std::hypot(e.point.x - r.at.x, e.point.y - r.at.y) <= kPortReach;
  };
  bool anyThere = false;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) anyThere = anyThere || atPoint(r.ports[i]);
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (r.ports[i].conn == 0xFF && (!anyThere || atPoint(r.ports[i]))) return int(i);
  return int(r.ports.GetSize());
}

void askPorts(B_FigNode* equip, ZFG_PortListReply* r) {
  r->ports.RemoveAll();
  if (live(equip)) bobjSend(equip, ZFG_MSG_PORT_LIST, r);
}

}  // namespace

int acmdRouteFindFreePort(B_FigNode* equip, ZFG_PortListReply* rec, int* index) {
  if (!rec || !index) return 0;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  // 1. The port mode and the family and classification of the current setting.
  const int mode = shoki && shoki->general.usageLock == 0 && shoki->general.usageFromMember == 1 ? 1 : 2;
  rec->portMode = mode;
  tagACD_FamilyUsageRec fu;
  acmdRouteFamilyAndCategory(&fu, ACD_SYS_CURRENT, -1);
  rec->family = fu.family;
  rec->usage = fu.category;
  rec->reibIndex = fu.reibIndex;
  askPorts(equip, rec);
  // 2. The first free port.
  int i = firstFree(*rec);
  // 3. None: the other duct shape is tried.
  if (i == int(rec->ports.GetSize()) && (rec->family == 0x0000 || rec->family == 0x1000)) {
    const bool wasRect = rec->family == 0x0000;
    const uint8_t other = wasRect ? ACD_SYS_ROUND : ACD_SYS_RECT;
    const uint8_t own = wasRect ? ACD_SYS_RECT : ACD_SYS_ROUND;
    tagACD_FamilyUsageRec fo;
    acmdRouteFamilyAndCategory(&fo, other, acmdYotoRowCode(shoki, own, acmdCurUsage(own)));
    rec->family = fo.family;
    rec->usage = fo.category;
    askPorts(equip, rec);
    i = firstFree(*rec);
  }
  // 4.-5. Found, or none in port mode 2.
  if (i < int(rec->ports.GetSize())) {
    *index = i;
    return 1;
  }
  *index = int(rec->ports.GetSize());
  if (mode != 1) return 0;
  // 6. Port mode 1: an open search over every port, and the user is asked about a port of
  // another usage.
  ZFG_PortListReply open;
  accBziPtListReplyInit(&open);
  open.at = rec->at;
  open.portMode = 0;
  open.family = 0;
  open.usage = 0;
  open.request = 0;
  askPorts(equip, &open);
  const bool duct = rec->family == 0x0000 || rec->family == 0x1000;
  int found = -1;
  char name[64] = {};
  for (uint32_t k = 0; k < open.ports.GetSize(); ++k) {
    const ZFG_PortEntry& e = open.ports[k];
    if (e.conn != 0xFF) continue;
    if (duct ? (e.family == 0x0000 || e.family == 0x1000) : e.family == rec->family) {
      found = int(k);
      if (duct) zflGetDuctShokBunruiName(e.usage, name, sizeof name);
      else zflGetPipeShokBunruiName(e.usage, name, sizeof name);
      break;
    }
  }
  if (found < 0) return 0;
  const char* inserts[] = {name, nullptr};
  bmsgSet(0x500400C8, 4, inserts, 0);
  if (bmsgDispMsgBox(0) != IDYES) return 0;
  rec->request = open.request;
  rec->at = open.at;
  rec->family = open.ports[uint32_t(found)].family;
  rec->ports.RemoveAll();
  for (uint32_t k = 0; k < open.ports.GetSize(); ++k) rec->ports.Add(open.ports[k]);
  *index = found;
  return 1;
}

// ---- the end record from a picked member ---------------------------------------------------
namespace {

constexpr uint32_t kEquipHandle = 0x50120;

// The equipment is told that a run meets its port: with the settings' size priority the port
// takes the run's size (the current size of its shape, as the route panel gave it), else it
// keeps its own; the size query asked again then answers the size the run meets there. A run
// of another shape than the port's (a rectangular run on a round neck) meets the port's size
// through a transition, so the port keeps its size.
// The port a pick gave the run's size, until the run is laid there: a run given up before
// (the pick stepped back from, the junction dropped) gives the port its own size back.
struct PortSized {
  B_FigNode* node = nullptr;
  ZFG_PortEntry port{};
  int16_t size[2] = {0, 0};
} s_portSized;
int s_portSizing = 0;   // route step scopes held

void sendPortSize(B_FigNode* equip, const ZFG_PortEntry& port, uint8_t priority, const AGB_CSettingsBlock& sys) {
  ZFG_SetLevelRec rec;
  rec.region = port;
  rec.mode = ZFG_SET_LEVEL_RUN_PORT;
  rec.sizePriority = priority;
  rec.sys = sys;
  ACC_CMainDataGuard guard(0, 1);
  bobjSend(equip, ZFG_MSG_SET_LEVEL, &rec);
}

void portMeetsRun(B_FigNode* equip, const ZFG_PortEntry& port, const ZGB_CShoki* shoki, uint8_t runKind) {
  const bool sameShape = (port.family == 0x0000 && runKind == ACD_RUN_RECT) ||
                         (port.family == 0x1000 && runKind == ACD_RUN_ROUND) ||
                         (port.family == 0x2000 && (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN));
  if (s_portSizing == 0) return;
  acmdRoutePortSizeRevert();
  if (shoki && sameShape && shoki->general.sizePriority == 1 && port.size1 > 0) {
    s_portSized.node = equip;
    s_portSized.port = port;
    s_portSized.size[0] = port.size1;
    s_portSized.size[1] = port.size2;
  }
  ZFG_SetLevelRec rec;
  rec.region = port;
  rec.mode = ZFG_SET_LEVEL_RUN_PORT;
  rec.shokiByte = shoki ? shoki->general.levelPriority : 0;
  rec.sizePriority = shoki && sameShape ? shoki->general.sizePriority : 0;
  rec.sys = AGB_sCSys.block;
  rec.sys.kind = port.family == 0x1000 ? 3 : port.family == 0x0000 ? 2 : rec.sys.kind;
  ACC_CMainDataGuard guard(0, 1);
  bobjSend(equip, ZFG_MSG_SET_LEVEL, &rec);
}

bool angleIsOneOf(double a, std::initializer_list<double> list) {
  for (double v : list)
    if (lfigCmprAng(a, v) == 0) return true;
  return false;
}

bool segVertical(const tagRVCT3& s) {
  tagRPT3 u;
  return unitOf(s, &u) && isVerticalDir(u);
}

// The second point of a line moved to its first point plus d along the line.
void pointAlong(tagRVCT3* l, double d) {
  tagRPT3 u;
  if (!unitOf(*l, &u)) return;
  l->e = {l->s.x + u.x * d, l->s.y + u.y * d, l->s.z + u.z * d};
}

// The refusal: nothing but the up vector and the code is written.
int refuse(tagACD_RootMember* end, int16_t* code) {
  end->axisVectors.axisUp = {0, 0, 1};
  *code = ZFG_SIZE_NONE;
  return 0;
}

std::string codeOf(B_FigNode* n) {
  char buf[16] = {};
  return zfigBziGetBziCode(n, buf) ? std::string(buf) : std::string();
}

// The figure data's two doubles the rectangular bends keep as their leg lengths: the lengths
// from the bend's foot (point 0) to its two run ends (points 1 and 3).
bool legLengths(B_FigNode* n, double* a, double* b) {
  tagRPT3 f, p1, p3;
  if (!figPoint(n, 0, &f) || !figPoint(n, 1, &p1) || !figPoint(n, 3, &p3)) return false;
  *a = lfig3dLengPtPt(&f, &p1);
  *b = lfig3dLengPtPt(&f, &p3);
  return true;
}

// The usage row of a system class from the current usage: the current usage of the class, its
// category from the pipe table (class 0) or the duct table (other classes).
void currentUsageOf(uint8_t cls, tagACD_RootMember* end) {
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  uint8_t table = cls == ACD_SYS_PIPING ? ACD_SYS_PIPING : cls == ACD_SYS_ROUND ? ACD_SYS_ROUND : ACD_SYS_RECT;
  end->usageRow = acmdCurUsage(table);
  end->usageCode = static_cast<uint8_t>(acmdYotoRowCode(shoki, table, end->usageRow));
}

// The reading of one pick into a run's end: the pick, the end being filled and what the steps
// found on the way.
struct PickRead {
  tagZFG_BziGetSizeParm* q;
  uint8_t side;
  int16_t* code;
  tagACD_RootMember* end;
  tagRVCT3 run;
  uint8_t fallbackKind;
  tagACD_RootContext* ctx;
  const ZGB_CShoki* shoki = nullptr;
  int result = 0;
  bool found = false;
  B_FigNode* m = nullptr;
  // A member's pick: its sheet and scale, its kind and how the pick met it.
  BGB_CSheet* sheet = nullptr;
  double ratio = 0;
  uint16_t kind = 0, fam = 0, hi = 0;
  bool straight = false;
  tagRPT picked;
  std::string code10;
  char sixth = 0;
  bool makeTee = false;

  PickRead(tagZFG_BziGetSizeParm* pq, uint8_t pside, int16_t* pcode, tagACD_RootMember* pend, const tagRVCT3& prun,
           uint8_t pfallback, tagACD_RootContext* pctx)
      : q(pq), side(pside), code(pcode), end(pend), run(prun), fallbackKind(pfallback), ctx(pctx) {}

  // Each reading step answers false when the pick is refused.
  bool member();
  void memberLines();
  bool rectDuct();
  bool roundDuct();
  bool pipe();
  void machineRoomBranch();
  void otherFamily();
  bool teeFromBend();
  bool equipmentPort();
  const ZGB_CShoki* portRunKind(const ZFG_PortEntry& port, double ang);
  void portSizes();
  void close();

  void routeAttrs() { acmdGetMemberRouteAttr(m, picked, &end->sysKind, &end->usageCode, &end->usageRow, &end->state); }
  void moveToSide(int16_t size) {
    if (*code != ZFG_SIZE_SIDE) return;
    const double d = std::trunc(size / 2.0);
    pointAlong(&end->seg, d);
    pointAlong(&end->seg2, d);
    *code = ZFG_SIZE_SIDE;
  }
  void sidePiece() {
    tagRPT3 a, b;
    if (figPoint(m, 0, &a) && figPoint(m, 1, &b)) end->figAxis = {a, b};
    end->seg = acdScaleVct3(end->seg, ratio);
    end->seg2 = acdScaleVct3(end->seg2, ratio);
  }
  void bendAxis(int a, int b) {
    tagRPT3 pa, pb;
    if (figPoint(m, a, &pa) && figPoint(m, b, &pb)) end->figAxis = {pa, pb};
  }
};

// 3.-12. A member's pick: its sheet and scale, the end adjustments, then the end by the member's
// family, a picked bend made into a branching fitting.
bool PickRead::member() {
  // 3. The member's sheet and the scaled height.
  sheet = bfigGetNodeSheet(m);
  if (!sheet && bgbZidToPtr(BGB_sCSys.curZid)) sheet = bgbZidToPtr(BGB_sCSys.curZid)->firstSheet;
  ratio = acmdSheetScaleRatio(sheet);
  const double h = ratio * acmdCurLevel();
  kind = q->kind;
  fam = kind & 0xF000;
  hi = kind & 0xFF00;
  // 4. A rectangular duct is met square, at 45 degrees or along its line.
  if (kind < 0x1000) {
    tagRVCT3 l{q->p[0], q->p[4]};
    if (!angleIsOneOf(lfig3dGetVctVctAng(&run, &l), {0, 45, 90, 135, 180})) return false;
  }
  // 5.-6. The end adjustments.
  found = true;
  straight = bobjSend(m, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1;
  if (*code == 2 || *code == 3) {
    acmdRouteRiserEndForLevel(q, h);
    if (!(straight && segVertical(tagRVCT3{q->p[0], q->p[2]}))) acmdRouteAdjustEndPick(q, code);
  }
  memberLines();
  bool ok = true;
  if (kind < 0x1000 || hi == 0x6000) ok = rectDuct();
  else if (fam == 0x1000 || hi == 0x6100) ok = roundDuct();
  else if (fam == 0x2000 || hi == 0x6200) ok = pipe();
  else otherFamily();
  if (!ok) return false;
  // 12. A picked bend made into a branching fitting.
  return !makeTee || teeFromBend();
}

// 7. The member, its sheet and its lines.
void PickRead::memberLines() {
  end->node = m;
  end->sheet = sheet;
  end->joint1 = q->startFlag;
  end->seg = {q->p[0], q->p[2]};
  end->seg2 = (*code == 1 || *code == 6) ? tagRVCT3{q->p[1], q->p[3]} : end->seg;
  picked = q->pt;
  code10 = codeOf(m);
  sixth = code10.size() > 5 ? code10[5] : 0;
}

// 8. Rectangular duct.
bool PickRead::rectDuct() {
  end->runKind = ACD_RUN_RECT;
  routeAttrs();
  const uint8_t cross = segVertical(end->seg) && kind == 0x40 ? 1 : q->sideCode;
  const bool swap = side == 2 ? cross != 2 : cross == 2;
  end->size.size1 = swap ? q->height : q->width;
  end->size.size2 = swap ? q->width : q->height;
  moveToSide(side == 2 ? end->size.size2 : end->size.size1);
  if (straight) {
    if (*code == 2 || *code == 3) end->endState = ACD_END_OPEN;
    else if (*code == 1) {
      end->endState = ACD_END_SIDE;
      sidePiece();
    }
  } else if (*code == 5) {
    double la = 0, lb = 0;
    if ((code10 != "DDCTD92L00" && code10 != "DDCTD92L06") || !legLengths(m, &la, &lb) || la != lb) return false;
    bendAxis(1, 3);
    end->endState = ACD_END_BEND93;
    makeTee = true;
  } else if (*code == 6) {
    if (sixth != '9') return false;
    end->endState = ACD_END_BEND92;
    makeTee = true;
  } else if ((kind == 0x90 || kind == 0x6090) && (*code == 2 || *code == 3)) {
    end->endState = ACD_END_POINT;
    if (q->endNo != 1) {
      end->runKind = ACD_RUN_ROUND;
      end->size.size1 = q->width;
      end->size.size2 = 0;
    }
  } else if (*code == 2 || *code == 3) {
    end->endState = ACD_END_POINT;
  }
  end->continuation = 1;
  return true;
}

// 9. Round duct.
bool PickRead::roundDuct() {
  end->runKind = ACD_RUN_ROUND;
  routeAttrs();
  end->size.size1 = q->width;
  end->size.size2 = 0;
  moveToSide(end->size.size1);
  if (straight) {
    if (*code == 2 || *code == 3) {
      end->endState = ACD_END_OPEN;
      end->continuation = q->endNo != 0;
    } else if (*code == 1) {
      end->endState = ACD_END_SIDE;
      sidePiece();
      end->continuation = 1;
    }
  } else if (*code == 2 || *code == 3) {
    end->endState = ACD_END_POINT;
    end->continuation = q->endNo != 1;
  } else if (*code == 5) {
    if (code10 != "DSPID92S00") return false;
    bendAxis(1, 2);
    end->endState = ACD_END_BEND93;
    makeTee = true;
  } else if (*code == 6) {
    if (code10 == "DSPID91S00" || code10 == "DSPID91S06") end->endState = ACD_END_BEND92;
    else if (code10 == "DSPID41S00" || code10 == "DSPID41S06") end->endState = ACD_END_BEND42;
    else return false;
    makeTee = true;
  }
  return true;
}

// 10. Pipe.
bool PickRead::pipe() {
  end->runKind = acmdGetMemberYotoCategory(m) ? ACD_RUN_DRAIN : ACD_RUN_PIPE;
  routeAttrs();
  end->size.size1 = q->pipeSize;
  end->size.size2 = 0;
  moveToSide(end->size.size1);
  if (straight) {
    if (*code == 2 || *code == 3) {
      end->endState = ACD_END_OPEN;
      end->continuation = q->endNo != 0;
    } else if (*code == 1) {
      end->endState = ACD_END_SIDE;
      sidePiece();
      end->continuation = 1;
      if (CGB_CSys::GetKikaishitsuOption() && shoki && shoki->general.machineRoomBranch == 1) machineRoomBranch();
    }
  } else if (*code == 2 || *code == 3) {
    end->endState = ACD_END_POINT;
    end->continuation = q->endNo != 1;
  } else if (*code == 5) {
    if (acmdRouteIsPipeEndPiece(m)) return false;
    bendAxis(1, 2);
    end->endState = ACD_END_BEND93;
    makeTee = true;
  } else if (*code == 6) {
    if (sixth == '9') end->endState = ACD_END_BEND92;
    else if (sixth == '4') end->endState = ACD_END_BEND42;
    else return false;
    makeTee = true;
  }
  return true;
}

// Machine-room mode: a 92-kind fitting on the pipe where the run leaves it; the end's lines follow
// the fitting's axis where it moved along the pipe.
void PickRead::machineRoomBranch() {
  tagRVCT3 axis = end->figAxis, line = end->seg;
  tagACD_RouteSize main = end->size, branch;
  branch.size1 = AGB_sCSys.block.pipe[0];
  B_CListForm scratch;
  acmdRouteMakeFitting92(*ctx, sheet, &axis, &line, &main, &branch, &scratch, 1, ACD_BUILD_COMMIT, end->runKind, 0,
                         end->state, static_cast<int8_t>(end->sysKind), end->usageRow, nullptr);
  auto follow = [&](const tagRPT3& was, const tagRPT3& now, const tagRVCT3& dirSeg) {
    tagRPT wp{was.x, was.y}, np{now.x, now.y};
    if (lchkposPtPt(&wp, &np)) return;
    tagRVCT3 move{{was.x, was.y, 0}, {now.x, now.y, 0}};
    if (acdSegDot(move, dirSeg) <= 0) return;
    tagRPT3 v{now.x - was.x, now.y - was.y, 0};
    ltrans3dMoveSeg(&end->seg, &v, 1);
    ltrans3dMoveSeg(&end->seg2, &v, 1);
  };
  const tagRVCT3 dir = end->figAxis;
  follow(end->figAxis.e, axis.e, dir);
  follow(end->figAxis.s, axis.s, dir);
}

// 11. Other families.
void PickRead::otherFamily() {
  const uint8_t curCls = acmdCurSysClass();
  auto asClass = [&](uint8_t cls) {
    end->sysKind = cls;
    if (cls == ACD_SYS_PIPING) {
      currentUsageOf(ACD_SYS_PIPING, end);
      end->runKind = end->usageCode == 24 ? ACD_RUN_DRAIN : ACD_RUN_PIPE;
    } else if (cls == ACD_SYS_ROUND) {
      end->runKind = ACD_RUN_ROUND;
      currentUsageOf(ACD_SYS_ROUND, end);
    } else {
      end->runKind = ACD_RUN_RECT;
      currentUsageOf(ACD_SYS_RECT, end);
    }
  };
  auto currentSizes = [&] {
    tagACD_RouteSize s;
    acmdRouteGetCurrentSize(end->runKind, &s);
    end->size.size1 = end->runKind <= ACD_RUN_DRAIN ? s.size1 : 0;
    end->size.size2 = end->runKind == ACD_RUN_RECT ? s.size2 : 0;
  };
  if (fam == 0x3000) {
    if (shoki && shoki->general.usageFromMember == 0) result = 1;
    found = false;
  } else if (fam == 0x4000) {
    if (kind == 0x4010) {
      end->sysKind = ACD_SYS_RECT;
      end->runKind = ACD_RUN_RECT;
      currentUsageOf(curCls == ACD_SYS_ROUND ? ACD_SYS_ROUND : ACD_SYS_RECT, end);
      const bool swap = (side == 2) != (q->sideCode == 2);
      end->size.size1 = swap ? q->height : q->width;
      end->size.size2 = swap ? q->width : q->height;
    } else {
      asClass(curCls);
      currentSizes();
    }
    end->endState = ACD_END_POINT;
  } else if (fam == 0x5000) {
    if (curCls == ACD_SYS_PIPING) {
      asClass(ACD_SYS_PIPING);
    } else {
      end->sysKind = curCls;
      end->runKind = ACD_RUN_ROUND;
      currentUsageOf(curCls == ACD_SYS_ROUND ? ACD_SYS_ROUND : ACD_SYS_RECT, end);
    }
    if (kind == 0x5010) {
      end->size.size1 = q->width;
    } else {
      tagACD_RouteSize s;
      acmdRouteGetCurrentSize(end->runKind, &s);
      end->size.size1 = s.size1;
    }
    end->size.size2 = 0;
    end->endState = ACD_END_POINT;
  } else if (fam == 0x7000) {
    found = false;
    if (shoki && shoki->general.usageFromMember == 0) result = 1;
  } else if (fam == 0x8000) {
    found = false;
  }
}

// 12. A picked bend made into a branching fitting: false when the fitting cannot be made at the
// bend's size.
bool PickRead::teeFromBend() {
  BGB_CZum* zum = bfigGetNodeZum(m);
  const bool tee93 = end->endState == ACD_END_BEND93;
  tagACD_RouteSize s1, s2;
  acmdReadMemberConnectInfo(zum, int32_t(m->id), 1, &s1);
  acmdReadMemberConnectInfo(zum, int32_t(m->id), tee93 ? 3 : 2, &s2);
  const int16_t before = s1.size1;
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* cs = cur ? cur->firstSheet : sheet;
  // The bend's run: its axis when the pick gave one, else the first line; the branch leaves
  // along the second line.
  const tagRVCT3 none{};
  const bool haveAxis = !lchkpos3dPtPt(&end->figAxis.s, &none.s) || !lchkpos3dPtPt(&end->figAxis.e, &none.e);
  tagRVCT3 mainLine = haveAxis ? end->figAxis : end->seg, branch = end->seg2;
  // A trial into the temporary list only: whether the fitting can be made at the bend's
  // size. The segment end builder puts the fitting in place of the bend when the run is
  // committed; a fitting made here would stay beside it, joined to nothing.
  B_CListForm scratch;
  int r;
  const int8_t sk = static_cast<int8_t>(end->sysKind);
  if (tee93)
    r = acmdRouteMakeFitting93(*ctx, cs, &mainLine, &branch, &s1, &s2, &scratch, 1, ACD_BUILD_PREVIEW, end->runKind, 0,
                               end->state, sk, end->usageRow, nullptr);
  else if (end->endState == ACD_END_BEND92)
    r = acmdRouteMakeFitting92(*ctx, cs, &mainLine, &branch, &s1, &s2, &scratch, 1, ACD_BUILD_PREVIEW, end->runKind, 0,
                               end->state, sk, end->usageRow, nullptr);
  else
    r = acmdRouteMakeFitting42(*ctx, cs, &mainLine, &branch, &s1, &s2, &scratch, 1, ACD_BUILD_PREVIEW, end->runKind, 0,
                               end->state, sk, end->usageRow, nullptr);
  const bool pipe = end->runKind == ACD_RUN_PIPE || end->runKind == ACD_RUN_DRAIN;
  const bool changed = s1.size1 != before;
  bool failed;
  if (pipe && tee93) failed = r == 0;
  else if (pipe && end->endState == ACD_END_BEND42) failed = r == 0 || changed;
  else failed = changed;
  scratch.DelAll();
  if (failed) return false;
  end->continuation = 1;
  return true;
}

// 13. Equipment ports: the free port nearest the pick, met square (or along it, off a level
// side); false when the run meets the port at another angle.
bool PickRead::equipmentPort() {
  tagRVCT3 l{q->p[0], q->p[2]};
  const double ang = lfig3dGetVctVctAng(&run, &l);
  if (!(lfigCmprAng(ang, 90.0) == 0 || (side != 2 && angleIsOneOf(ang, {0, 45, 135, 180})))) return false;
  found = true;
  ZFG_PortListReply ports;
  accBziPtListReplyInit(&ports);
  ports.at = {q->p[2].x, q->p[2].y};
  int index = -1;
  if (!acmdRouteFindFreePort(m, &ports, &index) || index < 0 || uint32_t(index) >= ports.ports.GetSize()) {
    found = false;
    return true;
  }
  const ZFG_PortEntry& port = ports.ports[uint32_t(index)];
  const ZGB_CShoki* cs = portRunKind(port, ang);
  if (ports.portMode == 1) {
    q->portMode = ports.portMode;
    q->portUsage = port.usage;
    q->portByte = static_cast<uint8_t>(port.tap);
  }
  portMeetsRun(m, port, cs, fallbackKind);
  zfigBziGetSize(m, 1, 1, q, nullptr);
  end->node = m;
  end->sheet = bfigGetNodeSheet(m);
  end->seg = end->seg2 = {q->p[0], q->p[2]};
  end->joint1 = q->startFlag;
  end->endState = ACD_END_POINT;
  portSizes();
  return true;
}

// The port's class, its usage and the run kind of the end; the settings it was read under.
const ZGB_CShoki* PickRead::portRunKind(const ZFG_PortEntry& port, double ang) {
  uint8_t sysKind = 0, category = 0, subKind = 0;
  int16_t usage = 254;
  tagRPT at{port.point.x, port.point.y};
  acmdGetMemberRouteAttr(m, at, &sysKind, &category, &usage, &subKind);
  end->sysKind = sysKind;
  end->usageRow = 254;
  end->state = subKind;
  const ZGB_CShoki* cs = acmdShokiOf(nullptr);
  if (sysKind == ACD_SYS_PIPING || sysKind == 4) {
    if (sysKind == 4) end->runKind = ACD_RUN_REFR;
    else if (port.usage == 254 && fallbackKind != 0 && fallbackKind != 1 && fallbackKind != 255)
      end->runKind = fallbackKind;
    else end->runKind = port.usage == 24 ? ACD_RUN_DRAIN : ACD_RUN_PIPE;
    if (!(cs && cs->general.usageFromMember)) {
      end->usageCode = category;
      end->usageRow = usage;
    }
  } else if (sysKind == ACD_SYS_RECT) {
    end->runKind = ACD_RUN_RECT;
    currentUsageOf(ACD_SYS_RECT, end);
  } else if (sysKind == ACD_SYS_ROUND) {
    end->runKind = ACD_RUN_ROUND;
    currentUsageOf(ACD_SYS_ROUND, end);
  }
  if (end->runKind == ACD_RUN_DRAIN && lfigCmprAng(ang, 180.0) == 0) end->continuation = 0;
  return cs;
}

// Sizes by the port's family; an unset size comes from a trial straight of that shape.
void PickRead::portSizes() {
  tagACD_RouteSize trial;
  auto trialSize = [&](int shape) {
    B_CListForm scratch;
    tagRVCT3 stretch{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 up{0, 0, 1};
    acmdRouteMakeStraightPiece(*ctx, end->sheet, &stretch, &up, &trial, &scratch, 1, shape, 0, 0, -1, -1,
                               FIG_KIND_MEMBER);
    scratch.DelAll();
  };
  if (end->runKind == ACD_RUN_RECT) {
    if (q->width && q->height) {
      end->size.size1 = q->width;
      end->size.size2 = q->height;
    } else {
      trialSize(0);
      end->size = trial;
    }
  } else if (end->runKind == ACD_RUN_ROUND) {
    end->size.size2 = 0;
    if (q->width) end->size.size1 = q->width;
    else trialSize(1), end->size.size1 = trial.size1;
  } else if (end->runKind == ACD_RUN_REFR) {
    end->size.sizeA = q->sizeA;
    end->size.sizeB = q->sizeB;
  } else {
    end->size.size2 = 0;
    if (q->pipeSize) end->size.size1 = q->pipeSize;
    else trialSize(2), end->size.size1 = trial.size1;
  }
}

// 14.-15. Closing.
void PickRead::close() {
  if (found) {
    end->bendPt = end->seg.e;
    // The section's up direction: at right angles to the end's line, in the vertical plane
    // through it ((0, 0, 1) for a level member); a vertical line has none and falls back below.
    const tagRPT3 vertical{0, 0, 1};
    acmdRouteSideVector(&end->seg, &vertical, 0, 0, 0, 0, &end->axisVectors.axisUp);
    const tagRPT3 zero{0, 0, 0};
    if (end->runKind == ACD_RUN_RECT && lchkpos3dPtPt(&end->axisVectors.axisUp, &zero)) {
      tagRVCT3 l{q->p[0], q->p[4]};
      unitOf(l, &end->axisVectors.axisUp);
    }
    if (end->usageRow == 254) currentUsageOf(end->sysKind, end);
  } else {
    end->bendPt = end->seg.e;
    end->axisVectors.axisUp = {0, 0, 1};
    end->state = 0;
    *code = ZFG_SIZE_NONE;
  }
}

}  // namespace

int acmdRouteEndFromPick(tagZFG_BziGetSizeParm* q, uint8_t side, int16_t* code, tagACD_RootMember* end, tagRVCT3 run,
                         uint8_t fallbackKind, tagACD_RootContext* ctx) {
  if (!q || !code || !end) return 0;
  // 1. Common start.
  PickRead pick(q, side, code, end, run, fallbackKind, ctx);
  pick.shoki = acmdShokiOf(nullptr);
  end->continuation = 0;
  end->axisVectors.axisUp = {0, 0, 0};
  pick.m = q->node;
  B_FigNode* m = pick.m;
  const int16_t c0 = *code;
  const bool memberPick = (c0 == 1 || c0 == 2 || c0 == 3 || c0 == 5 || c0 == 6 || c0 == 7) && live(m) &&
                          bfigHandleID(m) == FIG_KIND_MEMBER;
  if (memberPick) {
    if (!pick.member()) return refuse(end, code);
  } else if (c0 == ZFG_SIZE_PORT && live(m) && bfigHandleID(m) == kEquipHandle) {
    if (!pick.equipmentPort()) return refuse(end, code);
  }
  pick.close();
  return pick.result;
}

void acmdRoutePortSizeKept() { s_portSized = PortSized{}; }

void acmdRoutePortSizeRevert() {
  const PortSized was = s_portSized;
  s_portSized = PortSized{};
  if (!was.node || !bfigIsAlive(was.node)) return;
  AGB_CSettingsBlock sys = AGB_sCSys.block;
  sys.wh[0][0] = sys.wh[0][1] = 0;
  sys.diameter[0] = sys.pipe[0] = 0;
  if (was.port.family == 0x0000) {
    sys.wh[0][0] = was.size[0];
    sys.wh[0][1] = was.size[1];
  } else if (was.port.family == 0x1000) {
    sys.diameter[0] = was.size[0];
  } else {
    sys.pipe[0] = was.size[0];
  }
  sendPortSize(was.node, was.port, 1, sys);
}

ACD_RoutePortSizeScope::ACD_RoutePortSizeScope() { ++s_portSizing; }
ACD_RoutePortSizeScope::~ACD_RoutePortSizeScope() { --s_portSizing; }
