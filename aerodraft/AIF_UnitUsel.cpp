// The unit browser (see AIF_UnitUsel.h).
#include "AIF_UnitUsel.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "ACD_UnitLib.h"
#include "AIF_UnitUselExIm.h"
#include "cif_subset_sel.h"
#include "cif_winrect.h"
#include "framekit.h"
#include "lfile.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;

// The order of the entries of 1019 matters, because m_nHaitiCombo keeps the chosen index and
// GetHaitiMode hands it out.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ﾗｲﾌﾞﾗﾘ：", 8, 8, 40, 10, false, nullptr, false},
    {IDC_UNIT_SEL_LIBRARY, K::ComboList, "", 50, 6, 160, 60, false, nullptr, false},
    {1018, K::Static, "配置方法(&F)：", 216, 8, 50, 10, true, nullptr, false},
    {1019, K::ComboList, "", 268, 6, 60, 60, true, "フリー\nスタンプ\n領域", false},
    {IDC_UNIT_SEL_LIST, K::ComboEdit, "", 8, 26, 200, 120, false, nullptr, false},
    {IDC_UNIT_SEL_SEARCH_KIND, K::ComboList, "", 8, 150, 60, 40, false, "名称", false},
    {IDC_UNIT_SEL_SEARCH_TEXT, K::Edit, "", 72, 150, 80, 12, false, nullptr, false},
    {IDC_UNIT_SEL_FIND, K::Button, "検索", 156, 150, 50, 14, false, nullptr, false},
    {IDC_UNIT_SEL_SETTINGS, K::Button, "表示設定", 216, 46, 50, 14, false, nullptr, false},
    {502, K::Button, "リスト表示", 272, 46, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 216, 150, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 160, 150, 50, 14, false, nullptr, false},
    {IDC_UNIT_SEL_HELP, K::Button, "ﾍﾙﾌﾟ(&H)", 272, 150, 50, 14, false, nullptr, false},
    // The toolbar's import and export commands.
    {IDC_UNIT_SEL_IMPORT, K::Button, "インポート", 216, 26, 50, 14, false, nullptr, false},
    {IDC_UNIT_SEL_EXPORT, K::Button, "エクスポート", 272, 26, 50, 14, false, nullptr, false},
};
// The radio buttons form three groups of consecutive ids, 201-203, 204-206 and 207-209. The dialog
// code passes only the first id of a group, so a new choice has to continue its group's numbers.
const ADL_CtlDef kSetControls[] = {
    {-1, K::Group, "ユニット名称表示場所", 6, 4, 100, 50, false, nullptr, false},
    {201, K::Radio, "ﾂｰﾙﾁｯﾌﾟ(&T)", 12, 14, 80, 10, false, nullptr, false},
    {202, K::Radio, "ボタン上(&B)", 12, 26, 80, 10, false, nullptr, false},
    {203, K::Radio, "なし(&N)", 12, 38, 80, 10, false, nullptr, false},
    {-1, K::Group, "表示順", 6, 58, 100, 50, false, nullptr, false},
    {204, K::Radio, "登録順(&F)", 12, 68, 80, 10, false, nullptr, false},
    {205, K::Radio, "ユニットコード順(&C)", 12, 80, 80, 10, false, nullptr, false},
    {206, K::Radio, "ユニット名称順(&Y)", 12, 92, 80, 10, false, nullptr, false},
    {-1, K::Group, "ボタンの大きさ", 6, 112, 100, 50, false, nullptr, false},
    {207, K::Radio, "大(&L)", 12, 122, 80, 10, false, nullptr, false},
    {208, K::Radio, "中(&M)", 12, 134, 80, 10, false, nullptr, false},
    {209, K::Radio, "小(&S)", 12, 146, 80, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 112, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 112, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 112, 42, 50, 14, false, nullptr, false},
};
// The control count is taken from the array, so a control added above needs no second change here.
const ADL_DlgTemplate kSetTemplate = {AIF_UNIT_SEL_SET_TEMPLATE, "表示の設定", 168, 166, "ＭＳ Ｐゴシック", 9, kSetControls,
                                      int(std::size(kSetControls))};

const ADL_DlgTemplate kTemplate = {AIF_UNIT_SEL_TEMPLATE, "部品配置", 330, 170, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(std::size(kControls))};

// The toolbar, the library row and the button row keep their natural heights; extra height goes
// to the tree, the list and the scroll bar, extra width to the list's column and, in the button
// row, to the free space before "検索".
constexpr WINRECT kLayout[] = {
    cifRowsGroup(WRCF_REST, 8, 8),
    cifItem(3000, WRCF_TOFIT),
    cifColsGroup(WRCF_TOFIT, 4, 4),
    cifItem(1121, WRCF_TOFIT), cifSpace(4), cifItem(301, WRCF_TOFIT), cifSpace(4),
    cifItem(1018, WRCF_TOFIT), cifSpace(4), cifItem(1019, WRCF_TOFIT),
    cifEndGroup(),
    cifColsGroup(WRCF_REST, 4, 4),
    cifRowsGroup(WRCF_TOFIT), cifItem(401, WRCF_REST), cifSpace(-4), cifItem(701, WRCF_TOFIT), cifEndGroup(),
    cifItem(999, WRCF_FIXED, 4),
    cifRowsGroup(WRCF_REST), cifItem(601, WRCF_REST), cifSpace(-4), cifItem(801, WRCF_TOFIT), cifEndGroup(),
    cifSpace(-4),
    cifRowsGroup(WRCF_TOFIT), cifItem(503, WRCF_TOFIT), cifEndGroup(),
    cifRowsGroup(WRCF_TOFIT), cifItem(901, WRCF_REST), cifEndGroup(),
    cifEndGroup(),
    cifColsGroup(WRCF_TOFIT, 4, 4),
    cifItem(305, WRCF_TOFIT), cifItem(-1, WRCF_REST), cifItem(1015, WRCF_TOFIT), cifSpace(-4),
    cifItem(501, WRCF_TOFIT), cifSpace(-4), cifItem(502, WRCF_TOFIT), cifSpace(-4), cifItem(2, WRCF_TOFIT),
    cifSpace(-4), cifItem(57670, WRCF_TOFIT),
    cifEndGroup(),
    cifEndGroup(),
    cifEndMap(),
};

// Upper and lower case count as equal, so "ab1" matches "AB1". The casts are needed because
// toupper is undefined for negative values, which bytes of Japanese text are where char is signed.
bool sameCode(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// The map is static, so the pointer stays valid; count may be null.
const WINRECT* aifUnitSelLayoutMap(int* count) {
  if (count) *count = int(std::size(kLayout));
  return kLayout;
}

AIF_Unit_Sel::AIF_Unit_Sel(HWND parent, int showPlacementMethod)
    : ADL_CDialog(ADFT_MODULE_NAME, 0, &kTemplate, parent), m_strCaption("ユニット配置"), m_showMethod(showPlacementMethod) {
  // The unit browser's own selection state; a text that is not one keeps the defaults.
  m_RegData.Load(AGB_sCSys.unitRegData);
}

// The caption replaces the template's title. The library list is filled before the user can act,
// since both the search and OK depend on it.
BOOL AIF_Unit_Sel::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ::SetWindowTextA(GetSafeHwnd(), m_strCaption);
  ShowCtl(1018, false);
  ShowCtl(1019, false);
  fillLibraries();
  return TRUE;
}

// Walks every listed library and returns pairs of part code and library code. The same code in two
// libraries gives two hits. A null or empty pattern gives no hits, and a library that cannot be
// opened is passed over.
std::vector<std::pair<std::string, std::string>> AIF_Unit_Sel::QuerySubCompName(const char* pattern) {
  std::vector<std::pair<std::string, std::string>> hits;
  if (!pattern || !*pattern) return hits;
  CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1)) {
    CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
    if (!sdb.Open(list.m_strPath, 0, 0, nullptr)) continue;
    // The pattern is matched against each record's own texts, never put into a statement.
    for (sdb.MoveFirst(); !sdb.IsEOF(); sdb.MoveNext()) {
      // OnOK accepts records of kind 4 only, so other kinds must not be offered as hits.
      if (sdb.m_RecKind != 4) continue;
      CString longName;
      // The long name counts only when the lookup succeeded. A record that matches by both names
      // is still added once.
      const bool byLong = sdb.GetLongName(sdb.m_DispCode, longName) && cifLikeMatch(pattern, longName);
      if (cifLikeMatch(pattern, sdb.m_Name) || byLong) hits.emplace_back(sdb.m_PartCode.str(), list.m_strCode.str());
    }
  }
  return hits;
}

void AIF_Unit_Sel::OnButtonFind() {
  if (ComboCount(IDC_UNIT_SEL_LIBRARY) == 0) {
    ::MessageBoxA(GetSafeHwnd(), "検索対象のライブラリが存在しません。", "部品配置", MB_OK);
    return;
  }
  // m_hits and the list run in parallel: OnCtlNotify uses the list index to find the hit's
  // library. With hits A1 in L1 and B7 in L2, choosing index 1 selects L2. The list must therefore
  // be emptied first and keep the order of insertion.
  m_hits = QuerySubCompName(CtlText(IDC_UNIT_SEL_SEARCH_TEXT).c_str());
  ComboReset(IDC_UNIT_SEL_LIST);
  for (const auto& h : m_hits) ComboAdd(IDC_UNIT_SEL_LIST, h.first);
  // With no hit the list stays empty and the selected library is not touched.
  if (!m_hits.empty()) {
    ComboSetCurSel(IDC_UNIT_SEL_LIST, 0);
    ComboSetCurSel(IDC_UNIT_SEL_LIBRARY, ComboFindExact(IDC_UNIT_SEL_LIBRARY, m_hits.front().second));
  }
}

AIF_Unit_Sel_Set::AIF_Unit_Sel_Set(HWND parent) : ADL_CDialog(ADFT_MODULE_NAME, 0, &kSetTemplate, parent) {}

// The three values must be set by the caller before DoModal, because they are shown here.
BOOL AIF_Unit_Sel_Set::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ShowValue(GetSafeHwnd(), 201, m_nNamePlace);
  ShowValue(GetSafeHwnd(), 204, m_nOrder);
  ShowValue(GetSafeHwnd(), 207, m_nSize);
  return TRUE;
}

// The values are read before EndDialog, while the radio buttons still exist. The members change on
// OK only.
void AIF_Unit_Sel_Set::OnOK() {
  m_nNamePlace = ChosenValue(GetSafeHwnd(), 201, m_nNamePlace);
  m_nOrder = ChosenValue(GetSafeHwnd(), 204, m_nOrder);
  m_nSize = ChosenValue(GetSafeHwnd(), 207, m_nSize);
  EndDialog(IDOK);
}

void AIF_Unit_Sel::OnButtonSelSet() {
  AIF_Unit_Sel_Set dlg(GetSafeHwnd());
  dlg.m_nNamePlace = m_nNamePlace;
  dlg.m_nOrder = m_nOrder;
  dlg.m_nSize = m_nSize;
  // Any other way of closing leaves the settings and the m_updated flags of the last accepted
  // change alone.
  if (dlg.DoModal() != IDOK) return;
  // The flags must be computed before the members are overwritten, or every comparison would find
  // equal values. Changing only the size gives false, false, true.
  m_updated[0] = dlg.m_nNamePlace != m_nNamePlace;
  m_updated[1] = dlg.m_nOrder != m_nOrder;
  m_updated[2] = dlg.m_nSize != m_nSize;
  m_nNamePlace = dlg.m_nNamePlace;
  m_nOrder = dlg.m_nOrder;
  m_nSize = dlg.m_nSize;
}

// A placement command takes precedence over the combo box. After command 1025 the result is 1 with
// chosen 1; while m_nHaitiMode is negative the combo index is returned with chosen 0.
int AIF_Unit_Sel::GetHaitiMode(int& chosen) const {
  if (m_nHaitiMode < 0) {
    chosen = 0;
    return m_nHaitiCombo;
  }
  chosen = 1;
  return m_nHaitiMode;
}

bool AIF_Unit_Sel::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_UNIT_SEL_LIBRARY && code == CBN_SELCHANGE) {
    OnSelchangeComboUnitSel();
    return true;
  }
  if (id == 1019 && code == CBN_SELCHANGE) {
    // No selection gives a negative index, which is stored as 0, the first entry.
    m_nHaitiCombo = ComboGetCurSel(1019) < 0 ? 0 : ComboGetCurSel(1019);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_UNIT_SEL_FIND) {
    OnButtonFind();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_UNIT_SEL_SETTINGS) {
    OnButtonSelSet();
    return true;
  }
  // A hit chosen in the list is taken from the library it was found in.
  if (id == IDC_UNIT_SEL_LIST && code == CBN_SELCHANGE && !m_hits.empty()) {
    const int sel = ComboGetCurSel(IDC_UNIT_SEL_LIST);
    // The list can also be edited by hand, so the index is checked before it is used in m_hits.
    if (sel >= 0 && size_t(sel) < m_hits.size())
      ComboSetCurSel(IDC_UNIT_SEL_LIBRARY, ComboFindExact(IDC_UNIT_SEL_LIBRARY, m_hits[size_t(sel)].second));
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_UNIT_SEL_IMPORT || id == IDC_UNIT_SEL_EXPORT)) {
    // The list is refilled after either command, whatever the import or export returned.
    if (id == IDC_UNIT_SEL_IMPORT) acdUnitImportLibrary(this);
    else acdUnitExportLibrary(this);
    // The libraries are read again.
    fillLibraries();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

BOOL AIF_Unit_Sel::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The placement-method commands of the list buttons.
  const int id = int(LOWORD(wParam));
  // Menu and accelerator commands come with lParam 0, whereas a control passes its window handle,
  // so a control with one of these ids is not taken for a command. Ids 1024 to 1026 become modes 0
  // to 2.
  if (id >= 1024 && id <= 1026 && lParam == 0) {
    m_nHaitiMode = id - 1024;
    return TRUE;
  }
  return ADL_CDialog::OnCommand(wParam, lParam);
}

// Also called after an import or export, so the old entries are dropped first. The walk goes on as
// long as the access returns 0.
void AIF_Unit_Sel::fillLibraries() {
  ComboReset(IDC_UNIT_SEL_LIBRARY);
  CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1)) ComboAdd(IDC_UNIT_SEL_LIBRARY, list.m_strCode.str());
  // The library of the selection state when it is listed, else the first.
  const int kept = ComboFindExact(IDC_UNIT_SEL_LIBRARY, m_RegData.deskCode);
  // An empty list gets no selection. Falling back to the first library does not itself write its
  // code to the selection state.
  if (ComboCount(IDC_UNIT_SEL_LIBRARY) > 0) ComboSetCurSel(IDC_UNIT_SEL_LIBRARY, kept >= 0 ? kept : 0);
}

// Keeps the chosen code in the selection state, where fillLibraries looks for it, so the choice
// survives a refill.
void AIF_Unit_Sel::OnSelchangeComboUnitSel() {
  const int sel = ComboGetCurSel(IDC_UNIT_SEL_LIBRARY);
  if (sel < 0) return;
  const std::string code = ComboItemText(IDC_UNIT_SEL_LIBRARY, sel);
  // A code longer than the field is cut and still terminated.
  std::snprintf(m_RegData.deskCode, sizeof m_RegData.deskCode, "%s", code.c_str());
}

// Replaces the path's extension by .NCP and returns 1 when lfileCheckPath gives 0 for the result,
// otherwise 0. A null or empty path gives 0.
int AIF_Unit_Sel::ChkCompFile(const char* path) {
  if (!path || !*path) return 0;
  std::string p(path);
  const size_t slash = p.find_last_of("\\/");
  const size_t dot = p.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.erase(dot);
  return lfileCheckPath((p + ".NCP").c_str()) == 0 ? 1 : 0;
}

// The unit code may have been typed instead of picked from the hits, so it is looked up again in
// the selected library. The results are set only when that succeeds.
void AIF_Unit_Sel::OnOK() {
  const std::string libCode = ComboGetCurSel(IDC_UNIT_SEL_LIBRARY) >= 0
                                  ? ComboItemText(IDC_UNIT_SEL_LIBRARY, ComboGetCurSel(IDC_UNIT_SEL_LIBRARY))
                                  : std::string();
  const std::string code = CtlText(IDC_UNIT_SEL_LIST);
  CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  CString libPath;
  for (int r = list.GetFirst(27, 0, 1); r == 0; r = list.GetNext(1))
    if (sameCode(list.m_strCode.str(), libCode)) libPath = list.m_strPath;
  CIF_SDB sdb(0x3FFF, 0, nullptr, 0);
  bool found = false;
  // The library is opened only when both its path and a unit code are known; otherwise found stays
  // false and the message below appears.
  if (!libPath.IsEmpty() && !code.empty() && sdb.Open(libPath, 0, 0, nullptr)) {
    // GetFirst returns 0 for a record found. A record of another kind with the same code is
    // refused too.
    found = sdb.GetFirst(code.c_str(), 0, "", 0) == 0 && sdb.m_RecKind == 4;
    if (found) {
      // The fields are copied while the record is still current, before the recordset is closed.
      m_strCode = sdb.m_PartCode;
      m_strName = sdb.m_Name;
      m_large = sdb.m_Dai;
      m_middle = sdb.m_Chu;
      m_small = sdb.m_Sho;
    }
    sdb.Close();
  }
  if (!found) {
    ::MessageBoxA(GetSafeHwnd(), "ユニットが見つかりません。", "部品配置", MB_OK | MB_ICONERROR);
    // The dialog stays open so that another code or library can be tried.
    return;
  }
  // Every unit's body is in the all-units component file.
  m_strPath = acdUnitCompFile();
  // This is the path of the library that lists the unit, as opposed to m_strPath, which names the
  // component file with its body.
  m_strLibrary = libPath;
  m_strKeyCode = CString(libCode.c_str());
  EndDialog(IDOK);
}
