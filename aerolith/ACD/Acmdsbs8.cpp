// "subset" steps 509 and 510: the default colours and line widths of equipment for the current
// drawing and the drawings linked to it, edited in the equipment colour and line-width dialog; and
// the layer colours and line widths of picked equipment, edited in the component layer sheet.
#include <algorithm>
#include <memory>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_Com6.h"
#include "ACD_CompCW.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "bsel.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_complayer.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs8");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdBuildStepRecord(s_step, acmdSteps_subset, {}, {{.enable = 0, .promptWord = 1, .guidance = 66}});

// The drawing and the plan drawings its view record lists, each once.
std::vector<BGB_CZum*> linkedDrawings(BGB_CZum* zum) {
  std::vector<BGB_CZum*> out{zum};
  BGB_CSide* side = zum->GetSide();
  for (tagBGB_Heimen* h = side->GetFirstHeimenInf(); h; h = side->GetNextHeimenInf()) {
    BGB_CZum* other = bgbZidToPtr(h->zid);
    bool seen = false;
    for (BGB_CZum* z : out) seen = seen || z == other;
    if (other && !seen) out.push_back(other);
  }
  return out;
}

int32_t colorDefaultPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x2000021;
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      const int16_t zid = BGB_sCSys.curZid;
      BGB_CZum* zum = bgbZidToPtr(zid);
      ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
      if (!shoki) return ACMD_ANS_EXEC;
      ZGB_CCompColorWidth set = shoki->compColorWidth;
      ACD_Com6 dlg(&set, zid, bwndGetMainFrame());
      if (dlg.DoModal() != IDOK) return ACMD_ANS_EXEC;
      for (BGB_CZum* z : linkedDrawings(zum)) {
        if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(z)) {
          s->compColorWidth = set;
          z->changed = true;
        }
      }
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdSbsStepCompColorDefault(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_step.rec.host, colorDefaultPhase);
}

ACMD_STEP(subset, 509, acmdSbsStepCompColorDefault);

namespace {

constexpr uint32_t kBack = 0x20000, kConfirm = 0x400;

// Inputs: 0 start (components selected before), 1 the components, 2 the one component whose
// layer values the sheet shows after "属性取得".
struct LayerStepDefs {
  AcmdStepTables<3> tables;
};
LayerStepDefs s_layerDefs;

// The components picked, from phase 1100 to the end of the step, and the choices of the sheet
// (kept for the life of the module, made at first use).
std::vector<B_FigNode*> s_picked;
ACD_CCompLayerAttr& layerChoices() {
  static ACD_CCompLayerAttr choices;
  return choices;
}

tagBCD_WIZD_Save bindLayerStep() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .pick = {}},
                       {.kind = 4, .guidance = 1086, .pick = {}, .selMode = 1,
                         .selCond = &acmdSbsSelCondComp, .pickFilter = &acmdSbsAirPartPickFilter},
                       {.kind = 4, .guidance = 0x4228, .pick = {}, .selMode = 1,
                         .selCond = &acmdSbsSelCondComp, .pickFilter = &acmdSbsAirPartPickFilter}},
                      s_layerDefs.tables);
  return w;
}
tagBCD_WIZD_Save s_layerRec = bindLayerStep();

void addPicked(B_FigNode* n) {
  if (acmdSbsIsComponent(n, nullptr) && std::find(s_picked.begin(), s_picked.end(), n) == s_picked.end()) s_picked.push_back(n);
}

// The components selected before the step join the picked ones.
void takeSelection() {
  B_CAEAR<B_FigNode*> sel;
  if (!acmdSbsCollectSelection(&sel)) return;
  for (uint32_t i = 0; i < sel.GetSize(); ++i) addPicked(*sel.GetAt(i));
}

// The sheet over the picked components (showing the source's values when one is given): 1 on
// OK, with its choices kept for the execution; 2 when "属性取得" asks for a component to show;
// 0 cancelled.
int openLayerSheet(B_FigNode* source = nullptr) {
  ACD_CCompAttrCW sheet("機器・器具-色・線幅変更", CWnd::FromHandle(bwndGetMainFrame()), 0);
  for (B_FigNode* n : s_picked)
    if (acmdSbsIsAirPart(n)) sheet.components.Add(n);
  if (acmdSbsIsAirPart(source)) sheet.source = source;
  if (sheet.components.count == 0 || sheet.DoModal() != IDOK) return 0;
  if (sheet.takeAttributes) return 2;
  layerChoices() = sheet.result;
  return 1;
}

int32_t layerPhase(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: s_picked.clear(); return 0x2000021;
    case BCD_PHASE_INPUT:
      if (ev & kBack) {
        if (rec->curInput == 1) s_picked.clear();
        return 0x2000001;
      }
      if (rec->curInput == 0) {
        takeSelection();
        bselExecSelFreeAll();
        if (s_picked.empty()) return BCD_TAKE_NEXT;
        // Components selected before: the sheet opens at once.
        switch (openLayerSheet()) {
          case 1: return bcdMove(3);
          case 2: return bcdMove(2);
          default: bgbMsgNotify(63, 0, 0); return 0x2000001;
        }
      }
      if (rec->curInput == 2) {
        // The component whose values the sheet shows: the sheet again over the picked ones.
        B_FigNode* source = rec->pickList && rec->pickList->GetSize() > 0
                                ? rec->pickList->GetAt(rec->pickList->GetSize() - 1)->node
                                : nullptr;
        if (!acmdSbsIsAirPart(source)) return BCD_ASK_AGAIN;
        switch (openLayerSheet(source)) {
          case 1: return bcdMove(1);
          case 2: return BCD_ASK_AGAIN;
          default: bgbMsgNotify(63, 0, 0); return BCD_ASK_AGAIN;
        }
      }
      if (ev & kConfirm) {
        if (s_picked.empty()) return BCD_ASK_AGAIN;
        switch (openLayerSheet()) {
          case 1: return bcdMove(2);
          case 2: return bcdMove(1);
          default: bgbMsgNotify(63, 0, 0); return BCD_ASK_AGAIN;
        }
      }
      if (rec->pickList && rec->pickList->GetSize() > 0) addPicked(rec->pickList->GetAt(rec->pickList->GetSize() - 1)->node);
      return BCD_TAKE_STAY;
    case BCD_PHASE_EXEC: {
      ACC_CMainDataGuard guard(1, 1);
      for (B_FigNode* n : s_picked)
        if (acmdSbsIsAirPart(n) && bobjSend(n, ZCO_MSG_LAYER_ATTR_SET, &layerChoices()) != 0) ACMD_ERR(__LINE__);
      s_picked.clear();
      bselExecSelFreeAll();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return 0x2000022;
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      s_picked.clear();
      return 0x2000023;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdSbsStepCompColor(tagBCD_IF_Item* item) {
  return acmdSbsRunWizardStep(item, &s_layerRec, layerPhase);
}

ACMD_STEP(subset, 510, acmdSbsStepCompColor);
