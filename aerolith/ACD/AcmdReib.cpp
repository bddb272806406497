// The refrigerant command's records shared with the route command: the work block, the
// refrigerant size bar and the flexible-duct selection dialog.
#include "AcmdReib.h"

#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdReib");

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
  drop(w->route);
  drop(w->varEquip);
  drop(w->varPlain);
  drop(w->varBranch);
  drop(w->flags);
  drop(w->flagsEquip);
  drop(w->flagsPlain);
  drop(w->flagsBranch);
  drop(w->startBranch);
  drop(w->endBranch);
  drop(w->startPickRec);
  drop(w->endPickRec);
  *w = tagACD_ReibaiWork{};
  if (keepTaps) {
    w->startTapChoice = t1;
    w->endTapChoice = t2;
  }
}

void acmdReibaiWorkCreate(tagACD_ReibaiWork* w) {
  w->lines = new std::vector<B_CFormVctPt>;
  w->route = new B_CFormVctPt;
  w->varEquip = new B_CFormVctPt;
  w->varPlain = new B_CFormVctPt;
  w->varBranch = new B_CFormVctPt;
  w->startBranch = new ACC_CReibaiBranch;
  w->endBranch = new ACC_CReibaiBranch;
  for (B_CAEAR<uint8_t>** f : {&w->flags, &w->flagsEquip, &w->flagsPlain, &w->flagsBranch})
    *f = new B_CAEAR<uint8_t>(20, 10);
  w->startPickRec = new tagBCD_PickRec{};
  w->endPickRec = new tagBCD_PickRec{};
  w->startVariants = w->endVariants = 3;
  w->endSide = 1;
  w->equipLead = 1;
  w->startSizeWord = w->endSizeWord = 0;
}

void acmdReibaiWorkClearStart(tagACD_ReibaiWork* w) {
  for (B_CFormVctPt* f : {w->route, w->varEquip, w->varPlain, w->varBranch})
    if (f) f->SetNum(0);
  for (B_CAEAR<uint8_t>* f : {w->flags, w->flagsEquip, w->flagsPlain, w->flagsBranch}) emptyFlags(f);
  w->startPipe = w->startEquip = w->branchStart = nullptr;
  w->startTap = -1;
  w->startOnEquip = 0;
  w->startVariants = 0;
  w->reversed = w->reversedSaved = 0;
  w->solverResult = 0;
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

using K = ADL_CtlKind;
const ADL_CtlDef kBarControls[] = {
    {IDC_REIB_LINES, K::ComboList, "", 4, 4, 56, 80, false, "ガスのみ\n液のみ\nガス・液", false},
    {IDC_REIB_BEND, K::ComboList, "", 64, 4, 50, 80, false, "９０返し\n４５返し\n任意", false},
    {IDC_REIB_BOKI, K::ComboList, "", 118, 4, 50, 80, false, "傍記なし\n仮表示\n本表示", false},
    {IDC_REIB_CONN, K::Button, "通常接続", 172, 4, 44, 14, false, nullptr, false},
};
const ADL_DlgTemplate kBarTemplate = {
    ACD_BZISIZEREIBAI_TEMPLATE, nullptr, 220, 22, "ＭＳ Ｐゴシック", 9, kBarControls,
    static_cast<int>(sizeof(kBarControls) / sizeof(kBarControls[0]))};

}  // namespace

ACD_BziSizeReibai::ACD_BziSizeReibai(HWND parent, int)
    : ADL_CDialog("aerolith.DLL", 1, &kBarTemplate, parent), Acd_RootBaseDlg(false) {}

ACD_BziSizeReibai::~ACD_BziSizeReibai() {
  if (HasWindow()) DestroyWindow();
}

BOOL ACD_BziSizeReibai::DestroyWindow() {
  windowExists = 0;
  return ADL_CDialog::DestroyWindow();
}

BOOL ACD_BziSizeReibai::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  windowExists = 1;
  ComboSetCurSel(IDC_REIB_LINES, lineComposition >= 16 && lineComposition <= 18 ? lineComposition - 16 : 2);
  ComboSetCurSel(IDC_REIB_BEND, returnBend >= 0 && returnBend <= 2 ? returnBend : 0);
  ShowCtl(IDC_REIB_CONN, connectChoice == 1);
  RefreshFromDrawing(0);
  return true;
}

bool ACD_BziSizeReibai::OnCtlNotify(int id, int code, intptr_t) {
  if (code != CBN_SELCHANGE) return false;
  const int sel = ComboGetCurSel(id);
  if (id == IDC_REIB_LINES && sel >= 0 && sel <= 2) {
    lineComposition = static_cast<uint8_t>(16 + sel);
    AGB_sCSys.block.tubeKind = lineComposition;
    return true;
  }
  if (id == IDC_REIB_BEND && sel >= 0 && sel <= 2) {
    returnBend = sel;
    return true;
  }
  return false;
}

void ACD_BziSizeReibai::RefreshFromDrawing(int16_t zid) {
  ZGB_CShoki* shoki = accGetShoki(zid ? zid : BGB_sCSys.curZid);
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

void ACD_BziSizeReibai::EnableFromDrawing() {
  if (!HasWindow()) return;
  const ZGB_CShoki* shoki = accGetShoki(BGB_sCSys.curZid);
  ::EnableWindow(GetSafeHwnd(), shoki && shoki->general.usageLock == 0);
}

void ACD_BziSizeReibai::ResetUpDownPoints() {
  upDown.clear();
  upDown.push_back(254);
}

int acmdReibaiPrepareBar(ACD_BziSizeReibai* bar) {
  if (!bar) return 0;
  const ZGB_CShoki* shoki = accGetShoki(BGB_sCSys.curZid);
  const int16_t usage = AGB_sCSys.GetYoto(0);
  const int16_t i = bar->heightIndex;
  if (shoki && usage >= 0 && usage < 60 && i >= 0 && i < 20) AGB_sCSys.block.fl[i] = shoki->pipeYoto[usage].level;
  return 0;
}

// ---- the flexible-duct selection dialog ----------------------------------------------------

namespace {

const char* const kFlexCodes[] = {"DFLXDFL001", "DFLXDFL002", "DFLXDFL003", "DFLXDFL004"};
const ADL_CtlDef kFlxControls[] = {
    {IDC_FLXSEL_CODE, K::ComboList, "", 8, 8, 120, 80, false,
     "フレキシブルダクト\nフレキシブルダクト（カラー付）\nフレキシブルダクトＬ形\nフレキシブルダクトＬ形（カラー付）",
     false},
    {IDOK, K::Button, "OK", 8, 28, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 56, 28, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kFlxTemplate = {
    ACD_FLXSEL_TEMPLATE, "フレキシブルダクト選択", 136, 48, "ＭＳ Ｐゴシック", 9, kFlxControls,
    static_cast<int>(sizeof(kFlxControls) / sizeof(kFlxControls[0]))};

}  // namespace

ACD_FlxSel::ACD_FlxSel(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kFlxTemplate, parent) {}

BOOL ACD_FlxSel::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboSetCurSel(IDC_FLXSEL_CODE, choice >= 0 && choice < 4 ? choice : 0);
  return true;
}

void ACD_FlxSel::OnOK() {
  const int sel = ComboGetCurSel(IDC_FLXSEL_CODE);
  choice = sel >= 0 && sel < 4 ? sel : 0;
  code = kFlexCodes[choice];
  ADL_CDialog::OnOK();
}
