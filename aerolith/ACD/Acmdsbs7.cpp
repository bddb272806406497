// Step 511 of "subset": plain drawn figures made into one component. The figures picked (on
// the current sheet; none that holds members or components) become the component's own
// figures, with the centre of the area they take as its base point. A component that cannot be
// made is told and nothing changes.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "bclb_selarea.h"
#include "bdspsheet.h"
#include "bform.h"
#include "bsel.h"
#include "bsel_enum.h"
#include "bsel_reorg.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_makecomp.h"

// Turns the selected figures of the current sheet into one component, as a wizard step driven by
// phase numbers. The selection check admits figures one by one, and the end-of-selection handler
// then drops those on other sheets. On confirm or execution the centre of the selected area is
// stored in file-level state and the component is created from it. That order matters, because
// creation empties the selection from which the centre is measured.
ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs7");

namespace {

struct StepDefs {
  AcmdStepTables<1> tables;
};
StepDefs s_defs;

// Walks the tree depth first and tests the node itself before its children, so a component is
// refused as well as a group holding one. Nesting beyond 100 levels counts as holding parts, which
// ends the recursion and keeps such a figure out.
bool holdsParts(B_FigNode* node, int depth) {
  if (depth > 100) return true;
  const uint32_t k = node->kind & 0xFFFF;
  if (k == FIG_KIND_COMPONENT || k == FIG_KIND_MEMBER_480 || k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600) return true;
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(node, i);
    if (!c) return false;
    if (holdsParts(c, depth + 1)) return true;
  }
}

}  // namespace

// A figure of the current sheet whose figures hold no component and no member.
int acmdSbsIsPlainFigure(B_FigNode* node, void*) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!node || bfigIsAlive(node) != 1 || !zum || bfigGetNodeSheet(node) != zum->firstSheet) return 0;
  return holdsParts(node, 0) ? 0 : 1;
}

int acmdSbsSelCondPlain(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The check is installed only when the record asks for a reset; the end phase of the step takes
  // it off again.
  if (rec && rec->resetFlag) {
    BGB_sCSel.OverLapDefSelCnd();
    BGB_sCSel.SetSelCheckFunc(1, &acmdSbsIsPlainFigure, 1);
  }
  return 0;
}

int acmdSbsSelEndPlain(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  std::unique_ptr<BSL_CSelEnum> sel = bselCreateEnum();
  if (!zum || sel->Begin(0, 1, nullptr) != 0) {
    ACMD_ERR(__LINE__);
    return -1;
  }
  // Figures of other sheets are gathered first and deselected after the walk, so the selection
  // does not change under the enumerator. With five selected and two elsewhere, three remain and
  // the answer is 0; with none left the user is asked again.
  std::vector<B_FigNode*> elsewhere;
  int remain = 0;
  for (B_FigNode* f = sel->Top(); f; sel->Next(1), f = sel->Top()) {
    if (bfigGetNodeSheet(f) != zum->firstSheet) elsewhere.push_back(f);
    else ++remain;
  }
  for (B_FigNode* f : elsewhere) bselExecSelFree(0, f);
  return remain ? 0 : BCD_ASK_AGAIN;
}

tagRPT acmdSbsSelAreaCentre() {
  const double angle = BGB_sCSys.GetCoordAngle();
  // The box is measured with the coordinate angle at 0, and the angle is put back before either
  // return. A box from x 10 to 50 gives x 30; without an area the result is (0, 0).
  if (angle != 0) BGB_sCSys.SetCoordAngle(0);
  B_CEntRegion area;
  tagRAREA box;
  const bool got = bclbGetSelArea(BGB_sCSys.curZid, &area, false) != 0 && area.GetArea(&box);
  if (angle != 0) BGB_sCSys.SetCoordAngle(angle);
  if (!got) return tagRPT{0, 0};
  return tagRPT{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

namespace {

// The component's base point, taken when the selection is ended.
tagRPT s_base{0, 0};

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSbsSelEndPlain},
                      {{.kind = 4, .guidance = 0x4229, .pick = {}, .selMode = 1, .selCond = &acmdSbsSelCondPlain}},
                      s_defs.tables);
  return w;
}
// Built during static initialisation from s_defs, which must stay defined above it to be
// constructed first.
tagBCD_WIZD_Save s_rec = bind();

int32_t make() {
  // The selection in picking order; the component goes onto the sheet of the first figure.
  std::vector<B_FigNode*> figs;
  std::unique_ptr<BSL_CSelEnum> sel = bselCreateEnum();
  if (sel->Begin(0, 1, nullptr) == 0) {
    for (B_FigNode* f = sel->Top(); f; sel->Next(1), f = sel->Top())
      if (std::find(figs.begin(), figs.end(), f) == figs.end()) figs.push_back(f);
  }
  // The figures are already copied to the list, each once, so the selection can be emptied here.
  bselExecSelFreeAll();
  if (figs.empty()) return 0x2000022;
  ZCO_MakeCompRec rec;
  rec.figures = figs;
  rec.base = s_base;
  BGB_CSheet* sheet = bfigGetNodeSheet(figs.front());
  BFGUR_CMark mark;
  // Marked before creation so that a failed attempt can be wound back to this point.
  mark.Now(0);
  B_FigNode* comp = nullptr;
  {
    // The guard's block closes before the rewind and the message box.
    ACC_CMainDataGuard guard(0, 1);
    comp = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  }
  if (!comp) {
    mark.Wind();
    ACMD_ERR(__LINE__);
    if (bmsgSet(0x500400FF, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return 0x2000022;
  }
  bdspSheet(sheet, 1);
  return 0x2000022;
}

}  // namespace

int acmdSbsStepMakeComp(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const uint32_t ev = BGB_sParmData.eventWord;
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = 0x2000021; break;
    case BCD_PHASE_INPUT:
      // Tested before 0x400, so when both bits are set the selection is dropped and nothing is
      // made.
      if (ev & 0x20000) {
        bselExecSelFreeAll();
        answer = 0x2000001;
      } else {
        if (ev & 0x400) {
          s_base = acmdSbsSelAreaCentre();
          answer = make();
        } else {
          answer = BCD_TAKE_STAY;
        }
      }
      break;
    case BCD_PHASE_EXEC:
      s_base = acmdSbsSelAreaCentre();
      answer = make();
      break;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      answer = 0x2000023;
      break;
    case BCD_PHASE_SUSPEND: answer = 0x2000024; break;
    case BCD_PHASE_RESUME: answer = 0x2000025; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

ACMD_STEP(subset, 511, acmdSbsStepMakeComp);
