// The route panel's initialisation from the host and its layout: the run-kind layout, the
// layout by mode, the run-kind change with the switch to the refrigerant command, choices by
// value, the connection-kind buttons, the annotation mode and the offset patterns.
#include <cstdio>

#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"
#include "Acmdrolb.h"

namespace {

// Fills the panel from the host's shared settings in AGB_sCSys and keeps the visible controls in
// step with the run kind and the mode. InitFromSystem does the first fill and ends with
// LayoutByMode, whose hiding for design mode must come last. Later changes of kind go through
// OnRunKindChange, which first offers the switch to the refrigerant command and then lets
// ApplyRunKind rebuild the layout. Both paths settle block.kind before the pattern list is filled,
// because that list depends on it. SelectChoice sends choices made by value through the same
// handlers.
std::string fmt0(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.0f", v);
  return buf;
}

// Controls that a run-kind layout shows or hides.
const int kRectCtls[] = {IDC_ROT1_W_LABEL, IDC_ROT1_W, IDC_ROT1_W_SPIN,
                         IDC_ROT1_H_LABEL, IDC_ROT1_H, IDC_ROT1_H_SPIN};
const int kRoundCtls[] = {IDC_ROT1_D_LABEL, IDC_ROT1_D, IDC_ROT1_D_SPIN};
const int kPipeCtls[] = {IDC_ROT1_A_LABEL, IDC_ROT1_PIPE};
const int kSlopeCtls[] = {IDC_ROT1_SLOPE_LABEL, IDC_ROT1_SLOPE_DIR, IDC_ROT1_SLOPE};
const int kTransCtls[] = {IDC_ROT1_TRANS_LABEL, IDC_ROT1_TRANS};
const int kGasLiquidCtls[] = {IDC_ROT1_GAS, IDC_ROT1_LIQUID, IDC_ROT1_IN_LABEL, IDC_ROT1_OUT_LABEL,
                              IDC_ROT1_G_LABEL, IDC_ROT1_L_LABEL};
const int kRefrigerantShown[] = {IDC_ROT1_GAS, IDC_ROT1_LIQUID, IDC_ROT1_G_LABEL, IDC_ROT1_L_LABEL};
const int kConnButtons[] = {IDC_ROT1_CONN_NONE, IDC_ROT1_CONN_NORMAL, IDC_ROT1_CONN_FLEX,
                            IDC_ROT1_CONN_LEAD};

// The array length N is deduced from the argument, so the control tables above can grow without a
// count to maintain.
template <size_t N>
void show(ADL_CDialog* d, const int (&ids)[N], bool on) {
  for (int id : ids) d->ShowCtl(id, on);
}

}  // namespace

// Leaves one of the four connection buttons visible. It does not touch connKind, so callers set
// that themselves; an id outside the table would hide all four.
void ACD_ROT1::ShowConnButton(int id) {
  for (int b : kConnButtons) ShowCtl(b, b == id);
}

void ACD_ROT1::InitFromSystem(int16_t zid) {
  ZGB_CShoki* sh = Shoki(zid);
  // Without a drawing record the usage counts as unlocked.
  bool locked = sh && sh->general.usageLock == 1;
  switch (connKind) {
    case 0: ShowConnButton(IDC_ROT1_CONN_NONE); break;
    case 1: ShowConnButton(IDC_ROT1_CONN_NORMAL); break;
    case 2: ShowConnButton(IDC_ROT1_CONN_FLEX); break;
    default: break;
  }
  EnableCtl(IDC_ROT1_YOTO, !locked);
  acdFillRunKindCombo(this, IDC_ROT1_KIND);

  width = AGB_sCSys.block.wh[0][0];
  height = AGB_sCSys.block.wh[0][1];
  SetCtlText(IDC_ROT1_W, fmt0(width));
  SetCtlText(IDC_ROT1_H, fmt0(height));
  transValue = angleMode ? AGB_sCSys.transAngle : AGB_sCSys.transLength;
  SetCtlText(IDC_ROT1_TRANS_LABEL, angleMode ? "θ：" : "L：");
  SetCtlText(IDC_ROT1_TRANS, fmt0(transValue));
  diameter = AGB_sCSys.block.diameter[0];
  SetCtlText(IDC_ROT1_D, fmt0(diameter));
  pipeSize = AGB_sCSys.block.pipe[0];
  SetCtlText(IDC_ROT1_PIPE, fmt0(pipeSize));
  LimitCtlText(IDC_ROT1_W, 5);
  LimitCtlText(IDC_ROT1_H, 5);
  LimitCtlText(IDC_ROT1_D, 5);

  ComboReset(IDC_ROT1_SLOPE);
  for (int16_t f : fixedSlopes) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "1/%d", f);
    ComboAdd(IDC_ROT1_SLOPE, buf, static_cast<uintptr_t>(f));
  }
  // The loop needs this copy: recentSlopes is emptied before it starts, so walking the member
  // itself would visit nothing.
  std::vector<int16_t> recent = recentSlopes;
  recentSlopes.clear();
  for (int16_t r : recent) AddRecentSlope(r);

  // A direction of -1 becomes 0 before the cast; as an unsigned value it would exceed 2 and
  // SelectChoice would ignore it.
  if (slopeDir == -1) slopeDir = 0;
  SelectChoice(IDC_ROT1_SLOPE_DIR, static_cast<unsigned>(slopeDir));

  int rk;
  // These cases only hide controls, so whatever a case does not name keeps the visibility it had.
  // A kind that is neither pipe nor rectangular duct is treated as a round duct and written back
  // to the host as such.
  switch (AGB_sCSys.block.kind) {
    case AGB_KIND_PIPE:
      show(this, kRectCtls, false);
      show(this, kTransCtls, false);
      show(this, kRoundCtls, false);
      show(this, kGasLiquidCtls, false);
      rk = 2;
      ComboSetCurSel(IDC_ROT1_LEVELREF, 0);
      EnableCtl(IDC_ROT1_LEVELREF, false);
      break;
    case AGB_KIND_RECT_DUCT:
      show(this, kRoundCtls, false);
      show(this, kPipeCtls, false);
      show(this, kGasLiquidCtls, false);
      show(this, kSlopeCtls, false);
      rk = 0;
      // An existing selection is kept; the bottom reference (2) is put in only when nothing is
      // selected.
      if (ComboGetCurSel(IDC_ROT1_LEVELREF) < 0) {
        ComboSetCurSel(IDC_ROT1_LEVELREF, 2);
        AGB_sCSys.levelRef = 2;
      }
      EnableCtl(IDC_ROT1_LEVELREF, true);
      break;
    default:
      show(this, kRectCtls, false);
      show(this, kTransCtls, false);
      show(this, kPipeCtls, false);
      show(this, kGasLiquidCtls, false);
      show(this, kSlopeCtls, false);
      rk = 1;
      AGB_sCSys.block.kind = AGB_KIND_ROUND_DUCT;
      ComboSetCurSel(IDC_ROT1_LEVELREF, 0);
      EnableCtl(IDC_ROT1_LEVELREF, false);
      break;
  }
  levelRef = ComboGetCurSel(IDC_ROT1_LEVELREF);
  ComboSetCurSel(IDC_ROT1_KIND, rk);
  runKind = prevRunKind = rk;

  if (!levelsLoaded) LoadUsageLevels(zid);
  int16_t usage = FillUsageCombo(zid);
  yotoCombo.SelectByData(static_cast<int8_t>(usage), ComboGetCurSel(IDC_ROT1_YOTO));
  // usageMemory holds one selection per run kind, and an empty selection (-1) does not overwrite
  // it.
  if (ComboGetCurSel(IDC_ROT1_YOTO) >= 0) usageMemory[rk] = ComboGetCurSel(IDC_ROT1_YOTO);
  FillUsageCombo(zid);

  if (sh) {
    // The combo index equals bokiMode. Mode 1 leaves bokiOn as found, while an unknown mode is
    // normalised to 1 with bokiOn set.
    switch (sh->general.bokiMode) {
      case 0:
        ComboSetCurSel(IDC_ROT1_BOKI, 0);
        sh->general.bokiOn = 0;
        break;
      case 1:
        ComboSetCurSel(IDC_ROT1_BOKI, 1);
        break;
      case 2:
        ComboSetCurSel(IDC_ROT1_BOKI, 2);
        sh->general.bokiOn = 1;
        break;
      default:
        ComboSetCurSel(IDC_ROT1_BOKI, 1);
        sh->general.bokiMode = 1;
        sh->general.bokiOn = 1;
        break;
    }
  }
  LimitCtlText(IDC_ROT1_PIPE, 5);
  LimitCtlText(IDC_ROT1_TRANS, 4);

  // The lists are loaded before the combos are filled, since FillRefrigerantSizes reads the
  // panel's own copies.
  LoadRefrigerantLists();
  FillRefrigerantSizes();
  LoadPipeSizes(zid);
  FillPatternCombo();

  // The fields were just filled from host values, so each starts as valid; the input handlers
  // clear a flag when a text is refused.
  widthValid = heightValid = diameterValid = pipeValid = gasValid = liquidValid = levelValid =
      slopeValid = transValid = 1;
  LayoutByMode();
}

// Outside the connection step this switches between the design layout and the normal one, and can
// be undone by calling it again in the other mode. In the connection step it acts only in design
// mode. Positions are measured from placeholder controls in the template.
void ACD_ROT1::LayoutByMode() {
  bool design = DesignMode();
  if (!connectStepMode) {
    static const int kLevelCtls[] = {IDC_ROT1_FL_LABEL, IDC_ROT1_FL, IDC_ROT1_FL_SPIN,
                                     IDC_ROT1_LEVELREF, IDC_ROT1_BOKI, IDC_ROT1_PATTERN};
    static const int kUpDown[] = {IDC_ROT1_UP, IDC_ROT1_DOWN, IDC_ROT1_FL_LABEL2};
    if (design) {
      show(this, kUpDown, true);
      show(this, kLevelCtls, false);
      show(this, kSlopeCtls, false);
      // Without the placeholder there is nothing to measure from, so only the visibility changes
      // above take effect.
      if (!Ctl(IDC_ROT1_BTNPLACE)) return;
      RECT place = CtlRect(IDC_ROT1_BTNPLACE);
      for (int b : kConnButtons) {
        RECT c = CtlRect(b);
        // Only the left edge changes; width and height stay. With place.left 10, a button spanning
        // 50 to 80 moves to 10 to 40.
        MoveCtl(b, RECT{place.left, c.top, place.left + (c.right - c.left), c.bottom});
      }
      RECT r = WindowRect();
      MoveDialog(RECT{r.left, r.top, CtlScreenRect(IDC_ROT1_BTNPLACE).right, r.bottom});
    } else {
      show(this, kLevelCtls, true);
      show(this, kUpDown, false);
      for (int b : kConnButtons) MoveCtl(b, normalButtonRect);
      MoveDialog(initRect);
    }
    return;
  }
  if (!design) return;
  // Only the two stepping buttons stay; they are hidden in the template, so they are shown here.
  for (int i = 0; i < acdRot1Template.count; ++i) {
    int id = acdRot1Template.controls[i].id;
    ShowCtl(id, id == IDC_ROT1_UP || id == IDC_ROT1_DOWN);
  }
  if (!Ctl(IDC_ROT1_UP) || !Ctl(IDC_ROT1_UPPLACE)) return;
  // The shift is measured once, before either button moves, and applied to both so that their
  // spacing stays. With UP at 120 and its placeholder at 10, dx is 110 and a DOWN button at 160
  // lands at 50.
  LONG dx = CtlRect(IDC_ROT1_UP).left - CtlRect(IDC_ROT1_UPPLACE).left;
  for (int b : {IDC_ROT1_UP, IDC_ROT1_DOWN}) {
    RECT c = CtlRect(b);
    MoveCtl(b, RECT{c.left - dx, c.top, c.right - dx, c.bottom});
  }
  RECT r = WindowRect();
  MoveDialog(RECT{r.left, r.top, CtlScreenRect(IDC_ROT1_UPPLACE).right, r.bottom});
}

// Rebuilds the layout for the kind selected in the combo and writes that kind, its level reference
// and, for some kinds, its usage row to the host. The host kind must be set in the switch before
// the closing calls, because the usage and pattern lists are filled for it.
void ACD_ROT1::ApplyRunKind(int16_t zid) {
  ZGB_CShoki* sh = Shoki(zid);
  bool locked = sh && sh->general.usageLock == 1;
  bool design = DesignMode();
  // This is the centre. For a rectangular duct it is lowered further down: a centre of 2500 with a
  // height of 300 is shown as 2350.
  level = AGB_sCSys.block.fl[0];
  int rk = ComboGetCurSel(IDC_ROT1_KIND);
  // The reference lives in three places, the combo, the panel and the host, and they must change
  // together.
  auto setLevelRef = [this](int v) {
    ComboSetCurSel(IDC_ROT1_LEVELREF, v);
    levelRef = v;
    AGB_sCSys.levelRef = static_cast<uint8_t>(v);
  };
  // OnConnButton offers the flexible connection for round ducts only, so the other kinds fall back
  // to the normal one.
  auto flexToNormal = [this]() {
    if (connKind == 2) {
      ShowConnButton(IDC_ROT1_CONN_NORMAL);
      connKind = 1;
    }
  };
  switch (rk) {
    case 0:
      show(this, kRectCtls, true);
      show(this, kRoundCtls, false);
      show(this, kPipeCtls, false);
      show(this, kGasLiquidCtls, false);
      show(this, kSlopeCtls, false);
      show(this, kTransCtls, false);
      AGB_sCSys.block.kind = AGB_KIND_RECT_DUCT;
      setLevelRef(2);
      // The level reference follows the level field as the route step left it.
      EnableCtl(IDC_ROT1_LEVELREF, IsCtlEnabled(IDC_ROT1_FL));
      // Must stay after the line above, which reads this field's old enabled state.
      EnableCtl(IDC_ROT1_FL, true);
      EnableCtl(IDC_ROT1_FL_SPIN, true);
      EnableCtl(IDC_ROT1_YOTO, !locked);
      flexToNormal();
      if (design) {
        // The design size is kept when both sides are zero or both are non-zero. 400 x 300 is
        // taken as it is, whereas 400 x 0 becomes 0 x 0.
        if ((width != 0) == (height != 0)) {
          designW = width;
          designH = height;
        } else {
          designW = designH = 0;
        }
      }
      break;
    case 1:
      show(this, kRoundCtls, true);
      show(this, kRectCtls, false);
      show(this, kTransCtls, false);
      show(this, kPipeCtls, false);
      show(this, kGasLiquidCtls, false);
      show(this, kSlopeCtls, false);
      AGB_sCSys.block.kind = AGB_KIND_ROUND_DUCT;
      setLevelRef(0);
      EnableCtl(IDC_ROT1_LEVELREF, false);
      EnableCtl(IDC_ROT1_FL, true);
      EnableCtl(IDC_ROT1_FL_SPIN, true);
      EnableCtl(IDC_ROT1_YOTO, !locked);
      break;
    case 2:
    case 3:
      show(this, kPipeCtls, true);
      show(this, kSlopeCtls, !design);
      show(this, kRectCtls, false);
      show(this, kTransCtls, false);
      show(this, kRoundCtls, false);
      show(this, kGasLiquidCtls, false);
      AGB_sCSys.block.kind = AGB_KIND_PIPE;
      setLevelRef(0);
      EnableCtl(IDC_ROT1_LEVELREF, false);
      if (!design) OnSlopeDirChange();
      if (rk == 2) {
        EnableCtl(IDC_ROT1_YOTO, !locked);
      } else {
        // 0xFFFF means that no row was found; row 0 is used then.
        uint16_t row = acmdFindDuctYoto24(acdZumFromId(zid));
        AGB_sCSys.SetYoto(AGB_KIND_PIPE, row == 0xFFFF ? 0 : static_cast<int16_t>(row));
      }
      flexToNormal();
      break;
    // Any other index lands here, including -1 for no selection.
    default: {
      show(this, kRefrigerantShown, true);
      show(this, kRectCtls, false);
      show(this, kTransCtls, false);
      show(this, kRoundCtls, false);
      show(this, kPipeCtls, false);
      show(this, kSlopeCtls, false);
      ShowCtl(IDC_ROT1_IN_LABEL, false);
      ShowCtl(IDC_ROT1_OUT_LABEL, false);
      AGB_sCSys.block.kind = AGB_KIND_PIPE;
      setLevelRef(0);
      EnableCtl(IDC_ROT1_LEVELREF, false);
      uint16_t row = acmdFindDuctYoto21(acdZumFromId(zid));
      AGB_sCSys.SetYoto(AGB_KIND_PIPE, row == 0xFFFF ? 0 : static_cast<int16_t>(row));
      flexToNormal();
      keptGas = gasSize;
      keptLiquid = liquidSize;
      break;
    }
  }
  runKind = prevRunKind = rk;
  // The host keeps the centre, while a rectangular duct's field (its reference set to the bottom
  // above) shows the bottom: the centre is turned into it before it is shown and read back as
  // typed. Shown as it is, the centre would be read as the bottom and lift the duct by half its
  // height at every change of run kind and every refill of the panel.
  if (rk == 0) level -= AGB_sCSys.block.wh[0][1] / 2;
  // A disabled level field keeps its text.
  if (IsCtlEnabled(IDC_ROT1_FL)) SetCtlText(IDC_ROT1_FL, fmt0(level));
  FillUsageCombo(zid);
  FillPatternCombo();
}

void ACD_ROT1::OnRunKindChange() {
  if (SwitchIfRefrigerant()) return;
  // Read only now, since a refused switch may have put the combo back to runKind.
  int sel = ComboGetCurSel(IDC_ROT1_KIND);
  // A rectangular duct is left only when its fields pass UpdateData. The combo must return to 0
  // before ApplyLevel runs, because ApplyLevel looks at that selection to decide whether the typed
  // level refers to an edge.
  if (prevRunKind == 0 && !UpdateData(TRUE)) {
    ComboSetCurSel(IDC_ROT1_KIND, 0);
    ApplyLevel(CtlText(IDC_ROT1_FL).c_str());
    levelTyped = 1;
    return;
  }
  ZGB_CShoki* sh = Shoki();
  double l8 = sh ? sh->marume.transLengthRound : AGB_sCSys.transLength;
  if (prevRunKind == 1 && sel == 0) {
    roundToRect = 1;
    AGB_sCSys.transLength = l8;
  } else if (prevRunKind == 0 && sel == 1) {
    AGB_sCSys.transLength = l8;
  }
  ApplyRunKind(0);
}

void ACD_ROT1::SelectChoice(int ctlId, unsigned value) {
  switch (ctlId) {
    case IDC_ROT1_YOTO:
      yotoCombo.SelectByData(static_cast<int8_t>(value), 0);
      ApplyUsage();
      break;
    case IDC_ROT1_KIND:
      if (static_cast<int32_t>(value) == runKind) return;
      // prevRunKind still holds the old kind here, and OnRunKindChange compares it with the new
      // selection.
      runKind = ComboSetCurSel(IDC_ROT1_KIND, static_cast<int>(value));
      OnRunKindChange();
      break;
    case IDC_ROT1_LEVELREF:
      if (static_cast<int32_t>(value) == levelRef) return;
      ComboSetCurSel(IDC_ROT1_LEVELREF, static_cast<int>(value));
      levelRef = static_cast<int32_t>(value);
      OnLevelRefChange();
      break;
    case IDC_ROT1_SLOPE_DIR:
      if (value > 2) return;
      ComboSetCurSel(IDC_ROT1_SLOPE_DIR, static_cast<int>(value));
      OnSlopeDirChange();
      break;
    default:
      break;
  }
}

bool ACD_ROT1::TrySwitchCommand() { return SwitchIfRefrigerant(); }

// The refrigerant entry is recognised by being last in the list: with five entries it is index 4.
// True means the command was posted and the caller must stop; if posting fails, the selection
// returns to runKind.
bool ACD_ROT1::SwitchIfRefrigerant() {
  int count = ComboCount(IDC_ROT1_KIND);
  int sel = ComboGetCurSel(IDC_ROT1_KIND);
  if (count == 0 || sel != count - 1) return false;
  if (PostSwitchCommand(sel)) return true;
  ComboSetCurSel(IDC_ROT1_KIND, runKind);
  return false;
}

bool ACD_ROT1::IsSwitchingToRefrigerant(int* index) {
  int code = Acd_RootBaseDlg::GetSwitchCode();
  // The index is filled in for every non-zero code, so it can be written even when the answer is
  // false.
  if (code != 0) GetSwitchedIndex(index);
  return code == 5;
}

// Each press moves on by one: none, normal, flexible, none. The flexible stage is skipped unless
// the run is round and the panel is outside design mode.
void ACD_ROT1::OnConnButton(int id) {
  int shown;
  if (id == IDC_ROT1_CONN_NONE) {
    shown = IDC_ROT1_CONN_NORMAL;
    connKind = 1;
  } else if (id == IDC_ROT1_CONN_NORMAL) {
    if (runKind == 1 && !DesignMode()) {
      shown = IDC_ROT1_CONN_FLEX;
      connKind = 2;
    } else {
      shown = IDC_ROT1_CONN_NONE;
      connKind = 0;
    }
  } else {
    shown = IDC_ROT1_CONN_NONE;
    connKind = 0;
  }
  ShowConnButton(shown);
  // The pressed button is hidden by now, so the focus goes to the one that replaced it.
  SetFocusCtl(shown);
  FillPatternCombo();
  RedrawPanel();
  GiveFocusBack();
}

void ACD_ROT1::OnBokiChange() {
  int sel = ComboGetCurSel(IDC_ROT1_BOKI);
  if (sel < 0 || sel > 2) return;
  // The current drawing is the one drawing of this host's drawing list.
  ZGB_CShoki* sh = Shoki();
  if (!sh) return;
  sh->general.bokiMode = static_cast<uint8_t>(sel);
  sh->general.bokiOn = sel == 0 ? 0 : 1;
}

// An item's position is its pattern index, so the order of adding matters: 3 exists only for
// rectangular ducts and 4 only when the take-off is offered. An index without an item shows entry
// 0, but patternIndex itself is left alone.
void ACD_ROT1::FillPatternCombo() {
  ComboReset(IDC_ROT1_PATTERN);
  ComboAdd(IDC_ROT1_PATTERN, "自動判定");
  ComboAdd(IDC_ROT1_PATTERN, "９０返し");
  ComboAdd(IDC_ROT1_PATTERN, "４５返し");
  if (AGB_sCSys.block.kind == AGB_KIND_RECT_DUCT) {
    ComboAdd(IDC_ROT1_PATTERN, "Ｓカーブ");
    OfferTakeOffPattern();
    ComboSetCurSel(IDC_ROT1_PATTERN, patternIndex == 4 && !offerFlag ? 0 : patternIndex);
  } else {
    ComboSetCurSel(IDC_ROT1_PATTERN, patternIndex >= 3 ? 0 : patternIndex);
  }
}

void ACD_ROT1::OfferTakeOffPattern() {
  if (offerFlag && ComboFindExact(IDC_ROT1_PATTERN, "上下取出し") < 0) {
    ComboAdd(IDC_ROT1_PATTERN, "上下取出し");
  }
}
