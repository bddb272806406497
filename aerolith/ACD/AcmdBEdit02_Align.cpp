// "bedit" step 505: the member alignment. The user picks a reference in-line member (a valve and
// the like) and further in-line members on runs parallel to it, ends the picks with Enter,
// chooses on the bar which point of each member is its base (one end, the centre, the other end)
// and picks a point: every member slides along its own run so that its base lies on the line
// through the point square to the reference run. Each slide is the slide move's (AcmdBEdit03.h):
// the straights beside a member give way and everything stays joined.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACD_BMovKanro_Util.h"
#include "ACD_CMove3.h"
#include "ACMDSRCH.h"
#include "AcmdBEdit03.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "bsel.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "propkit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBEdit02_Align");

using namespace acd_bmv;

namespace {

constexpr uint32_t kEvConfirm = 0x400;

std::vector<B_FigNode*> s_figures;   // the picked members, the reference first
std::unique_ptr<ACD_CMove3> s_bar;

struct Ends {
  tagRPT3 e0, e1;
};

// A placed unit (a library part of the air-conditioning or piping family) set into a run.
bool placedUnit(B_FigNode* n) {
  const uint32_t id = bfigHandleID(n);
  return (n->kind & 0xFFFF) == FIG_KIND_COMPONENT && (id == 0x50120 || id == 0x60120);
}

// An in-line member: a duct or pipe part with two ends in line that is no straight, or a placed
// unit whose two ports face away from each other on one line.
bool inlineMember(B_FigNode* n, Ends* out) {
  if (!alive(n)) return false;
  const uint32_t id = bfigHandleID(n);
  if (!placedUnit(n) && ((id != 0x500 && id != 0x600) || isStraight(n))) return false;
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() != 2) return false;
  const tagRVCT3 a{ps[0].body, ps[0].point}, b{ps[1].body, ps[1].point};
  if (lfigCmprAng(lfig3dGetVctVctAng(&a, &b), 180.0) != 0) return false;
  if (lfigCmpr0D(ps[0].point.x - ps[1].point.x) == 0 && lfigCmpr0D(ps[0].point.y - ps[1].point.y) == 0) return false;
  if (out) *out = {ps[0].point, ps[1].point};
  return true;
}

// The member's base point for base position t (0 the centre, 1 and 2 its ends); a flange, and a
// member drawn leftwards, count their ends the other way round.
tagRPT3 baseOf(B_FigNode* n, int t) {
  Ends e;
  if (!inlineMember(n, &e)) return {};
  double ang = std::atan2(e.e1.y - e.e0.y, e.e1.x - e.e0.x) * 180.0 / M_PI;
  if (ang < 0) ang += 360.0;
  const bool leftwards = lfigCmprAng(ang, 90.0) >= 0 && lfigCmprAng(ang, 270.0) < 0;
  const bool reversed = isFlange(n) != leftwards;
  if (t == 0) return mul(add(e.e0, e.e1), 0.5);
  return (t == 1) != reversed ? e.e0 : e.e1;
}

B_FigNode* pickedNode(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return nullptr;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  return pr && bclbZidExistChk(pr->zid) ? pr->node : nullptr;
}

void closeBar() {
  if (s_bar && s_bar->HasWindow()) s_bar->DestroyWindow();
  s_bar.reset();
}

void openBar() {
  Ends e;
  if (s_figures.empty() || !inlineMember(s_figures[0], &e)) return;
  double ang = std::atan2(e.e1.y - e.e0.y, e.e1.x - e.e0.x) * 180.0 / M_PI;
  while (ang >= 90.0) ang -= 180.0;
  while (ang < -90.0) ang += 180.0;
  if (s_bar && s_bar->HasWindow()) return;
  s_bar = std::make_unique<ACD_CMove3>(bwndGetMainFrame());
  s_bar->m_dImageAngle = ang;
  s_bar->Create(ACD_CMOVE3_TEMPLATE, bwndGetMainFrame());
}

// The base position code of the bar's choice: "①" 2, "②" 0, "③" 1.
int basePosition() {
  int index = 1;
  if (s_bar && s_bar->HasWindow()) {
    s_bar->UpdateData(TRUE);
    index = s_bar->m_nBase;
  }
  return index == 0 ? 2 : index == 2 ? 1 : 0;
}

// The plan direction of the reference run (unit), false when there is no reference.
bool referenceWay(tagRPT3* u) {
  Ends ref;
  if (s_figures.empty() || !inlineMember(s_figures[0], &ref)) return false;
  *u = unit(tagRPT3{ref.e1.x - ref.e0.x, ref.e1.y - ref.e0.y, 0});
  return true;
}

// How far a member slides along the reference run's way `u` for its base (position t) to lie on
// the line through `p` square to the reference run.
double slideAlong(B_FigNode* n, const tagRPT3& u, int t, const tagRPT& p) {
  const tagRPT3 base = baseOf(n, t);
  return (p.x - base.x) * u.x + (p.y - base.y) * u.y;
}

// Where the reference's run ends beyond its end `end` (a port point of the member): walking out
// through the straights and in-line members on its line, the joint with the first figure that
// turns the run or stands in it otherwise (an elbow, a tee, a unit) closes it there; a free end
// leaves it open.
bool runEnd(B_FigNode* ref, const ZFG_PortEntry& end, tagRPT3* at) {
  B_FigNode* prev = ref;
  ZFG_PortEntry port = end;
  for (int guard = 0; guard < 200; ++guard) {
    B_FigNode* next = joinedAt(prev, port);
    if (!alive(next)) return false;
    const std::vector<ZFG_PortEntry> ps = accPortList(next);
    const int in = portAt(ps, port.point);
    Ends e;
    const bool onRun = ps.size() == 2 && in >= 0 && (isStraight(next) || inlineMember(next, &e));
    if (!onRun) {
      *at = port.point;
      return true;
    }
    prev = next;
    port = ps[static_cast<size_t>(1 - in)];
  }
  return false;
}

// The point the members line up at: the picked point, held where the reference would pass an end
// of its run that a fitting closes (the whole of the reference stays on its run); past a free end
// the point is taken as it is.
tagRPT heldPoint(const tagRPT& p, const tagRPT3& u, int t) {
  if (s_figures.empty() || !alive(s_figures[0])) return p;
  B_FigNode* ref = s_figures[0];
  const std::vector<ZFG_PortEntry> ps = accPortList(ref);
  if (ps.size() != 2) return p;
  const tagRPT3 base = baseOf(ref, t);
  auto along = [&](const tagRPT3& q) { return (q.x - base.x) * u.x + (q.y - base.y) * u.y; };
  double d = (p.x - base.x) * u.x + (p.y - base.y) * u.y;
  for (const ZFG_PortEntry& end : ps) {
    tagRPT3 closed;
    if (!runEnd(ref, end, &closed)) continue;
    // The reference's end may come up to the closing joint, no farther.
    const double reach = along(closed) - along(end.point);
    if (reach < 0) d = std::max(d, reach);
    else d = std::min(d, reach);
  }
  const double off = (p.x - base.x) * -u.y + (p.y - base.y) * u.x;
  return {base.x + u.x * d - u.y * off, base.y + u.y * d + u.x * off};
}

// Each member slides along its run so that its base lies on the line through `p` square to the
// reference run (the point held at the closed ends of the reference's run).
void alignTo(const tagRPT& picked) {
  tagRPT3 u;
  if (!referenceWay(&u)) return;
  const int t = basePosition();
  const tagRPT p = heldPoint(picked, u, t);
  tagACD_BMvSlideWork& work = acmdBMvSlideWorkRecord();
  ACC_CMainDataGuard guard(0, 1);
  ACC_CRMoveJointScope joints;
  for (B_FigNode* n : s_figures) {
    if (!alive(n)) continue;
    const double along = slideAlong(n, u, t, p);
    if (lfigCmpr0D(along) == 0) continue;
    if (acmdBMvSlideCollect(n, nullptr) != 0 || work.count == 0) continue;
    // The candidate that slides along the member's own run.
    tagACD_BMvSlideCand& c = work.cand[work.current];
    const tagRPT3 from = c.base[c.baseIndex];
    const tagRPT target{from.x + u.x * along, from.y + u.y * along};
    acmdBMvSlideDestination(&work, &target);
    if (lchkpos3dPtPt(&work.dest, &from) == 1) continue;
    acmdBMvSlideCommit(&work, 0);
    acmdBMvMoveFigures(&work);
    acmdBMvRejoinSide(&work, 0, 0, nullptr);
    acmdBMvRejoinSide(&work, 1, 0, nullptr);
    acmdBMvSlideJoinAll(&work);
  }
  acmdBMvSlideWorkFree();
}

}  // namespace

// The preview of the point input: each member's outline (the line of its ends when it has none)
// where the member would lie if the point were given at the cursor, drawn as the rubber band of
// the reference's drawing.
int acmdBMvAlignDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagRPT3 u;
  BGB_CZum* zum = s_figures.empty() || !alive(s_figures[0]) ? nullptr : bfigGetNodeZum(s_figures[0]);
  if (!zum || !referenceWay(&u)) return 0;
  const int t = basePosition();
  const tagRPT p = heldPoint(BGB_sCSys.curPoint, u, t);
  B_CListForm list;
  for (B_FigNode* n : s_figures) {
    Ends e;
    if (!inlineMember(n, &e)) continue;
    const tagRPT3 by = mul(u, slideAlong(n, u, t, p));
    if (acmdBMvOutlineMoved(n, by, &list) > 0) continue;
    B_CFormVctPt line;
    line.Add(add(e.e0, by));
    line.Add(add(e.e1, by));
    list.Entry(line);
  }
  if (list.GetEntryNum() > 0) brubberDraw(zum->zid, &list, 0, 0);
  return 0;
}

namespace {

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

tagBCD_PromptDef s_prompts[2];
tagBCD_PickDef s_picks[2];
tagBCD_InputDef s_inputs[2];
tagBCD_InputWork s_iwork[2];
tagBCD_SelDef s_sel[2];
tagBCD_InputItem s_items[2];

struct AlignStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};

}  // namespace

int acmdBMvAlignSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  return 0;
}

// The reference pick, then every further one: an in-line member on a run parallel to the
// reference's, not picked yet.
int acmdBMvAlignPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = pickedNode(rec);
  Ends e;
  if (!inlineMember(n, &e)) return BCD_CB_REFUSE;
  for (B_FigNode* f : s_figures)
    if (f == n) return BCD_CB_REFUSE;
  if (!s_figures.empty()) {
    Ends ref;
    if (!inlineMember(s_figures[0], &ref)) return BCD_CB_REFUSE;
    const tagRVCT3 a{ref.e0, ref.e1}, b{e.e0, e.e1};
    const double ang = lfig3dGetVctVctAng(&a, &b);
    if (lfigCmprAng(ang, 0) != 0 && lfigCmprAng(ang, 180) != 0) return BCD_CB_REFUSE;
  }
  s_figures.push_back(n);
  return 0;
}

namespace {

AlignStepRecord s_rec = [] {
  AlignStepRecord r{};
  acmdBindStepRecord(r.host, acmdSteps_bedit, sizeof(AlignStepRecord), s_prompts, s_picks, s_inputs, s_iwork, s_sel,
                     s_items);
  for (int i = 0; i < 2; ++i) {
    s_prompts[i].enable = 1;
    s_picks[i] = {1, 0, 0, 1, nullptr, 0, 0};
    s_inputs[i].head[1] = 1;
    s_inputs[i].mode = 0x100;
  }
  s_prompts[0].guidance = 0x444C;   // the members to line up
  s_prompts[1].guidance = 0x4207;   // the point they line up at
  s_sel[0] = {1, &acmdBMvAlignSelCond, &acmdBMvAlignPick, nullptr, nullptr, 0};
  // The point input previews the lined-up members while the cursor moves.
  s_inputs[1].mode = 0x101;
  s_inputs[1].func1 = &acmdBMvAlignDrag;
  return r;
}();

void reset() {
  closeBar();
  s_figures.clear();
  bselExecSelFreeAll();
}

}  // namespace

int acmdBMvStep505(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_figures.clear();
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) {
        closeBar();
        if (w->curInput == 0) s_figures.clear();
        answer = ACMD_ANS_CANCELLED;
      } else if (w->curInput == 0) {
        if (!(ev & kEvConfirm)) {
          answer = BCD_TAKE_STAY;
        } else if (s_figures.size() < 2) {
          answer = BCD_CB_REFUSE;
        } else {
          ACC_CMainDataGuard guard(1, 1);
          openBar();
          answer = BCD_TAKE_NEXT;
        }
      } else {
        alignTo(BGB_sParmData.point);
        reset();
        answer = BCD_TAKE_NEXT;
      }
      break;
    case BCD_PHASE_EXEC:
      reset();
      answer = ACMD_ANS_EXEC;
      break;
    case BCD_PHASE_END:
      reset();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      if (s_bar && s_bar->HasWindow()) s_bar->ShowWindow(SW_HIDE);
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      // The bar comes back with its image drawn again.
      if (s_bar && s_bar->HasWindow()) {
        ACC_CMainDataGuard guard(1, 1);
        s_bar->DrawImage();
        s_bar->ShowWindow(SW_SHOWNOACTIVATE);
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(bedit, 505, acmdBMvStep505);
