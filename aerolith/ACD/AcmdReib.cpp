// The refrigerant command's records shared with the route command: the work block, the
// refrigerant size bar and the flexible-duct selection dialog.
#include "AcmdReib.h"

#include "lschk.h"
#include "zomt.h"
#include "AcmdRouteConnect.h"
#include "ACC_ReibaiBunki.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <strings.h>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdReibRec");

// ---- the work block -------------------------------------------------------------------------

namespace {

template <class T>
void drop(T*& p) {
  delete p;
  p = nullptr;
}

void emptyFlags(B_CAEAR<uint8_t>* f) {
  if (f) f->RemoveAll();
}

}  // namespace

void acmdReibaiWorkReset(tagACD_ReibaiWork* w, bool keepTaps) {
  const int32_t t1 = w->startTapChoice, t2 = w->endTapChoice;
  drop(w->lines);
  drop(w->routePts);
  drop(w->varEquip);
  drop(w->varPlain);
  drop(w->varBranch);
  drop(w->ptFlags);
  drop(w->savedRoutePts);
  drop(w->savedPtFlags);
  drop(w->flagsEquip);
  drop(w->flagsPlain);
  drop(w->flagsBranch);
  drop(w->startBranch);
  drop(w->endBranch);
  drop(w->startPickRec);
  drop(w->endPickRec);
  drop(w->startTakeOut);
  drop(w->endTakeOut);
  drop(w->savedHit);
  *w = tagACD_ReibaiWork{};
  if (keepTaps) {
    w->startTapChoice = t1;
    w->endTapChoice = t2;
  }
}

int acmdReibBendKind(tagACD_ReibaiWork* w, int setting, bool singlePoint) {
  if (setting < 0 || setting > 2) setting = 0;
  if (setting != w->bendMode) w->bendCycle = 0;
  w->bendMode = static_cast<uint8_t>(setting);
  int kind = setting;
  if (setting == 2) kind = (w->bendCycle + 2) % 3;
  else if (w->bendCycle == 1) kind = setting == 0 ? 1 : 0;
  return singlePoint && kind != 2 ? 0 : kind;
}

void acmdReibNextBend(tagACD_ReibaiWork* w) {
  w->bendCycle = static_cast<uint8_t>((w->bendCycle + 1) % (w->bendMode == 2 ? 3 : 2));
}

void acmdReibaiWorkCreate(tagACD_ReibaiWork* w) {
  w->lines = new std::vector<B_CFormVctPt>;
  w->routePts = new B_CFormVctPt;
  w->varEquip = new B_CFormVctPt;
  w->varPlain = new B_CFormVctPt;
  w->varBranch = new B_CFormVctPt;
  w->savedRoutePts = new B_CFormVctPt;
  w->startBranch = new ACC_CReibaiBranch;
  w->endBranch = new ACC_CReibaiBranch;
  for (B_CAEAR<uint8_t>** f : {&w->ptFlags, &w->savedPtFlags, &w->flagsEquip, &w->flagsPlain, &w->flagsBranch})
    *f = new B_CAEAR<uint8_t>(20, 10);
  w->startPickRec = new tagBCD_PickRec{};
  w->endPickRec = new tagBCD_PickRec{};
  w->startVariants = w->endVariants = 3;
  w->endSide = 1;
  w->equipLead = 1;
  w->startSizeWord = w->endSizeWord = 0;
}

void acmdReibaiWorkClearStart(tagACD_ReibaiWork* w) {
  for (B_CFormVctPt* f : {w->routePts, w->varEquip, w->varPlain, w->varBranch})
    if (f) f->SetNum(0);
  for (B_CAEAR<uint8_t>* f : {w->ptFlags, w->flagsEquip, w->flagsPlain, w->flagsBranch}) emptyFlags(f);
  w->joinedNode = w->startEquipment = w->branchStart = nullptr;
  drop(w->startTakeOut);
  w->startTap = -1;
  w->startOnEquip = 0;
  w->startVariants = 0;
  w->atHead = w->reversedSaved = 0;
  w->keepHit = 0;
}

intptr_t aclDspTempPoi(int16_t zid, double x, double y) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return 0;
  const double half = 1.0 * accViewScale2(zum->firstSheet);
  B_CListForm list;
  for (int k = 0; k < 2; ++k) {
    B_CFormVctPt arm;
    arm.Add({x - (k == 0 ? half : 0), y - (k == 1 ? half : 0), 0});
    arm.Add({x + (k == 0 ? half : 0), y + (k == 1 ? half : 0), 0});
    list.Entry(arm);
  }
  BDP_CTempInf style;
  const BDP_HTEMP h = bdspTempFig(zid, &style, &list, 0);
  return h > 1 ? static_cast<intptr_t>(h) : 0;
}

tagRSEG* acmdReibaiSegToVector(tagRSEG* seg) {
  seg->e = {seg->e.x - seg->s.x, seg->e.y - seg->s.y};
  seg->s = {0, 0};
  return seg;
}

void acmdReibaiClearCandidates(tagACD_ReibaiWork* w) {
  for (tagACD_ReibaiWork::Candidate& c : w->candidates) c = {};
}

void acmdReibaiCopyVariant(const B_CFormVctPt* from, const B_CAEAR<uint8_t>* fromFlags, B_CFormVctPt* to,
                           B_CAEAR<uint8_t>* toFlags) {
  if (from && to) to->Copy(*from);
  if (fromFlags && toFlags) {
    toFlags->RemoveAll();
    for (uint32_t i = 0; i < fromFlags->GetSize(); ++i) toFlags->Add((*fromFlags)[i]);
  }
}

void acmdReibaiCompositionSizes(uint8_t composition, double* gas, double* liquid) {
  switch (composition) {
    case 16:
      *gas = AGB_sCSys.block.gasOnly;
      *liquid = 0;
      break;
    case 17:
      *gas = 0;
      *liquid = AGB_sCSys.block.liquidOnly;
      break;
    default:
      *gas = AGB_sCSys.block.gas[0];
      *liquid = AGB_sCSys.block.liquid[0];
      break;
  }
}

// ---- the refrigerant size bar ---------------------------------------------------------------

namespace {

// The picture of the kit button.
constexpr UINT kKitPicture = 5016;
HS_BITMAP_RESOURCE("aerolith.DLL", kKitPicture, 16, 15);

using K = ADL_CtlKind;
const ADL_CtlDef kBarControls[] = {
    {IDC_REIB_LINES, K::ComboList, "", 4, 4, 56, 80, false, "ガスのみ\n液のみ\nガス・液", false},
    {IDC_REIB_BEND, K::ComboList, "", 64, 4, 50, 80, false, "９０返し\n４５返し\n任意", false},
    {IDC_REIB_BOKI, K::ComboList, "", 118, 4, 50, 80, false, "傍記なし\n仮表示\n本表示", false},
    {IDC_REIB_CONN, K::Button, "通常接続", 172, 4, 44, 14, false, nullptr, false},
    {IDC_REIB_NOCONN, K::Button, "接続なし", 172, 4, 44, 14, false, nullptr, false},
    {IDC_REIB_GAS, K::ComboEdit, "", 220, 4, 40, 80, false, nullptr, false},
    {IDC_REIB_LIQUID, K::ComboEdit, "", 264, 4, 40, 80, false, nullptr, false},
    {IDC_REIB_SYSTEM, K::ComboList, "", 308, 4, 80, 80, false, nullptr, false},
    {IDC_REIB_FL, K::Edit, "", 392, 4, 40, 12, false, nullptr, false},
    {IDC_REIB_UP, K::Button, "UP", 436, 4, 24, 14, false, nullptr, false},
    {IDC_REIB_DOWN, K::Button, "DOWN", 464, 4, 28, 14, false, nullptr, false},
    {IDC_REIB_KIT, K::Button, "", 496, 4, 16, 14, false, nullptr, false},
    {IDC_REIB_KIND, K::ComboList, "", 516, 4, 56, 80, false, nullptr, false},
};
const ADL_DlgTemplate kBarTemplate = {
    ACD_BZISIZEREIBAI_TEMPLATE, nullptr, 220, 22, "ＭＳ Ｐゴシック", 9, kBarControls,
    static_cast<int>(sizeof(kBarControls) / sizeof(kBarControls[0]))};

}  // namespace

ACD_BziSizeReibai::ACD_BziSizeReibai(HWND parent, int flag)
    : ADL_CDialog("aerolith.DLL", 1, &kBarTemplate, parent), Acd_RootBaseDlg(false), runKindSwitch(flag) {
  Acd_RootBaseDlg::ShareBarRect(this);
}

ACD_BziSizeReibai::~ACD_BziSizeReibai() {
  if (HasWindow()) DestroyWindow();
}

BOOL ACD_BziSizeReibai::DestroyWindow() {
  if (windowExists) SaveSizes();
  // The level the bar was stepped or typed to belongs to the runs drawn with it: the chosen
  // system's usage and its level go back into the settings as the bar goes.
  if (windowExists) OnSelSystem();
  if (windowExists) Acd_RootBaseDlg::RemoveOpenBar();
  windowExists = 0;
  if (kitButton.m_hWnd) kitButton.UnsubclassWindow();
  return ADL_CDialog::DestroyWindow();
}

namespace {

std::string sizeText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// A size field's text as a number: digits with at most one point, nothing else.
bool parseSize(const std::string& text, double* out) {
  std::string t = text;
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (!end || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

void fillSizeList(ACD_BziSizeReibai* bar, int id, const B_CAEAR<double>& list) {
  bar->ComboReset(id);
  bar->LimitCtlText(id, 5);
  for (uint32_t i = 0; i < list.GetSize(); ++i) {
    const std::string t = sizeText(list[i]);
    if (bar->ComboFindExact(id, t) < 0) bar->ComboAdd(id, t);
  }
}

}  // namespace

namespace {

// The two slots the size fields edit by the line composition (const or not).
template <class Bar, class T>
void sizeTargets(Bar& bar, T** gas, T** liquid) {
  const uint8_t mode = bar.lineComposition;
  *gas = mode == 16 ? &bar.gasOnlySize : (mode == 17 ? &bar.spareSize : &bar.gasSize);
  *liquid = mode == 16 ? &bar.spareSize : (mode == 17 ? &bar.liquidOnlySize : &bar.liquidSize);
}

}  // namespace

void ACD_BziSizeReibai::GetSizeTargets(double** gas, double** liquid) {
  if (lineComposition != 16 && lineComposition != 17) lineComposition = 18;
  sizeTargets(*this, gas, liquid);
}

void ACD_BziSizeReibai::FieldSizes(double* gas, double* liquid) const {
  const double *g = nullptr, *l = nullptr;
  sizeTargets(*this, &g, &l);
  *gas = *g;
  *liquid = *l;
}

void ACD_BziSizeReibai::ShowSizes() {
  if (!HasWindow()) return;
  double gas = 0, liquid = 0;
  FieldSizes(&gas, &liquid);
  SetCtlText(IDC_REIB_GAS, sizeText(gas));
  SetCtlText(IDC_REIB_LIQUID, sizeText(liquid));
}

namespace {

// The settings' sizes of a line composition: gas only the single gas size, liquid only the single
// liquid size, the pair the first `slots` gas and liquid sizes.
void storeModeSizes(uint8_t mode, double gas, double liquid, int slots) {
  switch (mode) {
    case 16: AGB_sCSys.block.gasOnly = gas; break;
    case 17: AGB_sCSys.block.liquidOnly = liquid; break;
    default:
      for (int k = 0; k < slots && k < 4; ++k) {
        AGB_sCSys.block.gas[k] = gas;
        AGB_sCSys.block.liquid[k] = liquid;
      }
      break;
  }
}

}  // namespace

int acmdReibApplySizes(ACD_BziSizeReibai* bar, int16_t usage, uint8_t runType, BGB_CSheet* sheet, double level,
                       double gas, double liquid) {
  if (!bar) return 0;
  AGB_sCSys.SetYoto(0, usage);
  const uint8_t mode = runType >= 16 && runType <= 18 ? runType : 18;
  storeModeSizes(mode, gas, liquid, 4);
  bar->SelectPipeMode(mode);
  const int16_t slot = bar->GetHeightIndex();
  AGB_sCSys.block.fl[slot >= 0 && slot < 20 ? slot : 0] = sheet ? accScaleByView2(level, sheet) : level;
  bar->SetHeightIndex(slot);
  return 0;
}

void ACD_BziSizeReibai::TakeMemberSizes(uint8_t composition, double gas, double liquid) {
  const uint8_t mode = composition >= 16 && composition <= 18 ? composition : 18;
  storeModeSizes(mode, gas, liquid, 4);
  SelectPipeMode(mode);
}

namespace {

// Item of the line-composition list for a composition: 0 gas only, 1 liquid only, 2 the pair.
int pipeModeItem(uint8_t mode) { return mode == 16 ? 0 : (mode == 17 ? 1 : 2); }

int compareSize(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void ACD_BziSizeReibai::OnSelPipeMode() {
  const int item = HasWindow() ? ComboGetCurSel(IDC_REIB_LINES) : pipeModeItem(lineComposition);
  lineComposition = item == 0 ? 16 : (item == 1 ? 17 : 18);
  AGB_sCSys.block.tubeKind = lineComposition;
  const double gas = lineComposition == 17 ? 0 : (lineComposition == 16 ? AGB_sCSys.block.gasOnly : AGB_sCSys.block.gas[0]);
  const double liquid =
      lineComposition == 16 ? 0 : (lineComposition == 17 ? AGB_sCSys.block.liquidOnly : AGB_sCSys.block.liquid[0]);
  if (HasWindow()) {
    EnableCtl(IDC_REIB_GAS, lineComposition != 17);
    EnableCtl(IDC_REIB_LIQUID, lineComposition != 16);
  }
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  *gasTarget = gas;
  *liquidTarget = liquid;
  if (lineComposition != 17) SetComboSize(IDC_REIB_GAS, gas, true);
  if (lineComposition != 16) SetComboSize(IDC_REIB_LIQUID, liquid, true);
  ShowSizes();
}

void ACD_BziSizeReibai::SelectPipeMode(uint8_t mode) {
  if (mode != 16 && mode != 17) mode = 18;
  lineComposition = mode;
  if (HasWindow()) ComboSetCurSel(IDC_REIB_LINES, pipeModeItem(mode));
  OnSelPipeMode();
}

void ACD_BziSizeReibai::FillSizeCombos() {
  fillSizeList(this, IDC_REIB_GAS, AGB_sCSys.gasList);
  fillSizeList(this, IDC_REIB_LIQUID, AGB_sCSys.liquidList);
  if (!HasWindow()) return;
  auto select = [this](int id, double* target, const B_CAEAR<double>& list) {
    const int i = ComboFindExact(id, sizeText(*target));
    if (i >= 0) {
      ComboSetCurSel(id, i);
    } else if (list.GetSize() != 0) {
      ComboSetCurSel(id, 0);
      *target = list[0];
    }
  };
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  if (lineComposition != 17) select(IDC_REIB_GAS, gasTarget, AGB_sCSys.gasList);
  if (lineComposition != 16) select(IDC_REIB_LIQUID, liquidTarget, AGB_sCSys.liquidList);
  storeModeSizes(lineComposition, *gasTarget, *liquidTarget, 2);
}

int ACD_BziSizeReibai::SetComboSize(int id, double size, bool insert) {
  const bool gas = id == IDC_REIB_GAS;
  if (!(size >= 0 && size < 32767)) {
    (gas ? gasValid : liquidValid) = 0;
    return 0;
  }
  B_CAEAR<double>& list = gas ? AGB_sCSys.gasList : AGB_sCSys.liquidList;
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  *(gas ? gasTarget : liquidTarget) = size;
  (gas ? gasValid : liquidValid) = 1;
  if (!HasWindow()) return 1;
  const std::string text = sizeText(size);
  const int at = ComboFindExact(id, text);
  if (at >= 0) {
    ComboSetCurSel(id, at);
    return 1;
  }
  if (insert) {
    const int32_t pos = list.InsertSorted(&size, &compareSize);
    if (pos >= 0) {
      ComboInsert(id, pos <= ComboCount(id) ? pos : -1, text);
      ComboSetCurSel(id, ComboFindExact(id, text));
      return 1;
    }
  }
  SetCtlText(id, text);
  return 1;
}

void ACD_BziSizeReibai::SaveSizes() {
  double gas = 0, liquid = 0;
  if (!HasWindow() || !gasValid || !liquidValid || !ReadSizes(&gas, &liquid)) return;
  const uint8_t mode = lineComposition;
  if (mode == 18 && (liquid > gas || (gas == 0) != (liquid == 0))) return;
  auto place = [](B_CAEAR<double>& list, double v) -> int32_t {
    uint32_t at = 0;
    if (list.Find(&v, &at)) return static_cast<int32_t>(at);
    return list.InsertSorted(&v, &compareSize);
  };
  if (mode != 17) {
    const int32_t i = place(AGB_sCSys.gasList, gas);
    if (i >= 0) AGB_sCSys.gasIndex = i;
  }
  if (mode != 16) {
    const int32_t i = place(AGB_sCSys.liquidList, liquid);
    if (i >= 0) AGB_sCSys.liquidIndex = i;
  }
  storeModeSizes(mode, gas, liquid, 4);
}

void ACD_BziSizeReibai::LayoutForSekkeiMode() {
  if (!HasWindow()) return;
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  ShowCtl(IDC_REIB_UP, design);
  ShowCtl(IDC_REIB_DOWN, design);
  ShowCtl(IDC_REIB_FL, !design);
  ShowCtl(IDC_REIB_BOKI, !design);
  ShowCtl(IDC_REIB_BEND, !design);
}

void ACD_BziSizeReibai::EnableFLEdit(int flag) {
  if (HasWindow()) EnableCtl(IDC_REIB_FL, flag != 1);
}

int16_t ACD_BziSizeReibai::GetHeightIndex() const { return heightIndex; }

void ACD_BziSizeReibai::SetHeightIndex(int16_t index) {
  heightIndex = index >= 0 && index < 20 ? index : 0;
  SetLevel(Level());
  ShowSizes();
}

void ACD_BziSizeReibai::SetDragSuspended(uint8_t value) {
  dragKit = value;
  if (value != 0) return;
  B_CListForm empty;
  if (bdragStartEntry(&empty, nullptr, 0, 0, 0, -1) == 0) bdragErase();
}

void ACD_BziSizeReibai::SwitchRunKind() {
  if (!HasWindow()) return;
  const int count = ComboCount(IDC_REIB_KIND), sel = ComboGetCurSel(IDC_REIB_KIND);
  if (count == 0 || sel < 0 || sel == count - 1) return;
  if (runKindSwitch && PostSwitchCommand(sel)) return;
  ComboSetCurSel(IDC_REIB_KIND, count - 1);
}

bool ACD_BziSizeReibai::ReadSizes(double* gas, double* liquid) {
  if (!HasWindow()) return false;
  double g = 0, l = 0;
  if (!parseSize(CtlText(IDC_REIB_GAS), &g) || !parseSize(CtlText(IDC_REIB_LIQUID), &l)) return false;
  double kept[2] = {0, 0};
  FieldSizes(&kept[0], &kept[1]);
  if (CtlText(IDC_REIB_GAS) == sizeText(kept[0])) g = kept[0];
  if (CtlText(IDC_REIB_LIQUID) == sizeText(kept[1])) l = kept[1];
  if (g < 0 || g >= 32767 || l < 0 || l >= 32767) return false;
  const uint8_t mode = lineComposition >= 16 && lineComposition <= 18 ? lineComposition : 18;
  if ((mode != 17 && g == 0) || (mode != 16 && l == 0) || (mode == 18 && l > g)) return false;
  *gas = g;
  *liquid = l;
  return true;
}

int ACD_BziSizeReibai::ApplySizes() {
  if (!HasWindow()) return 1;
  double gas = 0, liquid = 0;
  auto refuse = [this](uint32_t code, int focus) {
    bmsgSet(code, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    SetFocusCtl(focus);
    return 0;
  };
  if (!parseSize(CtlText(IDC_REIB_GAS), &gas)) return refuse(ACD_MSG_REIB_NOT_NUMBER, IDC_REIB_GAS);
  if (!parseSize(CtlText(IDC_REIB_LIQUID), &liquid)) return refuse(ACD_MSG_REIB_NOT_NUMBER, IDC_REIB_LIQUID);
  // A field the user left as it was shown keeps its exact size (the field shows one decimal).
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  if (CtlText(IDC_REIB_GAS) == sizeText(*gasTarget)) gas = *gasTarget;
  if (CtlText(IDC_REIB_LIQUID) == sizeText(*liquidTarget)) liquid = *liquidTarget;
  if (gas < 0 || gas >= 32767) return refuse(ACD_MSG_REIB_BAD_SIZE, IDC_REIB_GAS);
  if (liquid < 0 || liquid >= 32767) return refuse(ACD_MSG_REIB_BAD_SIZE, IDC_REIB_LIQUID);
  const uint8_t mode = lineComposition >= 16 && lineComposition <= 18 ? lineComposition : 18;
  // A size of 0 outside design mode takes a default: 0.1 for both when both are 0, otherwise in
  // the pair the first size of the field's list that is not 0 (0.1 when there is none), after
  // the message; in design mode a pair with just one size 0 is refused.
  auto listDefault = [](const B_CAEAR<double>& list) {
    if (list.GetSize() == 0) return 0.1;
    if (list[0] != 0) return list[0];
    return list.GetSize() >= 2 ? list[1] : 0.1;
  };
  bool gasDefaulted = false;
  if (!AGB_sCSys.GetSekkeiMode()) {
    if (gas == 0 && liquid == 0) {
      if (mode != 17) gas = 0.1;
      if (mode != 16) liquid = 0.1;
    } else if (mode == 18 && gas == 0) {
      bmsgSet(ACD_MSG_REIB_BAD_SIZE, 4, nullptr, 0);
      bmsgDispMsgBox(0);
      gas = listDefault(AGB_sCSys.gasList);
      gasDefaulted = true;
    } else if (mode == 18 && liquid == 0) {
      bmsgSet(ACD_MSG_REIB_BAD_SIZE, 4, nullptr, 0);
      bmsgDispMsgBox(0);
      liquid = listDefault(AGB_sCSys.liquidList);
    }
  } else if (mode == 18 && (gas == 0) != (liquid == 0)) {
    return refuse(ACD_MSG_REIB_ONE_ZERO, gas == 0 ? IDC_REIB_GAS : IDC_REIB_LIQUID);
  }
  if (mode == 18 && !gasDefaulted && liquid > gas) {
    bmsgSet(ACD_MSG_REIB_GAS_SMALLER, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    ShowSizes();
    SetFocusCtl(IDC_REIB_GAS);
    return 0;
  }
  *gasTarget = gas;
  *liquidTarget = liquid;
  gasValid = liquidValid = 1;
  ShowSizes();
  storeModeSizes(mode, gas, liquid, 4);
  return 1;
}

BOOL ACD_BziSizeReibai::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (!windowExists) Acd_RootBaseDlg::AddOpenBar();
  windowExists = 1;
  // The fields show the sizes of the line composition: a one-pipe composition shows 0 in the
  // field it does not use.
  gasSize = AGB_sCSys.block.gas[0];
  liquidSize = AGB_sCSys.block.liquid[0];
  gasOnlySize = AGB_sCSys.block.gasOnly;
  liquidOnlySize = AGB_sCSys.block.liquidOnly;
  spareSize = 0;
  gasValid = liquidValid = 1;
  FillSizeCombos();
  ShowSizes();
  ComboSetCurSel(IDC_REIB_LINES, lineComposition >= 16 && lineComposition <= 18 ? lineComposition - 16 : 2);
  EnableCtl(IDC_REIB_GAS, lineComposition != 17);
  EnableCtl(IDC_REIB_LIQUID, lineComposition != 16);
  ComboSetCurSel(IDC_REIB_BEND, returnBend >= 0 && returnBend <= 2 ? returnBend : 0);
  acdFillRunKindCombo(this, IDC_REIB_KIND);
  ComboSetCurSel(IDC_REIB_KIND, ComboCount(IDC_REIB_KIND) - 1);
  // The kit button shows the branch kit's picture.
  if (HWND h = CtlHwnd(IDC_REIB_KIT); h && !kitButton.m_hWnd) kitButton.SubclassWindow(h);
  if (kitButton.m_hWnd) kitButton.SetBitmaps(kKitPicture, 0xC0C0C0, 0, 0);
  ShowConnectButtons();
  FillSystemCombo(0, false);
  SetLevel(Level());
  LayoutForSekkeiMode();
  ResetSteps();
  ShowAnnotationMode(0);
  return true;
}

bool ACD_BziSizeReibai::OnCtlNotify(int id, int code, intptr_t) {
  switch (id) {
    case IDC_REIB_FL: {
      if (code != EN_CHANGE && code != EN_KILLFOCUS) return false;
      double v = 0;
      if (parseSize(CtlText(IDC_REIB_FL), &v)) {
        const int16_t i = GetHeightIndex() >= 0 && GetHeightIndex() < 20 ? GetHeightIndex() : 0;
        if (v >= -1000000 && v <= 1000000) AGB_sCSys.block.fl[i] = v;
      }
      return true;
    }
    case IDC_REIB_KIT:
      // Before the start of a run: the run starts at a branch kit placed at the pipe end picked.
      if (code != BN_CLICKED) return false;
      SetFocusCtl(IDC_REIB_KIT);
      acdRedrawAndFocusMain(GetSafeHwnd());
      if (acmdReibaiAwaitingStart()) {
        dragKit = 1;
        // The kit's image follows the cursor from where it is now.
        tagRPT at{};
        bclbGetMousePos(&at, BGB_sCSys.curZid);
        acmdReibaiDragStart(BGB_sCSys.curZid, at.x, at.y, 0);
      }
      return true;
    case IDC_REIB_CONN:
    case IDC_REIB_NOCONN:
      if (code != BN_CLICKED) return false;
      connectChoice = id == IDC_REIB_CONN ? 0 : 1;
      ShowConnectButtons();
      return true;
    case IDC_REIB_UP:
    case IDC_REIB_DOWN:
      if (code != BN_CLICKED) return false;
      id == IDC_REIB_UP ? StepUp() : StepDown();
      return true;
    case IDC_REIB_SYSTEM:
      if (code != CBN_SELCHANGE) return false;
      OnSelSystem();
      return true;
    case IDC_REIB_KIND:
      if (code != CBN_SELCHANGE) return false;
      SwitchRunKind();
      return true;
    case IDC_REIB_GAS:
    case IDC_REIB_LIQUID:
      if (code == CBN_SELCHANGE) OnSizeSelected(id);
      else if (code == CBN_EDITCHANGE) OnSizeEdited(id);
      else return false;
      return true;
    case IDC_REIB_BOKI: {
      // The annotation mode of the current drawing: "傍記なし" without the temporary display,
      // "仮表示" and "本表示" with it.
      if (code != CBN_SELCHANGE) return false;
      const int sel = ComboGetCurSel(id);
      if (ZGB_CShoki* shoki = acdShokiOfZid(0); shoki && sel >= 0 && sel <= 2) {
        shoki->general.bokiMode = static_cast<uint8_t>(sel);
        shoki->general.bokiOn = sel == 0 ? 0 : 1;
      }
      return true;
    }
    default: break;
  }
  if (code != CBN_SELCHANGE) return false;
  const int sel = ComboGetCurSel(id);
  if (id == IDC_REIB_LINES && sel >= 0 && sel <= 2) {
    // The list's items run "ガスのみ", "液のみ", "ガス・液" (16, 17, 18).
    SelectPipeMode(static_cast<uint8_t>(16 + sel));
    return true;
  }
  if (id == IDC_REIB_BEND && sel >= 0 && sel <= 2) {
    returnBend = sel;
    return true;
  }
  return false;
}

namespace {

// The settings' size of the line composition that a size field edits: the pair's first two gas
// (liquid) sizes, the gas-only size for the gas field of gas only, the liquid-only size for the
// liquid field of liquid only; the spare field of a one-pipe composition stores nothing.
void storeFieldSize(uint8_t mode, bool gasField, double size) {
  switch (mode) {
    case 16:
      if (gasField) AGB_sCSys.block.gasOnly = size;
      break;
    case 17:
      if (!gasField) AGB_sCSys.block.liquidOnly = size;
      break;
    default:
      for (int k = 0; k < 2; ++k) (gasField ? AGB_sCSys.block.gas : AGB_sCSys.block.liquid)[k] = size;
      break;
  }
}

}  // namespace

void ACD_BziSizeReibai::OnSizeSelected(int id) {
  const bool gasField = id == IDC_REIB_GAS;
  int32_t& valid = gasField ? gasValid : liquidValid;
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  const int sel = HasWindow() ? ComboGetCurSel(id) : -1;
  double size = 0;
  if (sel < 0 || !parseSize(ComboItemText(id, sel), &size)) {
    valid = 0;
    return;
  }
  // A pair whose gas size would fall below its liquid size is not taken (as a typed size is
  // not), so that a refused pair goes back to sizes that can be used.
  if (lineComposition == 18 && (gasField ? size < *liquidTarget : *gasTarget < size)) {
    valid = 0;
    return;
  }
  *(gasField ? gasTarget : liquidTarget) = size;
  valid = 1;
  storeFieldSize(lineComposition, gasField, size);
}

void ACD_BziSizeReibai::OnSizeEdited(int id) {
  if (!HasWindow()) return;
  const bool gasField = id == IDC_REIB_GAS;
  const std::string text = CtlText(id);
  const int item = ComboFindExact(id, text);
  if (item >= 0) {
    ComboSetCurSel(id, item);
    OnSizeSelected(id);
    return;
  }
  int32_t& valid = gasField ? gasValid : liquidValid;
  double size = 0;
  if (!lschkGdigit(text.c_str()) || !parseSize(text, &size) || size < 0 || size > 32767) {
    valid = 0;
    return;
  }
  double *gasTarget = nullptr, *liquidTarget = nullptr;
  GetSizeTargets(&gasTarget, &liquidTarget);
  if (lineComposition == 18) {
    const double gas = gasField ? size : *gasTarget, liquid = gasField ? *liquidTarget : size;
    const double other = gasField ? liquid : gas;
    if (gas < liquid || (size == 0 && other != 0)) {
      valid = 0;
      return;
    }
  }
  *(gasField ? gasTarget : liquidTarget) = size;
  valid = 1;
  storeFieldSize(lineComposition, gasField, size);
}

void ACD_BziSizeReibai::ShowAnnotationMode(int16_t zid) {
  ZGB_CShoki* shoki = acdShokiOfZid(zid);
  if (!shoki) return;
  uint8_t& mode = shoki->general.bokiMode;
  uint8_t& shown = shoki->general.bokiOn;
  int sel = 1;
  switch (mode) {
    case 0:
      sel = 0;
      shown = 0;
      break;
    case 1: sel = 1; break;
    case 2:
      sel = 2;
      shown = 1;
      break;
    default:
      mode = 1;
      shown = 1;
      break;
  }
  if (HasWindow()) ComboSetCurSel(IDC_REIB_BOKI, sel);
}

void ACD_BziSizeReibai::UpdateSystemLock() {
  if (!HasWindow()) return;
  const ZGB_CShoki* shoki = acdShokiOfZid(0);
  EnableCtl(IDC_REIB_SYSTEM, shoki && shoki->general.usageLock == 0);
}

ZGB_CShoki* acdShokiOfZid(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid ? zid : BGB_sCSys.curZid);
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}

HWND acdRedrawAndFocusMain(HWND wnd) {
  if (wnd) ::RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  HWND main = BGB_sCSys.cmdWnd ? BGB_sCSys.cmdWnd : accMainWnd();
  return ::SetFocus(main);
}

void ACD_BziSizeReibai::ResetUpDownPoints() {
  upDown.clear();
  upDown.push_back(254);
}

int ACD_BziSizeReibai::FillSystemCombo(int16_t zid, bool quiet) {
  ZGB_CShoki* shoki = accGetShoki(zid && bclbZidExistChk(zid) ? zid : BGB_sCSys.curZid);
  systemRows.clear();
  if (HasWindow()) ComboReset(IDC_REIB_SYSTEM);
  for (int16_t r = 0; shoki && r < 60; ++r) {
    const ZGB_CPipeYoto& row = shoki->pipeYoto[r];
    if (row.code != 21 || row.inUse != 1) continue;
    systemRows.push_back(r);
    if (HasWindow()) ComboAdd(IDC_REIB_SYSTEM, std::string(row.name, strnlen(row.name, sizeof row.name)));
  }
  if (systemRows.empty()) {
    if (!quiet) {
      bmsgSet(ACD_MSG_REIB_NO_SYSTEM, 4, nullptr, 0);
      bmsgDispMsgBox(0);
    }
    return 0;
  }
  const int16_t usage = AGB_sCSys.GetYoto(0);
  size_t item = 0;
  for (size_t k = 0; k < systemRows.size(); ++k)
    if (systemRows[k] == usage) item = k;
  if (HasWindow()) ComboSetCurSel(IDC_REIB_SYSTEM, static_cast<int>(item));
  AGB_sCSys.SetYoto(0, systemRows[item]);
  return 1;
}

void ACD_BziSizeReibai::OnSelSystem() {
  const int sel = HasWindow() ? ComboGetCurSel(IDC_REIB_SYSTEM) : -1;
  if (sel < 0 || static_cast<size_t>(sel) >= systemRows.size()) return;
  const int16_t row = systemRows[static_cast<size_t>(sel)];
  AGB_sCSys.SetYoto(0, row);
  if (const ZGB_CShoki* shoki = accGetShoki(BGB_sCSys.curZid)) SetLevel(shoki->pipeYoto[row].level);
}

double ACD_BziSizeReibai::Level() const {
  const int16_t i = heightIndex >= 0 && heightIndex < 20 ? heightIndex : 0;
  return AGB_sCSys.block.fl[i];
}

void ACD_BziSizeReibai::SetLevel(double fl) {
  const int16_t i = heightIndex >= 0 && heightIndex < 20 ? heightIndex : 0;
  AGB_sCSys.block.fl[i] = fl;
  if (!HasWindow()) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", fl);
  SetCtlText(IDC_REIB_FL, buf);
}

void ACD_BziSizeReibai::ResetSteps() {
  steps.assign(1, -2);
}

void ACD_BziSizeReibai::PushStep() { steps.push_back(0); }

int ACD_BziSizeReibai::PopStep() {
  if (steps.size() <= 1) return -1;
  steps.pop_back();
  steps.back() = 0;
  return 0;
}

namespace {

double levelStepOf() {
  const ZGB_CShoki* shoki = accGetShoki(BGB_sCSys.curZid);
  return shoki ? shoki->general.levelStep : 0;
}

}  // namespace

void ACD_BziSizeReibai::StepUp() {
  if (steps.empty() || steps.back() == -2 || steps.back() == 1) return;
  const double v = Level() + levelStepOf();
  if (v > 1000000) return;
  SetLevel(v);
  ++steps.back();
}

void ACD_BziSizeReibai::StepDown() {
  if (steps.empty() || steps.back() == -2 || steps.back() == -1) return;
  const double v = Level() - levelStepOf();
  if (v < -1000000) return;
  SetLevel(v);
  --steps.back();
}

double ACD_BziSizeReibai::StepOffset() const {
  if (steps.empty() || steps.back() == -2) return 0;
  return steps.back() * levelStepOf();
}

void ACD_BziSizeReibai::ShowConnectButtons() {
  if (!HasWindow()) return;
  ShowCtl(IDC_REIB_CONN, connectChoice == 1);
  ShowCtl(IDC_REIB_NOCONN, connectChoice == 0);
}

int acmdReibaiApplySystemLevel(ACD_BziSizeReibai* bar) {
  if (!bar) return 0;
  const ZGB_CShoki* shoki = accGetShoki(BGB_sCSys.curZid);
  const int16_t usage = AGB_sCSys.GetYoto(0);
  const int16_t i = bar->heightIndex;
  if (shoki && usage >= 0 && usage < 60 && i >= 0 && i < 20) bar->SetLevel(shoki->pipeYoto[usage].level);
  return 0;
}

// ---- the flexible-duct selection dialog ----------------------------------------------------

// ---- the route --------------------------------------------------------------------------------

namespace {

constexpr uint32_t kEquip = 0x50120;
constexpr double kTol = 0.001;

bool live(B_FigNode* n) { return n && bfigIsAlive(n); }

bool refrPortFamily(uint16_t family) { return family == 0x3000 || family == 0x2000; }

// The free port of a figure nearest to a plan point, of the refrigerant families only when asked.
int nearestFreePort(B_FigNode* node, const tagRPT3& at, bool refrOnly, ZFG_PortEntry* out) {
  ZFG_PortListReply r;
  if (!live(node) || bobjSend(node, ZFG_MSG_PORT_LIST, &r) != 0) return -1;
  int best = -1;
  double bestD = 0;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
    const ZFG_PortEntry& e = r.ports[i];
    if (e.conn != 0xFF || (refrOnly && !refrPortFamily(e.family))) continue;
    const double d = std::hypot(e.point.x - at.x, e.point.y - at.y);
    if (best < 0 || d < bestD) {
      best = static_cast<int>(i);
      bestD = d;
      if (out) *out = e;
    }
  }
  return best;
}

}  // namespace

int acmdReibaiUnitTap(B_FigNode* unit, const tagRPT3& at, int choice, ZFG_PortEntry* out) {
  ZFG_PortListReply r;
  if (!live(unit) || bobjSend(unit, ZFG_MSG_PORT_LIST, &r) != 0) return -1;
  // The first choice is the tap a pick takes; the further choices go round the other free taps
  // nearest first.
  ZFG_PortEntry first{};
  if (acmdReibChooseTap(unit, tagRPT{at.x, at.y}, acmdReibUsageCheckOn(bfigGetNodeSheet(unit)), &first) < 0) return -1;
  std::vector<ZFG_PortEntry> taps{first};
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (r.ports[i].conn == 0xFF && refrPortFamily(r.ports[i].family) && r.ports[i].tap != first.tap)
      taps.push_back(r.ports[i]);
  std::stable_sort(taps.begin() + 1, taps.end(), [&](const ZFG_PortEntry& a, const ZFG_PortEntry& b) {
    return std::hypot(a.point.x - at.x, a.point.y - at.y) < std::hypot(b.point.x - at.x, b.point.y - at.y);
  });
  const ZFG_PortEntry& e = taps[static_cast<size_t>(choice < 0 ? 0 : choice) % taps.size()];
  if (out) *out = e;
  return e.tap;
}

bool acmdReibUsageCheckOn(BGB_CSheet* sheet) {
  const ZGB_CShoki* shoki = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  return shoki && shoki->general.usageLock == 0 && shoki->general.usageFromMember != 0;
}

int acmdReibTapUsage(B_FigNode* unit, int tap) {
  B_FigNode* port = live(unit) ? Z_CComp(unit).GetTapNode(tap) : nullptr;
  BFG_AttrInfo info{};
  const void* data = port ? bfigAttr(port, ZFG_PORT_CLASS_GROUP, &info) : nullptr;
  if (!data || info.length < sizeof(ZFG_PortClass)) return -1;
  ZFG_PortClass cls;
  std::memcpy(&cls, data, sizeof cls);
  return cls.usage;
}

int acmdReibChooseTap(B_FigNode* unit, const tagRPT& at, bool usageCheck, ZFG_PortEntry* out) {
  ZFG_PortListReply r;
  if (!live(unit) || bobjSend(unit, ZFG_MSG_PORT_LIST, &r) != 0) return -1;
  const Z_CComp comp(unit);
  constexpr int kRefrigerant = 21, kNoUsage = 254;
  // Each pass's test on a tap that carries a usage: whether it must be a copper tap and which
  // usage it must have (0 any).
  struct Pass {
    bool copper;
    int usage;
  };
  const Pass passes[6] = {{true, usageCheck ? kRefrigerant : 0}, {false, usageCheck ? kRefrigerant : 0},
                          {true, kNoUsage}, {false, kNoUsage}, {true, 0}, {false, 0}};
  for (const Pass& pass : passes) {
    int best = -1;
    double bestDist = 1.7976931348623157e308;
    for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
      const ZFG_PortEntry& e = r.ports[i];
      if (e.conn != 0xFF || !refrPortFamily(e.family)) continue;
      const int usage = acmdReibTapUsage(unit, e.tap);
      if (usage >= 0 && ((pass.copper && e.family != 0x3000) || (pass.usage && usage != pass.usage))) continue;
      const double d = std::hypot(e.point.x - at.x, e.point.y - at.y);
      const int cmp = lfigCmpr1D(d, bestDist);
      if (cmp < 0 || (cmp == 0 && best >= 0 && comp.GetTapNodeNO(e.tap) > comp.GetTapNodeNO(r.ports[best].tap))) {
        best = static_cast<int>(i);
        bestDist = d;
      }
    }
    if (best >= 0) {
      if (out) *out = r.ports[static_cast<uint32_t>(best)];
      return r.ports[static_cast<uint32_t>(best)].tap;
    }
  }
  return -1;
}

bool acmdReibIsLinePart(B_FigNode* node) {
  char code[16] = {};
  return node && bfigIsAlive(node) && zfigBziGetBziCode(node, code) &&
         strncasecmp(code, ACD_REIBAI_PIPE_CODE, 10) == 0;
}

namespace {

// The vertices of a part (its axis without the orientation point).
std::vector<tagRPT3> vertices(B_FigNode* node) {
  B_CFormVctPt f;
  if (!live(node) || !bobjGetForm(node, &f) || f.GetNum() < 3) return {};
  std::vector<tagRPT3> v = f.Points();
  v.pop_back();
  return v;
}

bool isLinePart(B_FigNode* node) { return acmdReibIsLinePart(node); }

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y) < kTol; }
bool same(const tagRPT3& a, const tagRPT3& b) { return samePlan(a, b) && std::fabs(a.z - b.z) < kTol; }

// The number of leading vertices the route keeps (flag 1): the start's own.
uint32_t fixedCount(const B_CAEAR<uint8_t>* flags, uint32_t n) {
  uint32_t k = 0;
  while (flags && k < flags->GetSize() && k < n && (*flags)[k] == 1) ++k;
  return k ? k : (n ? 1 : 0);
}

void truncate(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, uint32_t n) {
  std::vector<tagRPT3> pts = form->Points();
  pts.resize(std::min<size_t>(n, pts.size()));
  form->SetNum(0);
  for (const tagRPT3& p : pts) form->Add(p);
  if (flags)
    while (flags->GetSize() > n) flags->RemoveAt(flags->GetSize() - 1);
}

void append(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& p, uint8_t flag) {
  const uint32_t n = form->GetNum();
  if (n && same(form->GetPt(n - 1), p)) return;
  form->Add(p);
  if (flags) flags->Add(flag);
}

// The plan axis a direction runs along: 1 for x, 2 for y, 0 for none (vertical or none given).
int planAxis(const tagRPT3* d) {
  if (!d || (std::fabs(d->x) < kTol && std::fabs(d->y) < kTol)) return 0;
  return std::fabs(d->x) >= std::fabs(d->y) ? 1 : 2;
}

// The change of level at the end of the legs toward a target: straight up or down at the target
// with the 90-degree return bend (and with "任意"), at 45 degrees along the last leg with the
// 45-degree one when that leg is longer than the rise or drop.
void levelLeg(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& t, int returnBend) {
  const tagRPT3 e = form->GetPt(form->GetNum() - 1);
  const double rise = std::fabs(t.z - e.z), plan = std::hypot(t.x - e.x, t.y - e.y);
  if (returnBend == 1 && rise > kTol && plan > rise + kTol)
    append(form, flags, {t.x - (t.x - e.x) / plan * rise, t.y - (t.y - e.y) / plan * rise, e.z}, 0);
  else
    append(form, flags, {t.x, t.y, e.z}, 0);
  append(form, flags, t, 0);
}

// The legs from the route's end to a target: straight when they are in line in plan, else one
// corner, x first (choice 1) or y first (choice 2), or, when the route must leave its start along
// one axis (the start port's direction) and arrive along the same axis (the end port's), two
// corners half way; a change of height is a leg of the return-bend choice at the target.
void layTo(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& t, int choice, int returnBend,
           const tagRPT3* leave = nullptr, const tagRPT3* arrive = nullptr) {
  const uint32_t n = form->GetNum();
  if (!n) return;
  const tagRPT3 s = form->GetPt(n - 1);
  if (std::fabs(s.x - t.x) >= kTol && std::fabs(s.y - t.y) >= kTol) {
    const int first = planAxis(leave), last = planAxis(arrive);
    if (first && last && first == last) {
      if (first == 1) {
        const double m = (s.x + t.x) / 2;
        append(form, flags, {m, s.y, s.z}, 0);
        append(form, flags, {m, t.y, s.z}, 0);
      } else {
        const double m = (s.y + t.y) / 2;
        append(form, flags, {s.x, m, s.z}, 0);
        append(form, flags, {t.x, m, s.z}, 0);
      }
    } else {
      if (first) choice = first;
      else if (last) choice = last == 1 ? 2 : 1;
      const tagRPT3 c = choice == 2 ? tagRPT3{s.x, t.y, s.z} : tagRPT3{t.x, s.y, s.z};
      append(form, flags, c, 0);
    }
  }
  levelLeg(form, flags, t, returnBend);
}

// The unit direction of an outlet (body side to connection point).
tagRPT3 portDirOf(const tagRVCT3& o) {
  tagRPT3 d = o.e.Sub(o.s);
  const double l = d.Length();
  return l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
}

// Whether a pick on a pipe line lies farther than the take-out length from both its ends (on
// its body, where a route branches off).
bool farFromEnds(B_FigNode* pipe, const tagRPT3& at) {
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2) return false;
  return std::min(std::hypot(v.front().x - at.x, v.front().y - at.y), std::hypot(v.back().x - at.x, v.back().y - at.y)) >
         acmdReibTakeOutLength(bfigGetNodeSheet(pipe));
}

// The outward direction of a port entry.
tagRPT3 portDir(const ZFG_PortEntry& e) {
  tagRPT3 d = e.point.Sub(e.body);
  const double l = d.Length();
  return l > kTol ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{};
}

// The vertices of a pipe ordered toward its end nearer a point, when that end is free.
bool freeEndToward(B_FigNode* pipe, const tagRPT3& at, std::vector<tagRPT3>* out) {
  std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2) return false;
  auto dist = [&](const tagRPT3& a) { return std::hypot(a.x - at.x, a.y - at.y); };
  if (dist(v.front()) < dist(v.back())) std::reverse(v.begin(), v.end());
  ZFG_PortEntry end{};
  if (nearestFreePort(pipe, v.back(), false, &end) < 0 || !same(end.point, v.back())) return false;
  if (out) *out = std::move(v);
  return true;
}

}  // namespace

int16_t acmdReibaiSizeWithTaps(B_FigNode* member, int mode, int ends, tagZFG_BziGetSizeParm* query) {
  if (!live(member) || !query) return ZFG_SIZE_NONE;
  const int16_t kind = zfigBziGetSize(member, mode, ends, query, nullptr);
  if (kind != ZFG_SIZE_PORT || bfigHandleID(member) != 0x50120) return kind;
  return nearestFreePort(member, {query->pt.x, query->pt.y, 0}, true, nullptr) < 0 ? 32766 : kind;
}

namespace {

// A pick's kind: a refrigerant pipe near one of its ends or on its body, a unit with a free
// refrigerant port, or a free point.
int16_t reibPickKind(B_FigNode* node, const tagRPT3& at, int16_t zid, tagZFG_BziGetSizeParm* query) {
  tagZFG_BziGetSizeParm local;
  tagZFG_BziGetSizeParm* q = query ? query : &local;
  q->pt = {at.x, at.y};
  q->zid = zid;
  if (!live(node)) return ACD_REIB_PICK_FREE;
  const int16_t kind = acmdReibaiSizeWithTaps(node, 1, 1, q);
  if (bfigHandleID(node) == 0x50120) return kind == 32766 ? ACD_REIB_PICK_FREE : ACD_REIB_PICK_UNIT;
  if (!acmdRouteIsReibaiPipe(node)) return ACD_REIB_PICK_FREE;
  const std::vector<tagRPT3> v = vertices(node);
  if (v.size() < 2) return ACD_REIB_PICK_FREE;
  const double reach = acmdReibTakeOutLength(bfigGetNodeSheet(node));
  const double d0 = std::hypot(v.front().x - at.x, v.front().y - at.y);
  const double d1 = std::hypot(v.back().x - at.x, v.back().y - at.y);
  if (std::min(d0, d1) <= reach) return d0 <= d1 ? ACD_REIB_PICK_END0 : ACD_REIB_PICK_END;
  return ACD_REIB_PICK_BODY;
}

}  // namespace

int16_t acmdReibPickFirst(B_FigNode* node, const tagRPT3& at, int16_t zid, tagZFG_BziGetSizeParm* query) {
  return reibPickKind(node, at, zid, query);
}

int16_t acmdReibPickNext(B_FigNode* node, const tagRPT3& at, int16_t zid, tagZFG_BziGetSizeParm* query) {
  return reibPickKind(node, at, zid, query);
}

bool acmdReibaiFreeEndNear(B_FigNode* pipe, const tagRPT3& at) { return freeEndToward(pipe, at, nullptr); }

bool acmdReibaiEndBranchUsed(const tagACD_ReibaiWork* w) { return w && w->endTakeOut && w->endVariants != 1; }

double acmdReibTakeOutLength(const BGB_CSheet* sheet) {
  const ZGB_CShoki* shoki = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  double a = 1, b = 50;   // a sheet-less run at the scale of a new drawing
  if (sheet) bgbSheetScalePair(sheet, &a, &b);
  if (!(a > 0) || !(b > 0)) a = b = 1;
  const double paper = shoki ? shoki->GetTakeOutLength(b / a) : ZGB_TAKE_OUT_LENGTH;
  return accScaleByView3(paper, sheet) * b / a;
}

int acmdReibStartFromMember(tagBCD_PickRec* pick, int16_t* sizeWord, tagACD_ReibaiWork* w, ACD_BziSizeReibai*) {
  if (!pick || !w || !w->routePts || !w->ptFlags) return 0;
  B_FigNode* node = pick->node;
  if (!live(node)) return 0;
  const bool equip = bfigHandleID(node) == kEquip;
  ZFG_PortEntry port{};
  // A unit offers its free refrigerant ports nearest first; the tap choice steps through them.
  const int tap = equip ? acmdReibaiUnitTap(node, pick->point, w->startTapChoice, &port)
                        : nearestFreePort(node, pick->point, false, &port);
  if (tap < 0) return 0;
  w->routePts->SetNum(0);
  w->ptFlags->RemoveAll();
  w->sheet = bfigGetNodeSheet(node);
  w->zid = pick->zid;
  w->pickWord = pick->zid2;
  if (!equip && isLinePart(node) && farFromEnds(node, pick->point)) {
    // On the body of a pipe line the route branches off its side: the take-out stands at the
    // pick and the route leaves from its outlet toward the end (chosen when the route is laid).
    auto takeOut = std::make_unique<ACC_CReibaiBunki>();
    if (takeOut->SetPipe(node, pick->point, 0) != 0) return 0;
    tagRVCT3 o{};
    takeOut->Track(pick->point, &o, 0);
    drop(w->startTakeOut);
    w->startTakeOut = takeOut.release();
    w->branchStart = node;
    append(w->routePts, w->ptFlags, o.e, 1);
    acmdReibaiCopyVariant(w->routePts, w->ptFlags, w->varBranch, w->flagsBranch);
    // The plain variant: no branch, the pipe re-shaped on from its end nearer the pick, when
    // that end is free.
    w->varPlain->SetNum(0);
    emptyFlags(w->flagsPlain);
    std::vector<tagRPT3> v;
    if (freeEndToward(node, pick->point, &v))
      for (const tagRPT3& p : v) append(w->varPlain, w->flagsPlain, p, 1);
    w->startPick = o.e;
    w->startDir = portDirOf(o);
    // The branch in its first orientation; the choice key steps to the other one and the plain
    // variant.
    w->startVariants = 2;
    if (sizeWord && *sizeWord == 0) *sizeWord = 1;
    return 1;
  }
  if (equip) {
    w->startEquipment = node;
    w->startTap = port.tap;
    w->startOnEquip = 1;
    append(w->routePts, w->ptFlags, port.point, 1);
    acmdReibaiCopyVariant(w->routePts, w->ptFlags, w->varEquip, w->flagsEquip);
  } else {
    std::vector<tagRPT3> v = vertices(node);
    if (v.size() < 2) return 0;
    // The route runs from the pipe's far end through the free end that was picked.
    if (!same(v.back(), port.point)) std::reverse(v.begin(), v.end());
    if (isLinePart(node)) {
      w->joinedNode = node;
      for (const tagRPT3& p : v) append(w->routePts, w->ptFlags, p, 1);
    } else {
      w->branchStart = node;
      append(w->routePts, w->ptFlags, port.point, 1);
    }
    acmdReibaiCopyVariant(w->routePts, w->ptFlags, w->varPlain, w->flagsPlain);
  }
  w->startPick = port.point;
  // A port or a straight's end that the route joins fixes the way the route leaves it; a pipe
  // line the route re-shapes turns where it likes.
  w->startDir = w->joinedNode ? tagRPT3{} : portDir(port);
  w->startVariants = 0;
  if (sizeWord && *sizeWord == 0) *sizeWord = 1;
  return 1;
}

bool acmdReibaiStartBranchUsed(const tagACD_ReibaiWork* w) { return w && w->startTakeOut && w->startVariants != 1; }

void acmdReibaiStepStartVariant(tagACD_ReibaiWork* w) {
  if (!w || !w->startVariants || !w->startTakeOut || !w->routePts) return;
  B_FigNode* pipe = w->joinedNode ? w->joinedNode : w->branchStart;
  int n = w->startVariants % 3 + 1;
  if (n == 1 && (!w->varPlain || w->varPlain->GetNum() == 0)) n = 2;
  w->startVariants = n;
  if (n == 1) {
    acmdReibaiCopyVariant(w->varPlain, w->flagsPlain, w->routePts, w->ptFlags);
    w->joinedNode = pipe;
    w->branchStart = nullptr;
    w->atHead = w->reversedSaved;
    w->startPick = w->routePts->GetPt(w->routePts->GetNum() - 1);
    w->startDir = {};
    return;
  }
  // The branch turned the other way along the pipe (3) or back (2); the route leaves its outlet.
  w->startTakeOut->reversed = n - 2;
  tagRVCT3 o{};
  w->startTakeOut->Track(w->startTakeOut->pickPt, &o, 1);
  w->varBranch->SetNum(0);
  emptyFlags(w->flagsBranch);
  append(w->varBranch, w->flagsBranch, o.e, 1);
  acmdReibaiCopyVariant(w->varBranch, w->flagsBranch, w->routePts, w->ptFlags);
  w->branchStart = pipe;
  w->joinedNode = nullptr;
  w->atHead = 0;
  w->startPick = o.e;
  w->startDir = portDirOf(o);
}

int acmdReibaiSolveRoute(tagACD_ReibaiWork* w, ACD_BziSizeReibai* bar, B_CFormVctPt* route, B_CAEAR<uint8_t>* flags,
                         double, double, int16_t, int16_t, int32_t, double*, double*, int endSide, int toggle, int,
                         int, int) {
  if (!w || !route || route->GetNum() == 0) return -1;
  truncate(route, flags, fixedCount(flags, route->GetNum()));
  tagRPT3 target{};
  tagRPT3 arrive{};              // the way the route arrives at a port: against its direction
  std::vector<tagRPT3> beyond;   // the end pipe's own vertices after the target
  if (live(w->equipNode)) {
    ZFG_PortListReply r;
    if (bobjSend(w->equipNode, ZFG_MSG_PORT_LIST, &r) != 0) return -1;
    bool found = false;
    for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
      if (r.ports[i].tap == w->tapIndex) {
        target = r.ports[i].point;
        arrive = portDir(r.ports[i]);
        found = true;
      }
    if (!found) return -1;
  } else if (live(w->memberNode) && isLinePart(w->memberNode) && farFromEnds(w->memberNode, w->endPick) &&
             w->endVariants != 1) {
    // On the body of a pipe line the route ends on a branch there, at its outlet toward the
    // route's start.
    if (!w->endTakeOut) {
      auto takeOut = std::make_unique<ACC_CReibaiBunki>();
      if (takeOut->SetPipe(w->memberNode, w->endPick, 0) != 0) return -1;
      w->endTakeOut = takeOut.release();
    }
    tagRVCT3 o{};
    w->endTakeOut->Track(route->GetPt(route->GetNum() - 1), &o, 0);
    target = o.e;
    arrive = portDirOf(o);
  } else if (live(w->memberNode)) {
    std::vector<tagRPT3> v = vertices(w->memberNode);
    if (v.size() < 2) return -1;
    // End side 1 meets the pipe at its end nearer the pick, 0 at the other end.
    const double d0 = std::hypot(v.front().x - w->endPick.x, v.front().y - w->endPick.y);
    const double d1 = std::hypot(v.back().x - w->endPick.x, v.back().y - w->endPick.y);
    if ((d1 < d0) == (endSide != 0)) std::reverse(v.begin(), v.end());
    target = v.front();
    beyond.assign(v.begin() + 1, v.end());
  } else {
    return -1;
  }
  // A route leaving a take-out leaves from the outlet toward its end.
  if (acmdReibaiStartBranchUsed(w) && route->GetNum() == 1) {
    tagRVCT3 o{};
    w->startTakeOut->Track(target, &o, 0);
    route->SetPt(0, o.e);
    if (flags && flags->GetSize()) (*flags)[0] = 1;
    w->startPick = o.e;
    w->startDir = portDirOf(o);
  }
  if (same(route->GetPt(route->GetNum() - 1), target)) return 0;
  const int bend = bar ? bar->returnBend : w->returnBend;
  w->levelOffset = bar && AGB_sCSys.GetSekkeiMode() ? bar->StepOffset() : 0;
  if (std::fabs(w->levelOffset) >= kTol) {
    // The route's own level: out from the start along its way by the take-out length, then up
    // or down (at 45 degrees along that way with the 45-degree return bend).
    const tagRPT3 a = route->GetPt(route->GetNum() - 1), d = w->startDir;
    const double plan = std::hypot(d.x, d.y), rise = accScaleByView3(std::fabs(w->levelOffset), w->sheet);
    const double up = w->levelOffset > 0 ? rise : -rise;
    tagRPT3 b = a;
    if (plan > kTol) {
      const double reach = acmdReibTakeOutLength(w->sheet);
      b = {a.x + d.x / plan * reach, a.y + d.y / plan * reach, a.z};
      append(route, flags, b, 0);
    }
    if (bend == 1 && plan > kTol)
      append(route, flags, {b.x + d.x / plan * rise, b.y + d.y / plan * rise, b.z + up}, 0);
    else
      append(route, flags, {b.x, b.y, b.z + up}, 0);
  }
  const tagRPT3 s = route->GetPt(route->GetNum() - 1);
  if (arrive.Length() > kTol && std::fabs(s.z - target.z) >= kTol) {
    // A port at another level is reached along its axis: the change of level stands out in
    // front of it by the take-out length.
    const double reach = acmdReibTakeOutLength(w->sheet);
    layTo(route, flags, {target.x + arrive.x * reach, target.y + arrive.y * reach, target.z}, toggle, bend,
          &w->startDir, &arrive);
    // The last stretch comes in along the port's axis onto the port.
    tagZFG_BziGetSizeParm hit;
    hit.node = live(w->equipNode) ? w->equipNode : w->memberNode;
    hit.p[0] = {target.x - arrive.x, target.y - arrive.y, target.z - arrive.z};
    hit.p[2] = target;
    if (acmdReibApproach(w, route, flags, 0, &w->connectPt, &w->keptEnd, ACD_REIB_END_PLAIN, 0, &target, &hit) != 1)
      append(route, flags, target, 0);
  } else {
    layTo(route, flags, target, toggle, bend, &w->startDir, &arrive);
  }
  for (const tagRPT3& p : beyond) append(route, flags, p, 1);
  return static_cast<int>(route->GetNum());
}

int acmdReibaiFollowCursor(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, double x, double y, double z, int32_t,
                           int, int returnBend, int, tagRPT* out, const tagRPT3* leave) {
  if (!form || form->GetNum() == 0) return 1;
  truncate(form, flags, fixedCount(flags, form->GetNum()));
  const tagRPT3 s = form->GetPt(form->GetNum() - 1);
  if (out) *out = tagRPT{s.x, s.y};
  if (samePlan(s, {x, y, z})) return 1;
  layTo(form, flags, {x, y, z}, 1, returnBend, leave);
  return 0;
}

void acmdRoutePtsDropBacktrack(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags) {
  if (!form) return;
  std::vector<tagRPT3> pts = form->Points();
  for (size_t i = 1; i + 1 < pts.size();) {
    const tagRPT3 a = pts[i - 1], b = pts[i], c = pts[i + 1];
    const tagRPT3 ab = b.Sub(a), bc = c.Sub(b), ba = a.Sub(b);
    const double lab = ab.Length(), lbc = bc.Length();
    // On the line through its neighbours, the next leg not shorter, and turning back.
    const tagRPT3 ac = c.Sub(a);
    const double lac = ac.Length();
    const double off = lac > kTol ? cross(ab, ac).Length() / lac : lab;
    const bool backtrack = lab > kTol && lbc > kTol && off < kTol && lbc >= lab && dot(ba, bc) > 0;
    if (!backtrack) {
      ++i;
      continue;
    }
    pts.erase(pts.begin() + static_cast<long>(i));
    if (flags && i < flags->GetSize()) flags->RemoveAt(static_cast<uint32_t>(i));
  }
  form->SetNum(0);
  for (const tagRPT3& p : pts) form->Add(p);
}

void acmdReibResizeMember(B_FigNode* member, double gas, double liquid, int16_t, uint8_t runType) {
  if (!live(member)) return;
  Z_COmitBziGetLinkAttr links;
  const bool omitted = bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, &links) == 0 && links.GetSize() > 0;
  tagZFG_BziRegenParm s;
  for (int k = 0; k < 4; ++k) {
    s.gas[k] = runType == 17 ? 0 : gas;
    s.liquid[k] = runType == 16 ? 0 : liquid;
  }
  bobjSend(member, ZFG_MSG_REBUILD, &s);
  if (omitted) zomtSubOmitHide(member, &links, 1, 1);
}

void acmdReibSetTapSizes(B_FigNode* equip, int tap, B_FigNode* firstPipe, const ZGB_CShoki* shoki, double gas,
                         double liquid) {
  if (!live(equip)) return;
  B_FigNode* port = Z_CComp(equip).GetTapNode(tap);
  if (!port) return;
  int16_t category = 254;
  if (shoki && live(firstPipe)) {
    const int16_t usage = Z_CBziComn(firstPipe).GetBziYoto();
    if (usage >= 0 && usage < 60) category = static_cast<int8_t>(shoki->pipeYoto[usage].code);
  }
  ZOB_CConnectAttrParm rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  if (bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) return;
  rec.kind = 4;
  rec.usage = category;
  rec.SetReibSize2(liquid);
  rec.SetReibSize1(gas);
  bobjSend(port, ZFG_MSG_PORT_RECORD_SET, &rec);
}

namespace {

// Inserts a point at the head or appends it, with flag 0; the point indices of the marks follow.
void insertRunPoint(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& p, bool atFront,
                    B_CAEAR<uint8_t>* marks) {
  if (!atFront) {
    form->Add(p);
    if (flags) flags->Add(uint8_t{0});
    return;
  }
  std::vector<tagRPT3> pts = form->Points();
  pts.insert(pts.begin(), p);
  form->SetNum(0);
  for (const tagRPT3& q : pts) form->Add(q);
  const uint8_t zero = 0;
  if (flags) flags->Insert(&zero, 0);
  if (marks)
    for (uint32_t i = 0; i < marks->GetSize(); ++i) ++(*marks)[i];
}

}  // namespace

void acmdReibAddRunPoint(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& point, int atFront,
                         B_CAEAR<uint8_t>* marks, int mode, int checkHeight, tagRPT* out) {
  if (!form) return;
  const uint32_t n = form->GetNum();
  if (n == 0) {
    insertRunPoint(form, flags, point, atFront != 0, marks);
    if (out) *out = {point.x, point.y};
    return;
  }
  const tagRPT3 end = form->GetPt(atFront ? 0 : n - 1);
  tagRPT3 p = point;
  bool risen = false;
  if (checkHeight && lfigCmpr1D(p.z, end.z) != 0) {
    const double d = std::fabs(p.z - end.z), plan = std::hypot(p.x - end.x, p.y - end.y);
    tagRPT3 r{end.x, end.y, p.z};
    if (mode == 1 && lfigCmpr0D(plan) != 0) {
      // A 45-degree leg: as far out in plan toward the point as the height to climb.
      r = {end.x + (p.x - end.x) / plan * d, end.y + (p.y - end.y) / plan * d, p.z};
      if (lfigCmpr1D(plan, d) <= 0) p = r;
    }
    if (!lchkpos3dPtPt(&r, &p)) {
      insertRunPoint(form, flags, r, atFront != 0, marks);
      risen = true;
    }
  }
  insertRunPoint(form, flags, p, atFront != 0, marks);
  if (!out) return;
  if (!risen) {
    *out = {p.x, p.y};
  } else if (n >= 1) {
    // The point beside the new end: the rise point.
    const tagRPT3 beside = form->GetPt(atFront ? 1 : form->GetNum() - 2);
    *out = {beside.x, beside.y};
  }
}

int acmdReibExtendEnd(B_CFormVctPt* form, B_CAEAR<uint8_t>* flags, const tagRPT3& point, int atHead,
                      B_CAEAR<uint8_t>* marks, int bendMode, int bendFlag, tagRPT* oldEnd) {
  if (!form || form->GetNum() == 0) return 1;
  const uint32_t n = form->GetNum();
  if (n == 1) {
    acmdReibAddRunPoint(form, flags, point, atHead, marks, bendMode, bendFlag, nullptr);
    return 0;
  }
  const uint32_t iEnd = atHead ? 0 : n - 1, iSecond = atHead ? 1 : n - 2;
  const tagRPT3 end = form->GetPt(iEnd), second = form->GetPt(iSecond);
  const tagRVCT3 stretch{second, end};
  if (!lchkpos3dPtLine(&point, &stretch)) {
    if (lchkpos3dPtPt(&point, &end) || lchkpos3dPtPt(&point, &second)) return 1;
    acmdReibAddRunPoint(form, flags, point, atHead, marks, bendMode, bendFlag, nullptr);
    return 0;
  }
  if (lchkpos3dPtPt(&point, &second)) return 1;
  if (!lchkpos3dPtPt(&point, &end)) {
    const double d1 = lfig3dLengPtPt(&second, &end), d2 = lfig3dLengPtPt(&second, &point),
                 d3 = lfig3dLengPtPt(&end, &point);
    if (lfigCmpr1D(d2 + d1, d3) == 0) {
      // Behind the stretch, beyond its second point.
      acmdReibAddRunPoint(form, flags, point, atHead, marks, bendMode, bendFlag, nullptr);
      return 0;
    }
  }
  form->SetPt(iEnd, point);
  if (oldEnd) *oldEnd = {end.x, end.y};
  if (marks) {
    if (atHead) {
      for (uint32_t i = 0; i < marks->GetSize(); ++i) ++(*marks)[i];
      marks->Add(uint8_t{0});
    } else {
      marks->Add(static_cast<uint8_t>(n - 2));
    }
  }
  return 1;
}

void acmdRoutePtsDropInline(B_CFormVctPt* form, B_CAEAR<uint8_t>* marks) {
  if (!form) return;
  for (uint32_t m = 1; form->GetNum() >= 3 && m + 1 < form->GetNum();) {
    const tagRPT3 a = form->GetPt(m - 1), p = form->GetPt(m), b = form->GetPt(m + 1);
    const tagRVCT3 ab{a, b};
    // On the line a-b, not beyond b, and on b's side of a: a point of a straight stretch.
    const bool inLine = lchkpos3dPtLine(&p, &ab) && lfig3dLengPtPt(&a, &b) >= lfig3dLengPtPt(&a, &p) &&
                        lfig3dGetPtPtPtAng(&a, &p, &b) < 90.0;
    if (!inLine) {
      ++m;
      continue;
    }
    std::vector<tagRPT3> pts = form->Points();
    pts.erase(pts.begin() + static_cast<long>(m));
    form->SetNum(0);
    for (const tagRPT3& q : pts) form->Add(q);
    if (marks)
      for (uint32_t i = marks->GetSize(); i-- > 0;) {
        if ((*marks)[i] == m) marks->RemoveAt(i);
        else if ((*marks)[i] > m) --(*marks)[i];
      }
  }
}
