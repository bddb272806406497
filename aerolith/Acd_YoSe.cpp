// The usage-selection dialog, the usage flags and the member tests on them, and the walk along a
// run of members.
#include "Acd_YoSe.h"

#include <cstring>
#include <string>

#include "ACD_Bun1.h"
#include "bsel.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_sizechg.h"
#include "zfg_support.h"

// Keeps which duct and pipe usages are chosen, lets the user edit that choice on four tab pages,
// and selects the members of a connected run that fit it. The choice is one module-wide set of
// flags indexed by usage number. acdYotoSelTakeUsage adds a picked member's usage, the dialog
// loads the flags into its pages and stores them back unless it is cancelled, and acdYotoSelMatch
// reads them for the walk that Acd_BziSrch::Run drives.
tagACD_YotoSelFlags acdYotoSelFlags{};
int32_t acdYotoSelLastTab = 0;

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDOK, K::Button, "OK", 162, 7, 50, 14, false, nullptr, false},
    {IDC_YOSE_RUN, K::Button, "連続選択", 162, 23, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 162, 43, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 162, 63, 50, 14, false, nullptr, false},
    {IDC_YOSE_TAKE, K::Button, "用途情報取得", 162, 89, 50, 14, false, nullptr, false},
    {IDC_YOSE_ALL, K::Check, "全て", 162, 157, 40, 10, false, nullptr, false},
    {IDC_YOSE_TAB, K::Tab, "Tab1", 7, 7, 145, 165, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_YOTOSEL_TEMPLATE, "用途選択条件設定", 219, 179, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgNoneChosen = 0x500400F6;

const bool kRegistered = [] {
  lsysRegisterExitProc([] {
    acdYotoSelFlags = tagACD_YotoSelFlags{};
    acdYotoSelLastTab = 0;
  });
  return true;
}();

bool answers1(B_FigNode* n, uint32_t msg) { return bobjSend(n, msg, nullptr) == 1; }

// Whether a member counts as the other product's under the current equipment.
bool otherProduct(B_FigNode* member, bool withElectrical) {
  const uint32_t kind = member->kind & 0xFFFFu;
  const int eq = BGB_sCSys.curEquip;
  // With equipment 5 a 0x500 member belongs to the current product and a 0x600 member to the
  // other; with equipment 6 it is the reverse.
  return (eq == 5 && kind != 0x500u) || (eq == 6 && kind != 0x600u) || (withElectrical && eq == 4 && kind != 0x480u);
}

// The usage number of a member; false when it carries none.
bool usageOf(B_FigNode* member, int* usage) {
  B_FigNode* founder = bfigNodeFounder(member);
  if (!founder) return false;
  Z_CBziComn comn(founder);
  char code[16] = {0};
  // The usage is written only after this call answers 1, so the caller's value is left alone on
  // failure.
  if (comn.GetBuzaiCode(code) != 1) return false;
  *usage = comn.GetBziYoto();
  return true;
}

// The duct and pipe rows of a product's settings (the other product's: the drawing-global
// record of that product).
ZGB_CShoki* productSettings(BGB_CZum* zum, bool other) {
  if (!zum) return nullptr;
  if (!other) return ZGB_sCSys.GetShoki(zum);
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  if (!pair) return nullptr;
  const int eq = BGB_sCSys.curEquip;
  // Equipment 6 finds the other product in the first record of the pair, equipment 5 in the
  // second. Null leaves the dialog page empty.
  ZGB_CZZumGbl* g = eq == 6 ? pair->first : eq == 5 ? pair->second : nullptr;
  return g ? &g->shoki : nullptr;
}

std::string trimmed(const char* name) {
  // At most 21 bytes are read, so a name may fill them without a terminator.
  std::string s(name, strnlen(name, 21));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void acdYotoSelResetFlags() { acdYotoSelFlags = tagACD_YotoSelFlags{}; }

// The pipe questions come before the duct ones, so a member that answers yes to both is a pipe.
// `kind` may be null and is written only when the answer is true.
bool acdYotoSelClassify(B_FigNode* member, int* kind) {
  if (!member) return false;
  const uint32_t k = member->kind & 0xFFFFu;
  if (k != 0x500u && k != 0x600u) return false;
  if (bobjSend(member, ZFG_MSG_IS_SUPPORT, nullptr) != 0) return false;
  int out = -1;
  if (answers1(member, ZFG_MSG_IS_PIPE) || answers1(member, ZFG_MSG_IS_TWIN_TUBE) || answers1(member, ZFG_MSG_IS_REIB_PIPE))
    out = 2;
  else if (answers1(member, ZFG_MSG_IS_ROUND_DUCT))
    out = 1;
  else if (answers1(member, ZFG_MSG_IS_RECT_DUCT))
    out = 0;
  if (out < 0) return false;
  if (kind) *kind = out;
  return true;
}

bool acdYotoSelIsTarget(B_FigNode* member) { return acdYotoSelClassify(member, nullptr); }

// On false neither the flags nor the last tab have changed. Flags already set stay set, so several
// picks add up. A pipe of the other product with usage 12 sets pipeOther[12] and makes the dialog
// open on tab 2.
bool acdYotoSelTakeUsage(B_FigNode* member) {
  int kind = 0, u = 0;
  if (!acdYotoSelClassify(member, &kind)) return false;
  const bool other = otherProduct(member, true);
  if (!usageOf(member, &u)) return false;
  ZGB_CShoki* sh = acdGetNodeShokiFigEqup(member);
  if (!sh) return false;
  if (kind == 2) {
    if (u < 0 || u >= 60 || !sh->pipeYoto[u].inUse) return false;
    (other ? acdYotoSelFlags.pipeOther : acdYotoSelFlags.pipeCur)[u] = 1;
    acdYotoSelLastTab = other ? 2 : 1;
  } else {
    if (u < 0 || u >= 20 || !sh->ductYoto[u].inUse) return false;
    (other ? acdYotoSelFlags.ductOther : acdYotoSelFlags.ductCur)[u] = 1;
    acdYotoSelLastTab = other ? 3 : 0;
  }
  return true;
}

// The usage must be in use in the settings found for the member's own drawing; then its flag
// decides. The flags hold bare numbers and are not kept per drawing, so usage 5 chosen from one
// drawing also matches usage 5 in another.
bool acdYotoSelMatch(B_FigNode* member) {
  int kind = 0, u = 0;
  if (!acdYotoSelClassify(member, &kind)) return false;
  const bool other = otherProduct(member, false);
  ZGB_CShoki* sh = ZGB_sCSys.GetShokiFigEqup(member->kind, bfigGetNodeZum(member));
  if (!sh || !usageOf(member, &u)) return false;
  if (kind == 2) {
    if (u < 0 || u >= 60 || sh->pipeYoto[u].inUse != 1) return false;
    return (other ? acdYotoSelFlags.pipeOther : acdYotoSelFlags.pipeCur)[u] != 0;
  }
  if (u < 0 || u >= 20 || sh->ductYoto[u].inUse != 1) return false;
  return (other ? acdYotoSelFlags.ductOther : acdYotoSelFlags.ductCur)[u] != 0;
}

// ---- the dialog ---------------------------------------------------------------------------------

Acd_YotoSel_Dlg::Acd_YotoSel_Dlg(int16_t zid, CWnd* parent)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent ? parent->m_hWnd : nullptr), m_zid(zid) {}

Acd_YotoSel_Dlg::~Acd_YotoSel_Dlg() = default;

void Acd_YotoSel_Dlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_YOSE_TAB, m_tab); }

BOOL Acd_YotoSel_Dlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // This runs DoDataExchange, which ties m_tab to its control before the tab calls below.
  UpdateData(FALSE);
  const bool air = BGB_sCSys.curEquip == 5;
  const std::string cur = air ? "空調" : "衛生", other = air ? "衛生" : "空調";
  m_tab.DeleteAllItems();
  m_tab.InsertItem(0, (cur + "ダクト").c_str());
  m_tab.InsertItem(1, (cur + "配管").c_str());
  // With two tabs present, position 3 is past the end and the tab is appended; the next insert at
  // 2 then pushes it to 3, the order ShowPage expects.
  m_tab.InsertItem(3, (other + "ダクト").c_str());
  m_tab.InsertItem(2, (other + "配管").c_str());
  for (Acd_YotoSel_Dlg_Parts& p : m_pages) {
    p.CreatePart(this, HelpId());
    p.PlaceInTab(IDC_YOSE_TAB, true, SW_SHOW, 3, 3);
  }
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  struct Fill {
    bool other, pipe;
    const uint8_t* flags;
  };
  // Pages in the order current duct, current pipe, other duct, other pipe.
  const Fill fills[4] = {{false, false, acdYotoSelFlags.ductCur},
                         {false, true, acdYotoSelFlags.pipeCur},
                         {true, false, acdYotoSelFlags.ductOther},
                         {true, true, acdYotoSelFlags.pipeOther}};
  for (int i = 0; i < 4; ++i) {
    std::vector<tagACD_YotoSelItem> items;
    if (ZGB_CShoki* sh = productSettings(zum, fills[i].other)) {
      const int rows = fills[i].pipe ? 60 : 20;
      // Only rows in use are listed, so a line's place is not its usage number and the item
      // carries r for StoreFlags. With rows 0, 3 and 7 in use, the page's three lines hold 0, 3
      // and 7.
      for (int r = 0; r < rows; ++r) {
        const uint8_t inUse = fills[i].pipe ? sh->pipeYoto[r].inUse : sh->ductYoto[r].inUse;
        if (inUse != 1) continue;
        items.push_back({trimmed(fills[i].pipe ? sh->pipeYoto[r].name : sh->ductYoto[r].name), fills[i].flags[r] != 0, r});
      }
    }
    m_pages[i].SetItems(items);
  }
  // "連続選択" is hidden; the buttons below it move up into its place.
  const RECT ok = CtlRect(IDOK), run = CtlRect(IDC_YOSE_RUN);
  // In template units the shift is 23 - 7 = 16, which takes the three buttons from 43, 63 and 89
  // to 27, 47 and 73.
  const LONG up = run.top - ok.top;
  ShowCtl(IDC_YOSE_RUN, false);
  for (int id : {int(IDCANCEL), 57670, int(IDC_YOSE_TAKE)}) {
    RECT r = CtlRect(id);
    MoveCtl(id, RECT{r.left, r.top - up, r.right, r.bottom - up});
  }
  m_tab.SetCurSel(acdYotoSelLastTab);
  // Setting the selection by code sends no TCN_SELCHANGE, so the page has to be shown here too.
  ShowPage(acdYotoSelLastTab);
  ShowCtl(IDC_YOSE_ALL, false);
  return TRUE;
}

// Tab t shows page: tabs 0, 1 the current product's duct and pipe pages, tab 2 the other
// product's pipe page, tab 3 its duct page.
void Acd_YotoSel_Dlg::ShowPage(int tab) {
  static const int kPageOfTab[4] = {0, 1, 3, 2};
  // A tab out of range, such as -1 for no selection, leaves the visible page and the stored tab as
  // they are.
  if (tab < 0 || tab > 3) return;
  for (int t = 0; t < 4; ++t) m_pages[kPageOfTab[t]].ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
  acdYotoSelLastTab = tab;
}

BOOL Acd_YotoSel_Dlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->idFrom == UINT_PTR(IDC_YOSE_TAB) && hdr->code == UINT(TCN_SELCHANGE)) {
    ShowPage(m_tab.GetCurSel());
    if (result) *result = 0;
    return TRUE;
  }
  return ADL_CDialog::OnNotify(wParam, lParam, result);
}

// Only listed rows are written back; the flag of an unlisted usage keeps its value. The arrays
// must stay in the order of m_pages and of the fills in OnInitDialog.
void Acd_YotoSel_Dlg::StoreFlags() {
  uint8_t* arrays[4] = {acdYotoSelFlags.ductCur, acdYotoSelFlags.pipeCur, acdYotoSelFlags.ductOther,
                        acdYotoSelFlags.pipeOther};
  const int sizes[4] = {20, 60, 20, 60};
  for (int i = 0; i < 4; ++i) {
    std::vector<tagACD_YotoSelItem> items;
    m_pages[i].GetItems(&items);
    for (const tagACD_YotoSelItem& it : items)
      if (it.row >= 0 && it.row < sizes[i]) arrays[i][it.row] = it.checked ? 1 : 0;
  }
}

void Acd_YotoSel_Dlg::OnOK() {
  bool none = true;
  for (int i : {0, 1, 2, 3}) none = none && m_pages[i].IsNoneChecked();
  if (none) {
    const char* const inserts[] = {"ダクト・配管用途の", nullptr};
    if (bmsgSet(kMsgNoneChosen, 4, inserts, 0)) bmsgDispMsgBox(0);
    return;
  }
  StoreFlags();
  m_nResult = 0;
  ADL_CDialog::OnOK();
}

void Acd_YotoSel_Dlg::OnCancel() {
  m_nResult = 3;
  ADL_CDialog::OnCancel();
}

bool Acd_YotoSel_Dlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_YOSE_TAKE && code == BN_CLICKED) {
    StoreFlags();
    m_nResult = 2;
    // The base version is called directly to pass over this class's own OnOK, so an empty choice
    // is accepted here and the result stays 2.
    ADL_CDialog::OnOK();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// ---- the walk along a run -----------------------------------------------------------------------

bool Acd_BziSrch::Begin() {
  // Only pick mode 1 has its selection cleared; otherwise the walk adds to what is already
  // selected.
  if (BGB_sCSel.pickMode == 1) {
    bselExecSelFreeAll();
    BGB_sCSel.OverLapDefSelCnd();
    BGB_sCSel.SetPickMode(0, 0);
  }
  return true;
}

bool Acd_BziSrch::Visit(B_FigNode* member) {
  BGB_CZum* z = bfigGetNodeZum(member);
  bselExecSelect(z ? z->zid : 0, member, 1);
  return true;
}

// Stops are put to Accept before Begin runs, so a refusal leaves the selection alone. A false from
// Visit ends the walk at once: End is not called, and members selected earlier stay selected.
bool Acd_BziSrch::Run(B_FigNode* start, const std::vector<B_FigNode*>& stops) {
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (chain.GetChainInfoData(start, nullptr, 0) != 0) return false;
  chain.FlagInitAll();
  for (B_FigNode* stop : stops)
    if (chain.ScanSetFigNo(stop, 0) != 0 && !Accept(stop)) return false;
  if (!Begin()) return false;
  for (int i = 0; i < chain.GetCount(); ++i) {
    if (!stops.empty() && chain.GetScanFlag(i) == 1) continue;
    if (!Visit(chain.GetEntry(i)->node)) return false;
  }
  return End();
}

// A member that does not match still answers true, because false would end the whole walk instead
// of passing over that member.
bool Acd_YotoBziSrch::Visit(B_FigNode* member) { return acdYotoSelMatch(member) ? Acd_BziSrch::Visit(member) : true; }
