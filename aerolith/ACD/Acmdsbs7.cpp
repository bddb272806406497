// Step 511 of "subset": plain drawn figures made into one component. The figures picked (on
// the current sheet; none that holds members or components) become the component's own
// figures, with the centre of the area they take as its base point. A component that cannot be
// made is told and nothing changes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_makecomp.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs7");

namespace {

struct StepDefs {
  tagBCD_PromptDef prompts[1];
  tagBCD_PickDef picks[1];
  tagBCD_InputDef inputs[1];
  tagBCD_InputWork work[1];
  tagBCD_SelDef sel[1];
  tagBCD_InputItem items[1];
};
StepDefs s_defs;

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

namespace {

int selCondPlain(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.OverLapDefSelCnd();
    BGB_sCSel.SetSelCheckFunc(1, &acmdSbsIsPlainFigure, 1);
  }
  return 0;
}

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), s_defs.prompts, s_defs.picks, s_defs.inputs,
                     s_defs.work, s_defs.sel, s_defs.items);
  s_defs.prompts[0] = {1, 4, 0, 0, 0, 0x4229, 0};
  s_defs.inputs[0].head[1] = 1;
  s_defs.sel[0] = {1, selCondPlain, nullptr, nullptr, nullptr, 0};
  w.selMode = 1;
  return w;
}
tagBCD_WIZD_Save s_rec = bind();

// The selected figures, each once.
bool selection(std::vector<B_FigNode*>* out) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) return false;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (std::find(out->begin(), out->end(), f) == out->end()) out->push_back(f);
  return bselGetSelFigEnd(h) == 0;
}

// The centre of the plan area the figures take (in drawing axes, whatever the coordinate angle).
tagRPT areaCentre(const std::vector<B_FigNode*>& figs) {
  tagRAREA all;
  bool any = false;
  for (B_FigNode* f : figs) {
    tagRAREA a;
    if (!bfigGetNodeArea(f, &a)) continue;
    if (!any) all = a;
    all.x1 = std::min(all.x1, a.x1), all.y1 = std::min(all.y1, a.y1);
    all.x2 = std::max(all.x2, a.x2), all.y2 = std::max(all.y2, a.y2);
    any = true;
  }
  return any ? tagRPT{(all.x1 + all.x2) / 2, (all.y1 + all.y2) / 2} : tagRPT{0, 0};
}

int32_t make() {
  std::vector<B_FigNode*> figs;
  if (!selection(&figs) || figs.empty()) {
    bselExecSelFreeAll();
    return 0x2000022;
  }
  bselExecSelFreeAll();
  ZCO_MakeCompRec rec;
  rec.figures = figs;
  rec.base = areaCentre(figs);
  BGB_CSheet* sheet = bfigGetNodeSheet(figs.front());
  BFGUR_CMark mark;
  mark.Now(0);
  B_FigNode* comp = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    comp = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  }
  if (!comp) {
    mark.Wind();
    ACMD_ERR(__LINE__);
    if (bmsgSet(0x500400FF, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return 0x2000022;
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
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
      if (ev & 0x20000) {
        bselExecSelFreeAll();
        answer = 0x2000001;
      } else {
        answer = (ev & 0x400) ? make() : BCD_TAKE_STAY;
      }
      break;
    case BCD_PHASE_EXEC: answer = make(); break;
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
