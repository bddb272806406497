// "bdisplay": what the drawing knows about one picked member. The member is highlighted with
// the members joined to it, its connection ports are numbered, and a modeless information dialog
// shows its part, use, sizes, flows and levels port by port. Picking another member replaces
// all of it; ending the step removes it. The command changes nothing in the drawing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ACD_DISD.h"
#include "ACD_PortLabels.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDISP");

namespace {

constexpr uint32_t kVividOn = 0x10001, kVividOff = 0x10000;

std::unique_ptr<ADL_CDialog> s_dialog;   // the one information dialog open
RECT s_rect{};                           // where the user left the last one
B_FigNode* s_picked = nullptr;
int16_t s_zid = 0;
std::vector<B_FigNode*> s_lit;           // the joined members highlighted
std::vector<BDP_HTEMP> s_marks;          // temporary displays of the port marks

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && !(n->flags & FIG_NODE_NODATA); }

void closeDialog() {
  if (!s_dialog) return;
  if (s_dialog->HasWindow()) s_dialog->DestroyWindow();
  s_dialog.reset();
}

}  // namespace

void acmdBdisplayUnhighlight() {
  if (bclbZidExistChk(s_zid)) {
    if (alive(s_picked)) bdspVivid(s_picked, kVividOff, 0);
    for (B_FigNode* n : s_lit)
      if (alive(n)) bdspVivid(n, kVividOff, 0);
  }
  s_lit.clear();
}

void acmdBdisplayTempClear() {
  for (BDP_HTEMP& h : s_marks)
    if (h) bdspTempDel(&h);
  s_marks.clear();
}

namespace {

void clearAll() {
  acmdBdisplayUnhighlight();
  acmdBdisplayTempClear();
  closeDialog();
}

}  // namespace

int acmdBdisplayHighlight() {
  if (!bclbZidExistChk(s_zid) || !alive(s_picked)) return 0;
  bdspVivid(s_picked, kVividOn, 0);
  Z_CBzi b(s_picked, 1);
  for (int i = 0; i < b.GetConnectNum(); ++i) {
    B_FigNode* n = b.GetConnectNode(i);
    if (!alive(n)) continue;
    bdspVivid(n, kVividOn, 0);
    s_lit.push_back(n);
  }
  return 1;
}

namespace {

void showLabels(const std::vector<B_CFormString>& labels) {
  if (const BDP_HTEMP h = acdShowNumberLabels(s_zid, labels, 0x7F100012)) s_marks.push_back(h);
}

// A point mark at every point of a member without ports.
void markPoints(const std::vector<tagRPT3>& pts) {
  if (pts.empty()) return;
  B_CListForm list;
  for (const tagRPT3& p : pts) {
    B_CFormVctPt f;
    f.SetDefault(8);
    f.kind |= STDATTR_TEMPORARY;
    f.Add(p);
    list.Entry(f);
  }
  const BDP_HTEMP h = bdspTempFig(s_zid, nullptr, &list, 0);
  if (h && h != 1) s_marks.push_back(h);
}

}  // namespace

// A member whose two ends stand at one plan position at different heights.
int acmdBdisplayIsVertical(B_FigNode* node, void*) {
  Z_CBzi b(node, 1);
  if (b.GetFlngCnt() != 2) return 0;
  tagRPT3 p{}, q{};
  if (!b.GetCtrPos(0, &p) || !b.GetCtrPos(1, &q)) return 0;
  const tagRPT a{p.x, p.y}, c{q.x, q.y};
  return lchkposPtPt(&a, &c) == 1 && lfigCmpr1D(p.z, q.z) != 0 ? 1 : 0;
}

namespace {

// The equipment dialog: its connection marks are marked.
int openEquipment(B_FigNode* node, int16_t zid, const tagRPT& at) {
  auto dlg = std::make_unique<ACD_CKDisp>(bwndGetMainFrame());
  dlg->Create(dlg->TemplateId(), nullptr);
  dlg->SetRectPtr(&s_rect);
  dlg->m_node = node;
  dlg->m_zid = zid;
  dlg->m_point = at;
  if (!dlg->GatherMember()) {
    dlg->DestroyWindow();
    return 0;
  }
  showLabels(acdPointNumberLabels(dlg->m_marks));
  dlg->SetupDialog();
  dlg->ShowWindow(SW_SHOW);
  s_dialog = std::move(dlg);
  return 1;
}

}  // namespace

int acmdBdisplayOpen(B_FigNode* node, int16_t zid, const tagRPT& at) {
  if (!node) return 0;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  closeDialog();
  const uint32_t k = node->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return openEquipment(node, zid, at);
  const bool plan = zum->GetSide()->GetKindOfPlan() == 1;
  std::unique_ptr<ACD_CDialog> dlg;
  if (acmdBdisplayIsVertical(node, nullptr) && plan) dlg = std::make_unique<ACD_CBdispPipe>(bwndGetMainFrame());
  else dlg = std::make_unique<ACD_CBdispDuct>(bwndGetMainFrame());
  dlg->Create(dlg->TemplateId(), nullptr);
  dlg->SetRectPtr(&s_rect);
  dlg->m_node = node;
  dlg->m_zid = zid;
  dlg->m_point = at;
  if (!dlg->GatherMember()) {
    dlg->DestroyWindow();
    return 0;
  }
  if (!dlg->m_ports.empty()) {
    std::vector<int> ports;
    for (const tagACD_DispRec& r : dlg->m_ports) ports.push_back(r.portNo);
    showLabels(acdPortNumberLabels(node, ports));
  } else {
    std::vector<tagRPT3> points;
    Z_CBziComn c(node);
    for (int i = 0; i < std::min(c.GetVectPoiNum(), 5); ++i) {
      tagRPT3 p{};
      if (c.GetVectPoi(i, &p)) points.push_back(p);
    }
    markPoints(points);
  }
  dlg->SetupDialog();
  dlg->ShowWindow(SW_SHOW);
  s_dialog = std::move(dlg);
  return 1;
}

int acmdBdisplaySelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  return 0;
}

int acmdBdisplayPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* f = it.node;
  const int16_t zid = it.zid ? it.zid : BGB_sCSys.curZid;
  if (!bclbZidExistChk(zid) || !f || !bfigIsAlive(f)) return BCD_CB_REFUSE;
  const uint32_t k = f->kind & 0xFFFF;
  const uint32_t cls = (f->kind >> 18) & 0xF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && cls != 5 && cls != 6) return BCD_CB_REFUSE;
  acmdBdisplayUnhighlight();
  acmdBdisplayTempClear();
  s_picked = f;
  s_zid = zid;
  acmdBdisplayHighlight();
  if (acmdBdisplayOpen(f, zid, {it.point.x, it.point.y})) return 0;
  clearAll();
  s_picked = nullptr;
  return BCD_CB_REFUSE;
}

namespace {

struct Step {
  AcmdStepTables<2> tables;
  tagBCD_WIZD_Save rec{};
} s_step;

constexpr tagACMD_StepInput kPick{
    .guidance = 0x4202, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBdisplaySelCond,
    .pickFilter = &acmdBdisplayPick};
[[maybe_unused]] const bool s_bound =
    acmdBuildStepRecord(s_step.rec, acmdSteps_bdisplay, sizeof(tagBCD_WIZD_Save), {}, {kPick, kPick}, s_step.tables);

}  // namespace

int acmdBdisplayStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_step.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_picked = nullptr;
      s_lit.clear();
      s_marks.clear();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        clearAll();
        s_picked = nullptr;
        return end(ACMD_ANS_CANCELLED);
      }
      // Enter (also the dialog's "閉じる") ends the command; the first pick moves on to the
      // second input, which then takes every further pick.
      if (BGB_sParmData.eventWord & 0x400) {
        clearAll();
        s_picked = nullptr;
        return end(ACMD_ANS_END);
      }
      return end(rec->curInput == 0 ? ACMD_ANS_TAKEN : BCD_CB_REFUSE);
    case BCD_PHASE_EXEC: return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      clearAll();
      if (bclbZidExistChk(s_zid)) bwndRedrawCmd(s_zid);
      s_picked = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      clearAll();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bdisplay, 501, acmdBdisplayStep);
ACMD_STEP_SOURCE(bdisplay);
