// "bcenter": how far the drawn centre line of selected risers sticks out beyond them. The risers
// are selected (only vertical straights that carry a centre line), the overhang is confirmed or
// changed in the dialog, and every selected riser takes it and is made again.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_BziCenter.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bclb_wizdcb.h"
#include "bsel.h"
#include "bsel_reorg.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBCnt");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
constexpr int16_t kOverhangGroup = 1293;       // the riser's centre-line overhang (a float, mm)
constexpr uint32_t kCentreLineKind = 0x503;     // the centre-line figure of a riser
constexpr uint32_t kMsgAttrWrite = 0x52712;     // part attribute write
constexpr uint32_t kMsgRemake = 0x52780;        // the member made again with its attributes
// The smallest normal double: no common overhang.
constexpr double kNoValue = 2.2250738585072014e-308;

double s_kept = 0;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return out;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

}  // namespace

// A riser that carries a centre line: a vertical straight member of kind 0x500 or 0x600.
int acmdBCenterRiserFilter(B_FigNode* n, void*) {
  if (!alive(n)) return 0;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return 0;
  Z_CBzi b(n, 1);
  if (!(b.GetFlag() & 0x40) || (b.GetFlag() & 0x80) || b.ChkTate() != 1 || (n->flags & 0x40000000u)) return 0;
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(n, &kids);
  for (uint32_t i = 0; i < kids.count; ++i)
    if (kids.data[i] && (kids.data[i]->kind & 0xFFFF) == kCentreLineKind) return 1;
  return 0;
}

int acmdBCenterSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
    BGB_sCSel.SetSelCheckFunc(0, &acmdBCenterRiserFilter, 1);
  }
  return 0;
}

// The end of the selection: without a current drawing it is refused; otherwise whatever of it is
// no riser with a centre line leaves it (the selection sorted again under the riser check), and
// it stands while it holds a figure.
int acmdBCenterSelEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (BGB_sCSys.curZid == 0) return BCD_CB_REFUSE;
  BGB_sCSel.SetSelCheckFunc(0, &acmdBCenterRiserFilter, 1);
  bselReorg(BGB_sCSys.curZid, nullptr, 0);
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  return bclbWizdCallBackSelEndFig(item, rec) == BCD_CB_REFUSE ? BCD_CB_REFUSE : 0;
}

// The overhang the selected risers share, or the no-value marker when they differ.
double acmdBCenterCommonOverhang() {
  double result = kNoValue;
  bool first = true;
  for (B_FigNode* f : selection()) {
    const uint32_t k = f->kind & 0xFFFF;
    if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) continue;
    ZFG_BziAttrQuery q;
    q.code = kOverhangGroup;
    float v = 0;
    const bool has = bobjSend(f, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count >= 1 && q.data && q.dataBytes >= sizeof v;
    if (has) std::memcpy(&v, q.data, sizeof v);
    zfigBziAttrQueryFree(&q);
    if (!has) continue;
    if (first) {
      result = v;
      first = false;
    } else if (lfigCmpr1D(result, v) != 0) {
      return kNoValue;
    }
  }
  return result;
}

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bcenter, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdBCenterSelEnd},
                      {{.kind = 4, .guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBCenterSelCond}},
                      s_tables);
  return w;
}();

// The dialog on the selection; the status word that moves the step on.
int32_t askOverhang() {
  double value = 0;
  ACD_CBziCenter dlg(bwndGetMainFrame());
  const double common = acmdBCenterCommonOverhang();
  if (common == kNoValue) dlg.m_bNoCommon = 1;
  else value = common;
  dlg.m_pValue = &value;
  if (dlg.DoModal() != IDOK) return 0x2000001;
  s_kept = value;
  return BCD_TAKE_NEXT;
}

// Every selected riser takes the kept overhang and is made again.
void applyOverhang() {
  const std::vector<B_FigNode*> risers = selection();
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* f : risers) {
    int32_t flag = 1;
    struct {
      float value;
      int32_t zero;
    } data{static_cast<float>(s_kept), 0};
    ZFG_BziAttrQuery rq;
    rq.code = kOverhangGroup;
    rq.count = 1;
    rq.flags = &flag;
    rq.data = &data;
    bobjSend(f, kMsgAttrWrite, &rq);
  }
  for (B_FigNode* f : risers) {
    tagZFG_BziChgRec shape{};
    shape.mode = 3;
    bobjSend(f, FIT_MSG_NEW_FORM, &shape);
  }
  for (B_FigNode* f : risers) bobjSend(f, kMsgRemake, nullptr);
}

}  // namespace

int acmdBCenterStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  rec->optionWord = 0x445d;
  rec->optionWord2 = 0x445e;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  auto work = [&] {
    applyOverhang();
    bselExecSelFreeAll();
    bwndRedrawCmd(BGB_sCSys.curZid);
    return end(ACMD_ANS_EXEC);
  };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) return end(0x2000001);
      // A pick adds a riser to the selection; Enter asks for the overhang of those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      if (selection().empty()) return end(BCD_CB_REFUSE);
      return end(askOverhang());
    case BCD_PHASE_EXEC: return work();
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bcenter, 501, acmdBCenterStep501);
ACMD_STEP_SOURCE(bcenter);
