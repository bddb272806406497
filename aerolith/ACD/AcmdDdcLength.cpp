// "ddcattri" step 504: the length of a run of rectangular duct straights changed by dragging a
// joint (or the run's free end) along the run's line. The straights of the run are those joined
// end to end on one line; the one on each side of the new place of the joint is stretched or
// shortened to it (a member left without length, and every member passed over, is deleted) and
// the two stay joined. A run end joined to anything else (a fitting) stays where it is.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_BziLink.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "brubbertext.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "member_stretch.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zomt.h"
#include "zomt_linkgrp.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdDdcLength");

namespace {

constexpr int32_t kChangeFailed = 0x2103000F;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool isRectStraight(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBzi b(n, 1);
  return b.IsRectDuct() && (b.GetFlag() & BZI_FLAG_STRAIGHT) && b.GetFlngCnt() == 2;
}

// The member joined at a port of a member, and the partner's port; null when the port is open.
B_FigNode* joinedAt(B_FigNode* n, int port, int* hisPort) {
  Z_CBziComn b(n);
  for (int i = 0; i < b.GetConnectNum(); ++i)
    if (b.GetConnectOwnNo(i) == port) {
      if (hisPort) *hisPort = b.GetConnectCtrNo(i);
      return b.GetConnectNode(i);
    }
  return nullptr;
}

// One straight of the run, its ends in the run's direction. The end kind says what the run may
// do at the record's far end (its start for the first record): 0 it may be extended along its
// line (an open end), 1 it ends there at a member that is no straight of the run.
struct RunRec {
  B_FigNode* node;
  int startPort, endPort;
  tagRPT3 start, end;
  double far;   // distance from the run's start to this member's far end
  int16_t endKind = 0;
  double length = 0;
};

struct LengthState {
  B_FigNode* node = nullptr;
  int port = -1;                 // the picked end
  std::vector<RunRec> run;
  int picked = -1;               // index of the picked member: its far end is the picked end
  bool startFree = false, endFree = false;
  tagRPT3 target{};
} s_len;

tagRPT3 portPt(B_FigNode* n, int port) {
  tagRPT3 p{};
  Z_CBzi(n, 1).GetCtrPos(port, &p);
  return p;
}

bool onLine(const tagRPT3& a, const tagRPT3& dir, const tagRPT3& p) {
  const tagRPT3 off = sub(p, a);
  return lfigCmpr0D(len(sub(off, mul(dir, dot(off, dir))))) == 0;
}

}  // namespace

// The run through a member, ordered so that the picked end is the far end of the member's
// record: 0 built, -1 when the member is no level rectangular straight or its ends meet.
int acmdDdcRunList(B_FigNode* member, int end) {
  s_len.run.clear();
  if (!isRectStraight(member) || end < 0 || end > 1) return -1;
  s_len.node = member;
  s_len.port = end;
  B_FigNode* m = member;
  const int other = 1 - end;
  const tagRPT3 a = portPt(m, other), b = portPt(m, end);
  tagRPT3 dir = sub(b, a);
  if (len(dir) <= 0) return -1;
  dir = mul(dir, 1 / len(dir));
  std::vector<RunRec> before;
  // Backwards from the picked member's other end.
  B_FigNode* cur = m;
  int curStart = other;
  s_len.startFree = true;
  for (int guard = 0; guard < 10000; ++guard) {
    int his = -1;
    B_FigNode* n = joinedAt(cur, curStart, &his);
    if (!n) break;
    if (!isRectStraight(n) || his < 0 || !onLine(a, dir, portPt(n, 1 - his))) {
      s_len.startFree = false;
      break;
    }
    before.push_back({n, 1 - his, his, portPt(n, 1 - his), portPt(n, his), 0});
    cur = n;
    curStart = 1 - his;
  }
  for (auto it = before.rbegin(); it != before.rend(); ++it) s_len.run.push_back(*it);
  s_len.picked = static_cast<int>(s_len.run.size());
  s_len.run.push_back({m, other, s_len.port, a, b, 0});
  cur = m;
  int curEnd = s_len.port;
  s_len.endFree = true;
  for (int guard = 0; guard < 10000; ++guard) {
    int his = -1;
    B_FigNode* n = joinedAt(cur, curEnd, &his);
    if (!n) break;
    if (!isRectStraight(n) || his < 0 || !onLine(a, dir, portPt(n, 1 - his))) {
      s_len.endFree = false;
      break;
    }
    s_len.run.push_back({n, his, 1 - his, portPt(n, his), portPt(n, 1 - his), 0});
    cur = n;
    curEnd = 1 - his;
  }
  const tagRPT3 p0 = s_len.run.front().start;
  for (RunRec& r : s_len.run) {
    r.far = dot(sub(r.end, p0), dir);
    r.length = zfigGetVectLength(r.node);
  }
  s_len.run.front().endKind = s_len.startFree ? 0 : 1;
  s_len.run.back().endKind = s_len.endFree ? 0 : 1;
  return 0;
}

namespace {

tagRPT3 runDir() {
  tagRPT3 d = sub(s_len.run.back().end, s_len.run.front().start);
  return mul(d, 1 / len(d));
}

// The distance along the run of the place a plan point gives the joint; false when the joint
// cannot go there (onto or behind a fixed run end).
bool targetOf(double x, double y, double* t) {
  const tagRPT3 p0 = s_len.run.front().start, dir = runDir();
  const double total = s_len.run.back().far;
  // The plan point's foot on the run line (the run is level or sloped, the foot in plan).
  const double planLen2 = dir.x * dir.x + dir.y * dir.y;
  if (planLen2 <= 0) return false;
  const double k = ((x - p0.x) * dir.x + (y - p0.y) * dir.y) / planLen2;
  *t = k;
  const bool hasNext = s_len.picked + 1 < static_cast<int>(s_len.run.size());
  if (!hasNext) return s_len.endFree && lfigCmpr1D(*t, 0) > 0;   // the run's own end
  // A joint inside the run: it may not pass a run end that is held by a fitting.
  if (lfigCmpr1D(*t, 0) <= 0 && !s_len.startFree) return false;
  if (lfigCmpr1D(*t, total) >= 0 && !s_len.endFree) return false;
  return true;
}

// What moving the joint at the picked end to distance t along the run does: the members that go
// and the new ends (in run order) of the members that stay. False when nothing can be done.
struct LengthPlan {
  std::vector<B_FigNode*> gone;
  std::vector<std::pair<int, std::pair<tagRPT3, tagRPT3>>> changes;
  tagRPT3 at{};   // where the dragged joint (or end) goes
  std::vector<double> newLength;   // per change: the member's length after it
  std::vector<int> keep;           // per change: its end came exactly to the target
};

// The end of a changed record that moves (its port, its point before and after); false for a
// change that moves neither end.
bool movedEnd(const std::pair<int, std::pair<tagRPT3, tagRPT3>>& c, int* port, tagRPT3* from, tagRPT3* to) {
  const RunRec& r = s_len.run[static_cast<size_t>(c.first)];
  if (lfigCmpr0D(len(sub(c.second.first, r.start))) != 0) {
    *port = r.startPort, *from = r.start, *to = c.second.first;
    return true;
  }
  if (lfigCmpr0D(len(sub(c.second.second, r.end))) != 0) {
    *port = r.endPort, *from = r.end, *to = c.second.second;
    return true;
  }
  return false;
}

bool planLength(double t, LengthPlan* plan) {
  const tagRPT3 p0 = s_len.run.front().start, dir = runDir();
  tagRPT3 at = add(p0, mul(dir, t));
  // A point given on the run's line is taken as it stands (its height on the line).
  if (lfigCmpr0D(std::hypot(s_len.target.x - at.x, s_len.target.y - at.y)) == 0) at = {s_len.target.x, s_len.target.y, at.z};
  plan->at = at;
  std::vector<B_FigNode*>& gone = plan->gone;
  auto& changes = plan->changes;
  const int n = static_cast<int>(s_len.run.size());
  // The record holding t: its start lies before t, its far end at t or after it; past the run's
  // end, the last record.
  int left = -1, right = -1;
  for (int i = 0; i < n && left < 0; ++i) {
    const double from = i == 0 ? 0 : s_len.run[i - 1].far;
    if (t > from + 1e-9 && t <= s_len.run[i].far + 1e-9) left = i;
  }
  if (left < 0 && t > s_len.run.back().far) left = n - 1;
  const int picked = s_len.picked;
  const bool hasNext = picked + 1 < n;
  if (!hasNext) {
    // The run's free end: the member holding t ends there, the ones after it go.
    if (left < 0) return false;
    for (int i = left + 1; i < n; ++i) gone.push_back(s_len.run[i].node);
    changes.push_back({left, {s_len.run[left].start, at}});
  } else if (t >= s_len.run[picked].far) {
    // Forwards: the picked member reaches to t, the ones passed over go, the one met starts there.
    for (int i = picked + 1; i < n; ++i)
      if (t < s_len.run[i].far - 1e-9) {
        right = i;
        break;
      }
    for (int i = picked + 1; i < (right < 0 ? n : right); ++i) gone.push_back(s_len.run[i].node);
    changes.push_back({picked, {s_len.run[picked].start, at}});
    if (right >= 0) changes.push_back({right, {at, s_len.run[right].end}});
  } else {
    // Backwards: the next member reaches back to t, the ones passed over go, the one met ends there.
    for (int i = (left < 0 ? 0 : left + 1); i <= picked; ++i) gone.push_back(s_len.run[i].node);
    if (left >= 0) changes.push_back({left, {s_len.run[left].start, at}});
    changes.push_back({picked + 1, {at, s_len.run[picked + 1].end}});
  }
  return true;
}

}  // namespace

void acmdDdcStretchReqInit(tagZFG_BziStretchReq* req) { *req = tagZFG_BziStretchReq{}; }

// The eight values of a member's duct information (its bend radii) as the request's doubles.
int acmdDdcSplitParm(B_FigNode* member, tagZFG_BziStretchReq* req) {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_DUCT);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(ZBA_Duct)) {
    ZBA_Duct d;
    std::memcpy(&d, q.data, sizeof d);
    for (int i = 0; i < 8; ++i) req->split[i] = d.radius[i];
  }
  zfigBziAttrQueryFree(&q);
  return 0;
}

// The preview of change `which` of a result: the member's end taken to its place, its outline
// added to the list form and its new length kept; 0 done, 1 when the part engine refuses it.
int acmdDdcLenStretchTry(int which, LengthPlan* result, B_CListForm* list, B_CListForm*) {
  if (which < 0 || which >= static_cast<int>(result->changes.size())) return 1;
  const auto& c = result->changes[static_cast<size_t>(which)];
  B_FigNode* n = s_len.run[static_cast<size_t>(c.first)].node;
  int port = -1;
  tagRPT3 from{}, to{};
  if (!movedEnd(c, &port, &from, &to)) {
    result->newLength[static_cast<size_t>(which)] = zfigGetVectLength(n);
    return 0;
  }
  if (lfigCmpr0D(len(sub(c.second.second, c.second.first))) == 0) {   // shortened away: deleted
    result->newLength[static_cast<size_t>(which)] = 0;
    return 0;
  }
  tagZFG_BziStretchReq req;
  acmdDdcStretchReqInit(&req);
  req.endPt = from;
  req.target = to;
  req.endNo = static_cast<int16_t>(port);
  req.preview = list;
  if (bobjSend(n, ZFG_MSG_STRETCH_PREVIEW, &req) == static_cast<int>(ZFG_STRETCH_REFUSED)) return 1;
  result->keep[static_cast<size_t>(which)] = lfigCmpr0D(len(sub(req.reached, to))) == 0 ? 1 : 0;
  result->newLength[static_cast<size_t>(which)] = len(sub(c.second.second, c.second.first));
  return 0;
}

// What a point does to the run: the members that go, the members that change and their new
// lengths, their previews in the list form. 0 when the change can be made, 1 otherwise.
int acmdDdcLenCompute(const tagRPT3* point, LengthPlan* result, B_CListForm* list) {
  double t = 0;
  if (!point || s_len.run.empty() || !targetOf(point->x, point->y, &t)) return 1;
  const tagRPT3 kept = s_len.target;
  s_len.target = *point;
  const bool ok = planLength(t, result);
  s_len.target = kept;
  if (!ok) return 1;
  result->newLength.assign(result->changes.size(), 0);
  result->keep.assign(result->changes.size(), 0);
  for (int i = 0; i < static_cast<int>(result->changes.size()); ++i)
    if (acmdDdcLenStretchTry(i, result, list, nullptr)) return 1;
  return 0;
}

namespace {

// The omission marks of the straights linked in line with a changed member, measured again on
// it and on them.
void hideLinkedOmissions(B_FigNode* member) {
  ZFG_BziLinkInfo info;
  accBziLinkInfoInit(&info);
  if (bobjSend(member, ZFG_MSG_LINK_INFO, &info) != 0) return;
  Z_COmitBziLinkGrp group;
  group.Add(member);
  for (int32_t k = 0; k < info.linkedCount; ++k) group.Add(info.linked[k]);
  accBziLinkInfoFree(&info);
  for (int i = 0; i < group.GetSize(); ++i) zomtSubOmitHide(member, group.GetAt(i), 1, 0);
}

// The change for a point; the detail word of the answer.
int32_t applyLength(const tagRPT3& point) {
  LengthPlan plan;
  if (acmdDdcLenCompute(&point, &plan, nullptr)) return kChangeFailed;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* g : plan.gone)
    if (bobjDelete(g, 0) != 0) return kChangeFailed;
  std::vector<std::pair<B_FigNode*, int>> changed;
  for (size_t i = 0; i < plan.changes.size(); ++i) {
    const auto& c = plan.changes[i];
    const RunRec& r = s_len.run[static_cast<size_t>(c.first)];
    if (plan.newLength[i] <= 0) {
      if (bobjDelete(r.node, 0) != 0) return kChangeFailed;
      continue;
    }
    int port = -1;
    tagRPT3 from{}, to{};
    if (!movedEnd(c, &port, &from, &to)) continue;
    tagZFG_BziStretchReq req;
    acmdDdcStretchReqInit(&req);
    req.keep = plan.keep[i];
    if (req.keep) acmdDdcSplitParm(r.node, &req);
    req.word2 = 1;
    req.endPt = from;
    req.target = to;
    req.endNo = static_cast<int16_t>(port);
    if (bobjSend(r.node, ZFG_MSG_STRETCH, &req) == static_cast<int>(ZFG_STRETCH_REFUSED)) return kChangeFailed;
    changed.push_back({r.node, port});
  }
  for (const auto& m : changed) {
    const std::vector<uint16_t> ends{static_cast<uint16_t>(m.second)};
    zfigSetBziSetugoInfo(m.first, 0, 0, nullptr, &ends);
  }
  for (const auto& m : changed) hideLinkedOmissions(m.first);
  return 0;
}

}  // namespace

// The pick of the end: a level rectangular duct straight picked near an end.
int acmdDdcLenPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !isRectStraight(it.node)) return BCD_CB_REFUSE;
  Z_CBzi b(it.node, 1);
  if (b.ChkTate() == 1) return BCD_CB_REFUSE;
  const tagRPT3 e0 = portPt(it.node, 0), e1 = portPt(it.node, 1);
  const double d0 = (e0.x - it.point.x) * (e0.x - it.point.x) + (e0.y - it.point.y) * (e0.y - it.point.y);
  const double d1 = (e1.x - it.point.x) * (e1.x - it.point.x) + (e1.y - it.point.y) * (e1.y - it.point.y);
  // An end held by something that is no straight of the run (a fitting) cannot be dragged.
  if (acmdDdcRunList(it.node, d0 <= d1 ? 0 : 1) != 0 ||
      (s_len.picked + 1 == static_cast<int>(s_len.run.size()) && s_len.run.back().endKind != 0)) {
    s_len.node = nullptr;
    return BCD_CB_REFUSE;
  }
  return BCD_CB_ACCEPT;
}

namespace {

// The length labels of the preview at the dragged joint: the new length of the member that
// takes the picked end, and of the member met there, written along the run (read from below or
// from the right: turned by a half when the run points to the left), the first on one side of the
// joint and the second on the other.
void lengthLabels(const LengthPlan& plan, std::vector<B_CFormString>* out) {
  if (plan.changes.empty() || s_len.picked < 0) return;
  size_t first = 0;
  for (size_t i = 0; i < plan.changes.size(); ++i)
    if (plan.changes[i].first == s_len.picked) first = i;
  const RunRec& picked = s_len.run[static_cast<size_t>(s_len.picked)];
  double a = std::atan2(picked.start.y - picked.end.y, picked.start.x - picked.end.x) * 180 / M_PI;
  if (a < 0) a += 360;
  const bool readable = a <= 95 || a >= 275;
  const double turned = a < 180 ? a + 180 : a - 180;
  tagB_STRING attr = BGB_sCSys.word.GetStringAttr(3);
  // No taller than the duct is wide at 0.8 of it, the width keeping its ratio.
  const double across = Z_CBziComn(s_len.node).GetDdctSizeW(0) * 0.8;
  if (attr.height > across && attr.height > 0) {
    attr.width *= across / attr.height;
    attr.height = across;
  }
  auto label = [&](double length, double angle, uint32_t align) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", length);
    B_CFormString t(buf);
    t.str = attr;
    t.str.x = plan.at.x;
    t.str.y = plan.at.y;
    t.str.angle = angle;
    t.str.flags = (t.str.flags & ~0xF0000u) | (align << 16);
    out->push_back(t);
  };
  const auto& c1 = plan.changes[first];
  double l1 = len(sub(c1.second.second, c1.second.first));
  const bool second = plan.changes.size() > 1;
  char probe[32];
  std::snprintf(probe, sizeof probe, "%.0f", l1);
  if (!second && std::string(probe) == "0") l1 = len(sub(s_len.run[c1.first].end, s_len.run[c1.first].start));
  label(l1, readable ? a : turned, readable ? 8 : 9);
  if (second) {
    const auto& c2 = plan.changes[1 - first];
    label(len(sub(c2.second.second, c2.second.first)), readable ? a : turned, readable ? 9 : 8);
  }
}

}  // namespace

// The mouse callback of the new place: the members that stay, as the point would make them.
int acmdDdcLenRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1 || !alive(s_len.node)) return 0;
  const int16_t zid = rec->inputItems[0].zid;
  tagRPT3 mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  LengthPlan plan;
  B_CListForm list;
  if (acmdDdcLenCompute(&mouse, &plan, &list)) return 0;
  std::vector<B_CFormString> texts;
  lengthLabels(plan, &texts);
  brubberDrawText(zid, &list, texts.data(), static_cast<int>(texts.size()));
  return -1;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ddcattri, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 0x4417, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondMemberAndComp, .pickFilter = &acmdDdcLenPick},
                       {.guidance = 0x4207, .inputMode = 0x100, .drag = &acmdDdcLenRubber}}, s_tables);
  return w;
}();

}  // namespace

int acmdDdcLengthStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  acmdSaveModeFlagGuard modeGuard(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      if (rec->curInput == 0) return end(ACMD_ANS_TAKEN);
      double t = 0;
      const tagRPT3& p = rec->inputItems[1].point;
      if (!s_len.node || !targetOf(p.x, p.y, &t)) return end(BCD_CB_REFUSE);
      s_len.target = p;
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC: {
      if (!alive(s_len.node)) return end(ACMD_ANS_EXEC, kChangeFailed);
      const int32_t detail = applyLength(s_len.target);
      s_len.node = nullptr;
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END: return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(ddcattri, 504, acmdDdcLengthStep);
