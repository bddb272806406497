// "ddcattri" step 501: one end of a rectangular duct straight moved along its axis. The user
// picks the duct near the end to move and then the new place of the end; the end panel in the
// command bar keeps the radius choice and the floor-level height. An end met on another duct's
// free end of the same size snaps to it and is joined; the other end stays where it is, joined
// as it was.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_DdcAtDlg.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_endattr.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdDdcAttri");

namespace {

constexpr uint32_t kNextEnd = 0x50001;
constexpr uint32_t kNoSnap = 0x90001;
constexpr uint32_t kNoPoint = 0x400;
constexpr uint32_t kMsgPreviewFailed = 0x500A0011;
constexpr uint32_t kMsgChangeFailed = 0x500A0012;

struct EndState {
  B_FigNode* node = nullptr;
  int16_t end = -1;          // the port (end) being moved
  tagRPT3 endPt{};
  tagRPT3 target{};
  int noPoint = 0;
  int snapped = 0;
  B_FigNode* snapNode = nullptr;
  int16_t snapSize[2] = {0, 0};   // the met end's size (width, height) as the moving end meets it
  ACD_CDdcAtDlg* panel = nullptr;
} s_end;
RECT s_panelRect{};          // kept between runs
uint8_t s_radius = 0;        // 0 fixed, 1 free
int s_refIndex = 0;          // 0 centre, 1 top, 2 bottom

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool isRectStraight(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBzi b(n, 1);
  return b.IsRectDuct() && (b.GetFlag() & BZI_FLAG_STRAIGHT) && b.GetFlngCnt() == 2;
}

// A rectangular fitting laid in a run between two ends facing apart (a joint or transition): its
// points are the first end, a point behind it, the second end and a point beyond it.
bool isRectInline(B_FigNode* n) {
  if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBzi b(n, 1);
  char code[16] = {0};
  if (!b.IsRectDuct() || (b.GetFlag() & BZI_FLAG_STRAIGHT) || b.GetFlngCnt() != 2 || b.GetBuzaiCode(code) != 1)
    return false;
  Z_CBziSrch s;
  if (!s.GetBziSrchData(code) || s.Data().searchKind != BZI_SRCH_REDUCER) return false;
  B_CFormVctPt form;
  return bobjGetForm(n, &form) == 1 && form.GetNum() == 4;
}

bool endIsFree(B_FigNode* n, int port) { return zfigBziGetSetuAtr(n, port) == -1; }

// The end of the member nearest a plan point.
int nearestEnd(B_FigNode* n, double x, double y) {
  Z_CBzi b(n, 1);
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < b.GetFlngCnt(); ++i) {
    tagRPT3 p{};
    if (b.GetCtrPos(i, &p) != 1) continue;
    const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  return best;
}

void savePanel() {
  if (!s_end.panel) return;
  if (s_end.panel->HasWindow()) {
    s_end.panel->GetChoices(&s_radius, &s_refIndex);
    s_panelRect = s_end.panel->WindowRect();
    s_end.panel->DestroyWindow();
  }
  delete s_end.panel;
  s_end.panel = nullptr;
}

void openPanel() {
  savePanel();
  s_end.panel = new ACD_CDdcAtDlg(bwndGetMainFrame(), s_end.node, s_end.end);
  s_end.panel->SetRectPtr(&s_panelRect);
  if (!s_end.panel->Create(ACD_DDCAT_TEMPLATE, bwndGetMainFrame())) return;
  s_end.panel->SetChoices(s_radius, s_refIndex);
  ::ShowWindow(s_end.panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
}

}  // namespace

// The pick of the end to move: a rectangular duct straight picked near a free end.
int acmdDdcEndPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  s_end.node = nullptr;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || (!isRectStraight(it.node) && !isRectInline(it.node))) return BCD_CB_REFUSE;
  const int end = nearestEnd(it.node, it.point.x, it.point.y);
  if (end < 0 || !endIsFree(it.node, end)) return BCD_CB_REFUSE;
  // An end the duct keeps without a size cannot be moved.
  ZBA_DuctEnd endRec{};
  if (zfigBziGetFlngAtr(it.node, end, &endRec) && endRec.noSize == 1) return BCD_CB_REFUSE;
  s_end.node = it.node;
  s_end.end = static_cast<int16_t>(end);
  Z_CBzi(it.node, 1).GetCtrPos(end, &s_end.endPt);
  return BCD_CB_ACCEPT;
}

// 1 when the kept member's end may move only along its axis (a straight), 0 for a fitting laid
// in a run (its end goes anywhere in plan) or without a kept member.
int acmdDdcEndAlongAxis() {
  if (!alive(s_end.node)) return 0;
  return isRectStraight(s_end.node) ? 1 : 0;
}

// Another duct's free end of the moving end's size near the point, facing it on its axis; 1
// with the end's point when one is found.
int acmdDdcEndSnap(int16_t zid, int aperture, tagRPT3* point, int16_t size[2]) {
  Z_CBzi me(s_end.node, 1);
  tagRPT3 myDir{};
  if (me.GetCtrVct(s_end.end, &myDir) != 1) return 0;
  // The figures under the point are looked for among the members only.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BCLB_CPickOut2 pick(1);
  const int set = pick.Set(zid, aperture, tagRPT{point->x, point->y});
  BGB_sCSel.LoadActSelCnd();
  if (!set) return 0;
  int found = 0;
  tagBCLB_PickFig hit;
  B_FigNode* first = nullptr;
  while (pick.Get(&hit, 0)) {
    if (hit.fig == first) break;
    if (!first) first = hit.fig;
    B_FigNode* n = hit.fig;
    if (n == s_end.node || !alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) continue;
    Z_CBzi other(n, 1);
    if (!(other.GetFlag() & (BZI_FLAG_RECT))) continue;
    const tagRPT3 near{point->x, point->y, s_end.endPt.z};
    const int e = other.GetNearVectCtr(&near);
    tagRPT3 p{}, dir{};
    if (e < 0 || !endIsFree(n, e) || other.GetCtrPos(e, &p) != 1 || other.GetCtrVct(e, &dir) != 1) continue;
    // The ends face each other on the moving end's axis.
    if (lfigCmpr1D(dot(dir, myDir), -1) != 0) continue;
    const tagRPT3 off = sub(p, s_end.endPt);
    const tagRPT3 across = sub(off, tagRPT3{myDir.x * dot(off, myDir), myDir.y * dot(off, myDir), myDir.z * dot(off, myDir)});
    // A straight's end moves along its line only; a fitting's end goes anywhere in plan.
    const bool fitting = !acmdDdcEndAlongAxis();
    if (!fitting && lfigCmpr0D(std::sqrt(dot(across, across))) != 0) continue;
    // The faces meet when the two ducts' tops are square to each other or in line: a duct turned
    // by a quarter gives its height as the end's width and its width as its height.
    tagRPT3 myTop{}, otherTop{};
    if (!me.GetDdctTenVctUnit(s_end.end, &myTop) || !other.GetDdctTenVctUnit(e, &otherTop)) continue;
    const double c = std::fabs(dot(myTop, otherTop));
    const bool inLine = lfigCmpr1D(c, 1) == 0, square = lfigCmpr0D(c) == 0;
    if (!inLine && !square) continue;
    int16_t w = inLine ? other.GetDdctSizeW(e) : other.GetDdctSizeH(e);
    int16_t h = inLine ? other.GetDdctSizeH(e) : other.GetDdctSizeW(e);
    if (other.GetDuctTenTuma(e) == 2) std::swap(w, h);   // its sizes held height first
    // A straight takes another size only while its other end is free (the size is the whole
    // straight's).
    const bool sameSize = w == me.GetDdctSizeW(s_end.end) && h == me.GetDdctSizeH(s_end.end);
    if (!sameSize && (fitting || !endIsFree(s_end.node, 1 - s_end.end))) continue;
    *point = p;
    size[0] = w;
    size[1] = h;
    s_end.snapNode = n;
    found = 1;
  }
  return found;
}

// The member's new axis: the end moved to the target's foot on its axis (the member keeps its
// line). False when the end would reach the other end or past it.
bool acmdDdcEndShape(std::vector<tagRPT3>* pts) {
  // The axis as the drawing keeps it: start, end, then the orientation point.
  B_CFormVctPt form;
  if (bobjGetForm(s_end.node, &form) != 1) return false;
  *pts = form.Points();
  if (!acmdDdcEndAlongAxis()) {
    // A fitting's end goes to the point in plan, keeping its direction: the end and the point on
    // its line beyond it move together.
    if (pts->size() != 4) return false;
    const size_t at = s_end.end == 0 ? 0 : 2;
    tagRPT3 v{};
    if (!s_end.noPoint) v = sub(tagRPT3{s_end.target.x, s_end.target.y, (*pts)[at].z}, (*pts)[at]);
    // With FL ticked on the panel the end also goes to that height (a snapped end to the met one's).
    int noHeight = 1;
    const double height = s_end.panel ? s_end.panel->GetHeight(&noHeight) : 0;
    if (s_end.snapped) v.z = s_end.target.z - (*pts)[at].z;
    else if (!noHeight) v.z = height - (*pts)[at].z;
    (*pts)[at] = add((*pts)[at], v);
    (*pts)[at + 1] = add((*pts)[at + 1], v);
    // The two ends may not meet or pass each other along the fitting's line.
    const tagRPT3 d = sub((*pts)[0], (*pts)[1]);
    return lfigCmpr1D(dot(sub((*pts)[2], (*pts)[0]), d), 0) > 0;
  }
  if (pts->size() != 3) return false;
  const int moving = s_end.end == 0 ? 0 : 1;
  const tagRPT3 a = (*pts)[moving], other = (*pts)[1 - moving];
  tagRPT3 dir = sub(a, other);
  const double len = std::sqrt(dot(dir, dir));
  if (len <= 0) return false;
  dir = {dir.x / len, dir.y / len, dir.z / len};
  tagRPT3 v{};
  if (!s_end.noPoint) v = sub(tagRPT3{s_end.target.x, s_end.target.y, a.z}, a);
  const double along = dot(v, dir);
  if (lfigCmpr1D(len + along, 0) <= 0) return false;
  const tagRPT3 move{dir.x * along, dir.y * along, dir.z * along};
  (*pts)[moving] = add(a, move);
  if (moving == 0) (*pts)[2] = add((*pts)[2], move);   // the orientation point goes with the start
  return true;
}

// The change (or with `check` only its test); 1 when it can be or was made.
int acmdDdcEndApply(bool check) {
  if (!alive(s_end.node) || s_end.end < 0 || !s_end.panel) return 0;
  std::vector<tagRPT3> pts;
  if (!acmdDdcEndShape(&pts)) return 0;
  if (check) return 1;
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  tagZFG_BziChgRec rec{};
  rec.fig = s_end.node;
  rec.mode = 3;
  rec.form = &form;
  ACC_CMainDataGuard guard(0, 1);
  if (bobjSend(s_end.node, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) return 0;
  if (rec.fig && alive(rec.fig)) s_end.node = rec.fig;
  Z_CBziComn now(s_end.node);
  if (s_end.snapped && isRectStraight(s_end.node) &&
      (now.GetDdctSizeW(s_end.end) != s_end.snapSize[0] || now.GetDdctSizeH(s_end.end) != s_end.snapSize[1])) {
    // The straight takes the met end's size.
    tagZFG_BziSizeList sizes;
    std::memset(&sizes, 0, sizeof sizes);
    for (int k = 0; k < 4; ++k) {
      sizes.slot[2 * k] = s_end.snapSize[0];
      sizes.slot[2 * k + 1] = s_end.snapSize[1];
    }
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_SIZES;
    rq.zum = bfigGetNodeZum(s_end.node);
    rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
    rq.sizes = &sizes;
    if (bobjSend(s_end.node, ZFG_MSG_REBUILD, &rq) != 0) return 0;
  }
  zfigSetBziSetugoInfo(s_end.node, 0, 0, nullptr, nullptr);
  return 1;
}

// The duct's plan outline on a new axis: its two sides at half its width from the axis.
void outlineOf(const std::vector<tagRPT3>& pts, double width, B_CListForm* list) {
  const tagRPT3 a = pts[0], b = pts[1];
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  if (l <= 0) return;
  const tagRPT3 n{-dy / l * width / 2, dx / l * width / 2, 0};
  B_CFormVctPt outline;
  outline.SetDefault(56);
  for (const tagRPT3& p : {add(a, n), add(b, n), sub(b, n), sub(a, n), add(a, n)}) outline.Add(p);
  list->Entry(outline);
}

// The mouse callback of the new place: the duct as the point would make it, as a rubber band.
int acmdDdcEndRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || rec->pickCount < 1 || !alive(s_end.node) || s_end.end < 0) return 0;
  const int16_t zid = rec->inputItems[0].zid;
  tagRPT3 mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  const tagRPT3 keptTarget = s_end.target;
  const int keptNoPoint = s_end.noPoint;
  s_end.target = {mouse.x, mouse.y, 0};
  s_end.noPoint = 0;
  std::vector<tagRPT3> pts;
  const bool ok = acmdDdcEndShape(&pts);
  s_end.target = keptTarget;
  s_end.noPoint = keptNoPoint;
  if (!ok) return 0;
  B_CListForm list;
  if (isRectInline(s_end.node)) pts = {pts[0], pts[2]};
  outlineOf(pts, Z_CBziComn(s_end.node).GetDdctSizeW(s_end.end), &list);
  brubberDraw(zid, &list, 0, 0);
  return 0;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ddcattri, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 0x4468, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSelCondMemberAndComp, .pickFilter = &acmdDdcEndPick},
                       {.guidance = 0x4469, .inputMode = 0x100, .drag = &acmdDdcEndRubber}}, s_tables);
  return w;
}();

void message(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

int acmdDdcEndStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  acmdSaveModeFlagGuard modeGuard(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t word = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (word & ACMD_EVENT_CANCELLED) {
        savePanel();
        return end(ACMD_ANS_CANCELLED);
      }
      if (rec->curInput == 0) {
        // The end is taken: the panel opens on it.
        openPanel();
        s_end.snapped = 0;
        return end(ACMD_ANS_TAKEN);
      }
      if (word == kNextEnd) {
        Z_CBzi b(s_end.node, 1);
        const int next = (s_end.end + 1) % std::max(1, b.GetFlngCnt());
        if (endIsFree(s_end.node, next)) {
          s_end.end = static_cast<int16_t>(next);
          b.GetCtrPos(next, &s_end.endPt);
          if (s_end.panel) s_end.panel->ShowEnd(s_end.end);
        }
        return end(BCD_CB_REFUSE);
      }
      s_end.noPoint = 0;
      s_end.snapped = 0;
      s_end.snapNode = nullptr;
      if (word & kNoPoint) {
        s_end.noPoint = 1;
      } else {
        s_end.target = rec->inputItems[1].point;
        s_end.target.z = 0;
        if (word != kNoSnap) {
          int16_t size[2] = {0, 0};
          BGB_CZum* zum = bgbZidToPtr(rec->inputItems[1].zid);
          if (acmdDdcEndSnap(rec->inputItems[1].zid, zum ? zum->pickAperture : 10, &s_end.target, size)) {
            s_end.snapped = 1;
            s_end.snapSize[0] = size[0];
            s_end.snapSize[1] = size[1];
            if (s_end.panel) s_end.panel->FixHeight(s_end.target.z);
          }
        }
      }
      if (acmdDdcEndApply(true)) return end(ACMD_ANS_TAKEN);
      message(kMsgPreviewFailed);
      return end(BCD_CB_REFUSE);
    case BCD_PHASE_EXEC:
      if (!acmdDdcEndApply(false)) message(kMsgChangeFailed);
      savePanel();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      savePanel();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_end.panel && s_end.panel->HasWindow()) ::ShowWindow(s_end.panel->GetSafeHwnd(), SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_end.panel && s_end.panel->HasWindow()) ::ShowWindow(s_end.panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: the four duct editing steps.
int acmdDdcAttri(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_ddcattri); }

ACMD_STEP(ddcattri, 501, acmdDdcEndStep);
ACMD_STEP_SOURCE(ddcattri);
