// "ddcattri 503": the branch run on a tap of a rectangular duct lined up with a line of the
// duct's face at the tap. The user picks the duct, then points near the tap; the branch run
// hanging on the tap (the fitting on the duct's face and every member beyond it) is shifted
// across the face so that its edge lies on the face's edge or its centre on the face's centre
// line: the top edge, centre line or bottom edge for a tap on the side of the duct, the left
// edge, centre line or right edge (left of the duct's line in plan) for a tap on its top or
// bottom. The choice key steps through the three lines; the shifted run follows the cursor.
#include <cmath>
#include <cstdint>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zfg_rejucompose.h"

namespace {

constexpr int32_t kChangeFailed = 0x2103000F;
constexpr uint32_t kNextLine = 0x90001;
constexpr uint32_t kNoPoint = 0x400;
constexpr uint32_t kRefusePoint = 0x200;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1 / l) : a;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A tap of the duct: a port on its face (after its two ends) with the member hung on it.
struct Tap {
  int port = -1;
  tagRPT3 pt{};
  tagRPT3 dir{};      // outward from the duct's face
  B_FigNode* hung = nullptr;
};

// The module's tap state: the picked window and duct, its taps and their centre, the point
// step (1 lines across the duct's width, 3 lines across its height) and the reference line
// (4 - step, 4 or 4 + step), kept from run to run.
struct TapState {
  int16_t zid = 0;
  B_FigNode* duct = nullptr;
  std::vector<Tap> taps;
  tagRPT3 centre{};
  int step = 1;
  int ref = 0;
  int noPoint = 0;
  tagRPT point{};
} s_tap;

// What lining up the run on one tap does: the tap, the members that move and the move.
struct TapPlan {
  const Tap* tap = nullptr;
  std::vector<B_FigNode*> run;
  tagRPT3 shift{};
};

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
  if (!alive(duct) || (duct->kind & 0xFFFF) != FIG_KIND_MEMBER) return out;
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
    t.dir = unit(sub(p.point, p.body));
    t.hung = hung;
    out.push_back(t);
  }
  return out;
}

// The branch run hanging on a tap: the hung member and every member joined beyond it (not back
// through the duct); empty when the run reaches a placed unit or comes back to the duct.
std::vector<B_FigNode*> runOf(B_FigNode* duct, B_FigNode* hung) {
  std::vector<B_FigNode*> seen{hung}, todo{hung};
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    if ((n->kind & 0xFFFF) == FIG_KIND_COMPONENT) return {};
    Z_CBziComn part(n);
    for (int i = 0; i < part.GetConnectNum(); ++i) {
      B_FigNode* o = part.GetConnectNode(i);
      if (!alive(o)) continue;
      if (o == duct) {
        if (n != hung) return {};
        continue;
      }
      bool known = false;
      for (B_FigNode* s : seen) known = known || s == o;
      if (known) continue;
      seen.push_back(o);
      todo.push_back(o);
    }
  }
  return seen;
}

// The size of the hung member's end on the tap across the face direction c.
double hungSizeAcross(const Tap& t, B_FigNode* duct, bool vertical) {
  for (const ZFG_PortEntry& p : accPortList(t.hung)) {
    if (p.joinedId != static_cast<int32_t>(duct->id)) continue;
    const double d = len(sub(p.point, t.pt));
    if (d > 0.01) continue;
    return vertical ? p.size2 : p.size1;
  }
  return 0;
}

// The plan for the tap chosen by the point (the nearest in plan) or, without a point, the first
// tap; false when the duct, its tap or its run cannot be read.
bool acmdDdcTapBuild(const tagRPT* point, TapPlan* plan) {
  if (!alive(s_tap.duct)) return false;
  s_tap.taps = tapsOf(s_tap.duct);
  if (s_tap.taps.empty()) return false;
  const Tap* chosen = &s_tap.taps[0];
  if (point) {
    double best = -1;
    for (const Tap& t : s_tap.taps) {
      const double d = std::hypot(t.pt.x - point->x, t.pt.y - point->y);
      if (best < 0 || d < best) best = d, chosen = &t;
    }
  }
  tagRPT3 o{}, a{};
  if (!ductAxis(s_tap.duct, &o, &a)) return false;
  Z_CBzi b(s_tap.duct, 1);
  const tagRPT3 v = chosen->dir;
  const bool side = std::fabs(v.z) < 1e-6;
  // The face's centre line through the tap and the direction across it.
  const tagRPT3 foot = add(o, mul(a, dot(sub(chosen->pt, o), a)));
  const tagRPT3 centre = add(foot, mul(v, dot(sub(chosen->pt, foot), v)));
  const tagRPT3 c = side ? tagRPT3{0, 0, 1} : unit(tagRPT3{-a.y, a.x, 0});
  const double across = side ? b.GetDdctSizeH(0) : b.GetDdctSizeW(0);
  const double own = hungSizeAcross(*chosen, s_tap.duct, side);
  if (across <= 0 || own <= 0) return false;
  const int e = s_tap.ref < 4 ? 1 : s_tap.ref > 4 ? -1 : 0;
  const double target = e * (across - own) / 2;
  const double now = dot(sub(chosen->pt, centre), c);
  plan->tap = chosen;
  plan->shift = mul(c, target - now);
  plan->run = runOf(s_tap.duct, chosen->hung);
  return !plan->run.empty();
}

// The change: the run moved, the duct's face joined to the fitting where it now stands. 0 done,
// else the error to report.
int32_t acmdDdcTapCommit(const TapPlan& plan) {
  if (len(plan.shift) < 0.001) return 0;
  ACC_CMainDataGuard guard(0, 1);
  const tagRPT3 from = plan.tap->pt, to = add(plan.tap->pt, plan.shift);
  if (!zfigVectShiftWithRoute(plan.tap->hung, &to, &from, 1, s_tap.duct)) return kChangeFailed;
  // The duct made again as it is lets go of the face port the fitting left.
  B_CFormVctPt form;
  for (const tagRPT3& p : accFigPoints(s_tap.duct)) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = s_tap.duct;
  rec.mode = 3;
  rec.form = &form;
  if (bobjSend(s_tap.duct, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) return kChangeFailed;
  if (zfigSetBziFaceSetugo(plan.tap->hung, s_tap.duct) < 1) return kChangeFailed;
  return 0;
}

}  // namespace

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
  return BCD_CB_ACCEPT;
}

// The mouse callback: the run as the cursor's tap and the current line would put it.
int acmdDdcTapRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1 || !alive(s_tap.duct)) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, s_tap.zid)) return 0;
  TapPlan plan;
  if (!acmdDdcTapBuild(&mouse, &plan)) return 0;
  B_CListForm list;
  for (B_FigNode* n : plan.run) {
    std::vector<tagRPT3> pts = accFigPoints(n);
    if (pts.size() > 2 && (Z_CBzi(n, 1).GetFlag() & BZI_FLAG_STRAIGHT)) pts.pop_back();   // the orientation point
    auto* f = new B_CFormVctPt();
    f->SetDefault(56);
    for (const tagRPT3& p : pts) f->Add(add(p, plan.shift));
    list.Entry(f);
  }
  brubberDraw(s_tap.zid, &list, 0, 0);
  list.DelAll();
  return 0;
}

namespace {

tagBCD_PromptDef s_prompts[2];
tagBCD_PickDef s_picks[2];
tagBCD_InputDef s_inputs[2];
tagBCD_InputWork s_work[2];
tagBCD_SelDef s_sel[2];
tagBCD_InputItem s_items[2];

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_ddcattri, sizeof(tagBCD_WIZD_Save), s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  s_prompts[0] = {1, 2, 0, 0, 0, 0x4416, 0};
  s_prompts[1] = {1, 0, 0, 0, 0, 0x4410, 0};
  s_picks[0] = {1, 0, 0, 1, nullptr, 0, 0};
  s_picks[1] = {1, 0, 0, 1, nullptr, 0, 0};
  for (auto& in : s_inputs) {
    in.head[1] = 1;
    in.mode = 0x100;
  }
  s_inputs[1].func1 = &acmdDdcTapRubber;
  s_sel[0] = {1, &acmdSelCondMemberAndComp, &acmdDdcTapPick, nullptr, nullptr, 0};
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
        return end(ACMD_ANS_TAKEN);
      }
      if (word == kNextLine) {
        s_tap.ref += s;
        if (s_tap.ref > 4 + s) s_tap.ref = 4 - s;
        return end(BCD_CB_REFUSE);
      }
      if (word & kRefusePoint) return end(BCD_CB_REFUSE);
      TapPlan plan;
      s_tap.noPoint = (word & kNoPoint) ? 1 : 0;
      s_tap.point = tagRPT{rec->inputItems[1].point.x, rec->inputItems[1].point.y};
      if (!acmdDdcTapBuild(s_tap.noPoint ? nullptr : &s_tap.point, &plan)) return end(BCD_CB_REFUSE);
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC: {
      TapPlan plan;
      int32_t detail = kChangeFailed;
      if (acmdDdcTapBuild(s_tap.noPoint ? nullptr : &s_tap.point, &plan)) detail = acmdDdcTapCommit(plan);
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
