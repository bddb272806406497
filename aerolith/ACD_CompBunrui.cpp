// The classification choice of part registration.
#include "ACD_CompBunrui.h"

#include <cstring>

#include "ACD_CBunruiTable.h"
#include "ACD_CompStock.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"

namespace {

// Runs a dialog in which the user picks a stock, its kind and a class from a three-level tree, and
// leaves the result in members for the caller. OnInitDialog fills the stock combo from the
// management list, then SelectKind and LoadTree bring the kind combo and the tree in line with the
// chosen stock. A change of stock goes through the same two steps, in that order, because LoadTree
// reads the kind back from the combo. OnOK turns the selections into codes, a library file and a
// direction. ACD_CSelBunrui is the same dialog on another template, without a visible direction.
const char kNew[] = "新規";

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ストック名称(&N)：", 6, 8, 60, 10, false, nullptr, false},
    {IDC_BUNRUI_STOCK, K::ComboList, "", 70, 6, 150, 80, false, nullptr, false},
    {-1, K::Static, "ｽﾄｯｸ分類(&S)：", 6, 24, 60, 10, false, nullptr, false},
    {IDC_BUNRUI_KIND, K::ComboList, "", 70, 22, 60, 60, false, nullptr, false},
    {-1, K::Static, "配置方向(&D)：", 6, 40, 60, 10, false, nullptr, false},
    {IDC_BUNRUI_DIRECTION, K::ComboList, "", 70, 38, 60, 80, false, "平面\n正面\n背面\n右側面\n左側面", false},
    {IDC_BUNRUI_TREE, K::Tree, "", 6, 56, 214, 150, false, nullptr, false},
    {IDOK, K::Button, "OK", 90, 212, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 134, 212, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 178, 212, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_COMP_BUNRUI_TEMPLATE, "分類選択", 226, 232, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The direction combo stays in this template, though it is hidden, because the base class code
// selects and reads it. Its single entry makes the resulting direction "0".
const ADL_CtlDef kSelControls[] = {
    {-1, K::Static, "ストック名称(&N)：", 6, 8, 60, 10, false, nullptr, false},
    {IDC_BUNRUI_STOCK, K::ComboList, "", 70, 6, 150, 80, false, nullptr, false},
    {-1, K::Static, "ｽﾄｯｸ分類(&S)：", 6, 24, 60, 10, false, nullptr, false},
    {IDC_BUNRUI_KIND, K::ComboList, "", 70, 22, 60, 60, false, nullptr, false},
    {IDC_BUNRUI_DIRECTION, K::ComboList, "", 136, 22, 60, 80, false, "平面", false},
    {IDC_BUNRUI_TREE, K::Tree, "", 6, 40, 214, 166, false, nullptr, false},
    {IDOK, K::Button, "OK", 90, 212, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 134, 212, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 178, 212, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kSelTemplate = {ACD_SEL_BUNRUI_TEMPLATE, "分類選択", 226, 232, "ＭＳ Ｐゴシック", 9, kSelControls,
                                      static_cast<int>(sizeof(kSelControls) / sizeof(kSelControls[0]))};

// Item data of stock entries that have no index in m_stocks. As the largest uintptr_t it fails
// each `data < m_stocks.size()` test, so such an entry never reaches the vector.
constexpr uintptr_t kNewData = static_cast<uintptr_t>(-1);

// A stock is listed only when its library file is there and holds something.
bool usable(const char* path) {
  CFileStatus st;
  if (!path || !*path || !CFile::GetStatus(path, st)) return false;
  return (st.m_attribute & FILE_ATTRIBUTE_DIRECTORY) == 0 && st.m_size > 0;
}

// Uppercases ASCII letters only and steps over double-byte Shift-JIS characters, whose second byte
// can look like a letter. "ト" is 0x83 0x67: without the skip its 0x67 ('g') would become 0x47 and
// the character would turn into "エ".
std::string upper(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') s[i] = char(c - 'a' + 'A');
  }
  return s;
}

std::string commonData() { return BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip(); }

}  // namespace

ACD_CCompBunrui::ACD_CCompBunrui(HWND parent, int32_t application) : ACD_CCompBunrui(parent, application, &kTemplate) {}

ACD_CCompBunrui::ACD_CCompBunrui(HWND parent, int32_t application, const ADL_DlgTemplate* tmpl)
    : ADL_CDialog("aerolith.DLL", 0, tmpl, parent),
      m_application(application),
      m_product(application == 5 ? 'A' : application == 6 ? 'S' : '?') {}

ACD_CSelBunrui::ACD_CSelBunrui(HWND parent, int32_t application) : ACD_CCompBunrui(parent, application, &kSelTemplate) {}

// The base must run first, since it creates and fills the controls.
BOOL ACD_CSelBunrui::OnInitDialog() {
  const BOOL r = ACD_CCompBunrui::OnInitDialog();
  ShowCtl(IDC_BUNRUI_DIRECTION, false);
  return r;
}

BOOL ACD_CCompBunrui::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_tree.SubclassDlgItem(IDC_BUNRUI_TREE, this);
  EnableCtl(IDOK, false);
  ComboSetCurSel(IDC_BUNRUI_DIRECTION, 0);
  m_systemType = BGB_sCSys.systemType;

  // The stocks of the management list whose library file is there.
  m_stocks.clear();
  ComboReset(IDC_BUNRUI_STOCK);
  CIF_SUBMANAccess list(ListKind());
  for (int r = list.GetFirst(12, 0, 1); r == 0; r = list.GetNext(1)) {
    const CIF_SUBSETKANRIINFO* e = list.Current();
    if (!e || !usable(e->path)) continue;
    CString name;
    {
      // The inner block destroys db before ReadKind below is given the same path.
      CIF_SDB db;
      if (db.Open(e->path, 0, 0, nullptr)) name = db.GetSubsetMasterName();
    }
    if (name.IsEmpty()) name = e->code;
    ACD_CBunruiTable table;
    // Kind 1 holds if ReadKind leaves the variable untouched.
    int kind = 1;
    table.ReadKind(e->path, &kind);
    m_stocks.push_back({CString(e->code), static_cast<uint8_t>(kind)});
    // The item data is the index in m_stocks. The code below also relies on the combo position
    // being that same index, so both must be filled in step.
    ComboAdd(IDC_BUNRUI_STOCK, name.str(), m_stocks.size() - 1);
  }
  ComboAdd(IDC_BUNRUI_STOCK, kNew, kNewData);
  int first = 0;
  // The search stops before the "新規" entry. With no match, or no wanted name, the first entry is
  // taken; when no stock is usable that entry is "新規" itself and the new-stock dialog opens at
  // once.
  for (int i = 0; !m_strSelectStock.IsEmpty() && i < int(m_stocks.size()); ++i)
    if (ComboItemText(IDC_BUNRUI_STOCK, i) == m_strSelectStock.str()) {
      first = i;
      break;
    }
  ComboSetCurSel(IDC_BUNRUI_STOCK, first);
  m_strStockName = ComboItemText(IDC_BUNRUI_STOCK, first).c_str();
  m_stockKind = m_stocks.empty() ? 1 : m_stocks[size_t(first)].kind;

  if (m_strStockName == kNew && !AskNewStock()) {
    // -1 tells the caller that the new-stock dialog was cancelled, as distinct from IDCANCEL.
    EndDialog(-1);
    return TRUE;
  }
  ComboReset(IDC_BUNRUI_KIND);
  ComboAdd(IDC_BUNRUI_KIND, "分類①", 1);
  ComboAdd(IDC_BUNRUI_KIND, "分類②", 2);
  SelectKind();
  if (!LoadTree()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // The kind can be chosen only for a new stock; an existing one has its kind read from its file.
  EnableCtl(IDC_BUNRUI_KIND, m_newStock == 1);
  SetFocusCtl(IDC_BUNRUI_TREE);
  // FALSE keeps the focus that was just set on the tree.
  return FALSE;
}

// Returns false and changes nothing when the user cancels. On OK the new name becomes the selected
// entry and the stock combo is locked, so the dialog stays with the new stock from then on.
bool ACD_CCompBunrui::AskNewStock() {
  ACD_CCompStock dlg(this);
  std::string folder = commonData();
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  dlg.m_strFolder = folder.c_str();
  dlg.m_nType = m_systemType;
  if (dlg.DoModal() != IDOK) return false;
  m_strNewStockName = dlg.m_strStockName;
  const int at = ComboAdd(IDC_BUNRUI_STOCK, m_strNewStockName.str(), kNewData);
  ComboSetCurSel(IDC_BUNRUI_STOCK, at);
  m_strStockName = m_strNewStockName;
  std::string f = dlg.m_strFolder.str();
  // OnOK hands this folder on to have a file placed in it, so it is kept with its trailing
  // separator.
  if (f.empty() || (f.back() != '\\' && f.back() != '/')) f += '\\';
  m_strNewStockFolder = f.c_str();
  EnableCtl(IDC_BUNRUI_STOCK, false);
  EnableCtl(IDC_BUNRUI_KIND, true);
  // Proposes the kind used for the last new stock, which OnOK records; values other than 2 give 1.
  m_stockKind = BGB_sCSys.lastStockKind == 2 ? 2 : 1;
  m_permitted = dlg.m_nCount;
  m_newStock = 1;
  return true;
}

// If no entry carries m_stockKind, the combo's selection stays as it was.
void ACD_CCompBunrui::SelectKind() {
  for (int i = 0; i < ComboCount(IDC_BUNRUI_KIND); ++i)
    if (ComboItemData(IDC_BUNRUI_KIND, i) == static_cast<uintptr_t>(m_stockKind)) ComboSetCurSel(IDC_BUNRUI_KIND, i);
}

// Takes the kind from the combo, or keeps m_stockKind when nothing is selected, and rebuilds the
// tree from the master file of that kind. The joined large, middle and small codes go along as the
// key. False means the tree could not be built, and callers then close the dialog.
bool ACD_CCompBunrui::LoadTree() {
  const int sel = ComboGetCurSel(IDC_BUNRUI_KIND);
  if (sel >= 0) m_stockKind = static_cast<int32_t>(ComboItemData(IDC_BUNRUI_KIND, sel));
  const std::string master = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) +
                             (m_stockKind == 2 ? "AcmpCl01.mst" : "AcmpClas.mst");
  const std::string key = m_strLargeCode.str() + m_strMiddleCode.str() + m_strSmallCode.str();
  // OK is off during the rebuild and comes back only if the new tree has a selected item.
  EnableCtl(IDOK, false);
  if (!m_tree.InitCtrl(master.c_str(), key.c_str(), 1)) return false;
  if (m_tree.GetSelectedItem()) EnableCtl(IDOK, true);
  return true;
}

void ACD_CCompBunrui::StockChanged() {
  const int sel = ComboGetCurSel(IDC_BUNRUI_STOCK);
  m_strStockName = sel >= 0 ? ComboItemText(IDC_BUNRUI_STOCK, sel).c_str() : "";
  bool fresh = false;
  if (m_strStockName == kNew) {
    fresh = AskNewStock();
    if (!fresh) {
      // After a cancel the combo would still show "新規", so it goes back to the first entry, whose
      // kind is then loaded below.
      ComboSetCurSel(IDC_BUNRUI_STOCK, 0);
      m_strStockName = ComboItemText(IDC_BUNRUI_STOCK, 0).c_str();
    }
  }
  if (!fresh) {
    const int at = ComboGetCurSel(IDC_BUNRUI_STOCK);
    const uintptr_t data = at >= 0 ? ComboItemData(IDC_BUNRUI_STOCK, at) : kNewData;
    if (data < m_stocks.size()) m_stockKind = m_stocks[data].kind;
    m_newStock = 0;
  }
  SelectKind();
  if (!LoadTree()) EndDialog(IDCANCEL);
}

bool ACD_CCompBunrui::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_BUNRUI_STOCK && code == CBN_SELCHANGE) {
    StockChanged();
    return true;
  }
  if (id == IDC_BUNRUI_KIND && code == CBN_SELCHANGE) {
    if (!LoadTree()) EndDialog(IDCANCEL);
    return true;
  }
  if (id == IDC_BUNRUI_TREE && code == static_cast<int>(TVN_SELCHANGED)) {
    if (arg) EnableCtl(IDOK, true);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CCompBunrui::OnOK() {
  // Without class data from the tree the dialog stays open.
  if (!m_tree.GetSelectedItemData(&m_strLargeCode, &m_strLargeName, &m_strMiddleCode, &m_strMiddleName,
                                  &m_strSmallCode, &m_strSmallName))
    return;
  const int sel = ComboGetCurSel(IDC_BUNRUI_STOCK);
  const uintptr_t data = sel >= 0 ? ComboItemData(IDC_BUNRUI_STOCK, sel) : kNewData;
  const std::string code = upper(data < m_stocks.size() ? m_stocks[data].code.str() : "");
  if (m_newStock) {
    std::vector<std::string> files;
    CIF_SUBMANAccess list(ListKind());
    // Paths of all entries are collected, also of those left out of the combo because their file
    // is missing or empty.
    for (int r = list.GetFirst(12, 0, 1); r == 0; r = list.GetNext(1))
      if (const CIF_SUBSETKANRIINFO* e = list.Current()) files.push_back(e->path);
    // A new stock needs a free file number below 100000; without one the choice cannot be
    // taken and the dialog stays open.
    if (!acdCompNewStock(m_product, files, m_strNewStockFolder.str(), &m_strStockCode, &m_strStockFile)) {
      if (!EndsWithoutFile()) return;
      m_strStockFile = "";
    }
    const int k = ComboGetCurSel(IDC_BUNRUI_KIND);
    BGB_sCSys.lastStockKind = static_cast<uint8_t>(k >= 0 ? ComboItemData(IDC_BUNRUI_KIND, k) : 1);
  } else {
    CIF_SUBMANAccess list(ListKind());
    for (int r = list.GetFirst(12, 0, 1); r == 0; r = list.GetNext(1)) {
      const CIF_SUBSETKANRIINFO* e = list.Current();
      // Codes are compared without regard to ASCII case, and the first match wins.
      if (!e || upper(e->code) != code) continue;
      std::string path = e->path;
      // A bare file name is taken to lie in the common data folder; a length of 12 is treated as a
      // bare name too.
      if (path.size() == 12 || path.find('\\') == std::string::npos) path = commonData() + path;
      m_strStockFile = path.c_str();
      m_strStockCode = e->code;
      break;
    }
  }
  const int dir = ComboGetCurSel(IDC_BUNRUI_DIRECTION);
  // The combo position is the direction digit: "正面" at position 1 gives "1", "左側面" at 4 gives "4".
  // "平面" and no selection both give "0".
  m_strDirection = dir >= 1 && dir <= 4 ? std::to_string(dir).c_str() : "0";
  const int k = ComboGetCurSel(IDC_BUNRUI_KIND);
  m_stockKind = static_cast<int32_t>(k >= 0 ? ComboItemData(IDC_BUNRUI_KIND, k) & 0xFF : 1);
  EndDialog(IDOK);
}

std::string ACD_CCompBunrui::GetLogDetail() const {
  std::string o = "stock " + m_strStockName.str() + " code " + m_strStockCode.str() + " file " + m_strStockFile.str();
  o += " new " + std::to_string(m_newStock) + " kind " + std::to_string(m_stockKind);
  // m_permitted is filled only by AskNewStock, so it is logged only for a new stock.
  if (m_newStock) o += " permitted " + std::to_string(m_permitted);
  o += " direction " + m_strDirection.str() + " class " + m_strLargeCode.str() + "/" + m_strMiddleCode.str() + "/" +
       m_strSmallCode.str() + " " + m_strLargeName.str() + "/" + m_strMiddleName.str() + "/" + m_strSmallName.str();
  return o;
}
