// "unit", step 501 ("ユニット登録"): figures of a plan registered as a unit. The figures are
// picked (a figure of a placement group brings its whole group) and confirmed with Enter; the
// target library and classification, then the unit's name and code are asked; the unit's records
// and the usages of its members go into the all-units library and the target library; then the
// base point is given and the figures are stored as the unit's body in the unit component file.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_HGroup.h"
#include "ACD_UnitLib.h"
#include "ACD_UnitReg.h"
#include "ACD_UnitStd.h"
#include "ACD_UnitYoto.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "bgb_iflayer.h"
#include "bpg_placegroup.h"
#include "bsel.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "cif_subset_selsort.h"
#include "codekit.h"
#include "figplace.h"
#include "framekit.h"
#include "stepkit.h"
#include "zbo_boki.h"
#include "zco_unitbody.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUNIT");

namespace {

constexpr int kInputs = 2;
constexpr uint32_t kBack = 0x20000, kConfirm = 0x400;
constexpr int32_t kFailed = 0x2103FFFF;
tagBCD_PromptDef s_prompts[kInputs];
tagBCD_PickDef s_picks[kInputs];
tagBCD_InputDef s_inputs[kInputs];
tagBCD_InputWork s_work[kInputs];
tagBCD_SelDef s_sel[kInputs];
tagBCD_InputItem s_items[kInputs];

int acmdUnitSelCondition(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) BGB_sCSel.OverLapDefSelCnd();
  return 0;
}

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_unit, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.guidance = int16_t(adftPrompt(0x4E8C)), .pick = {}, .inputHead = {},
                        .selMode = 1,
                        .selCond = &acmdUnitSelCondition},
                       {.guidance = int16_t(adftPrompt(0x4E8C)), .pick = {}, .inputHead = {}}},
                      s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  return w;
}();

// The registration under way, from phase 1100 to 1400; the target library survives the runs.
struct UnitRegist {
  ACD_UnitRegRecord rec;
  std::vector<B_FigNode*> figures;
  bool planMessageShown = false;
  // The selection sheet and its drawing: the sheet of the first figure taken.
  const BGB_CSheet* selSheet = nullptr;
  int16_t selZid = 0;
};
std::unique_ptr<UnitRegist> s_run;
CString s_lastLibrary;

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

// The layer of a figure, for the layer-state test of the selection.
BGB_CIfLayer acmdUnitSelLayer(B_FigNode* figure) { return bfigLayerOf(figure); }

// The sheet of a figure becomes the selection sheet, unless a remembered one still exists in its
// drawing.
void acmdUnitRememberSheet(const BGB_CSheet* sheet) {
  if (s_run->selSheet) {
    BGB_CZum* zum = bgbZidToPtr(s_run->selZid);
    for (BGB_CSheet* sh = zum ? zum->firstSheet : nullptr; sh; sh = sh->next)
      if (sh == s_run->selSheet) return;
  }
  s_run->selSheet = sheet;
  s_run->selZid = sheet && sheet->zum ? sheet->zum->zid : 0;
}

// Whether a figure may be registered: not a port figure nor one of a member's own figures; on a plan
// (else 0x50098806, once); not on a locked layer; and, unless it comes with its placement group,
// on a sheet of the selection sheet's scale.
int acmdUnitSelFilter(B_FigNode* f, bool groupMember) {
  if (!f || bfigIsAlive(f) != 1) return 0;
  if ((bfigHandleID(f) & 0xFFFF) == FIG_KIND_PORT || !(f->link & 1)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(f);
  if (!zum || zum->GetSide()->GetKindOfPlan() != 1) {
    if (!s_run->planMessageShown) acdUnitMessage(0x50098806);
    s_run->planMessageShown = true;
    return 0;
  }
  const BGB_CSheet* sheet = bfigGetNodeSheet(f);
  acmdUnitRememberSheet(sheet);
  if (acmdUnitSelLayer(f).IsLock() == 1) return 0;
  if (!groupMember && acdSheetScale(sheet) != acdSheetScale(s_run->selSheet)) return 0;
  return 1;
}

// The figures to register: the selection and, while the host selects by placement group, the
// whole group of each grouped figure (members on a sheet of another scale included), each passing
// the selection filter.
std::vector<B_FigNode*> collectFigures() {
  std::vector<B_FigNode*> sel, out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) return out;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) sel.push_back(f);
  if (bselGetSelFigEnd(h) != 0) return out;
  std::set<B_FigNode*> seen;
  std::set<uint32_t> groups;
  const bool byGroup = BGB_sCSys.execStatus.IsSelPlaceGroup() == 1;
  auto take = [&](B_FigNode* f, bool groupMember) {
    if (seen.count(f) || !acmdUnitSelFilter(f, groupMember)) return false;
    seen.insert(f);
    out.push_back(f);
    return true;
  };
  for (B_FigNode* f : sel) {
    if (!take(f, false) || !byGroup) continue;
    const uint32_t id = acmdHGroupOf(f);
    if (!id || groups.count(id)) continue;
    groups.insert(id);
    std::set<B_FigNode*> members;
    BGB_CZum* zum = bfigGetNodeZum(f);
    const bool had = BPG_CPlaceGroup::IsAlive() == 1;
    if (zum && BPG_CPlaceGroup::Instance()->GetNode(zum->zid, id, &members))
      for (B_FigNode* m : members) take(m, true);
    if (!had) BPG_CPlaceGroup::DeleteInstance();
  }
  return out;
}

// The classification dialog: the target library and the three letters.
int acmdUnitChooseClass() {
  CIF_Subset_SelSort dlg(ACD_UNIT_KEY, CWnd::FromHandle(bwndGetMainFrame()));
  dlg.m_strFolder = acdUnitFolder();
  dlg.m_strLibrary = s_lastLibrary;
  if (dlg.DoModal() != IDOK) return 0;
  s_lastLibrary = dlg.m_strLibrary;
  s_run->rec.targetLibrary = dlg.m_strLibrary;
  s_run->rec.large = dlg.m_strLarge;
  s_run->rec.middle = dlg.m_strMiddle;
  s_run->rec.small = dlg.m_strSmall;
  return 1;
}

// The name dialog and the writing of the library records; 1 registered, 0 cancelled, -1 failed.
int acmdUnitAskName() {
  ACD_UnitRegRecord& r = s_run->rec;
  for (;;) {
    ACD_UnitStd dlg(bwndGetMainFrame());
    dlg.m_strName = r.name;
    dlg.m_strCode = r.code.GetLength() > 2 ? CString(r.code.str().substr(2).c_str()) : CString();
    dlg.m_strClass = acdUnitClassText(r.targetLibrary, r.large, r.middle, r.small);
    if (dlg.DoModal() != IDOK) return 0;
    r.name = dlg.m_strName;
    r.code = CString("M0") + dlg.m_strCode;
    // A code the component file holds already is taken over only when the user says so.
    if (acdUnitCodeRegistered(r.code)) {
      if (MessageBoxA(nullptr, "このユニットコードは既に登録されています。上書きしますか？", "ユニット登録",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        continue;
      r.overwrite = true;
    }
    acmdUnitCollectUsages(s_run->figures, &r.usages);
    return acmdUnitWriteRecords(r) ? 1 : -1;
  }
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return buf;
}

// Phase 1300: the body stored about the base point; 0x2000022, or 0x2103FFFF when the component
// file does not take it.
int32_t acmdUnitCreateBody(const tagRPT3& base) {
  ACC_CMainDataGuard guard(1, 1);
  const std::string name = acdUnitClip(s_run->rec.name.str(), 40);
  const int stored = zcoUnitBodyStore(acdUnitCompFile(), s_run->rec.code, name.c_str(), s_run->figures, base, today().c_str());
  bselExecSelFreeAll();
  if (!stored) {
    ACMD_ERR(__LINE__);
    return kFailed;
  }
  s_run->figures.clear();
  s_run->rec = ACD_UnitRegRecord{};
  return 0x2000022;
}

// The registration record of a run, with the unit library prepared; and its end.
void acmdUnitRegistNew() {
  s_run = std::make_unique<UnitRegist>();
  acmdUnitPrepareLibrary();
}
void acmdUnitRegistDelete() { s_run.reset(); }

}  // namespace

int acmdUnitRegist501(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  const uint32_t ev = BGB_sParmData.eventWord;
  if (!s_run && item->counter != BCD_PHASE_END) acmdUnitRegistNew();
  switch (item->counter) {
    case BCD_PHASE_START:
      acmdUnitRegistNew();
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      if (ev & kBack) return answer(item, 0x2000001);
      if (s_rec.curInput == 0) {
        if (!(ev & kConfirm)) return answer(item, BCD_TAKE_STAY);
        s_run->figures = collectFigures();
        if (s_run->figures.empty()) {
          s_run->planMessageShown = false;
          s_run->selSheet = nullptr;
          bgbMsgNotify(63, 0, 0);
          return answer(item, BCD_ASK_AGAIN);
        }
        // The classification is asked again after the name dialog was cancelled or failed.
        for (;;) {
          if (!acmdUnitChooseClass()) return answer(item, 0x2000001);
          if (acmdUnitAskName() == 1) return answer(item, BCD_TAKE_NEXT);
        }
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      s_run->selSheet = nullptr;
      s_run->planMessageShown = false;
      const int32_t made = acmdUnitCreateBody(s_items[1].point);
      if (made != 0x2000022) return bclbWizdEndFalse(item, &s_rec, made, 0);
      return answer(item, made);
    }
    case BCD_PHASE_END:
      acmdUnitRegistDelete();
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return answer(item, 0x2000025);
    default: return 0;
  }
}

ADFT_STEP(unit, 501, acmdUnitRegist501);
ADFT_STEP_SOURCE(unit);
