// "cinet" steps 503 and 504: the maker attributes of a library part picked in the drawing, read
// from the maker stock libraries that may hold it, and the display of the ten equipment layers
// of the current drawing.
#include <cstring>
#include <string>
#include <vector>

#include "ACD_CINET2.h"
#include "ACD_CINET3.h"
#include "ACMDSRCH.h"
#include "AcmdCINE.h"
#include "AcmdModeSwitch.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "framekit.h"
#include "zco_compattr.h"
#include "zsa_attrtable.h"
#include "zsa_siyoattr.h"

// Both steps run through acmdWizardStep, which calls a phase function for each stage of the
// dialogue; the work is done in the EXEC phase. Step 503 takes a picked component, accepted by
// acmdCinetPickComp, and only reads from the libraries. Step 504 needs no pick and changes layer
// states after OK.
ACMD_SOURCE_INFO(".\\ACD\\AcmdCINE_View");

namespace {

AcmdOneInputStep s_attrStep, s_layerStep;
// The step records are filled while statics are initialised, and s_init exists only to make that
// happen. It must stay below the two records, because statics of one file are initialised in the
// order they are written.
[[maybe_unused]] const bool s_init =
    acmdInitOneInputStep(s_attrStep, acmdSteps_cinet,
                         {0, 0, 0, {1, 0, 0, 0}, 1, 177, {1, 0, 0, 1}, {1, acmdSelCondComp, acmdCinetPickComp, nullptr, nullptr, 0}}) &&
    acmdInitOneInputStep(s_layerStep, acmdSteps_cinet, {0, 0, 0, {0, 0, 0, 0}, 1, 177, {1, 0, 0, 1}, {}});

// The picked figure of the step's current input.
B_FigNode* pickedFigure(tagBCD_WIZD_Save* rec, int16_t* zid) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return nullptr;
  // The newest pick is the last entry of the list. zid is written only when there is a pick.
  const tagBCD_PickRec* p = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  if (!p) return nullptr;
  if (zid) *zid = p->zid;
  return p->node;
}

void showAttributes(B_FigNode* comp) {
  char code[64] = {};
  // The length test makes code[5] readable; this is the place where acmdCinetPartCode writes '$'.
  if (!comp || !zcompGetCode(comp, code, sizeof code) || std::strlen(code) < 6) return;
  if (code[5] != '%' && code[5] != '$') return;
  std::vector<CString> libs;
  if (acmdCinetLibsOfPart(code, &libs) == 0) return;
  // The attributes are kept under the plan view's code.
  std::string key = code;
  // A part coded A2123$00X is thus looked up as A0123$00X.
  key[1] = '0';
  ACD_CINET3 dlg(bwndGetMainFrame());
  // The first library with rows ends the search, and one that cannot be opened is passed over. If
  // none has rows, the dialog still appears, without entries.
  for (const CString& db : libs) {
    ZSA_CAttrTable table;
    table.FileNameSet(db);
    if (!table.Open(2, nullptr, 4)) continue;
    ZSA_CSiyoAttr set;
    const int n = table.GetSiyoAttrData(key.c_str(), &set);
    // Closed before n is examined, so that each way out of the loop leaves the table closed.
    table.Close();
    if (n < 0) return;   // the database cannot be read: nothing is shown
    if (n == 0) continue;
    for (int i = 0; i < set.GetSize(); ++i) {
      const ZSA_CAttrRec& r = *set.GetRec(i);
      dlg.m_names.push_back(r.itemName);
      dlg.m_values.push_back(r.value);
      dlg.m_units.push_back(r.unitName);
    }
    break;
  }
  acmdHostNotifyBegin();
  dlg.DoModal();
  acmdHostNotifyEnd();
}

int32_t attrPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC:
      showAttributes(pickedFigure(rec, nullptr));
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

int32_t layerPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return bcdMove(1);
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
      if (!zum) return ACMD_ANS_TAKEN;
      const int32_t group = int32_t(BGB_sCSys.curEquip) - 1;
      ACD_CINET2 dlg(bwndGetMainFrame());
      // Any state other than 0 is shown as on. OK writes 3 for it, so a layer in state 1 ends in
      // state 3 even if its box was not touched.
      for (int k = 0; k < ACMD_CINET_LAYERS; ++k)
        dlg.m_layerOn[k] = acmdLayerStateGet(zum, acmdCinetLayerNames[k], 0) != 0 ? 1 : 0;
      acmdHostNotifyBegin();
      const INT_PTR r = dlg.DoModal();
      acmdHostNotifyEnd();
      if (r == IDOK) {
        for (int k = 0; k < ACMD_CINET_LAYERS; ++k) {
          const int32_t number = bgbLayerFind(zum, group, acmdCinetLayerNames[k]);
          if (number < 0) continue;   // a layer the drawing does not have is left alone
          BGB_CIfLayer(zum, number).SetState(dlg.m_layerOn[k] ? 3 : 0);
        }
        bwndRedrawCmd(zum->zid);
      }
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdCinetPickComp(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  int16_t zid = 0;
  B_FigNode* f = pickedFigure(rec, &zid);
  // The order counts: the drawing must exist and the figure be alive before its kind is read.
  // 0x50120 is the kind that acmdCinetCompNode creates.
  if (f && bclbZidExistChk(zid) && bfigIsAlive(f) == 1 && bfigHandleID(f) == 0x50120) return 0;
  return BCD_ASK_AGAIN;
}

// A missing layer and a layer in state 0 both give 0, which is why layerPhase looks up the number
// itself before it sets a state.
uint8_t acmdLayerStateGet(BGB_CZum* zum, const char* layer, int) {
  if (!zum || !layer) return 0;
  const int32_t number = bgbLayerFind(zum, int32_t(BGB_sCSys.curEquip) - 1, layer);
  return number < 0 ? 0 : BGB_CIfLayer(zum, number).GetState();
}

int acmdCinetAttrViewStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_attrStep.rec.host, attrPhase); }
int acmdCinetLayerViewStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_layerStep.rec.host, layerPhase); }

ACMD_STEP(cinet, 503, acmdCinetAttrViewStep);
ACMD_STEP(cinet, 504, acmdCinetLayerViewStep);
