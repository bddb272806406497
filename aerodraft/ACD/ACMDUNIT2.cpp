// "unit", step 502 ("ユニット配置"): a unit chosen in the unit browser is placed, copy after copy:
// the placement point, then the direction (a point, Enter for the coordinate angle, or a typed
// angle). The placement bar sets the floor level (FL) the unit is placed at. The placed figures
// form one placement group; when the unit carries usages, the usage dialog maps them onto the
// usages of the drawing and the placed members take them (cancelling it takes the unit back).
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_UnitDrawBody.h"
#include "ACD_UnitLib.h"
#include "ACD_UnitPlace.h"
#include "ACD_UnitStd.h"
#include "ACD_UnitYoto.h"
#include "ACD_UnitYotoDlg.h"
#include "ACMDSRCMR.h"
#include "AIF_UnitUsel.h"
#include "AcmdRouteShared.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "stepkit.h"
#include "ventui.h"
#include "zco_unitbody.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUNIT2");

namespace {

constexpr int kInputs = 5;
constexpr uint32_t kBack = 0x20000, kConfirm = 0x400, kPoint = 0x1, kValue = 0x4;
AcmdStepTables<kInputs> s_tables;

int acmdUnitDragPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdUnitDragDirection(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

int noSelection(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  return 0;
}

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  // The unit follows the cursor while its point and its direction are given.
  acmdBuildStepRecord(w, adftSteps_unit, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .pick = {}, .selCond = &noSelection},
                       {.kind = 1, .promptWord = 0x09000201, .guidance = int16_t(adftPrompt(0x4E9C)), .pick = {0, 0,
                        0, 0},
                         .inputMode = 0x100, .drag = &acmdUnitDragPoint, .selCond = &noSelection},
                       {.kind = 1, .promptWord = 0x09000605, .guidance = int16_t(adftPrompt(0x4E9C)), .pick = {0, 0,
                        0, 0},
                         .inputMode = 0x100, .drag = &acmdUnitDragDirection, .selCond = &noSelection},
                       {.kind = 1, .promptWord = 1, .pick = {}, .selCond = &noSelection},
                       {.kind = 1, .promptWord = 1, .guidance = int16_t(adftPrompt(0x4EA1)), .pick = {},
                        .selCond = &noSelection}}, s_tables);
  return w;
}();

// The drag objects: the placement bar and the drawings in which the layer message was shown;
// they exist together or not at all.
struct UnitDrag {
  std::unique_ptr<ACD_CCompDrawBody> bar;
  std::vector<int16_t> layerShown;
};

// The placement state of the step; the chosen unit's FL and the replace-kinds choice outlive it.
struct UnitPlace {
  std::unique_ptr<UnitDrag> drag;
  RECT barRect{};
  CString code, name, path;
  ZCO_UnitBody body;
  ACD_UnitYotoMap usages;
  tagRPT point{0, 0};
  double angle = 0;
  int16_t placedZid = 0;
  std::vector<B_FigNode*> made;     // every figure of the last placement
  std::vector<B_FigNode*> placed;   // its members that carry a usage
  std::unique_ptr<ACD_CUnitYotoDlg> usageDlg;
};
UnitPlace s_place;
// The bar of the drag objects, or none.
ACD_CCompDrawBody* bar() { return s_place.drag ? s_place.drag->bar.get() : nullptr; }
CString s_keptCode;
int s_rememberedFL = 0;
int s_replaceKinds = 1;

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

}  // namespace

int acmdUnitDragObjectsExist() { return s_place.drag && s_place.drag->bar ? 1 : 0; }

void acmdUnitDragCreate() {
  if (acmdUnitDragObjectsExist()) return;
  s_place.drag = std::make_unique<UnitDrag>();
  s_place.drag->bar = std::make_unique<ACD_CCompDrawBody>();
  s_place.drag->bar->SetRectPtr(&s_place.barRect);
}

void acmdUnitDragFree() {
  if (!s_place.drag) return;
  if (s_place.drag->bar && s_place.drag->bar->HasWindow()) s_place.drag->bar->DestroyWindow();
  s_place.drag.reset();
}

namespace {

void closeUsageDialog() {
  if (!s_place.usageDlg) return;
  s_place.usageDlg->HighlightRowMembers(0);
  s_place.usageDlg->DestroyWindow();
  s_place.usageDlg.reset();
}

void forgetUnit() {
  acmdUnitDragFree();
  s_place.code.Empty();
  s_place.body = ZCO_UnitBody{};
  s_place.usages.clear();
}

// The drag image of the unit: its plan box about the base point, turned by the angle.
void dragImage(double angle) {
  const double a = angle * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
  const double* b = s_place.body.box;
  B_CFormVctPt form;
  form.SetDefault(56);
  const tagRPT corners[5] = {{b[0], b[1]}, {b[2], b[1]}, {b[2], b[3]}, {b[0], b[3]}, {b[0], b[1]}};
  for (const tagRPT& p : corners) form.Add(tagRPT3{c * p.x - sn * p.y, sn * p.x + c * p.y, 0});
  B_CListForm list;
  list.Entry(form);
  bdragStartEntry(&list, nullptr, 0, 0, 0, 0);
  const tagRPT origin{0, 0};
  bdragSetBasePoint(&origin);
}

int acmdUnitDragPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (s_place.code.IsEmpty()) return 0;
  tagRPT at;
  if (!bclbGetMousePos(&at, BGB_sCSys.curZid)) return 0;
  if (bar() && bar()->m_nChanged) {
    acdUnitBarReadFL(bar());
    bar()->m_nChanged = 0;
  }
  // The image drawn last goes; the unit's is drawn at the cursor.
  bdragErase();
  dragImage(BGB_sCSys.GetCoordAngle());
  bdragRotateBaseAngle(0);
  bdragDraw(&at, BGB_sCSys.curZid);
  return 0;
}

int acmdUnitDragDirection(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (s_place.code.IsEmpty()) return 0;
  tagRPT at;
  if (!bclbGetMousePos(&at, BGB_sCSys.curZid)) return 0;
  bdragErase();
  dragImage(lfigGetPtPtAng(&s_place.point, &at));
  bdragRotateBaseAngle(0);
  bdragDraw(&s_place.point, BGB_sCSys.curZid);
  return 0;
}

// Input 0: the unit chosen in the browser, its body loaded and the bar shown.
int32_t chooseUnit() {
  if (!s_place.code.IsEmpty()) return BCD_TAKE_NEXT;
  acmdUnitDragCreate();
  ACC_CMainDataGuard guard(0, 1);
  for (;;) {
    CString code, path;
    if (!acmdUnitChoose(&code, &path)) {
      bgbMsgNotify(63, 0, 0);
      return BCD_ASK_AGAIN;
    }
    ZCO_UnitBody body;
    if (!zcoUnitBodyRead(path, code, &body)) {
      acdUnitMessage(0x50040037);
      continue;
    }
    const bool changed = code != s_keptCode;
    s_keptCode = code;
    s_place.code = code;
    s_place.path = path;
    s_place.body = body;
    ACD_CCompDrawBody* b = bar();
    if (b->HasWindow()) b->DestroyWindow();
    if (changed) {
      acdUnitBarInitFL(b, body);
      acdUnitBarFL(b, &s_rememberedFL);
    } else {
      acdUnitBarRestoreFL(b, body, s_rememberedFL);
    }
    if (b->Create(ACD_UNIT_BAR_TEMPLATE, bwndGetMainFrame())) b->ShowWindow(SW_SHOWNOACTIVATE);
    return BCD_TAKE_NEXT;
  }
}

// Input 1: the placement point; outside a plan the unit lies at level 0 with the FL disabled.
int32_t takePoint(uint32_t ev) {
  if (ev & kBack) {
    forgetUnit();
    bdragErase();
    return 0x2000001;
  }
  bdragErase();
  acdUnitBarReadFL(bar());
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (bar() && zum && zum->GetSide()->GetKindOfPlan() != 1) bar()->EnableCtl(IDC_UNIT_BAR_FL, false);
  s_place.point = {BGB_sParmData.point.x, BGB_sParmData.point.y};
  return BCD_TAKE_NEXT;
}

// Input 2: the direction, then the unit drawn at the point.
int32_t takeDirection(uint32_t ev) {
  if (ev & kBack) return 0x82FFFFF;
  bdragErase();
  acdUnitBarReadFL(bar());
  if (ev & kPoint) {
    const tagRPT to{BGB_sParmData.point.x, BGB_sParmData.point.y};
    s_place.angle = lfigGetPtPtAng(&s_place.point, &to);
  } else if ((ev & kConfirm) || !(ev & kValue)) {
    s_place.angle = BGB_sCSys.GetCoordAngle();
  } else {
    s_place.angle = BGB_sParmData.point.x;
  }
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return 0x2000026;
  // The unit lies at the bar's FL in a plan, at 0 elsewhere.
  ZCO_UnitBody unit = s_place.body;
  if (zum->GetSide()->GetKindOfPlan() != 1 || !acdUnitBarApplyFL(bar(), &unit)) unit.level = 0.0;
  const double level = unit.level;
  std::vector<B_FigNode*> made;
  {
    ACC_CMainDataGuard guard(0, 1);
    BPG_CPlaceGroup::Instance()->SetMode(1);
    const int ok = zcoUnitBodyDraw(sheet, s_place.body, s_place.point, level, s_place.angle, &made);
    if (ok)
      for (B_FigNode* f : made) bpgPlaceGroupAttrSet(f, s_place.name);
    BPG_CPlaceGroup::DeleteInstance();
    if (!ok) return 0x2000026;
  }
  if (bar()) {
    bar()->EnableCtl(IDC_UNIT_BAR_FL, true);
    acdUnitBarFL(bar(), &s_rememberedFL);
  }
  s_place.placedZid = zum->zid;
  s_place.made = made;
  s_place.placed = acdUnitUsageMembers(made);
  bwndRedrawCmd(zum->zid);
  if (!s_place.usages.empty()) {
    s_place.usageDlg = std::make_unique<ACD_CUnitYotoDlg>(zum, &s_place.usages, &s_place.placed, s_replaceKinds,
                                                          bwndGetMainFrame());
    if (s_place.usageDlg->Create(ACD_UNIT_YOTO_TEMPLATE, bwndGetMainFrame()))
      s_place.usageDlg->ShowWindow(SW_SHOWNORMAL);
    if (bar()) bar()->ShowWindow(SW_HIDE);
    return bcdTake(2);
  }
  if (!s_place.placed.empty()) acdUnitMessage(0x50098825, "\n");
  s_place.placed.clear();
  return bcdTake(3);
}

// The figures of the last placement deleted and the usage dialog closed.
void removePlacement() {
  closeUsageDialog();
  BGB_CZum* zum = bgbZidToPtr(s_place.placedZid);
  if (zum) {
    ACC_CMainDataGuard guard(0, 1);
    for (B_FigNode* f : s_place.made)
      if (bfigIsAlive(f) == 1) bobjDelete(f, 0);
    bwndRedrawCmd(zum->zid);
  }
  s_place.made.clear();
}

}  // namespace

void acmdUnitUndoPlacement() {
  removePlacement();
  s_place.placed.clear();
  s_place.placedZid = 0;
  if (bar()) bar()->ShowWindow(SW_SHOWNOACTIVATE);
}

void acmdUnitCancelPlacement() {
  // The chosen unit's usage map stays with it: placed again, its usages are mapped again.
  removePlacement();
  s_place.placed.clear();
  s_place.placedZid = 0;
}

void acmdUnitApplyUsages() {
  if (!s_place.usageDlg) return;
  s_replaceKinds = s_place.usageDlg->m_nReplaceKinds;
  {
    ACC_CMainDataGuard guard(0, 1);
    acdUnitApplyUsages(bgbZidToPtr(s_place.placedZid), s_place.usages, s_place.placed, s_replaceKinds);
  }
  closeUsageDialog();
  if (bar()) bar()->ShowWindow(SW_SHOWNOACTIVATE);
  s_place.placed.clear();
  s_place.made.clear();
  s_place.placedZid = 0;
}

void acmdUnitSaveRegData(const AIF_Unit_Sel& browser) { AGB_sCSys.unitRegData = browser.m_RegData.Save(); }

int acmdUnitChoose(CString* code, CString* path) {
  if (!code || !path) return 0;
  AIF_Unit_Sel dlg(bwndGetMainFrame(), 1);
  if (dlg.DoModal() != IDOK) return 0;
  acmdUnitSaveRegData(dlg);
  *code = dlg.m_strCode;
  *path = dlg.m_strPath;
  s_place.name = dlg.m_strName;
  acdUnitYotoLoad(acdUnitSwapExtension(dlg.m_strPath, "mdb"), dlg.m_strCode, s_place.usages);
  return 1;
}

namespace {

// A point given while the usage dialog is open: the first placed member at the point (within
// its plan area and a pick distance) has its usage row selected in the dialog.
void acmdUnitPickMember(const tagRPT& at) {
  if (BGB_sCSys.curZid != s_place.placedZid) return;
  constexpr double kReach = 100.0;
  for (B_FigNode* m : s_place.placed) {
    tagRAREA a;
    if (bfigIsAlive(m) != 1 || !bfigGetNodeArea(m, &a)) continue;
    if (at.x < a.x1 - kReach || at.x > a.x2 + kReach || at.y < a.y1 - kReach || at.y > a.y2 + kReach) continue;
    s_place.usageDlg->SelectEntry(acdUnitMemberKey(m));
    return;
  }
}

// Input 4: the usage dialog's answer.
int32_t takeUsages(uint32_t ev) {
  if (ev & kBack) {
    acmdUnitUndoPlacement();
    return 0xC2FFFFE;
  }
  if ((ev & kPoint) && s_place.usageDlg) {
    acmdUnitPickMember({BGB_sParmData.point.x, BGB_sParmData.point.y});
    return BCD_ASK_AGAIN;
  }
  if (!(ev & kConfirm) || !s_place.usageDlg) return BCD_ASK_AGAIN;
  switch (s_place.usageDlg->GetResult()) {
    case 1: acmdUnitApplyUsages(); return BCD_TAKE_NEXT;
    case 2:
      acmdUnitCancelPlacement();
      // The unit stays chosen for the next placement, with its bar.
      if (bar()) bar()->ShowWindow(SW_SHOWNOACTIVATE);
      bgbMsgNotify(63, 0, 0);
      return BCD_TAKE_NEXT;
    default: return BCD_ASK_AGAIN;
  }
}

}  // namespace

int acmdUnitPlace502(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return answer(item, 0x42000021);
    case BCD_PHASE_INPUT:
      if ((ev & kBack) && s_rec.curInput == 0) return answer(item, 0x2000001);
      switch (s_rec.curInput) {
        case 0: return answer(item, chooseUnit());
        case 1: return answer(item, takePoint(ev));
        case 2: return answer(item, takeDirection(ev));
        case 4: return answer(item, takeUsages(ev));
        default: return answer(item, 0x2000022);
      }
    case BCD_PHASE_EXEC: return answer(item, 0x2000022);
    case BCD_PHASE_END:
      if (s_place.usageDlg) acmdUnitCancelPlacement();
      forgetUnit();
      bdragErase();
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND:
      if (bar() && bar()->HasWindow()) bar()->ShowWindow(SW_HIDE);
      if (s_place.usageDlg) {
        s_place.usageDlg->ResetUsageChanged();
        s_place.usageDlg->ShowWindow(SW_HIDE);
        s_place.usageDlg->HighlightRowMembers(0);
      }
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME:
      if (s_rec.curInput == 1 || s_rec.curInput == 2) {
        if (bar()) bar()->ShowWindow(SW_SHOWNOACTIVATE);
      } else if (s_rec.curInput == 4 && s_place.usageDlg) {
        if (!s_place.usageDlg->CheckMembersAlive()) {
          closeUsageDialog();
          bgbMsgNotify(63, 0, 0);
        } else {
          s_place.usageDlg->ShowWindow(SW_SHOWNOACTIVATE);
          s_place.usageDlg->HighlightRowMembers(1);
        }
      }
      return answer(item, 0x2000025);
    default: return 0;
  }
}

ADFT_STEP(unit, 502, acmdUnitPlace502);
