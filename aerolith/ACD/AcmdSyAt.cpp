// "bcattrib": the sound-lining thickness of duct members. The user selects ducts and presses
// Enter; the dialog "消音厚設定" shows the thickness they share (empty when they differ) and takes
// a thickness, or through "厚さ取得" that of a lined member picked next; every selected duct is
// made again with the lining.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_SyAt.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_damper.h"
#include "bsel.h"
#include "bziattr.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_lining.h"
#include "member_msgs.h"
#include "zfg_reibai.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdSyAt");

namespace {

constexpr uint32_t kConfirm = 0x400;

double s_thickness = 50.0;   // the thickness the members take

// The lining thickness of a lined member; false for a member without a lining.
bool liningOf(B_FigNode* n, double* out) {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_LINING);
  const bool has = bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count >= 1 && q.data && q.dataBytes >= sizeof(double);
  if (has) std::memcpy(out, q.data, sizeof(double));
  zfigBziAttrQueryFree(&q);
  return has;
}

// The thickness a member without a lining counts with: its first end's joint offset at the
// scale of its sheet (0 for a member without ends).
double unlinedThickness(B_FigNode* n) {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
  double v = 0;
  if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count >= 1 && q.data && q.dataBytes >= sizeof(ZBA_DuctEnd)) {
    ZBA_DuctEnd e{};
    std::memcpy(&e, q.data, sizeof e);
    v = e.offset * acmdDamperSheetScale(bfigGetNodeSheet(n));
  }
  zfigBziAttrQueryFree(&q);
  return v;
}

}  // namespace

int acmdSyAtPick(B_FigNode* node, void*) {
  return node && bfigIsAlive(node) == 1 && bobjSend(node, ZFG_MSG_IS_LINING_CAPABLE, nullptr) != 0 ? 1 : 0;
}

int acmdSyAtSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdSyAtPick, 1);
  return 0;
}

int acmdSyAtRefSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  return 0;
}

// The reference: a lined member; its thickness becomes the one the members take.
int acmdSyAtRefPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !n || bfigIsAlive(n) != 1) return BCD_CB_REFUSE;
  const uint32_t k = n->kind & 0xFFFF;
  if ((k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) || !acmdSyAtPick(n, nullptr)) return BCD_CB_REFUSE;
  double t = 0;
  if (!liningOf(n, &t)) return BCD_CB_REFUSE;
  s_thickness = t;
  return BCD_CB_ACCEPT;
}

// The thickness the selected lined members share: 1 and the thickness (0 for an empty
// selection), or 0 when they differ or the selection cannot be read.
int acmdSyAtSelThickness(double* out) {
  *out = 0;
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel, [](B_FigNode* n) { return acmdSyAtPick(n, nullptr); }) != 0) return 0;
  bool first = true;
  double candidate = 0;
  for (B_FigNode* n : sel) {
    double v = 0;
    if (!liningOf(n, &v)) v = unlinedThickness(n);
    if (first) {
      candidate = v;
      first = false;
    } else if (lfigCmpr1D(candidate, v) != 0) {
      return 0;
    }
  }
  *out = candidate;
  return 1;
}

// Every lined-capable member of the selection takes the thickness; a refusal stops the walk.
int acmdSyAtApply() {
  std::vector<B_FigNode*> sel;
  if (acmdAttrSelWalk(&sel, [](B_FigNode* n) { return acmdSyAtPick(n, nullptr); }) != 0) return 0;
  ACC_CMainDataGuard guard(0, 1);
  ZBA_Lining block{};
  block.thickness = s_thickness;
  for (B_FigNode* n : sel) {
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_LINING;
    rq.lining = &block;
    rq.zum = bfigGetNodeZum(n);
    if (bobjSend(n, ZFG_MSG_REBUILD, &rq) == FIG_MSG_REFUSED) {
      ldbgSetErr(acmdSourceInfo.base() | 0x316);
      break;
    }
  }
  bselExecSelFreeAll();
  return 1;
}

namespace {

AcmdStepTables<2> s_tables;

// The members are selected first; the reference pick follows only when asked for.
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bcattrib, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 17568, .inputMode = 0x100, .selMode = 1, .selCond = &acmdSyAtSelCond},
                       {.kind = 2, .guidance = 17566, .pick = {1, 1, 0, 1}, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSyAtRefSelCond, .pickFilter = &acmdSyAtRefPick}}, s_tables);
  return w;
}();

// The dialog on a thickness (none: an empty field); 1 OK, 2 "厚さ取得", 0 cancel.
int askThickness(const double* shown) {
  ACD_SyAt dlg(bwndGetMainFrame());
  dlg.Preset(shown);
  if (dlg.DoModal() != IDOK) return 0;
  if (dlg.m_bTakeOver) return 2;
  double v = 0;
  if (dlg.GetResult(&v)) s_thickness = v;
  return 1;
}

}  // namespace

int acmdSyAtStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  rec->optionWord = 0x449E;
  rec->optionWord2 = 0x449F;
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_thickness = 50.0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (cancelled) return end(ACMD_ANS_CANCELLED);
      if (rec->curInput == 0) {
        // A pick adds a duct to the selection; Enter asks for the thickness.
        if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
        double common = 0;
        const bool shared = acmdSyAtSelThickness(&common) == 1;
        switch (askThickness(shared ? &common : nullptr)) {
          case 1: return end(bcdTake(2));   // the reference pick is skipped
          case 2: return end(ACMD_ANS_TAKEN);
          default: return end(BCD_CB_REFUSE);
        }
      }
      {
        const double shown = s_thickness;
        switch (askThickness(&shown)) {
          case 1: return end(ACMD_ANS_TAKEN);
          case 2: return end(BCD_CB_REFUSE);     // pick the reference again
          default: return end(ACMD_ANS_CANCELLED);
        }
      }
    case BCD_PHASE_EXEC:
      acmdSyAtApply();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 sets the sound-lining thickness.
int acmdBcattrib(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_bcattrib); }

ACMD_STEP(bcattrib, 501, acmdSyAtStep);
ACMD_STEP_SOURCE(bcattrib);
