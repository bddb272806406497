// "bedit" step 505: the member alignment. The user picks a reference in-line member (a valve and
// the like) and further in-line members on runs parallel to it, ends the picks with Enter,
// chooses on the bar which point of each member is its base (one end, the centre, the other end)
// and picks a point: every member slides along its own run so that its base lies on the line
// through the point square to the reference run. Each figure's move is AcmdBEdit02_AlignMove's:
// the run pieces beside it are laid again to meet it and everything stays joined.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AcmdRootContext.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACD_BMovKanro_Util.h"
#include "ACD_CMove3.h"
#include "ACMDSRCH.h"
#include "AcmdBEdit02.h"
#include "AcmdBEdit03.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "aclLinkChknBziBokiDraw.h"
#include "codekit.h"
#include "figstore.h"
#include "bsel.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBEdit02_Align");

using namespace acd_bmv;

namespace {

constexpr uint32_t kEvConfirm = 0x400;

std::vector<B_FigNode*>& s_figures = acmdBMvAlignPicked();   // the picked figures, the reference first
std::unique_ptr<ACD_CMove3> s_bar;
// One record per picked figure, built when the figure input ends; the point input gives each its
// offset and the commit moves it by that.
std::unique_ptr<std::vector<tagACD_BMvAlignWork>> s_work;

struct Ends {
  tagRPT3 e0, e1;
};

// The two ends of an in-line figure (a member's ports, a unit's ports), false when it has not two.
bool endsOf(B_FigNode* n, Ends* out) {
  if (!alive(n)) return false;
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() != 2) return false;
  if (lfigCmpr0D(ps[0].point.x - ps[1].point.x) == 0 && lfigCmpr0D(ps[0].point.y - ps[1].point.y) == 0) return false;
  if (out) *out = {ps[0].point, ps[1].point};
  return true;
}

// The member's base point for base position t (0 the centre, 1 and 2 its ends): a member drawn
// leftwards counts its ends the other way round, and so, once more, do flanges and the part-table
// kinds that read their ends reversed.
tagRPT3 baseOf(B_FigNode* n, int t) {
  Ends e;
  if (!endsOf(n, &e)) return {};
  const tagRPT a{e.e0.x, e.e0.y}, b{e.e1.x, e.e1.y};
  const double ang = lfigGetPtPtAng(&a, &b);
  const bool leftwards = lfigCmprAng(ang, 90.0) >= 0 && lfigCmprAng(ang, 270.0) < 0;
  const bool turnedKind = isFlange(n) || acmdBMvSrchKind1000(n) || acmdBMvSrchKind10Cls15(n);
  const bool reversed = turnedKind != leftwards;
  if (t == 0) return mul(add(e.e0, e.e1), 0.5);
  return (t == 1) != reversed ? e.e0 : e.e1;
}

void closeBar() {
  if (s_bar && s_bar->HasWindow()) s_bar->DestroyWindow();
  s_bar.reset();
}

void openBar() {
  if (s_bar && s_bar->HasWindow()) {
    s_bar->ShowWindow(SW_SHOWNOACTIVATE);
    return;
  }
  s_bar = std::make_unique<ACD_CMove3>(bwndGetMainFrame());
  s_bar->m_dImageAngle = acmdBMvAlignRefLine().imageAngle;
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

// The plan direction of the reference line (unit), false when there is no reference.
bool referenceWay(tagRPT3* u) {
  const tagACD_BMvAlignRefLine& r = acmdBMvAlignRefLine();
  if (s_figures.empty() || r.node != s_figures[0] || !alive(r.node)) return false;
  *u = unit(tagRPT3{r.end.x - r.start.x, r.end.y - r.start.y, 0});
  return len(*u) > 0;
}

// How far a member slides along the reference run's way `u` for its base (position t) to lie on
// the line through `p` square to the reference run.
double slideAlong(B_FigNode* n, const tagRPT3& u, int t, const tagRPT& p) {
  const tagRPT3 base = baseOf(n, t);
  return (p.x - base.x) * u.x + (p.y - base.y) * u.y;
}

// The point the figures line up at: the picked point, held where the reference would pass a
// closed end of its reference line (the whole of the reference stays on its run: the guide is
// the line shortened at each end by the reference's reach beyond its base); past an open end the
// point is taken as it is.
tagRPT heldPoint(const tagRPT& p, const tagRPT3& u, int t) {
  const tagACD_BMvAlignRefLine& r = acmdBMvAlignRefLine();
  Ends e;
  if (s_figures.empty() || !endsOf(s_figures[0], &e)) return p;
  const tagRPT3 base = baseOf(s_figures[0], t);
  auto along = [&](double x, double y) { return (x - base.x) * u.x + (y - base.y) * u.y; };
  const double a0 = along(e.e0.x, e.e0.y), a1 = along(e.e1.x, e.e1.y);
  const double back = std::min(a0, a1), ahead = std::max(a0, a1);
  double d = along(p.x, p.y);
  if (r.startClosed) d = std::max(d, along(r.start.x, r.start.y) - back);
  if (r.endClosed) d = std::min(d, along(r.end.x, r.end.y) - ahead);
  const double off = (p.x - base.x) * -u.y + (p.y - base.y) * u.x;
  return {base.x + u.x * d - u.y * off, base.y + u.y * d + u.x * off};
}

// The work list at the end of the figure input: the reference first, then every further figure.
void buildWork() {
  if (!s_work) s_work = std::make_unique<std::vector<tagACD_BMvAlignWork>>();
  s_work->clear();
  for (B_FigNode* n : s_figures) {
    tagACD_BMvAlignWork w;
    acmdBMvAlignWorkInit(&w);
    w.node = n;
    acmdBMvAlignWorkFill(&w, nullptr);
    s_work->push_back(std::move(w));
  }
}

// The point input: each record's offset takes its figure's base onto the line through the
// (held) point square to the reference run.
void setOffsets(const tagRPT& picked) {
  tagRPT3 u;
  if (!s_work || !referenceWay(&u)) return;
  const int t = basePosition();
  const tagRPT p = heldPoint(picked, u, t);
  for (tagACD_BMvAlignWork& w : *s_work) {
    const double along = alive(w.node) ? slideAlong(w.node, u, t, p) : 0;
    w.dx = u.x * along;
    w.dy = u.y * along;
  }
}

// The commit: every figure slides along its own run by its offset. Each record is read again
// from the drawing first, since the move of a figure before it may have laid its run anew.
void moveAll() {
  if (!s_work) return;
  ACC_CMainDataGuard guard(0, 1);
  tagACD_RootContext ctx = acmdRouteOtherCommandContext();
  for (tagACD_BMvAlignWork& w : *s_work) {
    if (!alive(w.node) || (lfigCmpr0D(w.dx) == 0 && lfigCmpr0D(w.dy) == 0)) continue;
    acmdBMvAlignWorkFill(&w, nullptr);
    if ((w.node->kind & 0xFFFF) == FIG_KIND_COMPONENT) acmdBMvAlignMoveComp(ctx, &w);
    else acmdBMvAlignMoveBzi(ctx, &w);
  }
}

}  // namespace

int acmdBMvRedrawLinkedNotes(B_FigNode* node) {
  ACC_CMainDataGuard guard(0, 1);
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid));
  // The redraw runs with the drawing's annotation-follow byte on, then puts it back.
  const uint8_t kept = shoki ? shoki->general.byte162 : 0;
  if (shoki) shoki->general.byte162 = 1;
  aclLinkChknBziBokiDraw(node, 0, nullptr, 0);
  if (shoki) shoki->general.byte162 = kept;
  return 1;
}

int acmdBMvRedrawNeighbourNotes(B_FigNode* node) {
  if (!alive(node)) return 1;
  // Every figure joined at the node's ends (a member's vertex points, a unit's taps): a run
  // piece among them has its linked annotations redrawn.
  std::vector<B_FigNode*> joined;
  if (isMember(node)) {
    for (const ZFG_PortEntry& p : accPortList(node))
      if (B_FigNode* n = joinedAt(node, p)) joined.push_back(n);
  } else {
    std::vector<tagRPT3> pts;
    acmdBMvCompJointPoints(node, &pts, &joined);
  }
  for (B_FigNode* n : joined)
    if (alive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 0) acmdBMvRedrawLinkedNotes(n);
  return 1;
}

int acmdBMvCopyFormsMoved(const B_CListForm& source, B_CListForm* target) {
  if (!source.GetFirstNode()) return 0;
  for (const B_CListForm::Node* n = source.GetFirstNode(); n; n = source.GetNextNode(n)) {
    B_CFormVctPt f;
    for (const tagRPT3& p : n->form->Points()) {
      const tagRPT in{p.x, p.y};
      tagRPT out;
      lmtransPt(&in, &out);
      f.Add(tagRPT3{out.x, out.y, p.z});
    }
    target->Entry(f);
  }
  return 1;
}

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
    if (!endsOf(n, &e)) continue;
    const tagRPT3 by = mul(u, slideAlong(n, u, t, p));
    // The member's outline where it lies, copied through the move to where it would lie.
    B_CListForm own;
    if (acmdBMvOutlineMoved(n, tagRPT3{0, 0, 0}, &own) > 0) {
      lmtransPush();
      const tagRPT move{by.x, by.y};
      lmtransSetMove(&move, 1);
      acmdBMvCopyFormsMoved(own, &list);
      lmtransPop();
      continue;
    }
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

AcmdStepTables<2> s_tables;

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

// The figure input's pick: the reference first, then every further figure.
int acmdBMvAlignPickAny(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  return s_figures.empty() ? acmdBMvAlignPickRef(item, rec) : acmdBMvAlignPickNext(item, rec);
}

namespace {

AlignStepRecord s_rec = [] {
  AlignStepRecord r{};
  // The point input previews the lined-up members while the cursor moves.
  acmdBuildStepRecord(r.host, acmdSteps_bedit, sizeof(AlignStepRecord), {},
                      {{.guidance = 0x444C, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBMvAlignSelCond,
                        .pickFilter = &acmdBMvAlignPickAny},
                       {.guidance = 0x4207, .inputMode = 0x101, .drag = &acmdBMvAlignDrag}},
                      s_tables);
  return r;
}();

void reset() {
  closeBar();
  s_figures.clear();
  s_work.reset();
  acmdBMvAlignRefLine() = tagACD_BMvAlignRefLine{};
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
      s_tables.prompt[0].guidance = 0x444C;
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) {
        closeBar();
        if (w->curInput == 0) s_figures.clear();
        s_tables.prompt[0].guidance = 0x444C;
        answer = ACMD_ANS_CANCELLED;
      } else if (w->curInput == 0) {
        if (!(ev & kEvConfirm)) {
          // Once the reference is picked the prompt asks for the figures to line up with it.
          if (!s_figures.empty()) s_tables.prompt[0].guidance = 0x444D;
          answer = BCD_TAKE_STAY;
        } else if (s_figures.size() < 2) {
          answer = BCD_CB_REFUSE;
        } else {
          buildWork();
          ACC_CMainDataGuard guard(1, 1);
          openBar();
          answer = BCD_TAKE_NEXT;
        }
      } else {
        setOffsets(BGB_sParmData.point);
        closeBar();
        answer = BCD_TAKE_NEXT;
      }
      break;
    case BCD_PHASE_EXEC:
      moveAll();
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
