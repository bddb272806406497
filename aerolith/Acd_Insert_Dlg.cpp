// The insert panel (see Acd_Insert_Dlg.h).
#include "ventui.h"
#include "Acd_Insert_Dlg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACC_SizeSpin.h"
#include "ACD_CDrawSheet.h"
#include "Acd_Insert.h"
#include "bgb_layername.h"
#include "cif_subset_im.h"
#include "bif_layercombo.h"
#include "bco_compbase.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lfile.h"
#include "win32/win32.h"
#include "zco_comp.h"

namespace {

// Without UDS_SETBUDDYINT the spin does not write into the edit box; the level changes in
// OnFloorLevelStep and ShowFloorLevel writes the text.
constexpr DWORD kSpinStyle = UDS_ALIGNRIGHT;

// The part box has no CBS_SORT, so items stay in the order they were added and an item's index is
// also its index in m_entries. Size and kind are CBS_DROPDOWN, so their texts may be typed freely
// besides the offered items.
HS_DIALOG_TEMPLATE({ACD_INSERT_PANEL_TEMPLATE, "", WS_CHILD, {
    {-1, WC_STATICA, "インサート種類(&I)：", 0, false, {}, {4, 6, 60, 10}},
    {IDC_INSERT_PART, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {64, 4, 70, 100}},
    {IDC_INSERT_LIBRARY, WC_BUTTONA, "部品指定(&B)", BS_PUSHBUTTON, false, {}, {64, 20, 50, 14}},
    {IDC_INSERT_PICTURE, WC_BUTTONA, "Button2", BS_PUSHBUTTON, false, {}, {136, 4, 30, 30}},
    {-1, WC_STATICA, "サイズ(&M)：", 0, false, {}, {4, 40, 40, 10}},
    {IDC_INSERT_SIZE, WC_COMBOBOXA, "", CBS_DROPDOWN, false, {}, {48, 38, 60, 100}},
    {-1, WC_STATICA, "（※拾い用）", 0, false, {}, {112, 40, 50, 10}},
    {-1, WC_STATICA, "種類(&K)：", 0, false, {}, {4, 56, 40, 10}},
    {IDC_INSERT_KIND, WC_COMBOBOXA, "", CBS_DROPDOWN, false, {}, {48, 54, 60, 100}},
    {-1, WC_STATICA, "（※拾い用）", 0, false, {}, {112, 56, 50, 10}},
    {-1, WC_STATICA, "FL(&F)：", 0, false, {}, {4, 72, 40, 10}},
    {IDC_INSERT_FL, WC_EDITA, "", 0, false, {}, {48, 70, 50, 12}},
    {IDC_INSERT_FL_SPIN, UPDOWN_CLASSA, "Spin1", kSpinStyle, false, {}, {98, 70, 10, 12}},
    {-1, WC_STATICA, "レイヤ(&L)：", 0, false, {}, {4, 88, 40, 10}},
    {IDC_INSERT_LAYER, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {48, 86, 90, 100}},
    {IDC_INSERT_LAYER_CHOICE, WC_BUTTONA, "...", BS_PUSHBUTTON, false, {}, {140, 86, 14, 12}},
    {IDC_INSERT_SETTINGS, WC_BUTTONA, "作図設定(&S)", BS_PUSHBUTTON, false, {}, {4, 102, 60, 14}},
    {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {110, 102, 50, 14}},
}, {0, 0, 171, 119}});

const char* const kSizeItems[] = {"9φ", "12φ", "16φ"};
const char* const kKindItems[] = {"配管用", "ダクト用", "断熱ｽﾗﾌﾞ", "カンザシ"};
// Limits what the user can type into the size and kind boxes; text set by the program is not cut
// by it.
constexpr int kTextLimit = 20;

// Used on both sides of a comparison to ignore case. The cast to unsigned char is needed because
// toupper is undefined for negative char values.
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Characters 2 to 4 of a key (its classification letters).
CString classOfKey(const CString& key) {
  // "XABC12" gives "ABC". The size test keeps substr(1, 3) from throwing on an empty key.
  const std::string k = static_cast<const char*>(key);
  return CString(k.size() > 1 ? k.substr(1, 3).c_str() : "");
}

// The library database beside a component file: its path up to its last dot, then "MDB".
CString libraryOf(const CString& compFile) {
  const std::string f = static_cast<const char*>(compFile);
  // "C:\lib\parts.cmp" becomes "C:\lib\parts.MDB"; a path without a dot gives an empty string.
  const size_t dot = f.find_last_of('.');
  return CString(dot == std::string::npos ? "" : (f.substr(0, dot + 1) + "MDB").c_str());
}

// Gives the keyboard back to the drawing view, or to the main frame when there is no view. The
// panel's handlers end with it so that the next keys reach the host.
void focusHost() {
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : bwndGetMainFrame();
  if (view) ::SetFocus(view);
}

// The management entry of a library database: its code and kind letter; false when the host
// lists no library of that path.
bool libraryEntryOf(int product, const CString& db, CString& code, CString& type) {
  CIF_SUBMANAccess man(product);
  const std::string want = upper(static_cast<const char*>(db));
  for (int r = man.GetFirst(31, 0, 1); r == 0; r = man.GetNext(1)) {
    const CIF_SUBSETKANRIINFO* k = man.Current();
    if (k && upper(k->path) == want) {
      code = k->code;
      // A zero kind letter is stored as a blank, so the saved line keeps a visible field.
      // FillListedParts applies the same rule when it compares kinds, which lets such a line match
      // again.
      type = CString(std::string(1, k->type ? k->type : ' ').c_str());
      return true;
    }
  }
  return false;
}

// The classification letters of a part code in a library; empty when it has no such part.
CString classOfPart(const CString& db, const CString& partCode) {
  CIF_SDB lib;
  if (!lib.Open(db, 0, 0, nullptr)) return CString();
  // Walks the records until the first one of kind 4 with exactly this part code; a library that
  // does not open also gives an empty result.
  for (lib.MoveFirst(); !lib.IsEOF(); lib.MoveNext())
    if (lib.m_RecKind == 4 && lib.m_PartCode == partCode) return lib.m_Dai + lib.m_Chu + lib.m_Sho;
  return CString();
}

// Returns just the pieces that end with a tab: "a\tb\t" gives two, "a\tb" gives one, since text
// after the last tab is dropped.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
    out.push_back(line.substr(from, tab - from));
    from = tab + 1;
  }
  return out;
}

}  // namespace

CString acdInsertDefaultSizeText(int, int) { return CString("9φ"); }
CString acdInsertDefaultKindText(int, int) { return CString("インサート"); }

Acd_Insert_Dlg::Acd_Insert_Dlg() : BDL_CDialog("aerolith.DLL", ACD_INSERT_PANEL_TEMPLATE, nullptr) {}

// The window is destroyed here, while the members are still alive, so that this class's
// DestroyWindow runs and saves the listed parts. From the base destructor the override would no
// longer be reached.
Acd_Insert_Dlg::~Acd_Insert_Dlg() {
  if (m_hWnd) DestroyWindow();
}

// Creating the window runs OnInitDialog, which fills the part box for m_product, so the product
// should be set first.
void Acd_Insert_Dlg::CreatePanel() {
  if (!m_hWnd) Create(ACD_INSERT_PANEL_TEMPLATE, CWnd::FromHandle(bwndGetMainFrame()));
}

void Acd_Insert_Dlg::ShowPanel(int cmdShow) {
  if (!m_hWnd) return;
  ::ShowWindow(m_hWnd, cmdShow);
  focusHost();
}

// Saves the listed parts on each close, before the base class takes the window down.
BOOL Acd_Insert_Dlg::DestroyWindow() {
  SaveListedParts();
  return BDL_CDialog::DestroyWindow();
}

BOOL Acd_Insert_Dlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  // Set before subclassing because WindowProc forwards keys through this pointer; while it is
  // null, keys go to the plain combo box.
  m_partBox.m_panel = this;
  m_partBox.SubclassDlgItem(IDC_INSERT_PART, this);
  m_sizeBox.SubclassDlgItem(IDC_INSERT_SIZE, this);
  m_kindBox.SubclassDlgItem(IDC_INSERT_KIND, this);
  m_layerBox.SubclassDlgItem(IDC_INSERT_LAYER, this);
  m_sizeBox.LimitText(kTextLimit);
  m_kindBox.LimitText(kTextLimit);
  m_picture.SubclassDlgItem(IDC_INSERT_PICTURE, this);
  m_picture.EnableWindow(FALSE);
  FillPartBox();
  m_current = 0;
  // Takes the first part's key, file and picture without selecting it in the box; the selection is
  // made by SelectCurrentKey in the next Refresh. With no entries this does nothing.
  TakeEntry(0);
  return TRUE;
}

// ---- the part box -------------------------------------------------------------------------------

void Acd_Insert_Dlg::FillPartBox() {
  // Rebuilds m_entries and the box together. Listed parts must come first: an index below m_listed
  // is what marks an entry as a library part in HasPartSelected, AddListedPart, OnPartBoxDelete
  // and SaveListedParts.
  m_entries.clear();
  m_listed = 0;
  if (m_partBox.m_hWnd) m_partBox.ResetContent();
  FillListedParts();
  FillBuiltinParts();
}

void Acd_Insert_Dlg::FillListedParts() {
  // Each stored line holds library code, kind letter, part code and classification letters, as
  // SaveListedParts writes them. A line that no library resolves gets no entry, so the next save
  // drops it from the host's list.
  for (const CString& line : agbInsertListedParts(m_product)) {
    const std::vector<std::string> f = splitTabs(static_cast<const char*>(line));
    if (f.size() < 4) continue;
    // The library of the line: the host's entry of its code, the one of the same kind first.
    std::vector<std::string> paths;
    CIF_SUBMANAccess man(m_product);
    // Several libraries can share one code, so all their paths are collected. Those with the
    // line's kind letter go to the front, the others stay behind as a fallback.
    for (int r = man.GetFirst(31, 0, 1); r == 0; r = man.GetNext(1)) {
      const CIF_SUBSETKANRIINFO* k = man.Current();
      if (!k || f[0] != k->code) continue;
      if (std::string(1, k->type ? k->type : ' ') == f[1]) paths.insert(paths.begin(), k->path);
      else paths.push_back(k->path);
    }
    for (const std::string& path : paths) {
      if (lfileCheckPath(path.c_str()) == -1) continue;
      AIF_SubsetCompInfo e;
      e.s[0] = path.c_str();
      // An empty fourth field is replaced by characters 2 to 4 of the part code, the same rule as
      // classOfKey.
      e.s[1] = f[3].empty() ? CString(f[2].size() > 1 ? f[2].substr(1, 3).c_str() : "") : CString(f[3].c_str());
      e.s[2] = f[2].c_str();
      // The lookup fills in the remaining strings of e, among them the key in s[4] and the display
      // name in s[5]. On failure the next path is tried; the first success ends the search, so a
      // line adds at most one entry.
      if (!aifFindSubsetPart(&e, m_product)) continue;
      if (e.s[5].IsEmpty()) e.s[5] = e.s[4];
      if (m_partBox.m_hWnd) m_partBox.AddString(e.s[5]);
      m_entries.push_back(e);
      ++m_listed;
      break;
    }
  }
}

void Acd_Insert_Dlg::FillBuiltinParts() {
  // The flag picks between the two files of the product: false gives the component file, true the
  // library database.
  const CString file = acdInsertBuiltinFile(m_product, false).c_str();
  const CString db = acdInsertBuiltinFile(m_product, true).c_str();
  ZCO_CComp comp;
  // When the component file does not open, the box holds just the listed parts.
  if (!comp.OpenFile(file)) return;
  for (int i = 0; i < ACD_INSERT_BUILTIN_COUNT; ++i) {
    const std::string key = acdInsertPartKey(m_product, i);
    int rows = 0;
    // Parts missing from the file are skipped, so an entry's place after the listed ones need not
    // equal its built-in index i. UpdateTakeOffTexts therefore finds the index again by key.
    if (!comp.ExistCheck(key.c_str(), &rows)) continue;
    // Zeroed first, so that a name GetBase leaves unfilled reads as empty and the key is shown
    // instead.
    BCO_CompBase base{};
    comp.GetBase(key.c_str(), &base);
    AIF_SubsetCompInfo e;
    e.s[0] = db;
    e.s[1] = classOfKey(key.c_str());
    e.s[2] = key.c_str();
    e.s[3] = file;
    e.s[4] = key.c_str();
    e.s[5] = base.name[0] ? base.name : key.c_str();
    if (m_partBox.m_hWnd) m_partBox.AddString(e.s[5]);
    m_entries.push_back(e);
  }
  comp.CloseFile();
}

// Makes an entry the source of the part to place, but leaves m_current to the caller. An index out
// of range keeps the previous part. The library path is derived from the component file, not taken
// from s[0].
void Acd_Insert_Dlg::TakeEntry(int index) {
  if (index < 0 || index >= int(m_entries.size())) return;
  m_partKey = m_entries[size_t(index)].s[4];
  m_compFile = m_entries[size_t(index)].s[3];
  m_libraryDb = libraryOf(m_compFile);
  ShowPicture();
}

// The current part's picture: cleared first, then, when the part's library opens, the picture
// its library keeps for the part (else the one its component file draws) registered on the
// button and shown; the library closed again.
void Acd_Insert_Dlg::ShowPicture() {
  if (!m_picture.m_hWnd) return;
  ACC_CMainDataGuard guard(0, 1);
  m_picture.EnableWindow(FALSE);
  m_picture.ClearImage();
  CIF_Subset_Im images;
  if (images.OpenDB(m_libraryDb)) {
    m_picture.RegistPartImage(&images, m_partKey, m_compFile);
    images.Close();
  }
  m_picture.RedrawImage();
}

void Acd_Insert_Dlg::SelectCurrentKey() {
  // Index 0 stays as the fallback when the key is not found. TakeEntry then overwrites m_partKey,
  // so an unknown key is replaced by the first part's key.
  m_current = 0;
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].s[4] == m_partKey) {
      m_current = int(i);
      break;
    }
  if (m_entries.empty()) {
    m_partKey = CString();
    m_compFile = CString();
    return;
  }
  if (m_partBox.m_hWnd) m_partBox.SetCurSel(m_current);
  TakeEntry(m_current);
  UpdateTakeOffTexts();
}

bool Acd_Insert_Dlg::HasPartSelected() const {
  // Listed parts occupy indexes 0 to m_listed - 1. With three listed, index 2 is a library part
  // and 3 a built-in one; the -1 set during a deletion counts as none.
  return m_listed > 0 && m_current >= 0 && m_current < m_listed;
}

// For a library part the texts belong to the user and are left alone. For a built-in part the
// boxes are disabled and the texts replaced by the part's defaults.
void Acd_Insert_Dlg::UpdateTakeOffTexts() {
  const bool library = HasPartSelected();
  if (m_hWnd) {
    if (CWnd* w = GetDlgItem(IDC_INSERT_SIZE)) w->EnableWindow(library);
    if (CWnd* w = GetDlgItem(IDC_INSERT_KIND)) w->EnableWindow(library);
  }
  if (library) return;
  for (int i = 0; i < ACD_INSERT_BUILTIN_COUNT; ++i)
    if (upper(acdInsertPartKey(m_product, i)) == upper(static_cast<const char*>(m_partKey))) {
      // Both the member and the box are set: the member serves when there is no window, and
      // GetSettings reads the box back when there is one.
      m_sizeText = acdInsertDefaultSizeText(m_product, i);
      m_kindText = acdInsertDefaultKindText(m_product, i);
      if (m_sizeBox.m_hWnd) m_sizeBox.SetWindowText(m_sizeText);
      if (m_kindBox.m_hWnd) m_kindBox.SetWindowText(m_kindText);
      break;
    }
}

void Acd_Insert_Dlg::OnPartChosen() {
  const int s = m_partBox.GetCurSel();
  // Choosing the current item again does not reload its picture. The test for s >= 0 covers a box
  // without a selection.
  if (s >= 0 && s != m_current && s < int(m_entries.size())) {
    CWaitCursor wait;
    m_current = s;
    TakeEntry(s);
  }
  UpdateTakeOffTexts();
  focusHost();
}

// Takes the entry by value because the lookup and the code below change it. The newest part goes
// to the top, and a part already listed moves there instead of appearing twice.
bool Acd_Insert_Dlg::AddListedPart(AIF_SubsetCompInfo e) {
  if (!aifFindSubsetPart(&e, m_product)) return false;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].s[4] != e.s[4]) continue;
    if (int(i) >= m_listed) {
      // A built-in part is only chosen.
      m_current = int(i);
      if (m_partBox.m_hWnd) m_partBox.SetCurSel(m_current);
      TakeEntry(m_current);
      UpdateTakeOffTexts();
      return true;
    }
    // The old copy leaves m_entries, the box and the count together, keeping their indexes
    // aligned; the part is inserted again below.
    m_entries.erase(m_entries.begin() + long(i));
    if (m_partBox.m_hWnd) m_partBox.DeleteString(UINT(i));
    --m_listed;
    break;
  }
  // Reduces the library path to its bare upper-case name: "C:\lib\asd99999.mdb" becomes
  // "ASD99999".
  std::string dbName = static_cast<const char*>(e.s[0]);
  const size_t slash = dbName.find_last_of("\\/");
  if (slash != std::string::npos) dbName = dbName.substr(slash + 1);
  const size_t dot = dbName.find_last_of('.');
  if (dot != std::string::npos) dbName = dbName.substr(0, dot);
  dbName = upper(dbName);
  if (dbName == "ASD99999" || dbName == "SSD99999") {
    const std::string f = static_cast<const char*>(e.s[3]);
    // For these two library names the entry points at the database beside the component file
    // instead. The last three characters are exchanged and the dot kept: "C:\lib\parts.cmp"
    // becomes "C:\lib\parts.MDB".
    e.s[0] = CString((f.size() > 3 ? f.substr(0, f.size() - 3) : f).c_str()) + "MDB";
    e.s[1] = classOfKey(e.s[4]);
  }
  if (e.s[5].IsEmpty()) e.s[5] = e.s[4];
  m_entries.insert(m_entries.begin(), e);
  if (m_partBox.m_hWnd) m_partBox.InsertString(0, e.s[5]);
  ++m_listed;
  // With ten parts listed, the insertion makes eleven. The one at index 10, last of the listed
  // ones and just before the built-in parts, is then dropped.
  if (m_listed > ACD_INSERT_LISTED_MAX) {
    m_entries.erase(m_entries.begin() + ACD_INSERT_LISTED_MAX);
    if (m_partBox.m_hWnd) m_partBox.DeleteString(ACD_INSERT_LISTED_MAX);
    --m_listed;
  }
  m_current = 0;
  if (m_partBox.m_hWnd) m_partBox.SetCurSel(0);
  TakeEntry(0);
  UpdateTakeOffTexts();
  SaveListedParts();
  return true;
}

void Acd_Insert_Dlg::SaveListedParts() const {
  std::vector<CString>& list = agbInsertListedParts(m_product);
  // The host's list is rewritten from scratch through the reference, so m_entries decides its
  // content and order.
  list.clear();
  for (int i = 0; i < m_listed && i < int(m_entries.size()); ++i) {
    const AIF_SubsetCompInfo& e = m_entries[size_t(i)];
    CString code, type;
    // A line stores the library's code, not its path, so a part whose library the host does not
    // list cannot be saved.
    if (!libraryEntryOf(m_product, e.s[0], code, type)) continue;
    CString line;
    // The tab after the last field is required, because splitTabs drops an unterminated piece and
    // FillListedParts skips lines with fewer than four.
    line.Format("%s\t%s\t%s\t%s\t", static_cast<const char*>(code), static_cast<const char*>(type),
                static_cast<const char*>(e.s[2]), static_cast<const char*>(e.s[1]));
    list.push_back(line);
  }
}

void Acd_Insert_Dlg::OnLibraryPart() {
  AIF_SubsetCompInfo e;
  {
    // The block ends the guard and the selection dialog before AddListedPart runs; ShowPicture
    // takes a guard of its own there.
    ACC_CMainDataGuard guard(0, 1);
    AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
    dlg.m_cKind = m_product == 5 ? 'A' : 'S';
    dlg.m_RegData.Load(agbInsertRegText(m_product));
    dlg.m_strCaption = "インサート部品選択";
    if (dlg.DoModal() != IDOK) {
      focusHost();
      return;
    }
    // The dialog's state is kept for its next opening after OK; a cancel returns above and leaves
    // the stored text as it was.
    agbInsertRegText(m_product) = dlg.m_RegData.Save();
    e.s[0] = dlg.GetSubsetDB();
    e.s[2] = dlg.GetPartCode();
    e.s[1] = classOfPart(e.s[0], e.s[2]);
  }
  AddListedPart(e);
  focusHost();
}

// ---- take-off texts, FL and layer ---------------------------------------------------------------

void Acd_Insert_Dlg::Refresh() {
  // Items are reset before the text is set, since ResetContent also clears the edit part. The
  // texts come before SelectCurrentKey, which may replace them with a built-in part's defaults.
  if (m_sizeBox.m_hWnd) {
    m_sizeBox.ResetContent();
    for (const char* s : kSizeItems) m_sizeBox.AddString(s);
    m_sizeBox.SetWindowText(m_sizeText);
  }
  if (m_kindBox.m_hWnd) {
    m_kindBox.ResetContent();
    for (const char* s : kKindItems) m_kindBox.AddString(s);
    m_kindBox.SetWindowText(m_kindText);
  }
  FillLayers();
  SelectCurrentKey();
  ShowFloorLevel();
}

void Acd_Insert_Dlg::FillLayers() {
  if (!m_layerBox.m_hWnd) return;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  // Product 5 gives layer group 4, product 6 gives group 5.
  const int32_t group = int32_t(m_product) - 1;
  // No layer chosen yet: the product's symbol layer when the drawing has it.
  if (zum && m_layer == 0) {
    const int32_t symbols = bgbLayerFind(zum, group, "シンボル図形");
    // A negative result means the drawing lacks that layer, and m_layer stays 0.
    if (symbols >= 0) m_layer = symbols;
  }
  BIF_CLayerComboBox box;
  box.Attach(m_layerBox.m_hWnd);
  box.Init(1, zum, m_layer, group);
  // A layer kept from another drawing that this one lacks: the default layer.
  if (box.GetCurLayer() != m_layer) {
    m_layer = 0;
    box.SetCurLayer(0);
  }
}

// "...": the layer box's own chooser, starting from the panel's layer.
void Acd_Insert_Dlg::OnLayerChoice() {
  UpdateData(TRUE);
  BIF_CLayerComboBox box;
  box.Attach(m_layerBox.m_hWnd);
  box.SetCurLayer(m_layer);
  if (box.SelectLayer()) m_layer = box.GetCurLayer();
  else box.SetCurLayer(m_layer);
  focusHost();
}

void Acd_Insert_Dlg::OnLayerChosen() {
  const int s = m_layerBox.GetCurSel();
  // The layer number is the item's data, not its position in the box. Without a selection the
  // layer is kept.
  if (s >= 0) m_layer = int32_t(m_layerBox.GetItemData(s));
  focusHost();
}

void Acd_Insert_Dlg::ShowFloorLevel() {
  if (!m_hWnd) return;
  char b[64];
  // Ten significant digits show 3800.0 as "3800" and the upper limit as "1000000"; plain %g would
  // turn that into "1e+06".
  std::snprintf(b, sizeof b, "%.10g", m_fl);
  SetDlgItemText(IDC_INSERT_FL, b);
}

double Acd_Insert_Dlg::FloorLevelStep() const {
  return accFloorLevelStep(ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)));
}

void Acd_Insert_Dlg::OnFloorLevelStep(int delta) {
  // Just the sign of delta counts: negative raises the level by one step, positive lowers it. A
  // step past a limit is ignored, not cut short: from 999950 a step of 100 leaves 999950.
  const double step = FloorLevelStep();
  if (delta < 0 && lfigCmpr1D(m_fl + step, ACD_INSERT_FL_LIMIT) <= 0) m_fl += step;
  else if (delta > 0 && lfigCmpr1D(m_fl - step, -ACD_INSERT_FL_LIMIT) >= 0) m_fl -= step;
  ShowFloorLevel();
}

// A typed level outside the limits, or no number, is refused: the box shows the level kept.
void Acd_Insert_Dlg::OnFloorLevelLeft() {
  CString text;
  GetDlgItemText(IDC_INSERT_FL, text);
  const std::string t = static_cast<const char*>(text);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must be a number: "3800mm" stops before its end and is refused, and isfinite
  // refuses the "inf" and "nan" that strtod accepts.
  const bool number = !t.empty() && end && *end == 0 && std::isfinite(v);
  if (number && lfigCmpr1D(v, ACD_INSERT_FL_LIMIT) <= 0 && lfigCmpr1D(v, -ACD_INSERT_FL_LIMIT) >= 0) m_fl = v;
  ShowFloorLevel();
}

void Acd_Insert_Dlg::OnDrawSettings() {
  {
    ACC_CMainDataGuard guard(0, 1);
    acdOpenDrawSheet(6, 0, 0, 5, nullptr);
  }
  focusHost();
}

// ---- the controller's side ----------------------------------------------------------------------

void Acd_Insert_Dlg::LoadSettings(const tagAGB_Insert& settings) {
  // The entries must be filled before Refresh, whose SelectCurrentKey looks for the stored key
  // among them. SetProduct has to come earlier still, as it decides which parts are listed.
  FillPartBox();
  m_partKey = settings.partKey;
  m_fl = settings.fl;
  m_layer = settings.layer;
  m_sizeText = settings.sizeText;
  m_kindText = settings.kindText;
  Refresh();
}

tagAGB_Insert Acd_Insert_Dlg::GetSettings() {
  tagAGB_Insert s;
  s.partKey = m_partKey;
  s.fl = m_fl;
  s.layer = m_layer;
  // Typed size and kind texts reach the members here. The level comes from m_fl, which takes a
  // typed value when the edit box loses the focus.
  if (m_sizeBox.m_hWnd) m_sizeBox.GetWindowText(m_sizeText);
  if (m_kindBox.m_hWnd) m_kindBox.GetWindowText(m_kindText);
  s.sizeText = m_sizeText;
  s.kindText = m_kindText;
  return s;
}

LRESULT ACD_CInsertComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A CBS_DROPDOWNLIST box has no edit child and receives the keys itself. Returning 0 keeps the
  // three handled keys from the combo box; the others, such as the arrows, work as usual.
  if (message == WM_KEYDOWN && m_panel) {
    switch (wParam) {
      case VK_RETURN: m_panel->OnPartBoxEnter(); return 0;
      case VK_ESCAPE: m_panel->OnPartBoxEscape(); return 0;
      case VK_DELETE: m_panel->OnPartBoxDelete(); return 0;
      default: break;
    }
  }
  return CComboBox::WindowProc(message, wParam, lParam);
}

void Acd_Insert_Dlg::OnPartBoxEnter() {
  if (m_partBox.GetDroppedState()) m_partBox.ShowDropDown(FALSE);
  OnPartChosen();
}

void Acd_Insert_Dlg::OnPartBoxEscape() {
  // m_current still names the part last taken, so selecting it undoes any browsing in the list.
  m_partBox.SetCurSel(m_current);
  if (m_partBox.GetDroppedState()) m_partBox.ShowDropDown(FALSE);
}

// A listed part removed from the box and the host's list; the item now at its place (or the
// last one) becomes the current part.
void Acd_Insert_Dlg::OnPartBoxDelete() {
  // Acts on the item the box shows, which may differ from m_current while the user browses.
  const int s = m_partBox.GetCurSel();
  if (s < 0 || s >= m_listed) return;
  m_partBox.DeleteString(UINT(s));
  m_entries.erase(m_entries.begin() + s);
  --m_listed;
  // Forces OnPartChosen to see a change. After deleting index 1, the next item also sits at index
  // 1 and would otherwise be taken for the current part.
  m_current = -1;
  SaveListedParts();
  const int count = m_partBox.GetCount();
  if (count <= 0) {
    m_partKey = CString();
    m_compFile = CString();
    return;
  }
  // Deleting the last of four items leaves count 3 and s 3, so index 2 is selected.
  m_partBox.SetCurSel(std::min(s, count - 1));
  OnPartChosen();
}

void Acd_Insert_Dlg::Suspend() {
  if (!m_hWnd) return;
  // Product 6 has its own store; every other product number uses the air-conditioning one, and
  // Resume reads back by the same rule.
  if (m_product == 6) AGB_sCSys.SetInsertSanData(GetSettings());
  else AGB_sCSys.SetInsertAirData(GetSettings());
  SaveListedParts();
}

void Acd_Insert_Dlg::Resume() {
  if (!m_hWnd) return;
  for (int i = 0; i < m_listed && i < int(m_entries.size()); ++i) {
    AIF_SubsetCompInfo e;
    // Copies just the library, classification and part code, so the lookup has to find the key and
    // name anew.
    for (int f = 0; f < 3; ++f) e.s[f] = m_entries[size_t(i)].s[f];
    // A changed display name counts like a failed lookup, so a renamed part also causes a reload.
    if (!aifFindSubsetPart(&e, m_product) || (e.s[5].IsEmpty() ? e.s[4] : e.s[5]) != m_entries[size_t(i)].s[5]) {
      tagAGB_Insert saved;
      if (m_product == 6) AGB_sCSys.GetInsertSanData(&saved);
      else AGB_sCSys.GetInsertAirData(&saved);
      LoadSettings(saved);
      // LoadSettings has rebuilt m_entries, so the loop must not go on with its old index.
      return;
    }
  }
}

BOOL Acd_Insert_Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_INSERT_PART && code == CBN_SELENDOK) {
    OnPartChosen();
    return TRUE;
  }
  if (id == IDC_INSERT_LAYER && code == CBN_SELCHANGE) {
    OnLayerChosen();
    return TRUE;
  }
  if (id == IDC_INSERT_FL && code == EN_KILLFOCUS) {
    OnFloorLevelLeft();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_INSERT_SETTINGS: OnDrawSettings(); return TRUE;
      case IDC_INSERT_LIBRARY: OnLibraryPart(); return TRUE;
      case IDC_INSERT_LAYER_CHOICE: OnLayerChoice(); return TRUE;
      default: break;
    }
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

BOOL Acd_Insert_Dlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm && int(nm->idFrom) == IDC_INSERT_FL_SPIN && nm->code == UDN_DELTAPOS) {
    OnFloorLevelStep(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    // A nonzero result stops the spin from moving its own position, which leaves m_fl as the one
    // place where the level is kept.
    if (result) *result = 1;
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}
