// The reconnection target panel of the group move and turn.
#include "ACD_HGroupSelBuzai.h"
#include "ACC_DraftProfile.h"
#include "ACD_HGroupMove.h"
#include "framekit.h"
#include "geomkit.h"

// Lets the user choose whether pipes, ducts or both are joined again after a group move or turn.
// Showing the panel first works out on a local map what the selection would cut, then creates the
// window if needed and enables the boxes that apply. Clicks go into one global record, which gives
// a later panel its starting checks in applications 5 and 6. The flags, however, are read from the
// live panel and not from that record.
tagACD_HGroupTargetStates acmdHGroupTargetStates;

namespace {

using K = ADL_CtlKind;
// The captions of the first two boxes stay as given here only when appSlot gives -1; for
// applications 5 and 6 OnInitDialog overwrites them and hides the lower two boxes.
const ADL_CtlDef kControls[] = {
    {IDC_HGROUP_TARGET_GROUP, K::Group, "つなぎ直し対象設定", 5, 1, 107, 40, false, nullptr, false},
    {IDC_HGROUP_TARGET_PIPE, K::Check, "角ダクト", 12, 14, 41, 10, false, nullptr, false},
    {IDC_HGROUP_TARGET_DUCT, K::Check, "丸ダクト", 62, 14, 41, 10, false, nullptr, false},
    {IDC_HGROUP_TARGET_1124, K::Check, "配管", 12, 27, 31, 10, false, nullptr, false},
    {IDC_HGROUP_TARGET_1125, K::Check, "冷媒管", 62, 27, 38, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_HGROUP_TARGET_TEMPLATE, nullptr, 115, 44, "ＭＳ Ｐゴシック", 10,
                                   kControls, int(std::size(kControls))};

// The application's slot of the remembered states, -1 for an application of neither kind.
int appSlot() {
  const int app = BGB_sCSys.curEquip;
  return app == 5 ? 0 : app == 6 ? 1 : -1;
}

}  // namespace

ACD_HGroupSelBuzai::ACD_HGroupSelBuzai() : ADL_CDialog(ADFT_MODULE_NAME, 1, &kTemplate, nullptr) {}

BOOL ACD_HGroupSelBuzai::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const int slot = appSlot();
  if (slot >= 0) {
    SetCtlText(IDC_HGROUP_TARGET_PIPE, "配管");
    SetCtlText(IDC_HGROUP_TARGET_DUCT, "ダクト");
    CheckCtl(IDC_HGROUP_TARGET_PIPE, acmdHGroupTargetStates.pipe[slot]);
    CheckCtl(IDC_HGROUP_TARGET_DUCT, acmdHGroupTargetStates.duct[slot]);
    ShowCtl(IDC_HGROUP_TARGET_1124, false);
    ShowCtl(IDC_HGROUP_TARGET_1125, false);
  }
  BGB_sCSys.cmdBarWord = 1;
  return TRUE;
}

// A click on either of the first two boxes is stored for both applications, so a box cleared under
// application 5 also starts cleared under 6.
bool ACD_HGroupSelBuzai::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  tagACD_HGroupTargetStates& s = acmdHGroupTargetStates;
  const int state = IsCtlChecked(id);
  switch (id) {
    case IDC_HGROUP_TARGET_PIPE: s.pipe[0] = s.pipe[1] = state; return true;
    case IDC_HGROUP_TARGET_DUCT: s.duct[0] = s.duct[1] = state; return true;
    case IDC_HGROUP_TARGET_1124: s.box1124 = state; return true;
    case IDC_HGROUP_TARGET_1125: s.box1125 = state; return true;
    default: return false;
  }
}

// With nothing to show, the given panel comes back as it was, neither hidden nor refreshed. A
// panel created here passes to the caller; if its window cannot be made it is deleted and the
// result is null.
ACD_HGroupSelBuzai* acmdHGroupShowTargets(ACD_HGroupSelBuzai* panel, bool create) {
  if (!panel && !create) return nullptr;
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 0, false);
  if (sel.empty()) return panel;
  // Both kinds are asked for whatever the boxes say, so that the joints tell which kinds the
  // selection would cut. The call may add duct fittings to sel; the map is local, and the loop
  // below counts them as well.
  const int both[2] = {1, 1};
  ACD_HGroupCutMap cut;
  std::vector<tagACD_HGroupCut> joints;
  acmdHGroupCutInfo(&sel, &cut, both, &joints);
  int counted = 0;
  bool pipe = false, duct = false;
  for (const auto& [f, g] : sel) {
    if (lfigCmpr1D(acdSheetScale(acdFigNodeSheet(f)), acdSheetScale(acmdHGroupCurSheet())) != 0) continue;
    if (cut.count(f) || acmdHGroupIsComponent(f) || acmdHGroupIsMember(f)) ++counted;
  }
  for (const tagACD_HGroupCut& c : joints) (c.duct ? duct : pipe) = true;
  if (!counted) return panel;
  if (!panel) {
    panel = new ACD_HGroupSelBuzai();
    if (!panel->Create(ACD_HGROUP_TARGET_TEMPLATE, bwndGetMainFrame())) {
      delete panel;
      return nullptr;
    }
  }
  panel->EnableCtl(IDC_HGROUP_TARGET_PIPE, pipe);
  panel->EnableCtl(IDC_HGROUP_TARGET_DUCT, duct);
  panel->ShowWindow(SW_SHOW);
  return panel;
}

// Only the check counts, not whether the box is enabled. Without a panel ducts give 1, although
// their remembered state starts at 0.
void acmdHGroupReadTargets(ACD_HGroupSelBuzai* panel, int flags[2]) {
  flags[0] = panel ? panel->IsCtlChecked(IDC_HGROUP_TARGET_PIPE) : 1;
  flags[1] = panel ? panel->IsCtlChecked(IDC_HGROUP_TARGET_DUCT) : 1;
}
