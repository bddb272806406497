// "bkobai" step 503 (勾配一括戻し): a whole connected, nearly level run returned to one floor
// level. The user picks a member, chooses one of its level directions (the choice key steps
// through them), confirms the FL and every member reached from the member in that direction
// through nearly level joints is laid at the FL; risers keep their height above their foot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_BziKobai.h"
#include "ACMDSRCH.h"
#include "Acmdbkob.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "bform.h"
#include "brubbertext.h"
#include "stepkit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
constexpr uint32_t kChoice = 0x90001;
constexpr double kLevelSlope = 0.1;   // a leg steeper than this is a rise, not a level run
constexpr int32_t kFailed = 0x2103000F;

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool straightPiece(B_FigNode* n) {
  return bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 && Z_CBziComn(n).GetVectPoiNum() == 2;
}

// The leg of a port: from its inner point (a straight's other end, a fitting's corner) to the
// port's point.
bool portLeg(B_FigNode* n, int port, tagRPT3* inner, tagRPT3* end) {
  Z_CBzi b(n, 1);
  const int v = b.GetCtrNo(port);
  if (v < 0 || b.GetVectPoi(v, end) != 1) return false;
  const int i = straightPiece(n) ? 1 - v : 0;
  return i >= 0 && i != v && b.GetVectPoi(i, inner) == 1;
}

bool steep(const tagRPT3& a, const tagRPT3& b) {
  const double plan = std::hypot(b.x - a.x, b.y - a.y), dz = std::fabs(b.z - a.z);
  return lfigCmpr0D(plan) == 0 ? lfigCmpr0D(dz) != 0 : dz / plan > kLevelSlope;
}

// One direction the run may be returned in: a level port of the picked member joined to a member.
struct Candidate {
  int port = -1;
  tagRPT3 leg[2];
  B_FigNode* next = nullptr;
  double size = 0;   // the port's size, the size of the direction arrow
};

struct FloorWork {
  B_FigNode* member = nullptr;
  int16_t zid = 0;
  std::vector<Candidate> cands;
  int current = -1;
  double fl = 0;   // display units
  tagRPT3 base{};  // where the FL mark stands
  double markLevel = 0;
  int result = 0;
  std::vector<B_FigNode*> route;
};
FloorWork s_f;

const bool s_reset = [] {
  lsysRegisterExitProc([] { s_f = FloorWork{}; });
  return true;
}();

// The route display: the members of the route emphasised (on) or restored and forgotten.
void showRoute(bool on) {
  for (B_FigNode* m : s_f.route)
    if (alive(m)) bdspVivid(m, on ? 0x20002 : 0x20000, 0);
  if (!on) s_f.route.clear();
}

std::vector<tagRPT3> formOf(B_FigNode* n) { return acmdKobaiFormOf(n); }

// The new points of a member of the route at the FL.
std::vector<tagRPT3> atFloor(B_FigNode* m, double fl) {
  std::vector<tagRPT3> p = formOf(m);
  const int n = Z_CBziComn(m).GetVectPoiNum();
  if (n < 2 || size_t(n) > p.size()) return p;
  const std::vector<tagRPT3> old = p;
  if (straightPiece(m)) {
    p[0].z = p[1].z = fl;
  } else {
    const int keepPort = m == s_f.member ? Z_CBzi(m, 1).GetCtrNo(s_f.cands[size_t(s_f.current)].port) : -1;
    p[0].z = fl;
    for (int k = 1; k < n; ++k) {
      // A rise keeps its height over the corner; so does the picked member away from the
      // direction it is returned in.
      const bool keep = steep(old[0], old[size_t(k)]) || (m == s_f.member && k != keepPort);
      p[size_t(k)].z = fl + (keep ? old[size_t(k)].z - old[0].z : 0);
    }
  }
  for (size_t k = size_t(n); k < p.size(); ++k) p[k].z = old[k].z + (p[0].z - old[0].z);
  return p;
}

// A joint of the route between a straight and a fitting: the straight's port and the fitting's.
struct StraightJoint {
  B_FigNode* straight;
  int port;
  B_FigNode* fitting;
  int fittingPort;
};

std::vector<StraightJoint> straightJoints(const std::vector<B_FigNode*>& route) {
  std::vector<StraightJoint> out;
  for (B_FigNode* s : route) {
    if (!alive(s) || !straightPiece(s)) continue;
    Z_CBziComn b(s);
    for (int k = 0; k < b.GetConnectNum(); ++k) {
      B_FigNode* f = b.GetConnectNode(k);
      if (f && !straightPiece(f) && std::find(route.begin(), route.end(), f) != route.end())
        out.push_back({s, b.GetConnectOwnNo(k), f, b.GetConnectCtrNo(k)});
    }
  }
  return out;
}

// A fitting made again at the FL places its ends as its own geometry has them.
void meetFittings(const std::vector<StraightJoint>& joints) {
  for (const StraightJoint& j : joints) acmdKobaiStraightToFitting(j.straight, j.port, j.fitting, j.fittingPort);
}

}  // namespace

int acmdKobaiReturnToFL(ACD_CKb1ErrParmArray* warnings) {
  const std::vector<B_FigNode*> route = s_f.route;
  if (route.empty() || !alive(s_f.member)) return 0;
  const double fl = accScaleByView3(s_f.fl, accNodeSheet(s_f.member));
  ACD_CKb1ErrParmArray before;
  for (B_FigNode* m : route) acmdKobaiJoinSnapshot(m, &before);
  const std::vector<StraightJoint> joints = straightJoints(route);
  std::vector<std::vector<tagRPT3>> shapes;
  for (B_FigNode* m : route) shapes.push_back(atFloor(m, fl));
  {
    ACC_CMainDataGuard guard(0, 1);
    for (size_t i = 0; i < route.size(); ++i) acmdKobaiSendSlope(route[i], shapes[i], true, 0);
    meetFittings(joints);
    for (B_FigNode* m : route)
      if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  }
  for (int i = 0; i < before.GetSize(); ++i) {
    const tagACD_Kb1ErrParm& j = before[i];
    if (!alive(j.node)) continue;
    Z_CBziComn bzi(j.node);
    bool joined = false;
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (bzi.GetConnectOwnNo(c) == j.port && bzi.GetConnectNode(c)) joined = true;
    if (!joined) warnings->Add(j);
  }
  return 1;
}

// The members reached from `m` through its nearly level joints (a cap goes with the member it
// closes), added to the list after `m`; members of other kinds and those reached already stop
// the walk.
void acmdKobaiRouteWalk(B_FigNode* m, std::vector<B_FigNode*>* reached) {
  if (!reached || !alive(m) || (m->kind & 0xFFFF) != FIG_KIND_MEMBER ||
      std::find(reached->begin(), reached->end(), m) != reached->end())
    return;
  reached->push_back(m);
  Z_CBziComn b(m);
  for (int k = 0; k < b.GetConnectNum(); ++k) {
    tagRPT3 a, e;
    B_FigNode* o = b.GetConnectNode(k);
    const bool single = o && Z_CBzi(o, 1).GetFlngCnt() == 1;
    if (o && (single || (portLeg(m, b.GetConnectOwnNo(k), &a, &e) && !steep(a, e)))) acmdKobaiRouteWalk(o, reached);
  }
}

int acmdKobaiRouteShow(int flag) {
  showRoute(false);
  if (!bclbZidExistChk(s_f.zid) || flag != 0) return 1;
  if (s_f.current < 0 || !alive(s_f.member)) return 0;
  s_f.route.push_back(s_f.member);
  acmdKobaiRouteWalk(s_f.cands[size_t(s_f.current)].next, &s_f.route);
  showRoute(true);
  return 1;
}

// The candidate directions of a member and the FL at the pick; false when it has none.
int acmdKobaiRouteCandidates(B_FigNode* n, const tagRPT3& pick) {
  s_f.cands.clear();
  s_f.current = -1;
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  Z_CBzi b(n, 1);
  if (b.IsRectDuct() || b.IsRoundDuct() || b.GetConnectNum() == 0 || b.GetFlngCnt() == 0) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(n);
  double best = 0;
  for (int p = 0; p < b.GetFlngCnt(); ++p) {
    Candidate c;
    c.port = p;
    if (!portLeg(n, p, &c.leg[0], &c.leg[1]) || steep(c.leg[0], c.leg[1])) continue;
    for (int k = 0; k < b.GetConnectNum(); ++k)
      if (b.GetConnectOwnNo(k) == p) c.next = b.GetConnectNode(k);
    if (static_cast<size_t>(p) < ports.size()) c.size = ports[static_cast<size_t>(p)].size1;
    s_f.cands.push_back(c);
    if (!c.next) continue;
    const double d = std::hypot(c.leg[1].x - pick.x, c.leg[1].y - pick.y);
    if (s_f.current < 0 || d < best) {
      s_f.current = static_cast<int>(s_f.cands.size()) - 1;
      best = d;
    }
  }
  if (s_f.current < 0) return 0;
  // The FL: the level under the pick on a straight, else at the corner of the chosen leg.
  tagRPT3 at = s_f.cands[size_t(s_f.current)].leg[0];
  if (straightPiece(n)) {
    tagRPT3 a, e;
    Z_CBzi(n, 1).GetVectPoi(0, &a);
    Z_CBzi(n, 1).GetVectPoi(1, &e);
    const double dx = e.x - a.x, dy = e.y - a.y, l2 = dx * dx + dy * dy;
    const double k = l2 > 0 ? std::clamp(((pick.x - a.x) * dx + (pick.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    // The mark stands at the foot of the pick on the straight's axis.
    at = {a.x + dx * k, a.y + dy * k, a.z + (e.z - a.z) * k};
  }
  s_f.base = at;
  s_f.fl = s_f.markLevel = accScaleByView2(at.z, accNodeSheet(n));
  return 1;
}


int acmdKobaiLevelOfMember(B_FigNode* n, const tagRPT3& pick) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  Z_CBzi b(n, 1);
  if (b.GetFlngCnt() == 0) return 0;
  bool allVertical = true;
  double top = -HUGE_VAL;
  for (int p = 0; p < b.GetFlngCnt(); ++p) {
    tagRPT3 a, e;
    if (!portLeg(n, p, &a, &e)) return 0;
    top = std::max(top, e.z);
    if (!(lfigCmpr0D(std::hypot(e.x - a.x, e.y - a.y)) == 0)) allVertical = false;
  }
  double level = top;
  if (!allVertical) {
    // The level under the pick: on a straight's axis, else at the member's first port.
    tagRPT3 p0;
    const int v = b.GetCtrNo(0);
    level = v >= 0 && b.GetVectPoi(v, &p0) == 1 ? p0.z : top;
    if (straightPiece(n)) {
      tagRPT3 a, e;
      b.GetVectPoi(0, &a);
      b.GetVectPoi(1, &e);
      const double dx = e.x - a.x, dy = e.y - a.y, l2 = dx * dx + dy * dy;
      const double k = l2 > 0 ? std::clamp(((pick.x - a.x) * dx + (pick.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
      level = a.z + (e.z - a.z) * k;
    }
  }
  s_f.fl = accScaleByView2(level, accNodeSheet(n));
  return 1;
}

int acmdKobaiPickRouteStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER ||
      bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1)
    return BCD_CB_REFUSE;
  if (!acmdKobaiRouteCandidates(n, it.point)) return BCD_CB_REFUSE;
  s_f.member = n;
  s_f.zid = it.zid;
  return 0;
}

int acmdKobaiSelMemberOrText(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

int acmdKobaiPickFLMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER || it.zid != s_f.zid) return BCD_CB_REFUSE;
  return acmdKobaiLevelOfMember(n, it.point) ? 0 : BCD_CB_REFUSE;
}

int acmdKobaiFLMarkPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || s_f.current < 0) return 0;
  const Candidate& c = s_f.cands[size_t(s_f.current)];
  const tagRPT3& o = s_f.base;
  // The text "FL", a plus above 0, the level; read along the run's first direction, turned over
  // when it would read upside down.
  char buf[64];
  std::snprintf(buf, sizeof buf, "FL%s%.0f", s_f.markLevel > 0 ? "+" : "", s_f.markLevel);
  B_CFormString text{std::string(buf)};
  text.str = BGB_sCSys.word.GetStringAttr(3);
  text.str.x = o.x;
  text.str.y = o.y;
  const Candidate& first = s_f.cands.front();
  const tagRPT la{first.leg[0].x, first.leg[0].y}, lb{first.leg[1].x, first.leg[1].y};
  double ang = lfigGetPtPtAng(&la, &lb);
  uint32_t align = 0x80000;
  if (!(ang >= 275 || ang <= 95)) {
    ang = lfigNormlzAng(ang + 180);
    align = 0x90000;
  }
  text.str.angle = ang;
  text.str.flags = (text.str.flags & ~0xF0000u) | align;
  // The arrow of the chosen direction: seven points about the mark's base, turned to the leg.
  const double g = c.size > 0 ? c.size : 100, h = g * 0.5;
  const tagRPT ca{c.leg[0].x, c.leg[0].y}, cb{c.leg[1].x, c.leg[1].y};
  const double dir = lfigGetPtPtAng(&ca, &cb);
  const double co = lfigCos(dir), si = lfigSin(dir);
  auto at = [&](double x, double y) { return tagRPT3{o.x + x * co - y * si, o.y + x * si + y * co, o.z}; };
  B_CFormVctPt arrow;
  arrow.SetDefault(56);
  for (const tagRPT& p : {tagRPT{0, h}, tagRPT{0, -h}, tagRPT{g, -h}, tagRPT{g, -g}, tagRPT{2 * g, 0}, tagRPT{g, g},
                          tagRPT{g, h}})
    arrow.Add(at(p.x, p.y));
  B_CListForm list;
  list.Entry(arrow);
  // A straight picked off its ends gets a line across it at the mark.
  int16_t tap = -1;
  const tagRPT op{o.x, o.y};
  if (straightPiece(s_f.member) && Z_CBziComn(s_f.member).IsOnTappFrm(&op, &tap) != 1) {
    B_CFormVctPt across;
    across.SetDefault(16);
    across.Add(at(0, -2 * g));
    across.Add(at(0, 2 * g));
    list.Entry(across);
  }
  const int16_t zid = (*rec->pickList)[rec->pickCount - 1].zid;
  return brubberDrawText(zid, &list, &text, 1) == 0 && list.GetEntryNum() > 0 ? -1 : 0;
}

namespace {

AcmdStepTables<4> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bkobai, 792, {},
                      {{.guidance = 17443, .inputMode = 0x100, .selMode = 1, .selCond = &acmdKobaiSelMemberOrText,
                        .pickFilter = &acmdKobaiPickRouteStart},
                       {.guidance = 17444, .pickHost1 = 0x00FF0500, .inputMode = 0x101,
                        .drag = &acmdKobaiFLMarkPreview},
                       {.guidance = 17445, .pickHost1 = 0x00FF0500, .inputMode = 0x100},
                       {.guidance = 17446, .pickHost1 = 0x00FF0500, .inputMode = 0x101, .drag = &acmdKobaiFLMarkPreview,
                        .selMode = 1, .selCond = &acmdKobaiSelMemberOrText, .pickFilter = &acmdKobaiPickFLMember}}, s_tables);
  return w;
}();

// The FL dialog opened from input `cur`; the status word that moves the step on.
int32_t floorDialog(int cur) {
  ACD_CBziKobaiChg dlg(bwndGetMainFrame());
  dlg.m_dFL = s_f.fl;
  const INT_PTR r = dlg.DoModal();
  s_f.result = r == IDOK ? dlg.m_nResult : 1;
  switch (s_f.result) {
    case 0: s_f.fl = dlg.m_dFL; return BCD_TAKE_STAY + (4 - cur);
    case 1: return BCD_TAKE_STAY + (4 - cur);
    case 2: acmdKobaiRouteShow(1); return 0x2000001;
    default: return BCD_TAKE_STAY + (3 - cur);
  }
}

}  // namespace

int acmdKobaiStep503(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t extra = 0) { return bclbWizdEndTrue(item, rec, w, extra, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  auto execute = [&] {
    if (s_f.result == 1) {
      acmdKobaiRouteShow(1);
      return end(ACMD_ANS_EXEC);
    }
    ACD_CKb1ErrParmArray warnings;
    const int ok = acmdKobaiReturnToFL(&warnings);
    acmdKobaiRouteShow(1);
    if (!ok) return end(ACMD_ANS_EXEC, kFailed);
    acmdKobaiReportWarnings(warnings);
    bwndRedrawCmd(BGB_sCSys.curZid);
    return end(ACMD_ANS_EXEC);
  };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (rec->curInput) {
        case 0:
          if (ev & kBackFlag) return end(0x2000001);
          acmdKobaiRouteShow(0);
          return end(ACMD_ANS_TAKEN);
        case 1:
          if (ev & kBackFlag) {
            acmdKobaiRouteShow(1);
            return end(0x82FFFFF);
          }
          if (ev == kChoice) {
            // The next direction that leads on to a member.
            const int n = static_cast<int>(s_f.cands.size());
            for (int k = 1; k <= n; ++k) {
              const int c = (s_f.current + k) % n;
              if (s_f.cands[size_t(c)].next) {
                s_f.current = c;
                break;
              }
            }
            acmdKobaiRouteShow(0);
            return end(BCD_CB_REFUSE);
          }
          if (ev & kConfirm) return end(floorDialog(1));
          return end(BCD_CB_REFUSE);
        case 2: return end(floorDialog(2));
        case 3: return end(floorDialog(3));
        default: return execute();
      }
    case BCD_PHASE_EXEC: return execute();
    case BCD_PHASE_END: acmdKobaiRouteShow(1); return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: acmdKobaiRouteShow(1); return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1 || rec->curInput == 3) acmdKobaiRouteShow(0);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bkobai, 503, acmdKobaiStep503);
