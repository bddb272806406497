// The flexible-pipe size page of the master maintenance and its add dialog.
#include "ACD_MSfs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"
#include "framekit.h"

namespace {
// Runs a page that edits one pipe kind at a time in its own master, and a modal dialog that adds a
// size row. The list position m_shown leads through m_listed to an entry of m_master, and Shown()
// makes that step for the other methods. An accepted grid cell goes straight into the entry's
// rows, while the name and maximum R wait in the edits until StoreEdits. A change of kind
// therefore runs Refresh, CheckRange and StoreEdits on the old kind before m_shown moves and
// ShowData fills the page again.
constexpr int kMaxR = 3275, kList = 3276, kGrid = 3277, kBoki = 3278;
// kAddSize has the same number as kBoki; they sit in different dialogs, so lookups by id do not
// collide.
constexpr int kAddSize = 3278, kAddOuter = 3279, kAddMinR = 3280;

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_FLEXKAN), "", WS_CHILD, {
    {-1, WC_STATICA, "名称(&N)：", 0, false, {}, {7, 7, 40, 10}},
    {kList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {50, 5, 108, 100}},
    {-1, WC_STATICA, "傍記名称(&B)：", 0, false, {}, {7, 23, 40, 10}},
    {kBoki, WC_EDITA, "", 0, false, {}, {50, 21, 108, 12}},
    {-1, WC_STATICA, "最大R(&M)：", 0, false, {}, {7, 39, 40, 10}},
    {kMaxR, WC_EDITA, "", 0, false, {}, {50, 37, 50, 12}},
    {kGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 54, 151, 163}},
}, {0, 0, 165, 224}});

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_FLEXKAN_ADD), "呼径追加", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "呼径(&Y)", 0, false, {}, {7, 9, 40, 10}},
    {kAddSize, WC_EDITA, "", 0, false, {}, {50, 7, 40, 12}},
    {-1, WC_STATICA, "外径(&O)", 0, false, {}, {7, 25, 40, 10}},
    {kAddOuter, WC_EDITA, "", 0, false, {}, {50, 23, 40, 12}},
    {-1, WC_STATICA, "最小Ｒ(&R)", 0, false, {}, {7, 41, 40, 10}},
    {kAddMinR, WC_EDITA, "", 0, false, {}, {50, 39, 40, 12}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {98, 7, 48, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {98, 24, 48, 14}},
    {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {98, 41, 48, 14}},
}, {0, 0, 153, 63}});

// Meant for fixed-width fields passed with their full size. The cut at the first zero byte comes
// before the trimming, so spaces in front of it go too: "AB  " followed by zeros gives "AB".
std::string trimmed(std::string s) {
  size_t end = s.find('\0');
  if (end != std::string::npos) s.resize(end);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Clears the whole field first, so nothing of a longer old text remains, and copies at most size -
// 1 bytes, so the last byte stays zero. size must be at least 1.
void putText(char* dst, size_t size, const std::string& text) {
  std::memset(dst, 0, size);
  std::memcpy(dst, text.data(), std::min(size - 1, text.size()));
}
}  // namespace

// Takes the codes of CheckRange and OnCellChange; 0 shows nothing.
void acdFlexRangeMessage(int code, bool leaving) {
  switch (code) {
    case 1: acdMsmMessage(0x500400E1); break;
    case 2:
      if (leaving) {
        acdMsmMessage(0x500400E2);
      } else {
        // These texts repeat the outer diameter limits tested in CheckRange, OnCellChange and the
        // add dialog, and have to change with them.
        const char* inserts[3] = {"1.0", "3000.0", nullptr};
        if (bmsgSet(0x5004007B, 4, inserts, 0)) bmsgDispMsgBox(0);
      }
      break;
    case 3: acdMsmMessage(0x500400E0); break;
    case 4: acdMsmMessage(0x500400E3); break;
    case 5: acdMsmMessage(0x500400E4); break;
    default: break;
  }
}

ACD_CFlexkansizeMS::ACD_CFlexkansizeMS(CWnd* parent) : CDialog(ACD_TMPL_FLEXKAN, nullptr), m_parent(parent) {}

ACD_CFlexkansizeMS::~ACD_CFlexkansizeMS() {
  if (m_hWnd) DestroyWindow();
}

BOOL ACD_CFlexkansizeMS::CreatePage(CWnd* parent) {
  // Set before Create, because OnInitDialog runs inside it and ShowData reaches the add and delete
  // buttons through m_parent.
  m_parent = parent;
  return Create(ACD_TMPL_FLEXKAN, parent);
}

void ACD_CFlexkansizeMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CFlexkansizeMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
  DDX_Control(pDX, kGrid, m_grid);
  DDX_Control(pDX, kBoki, m_bokiEdit);
  DDX_Text(pDX, kMaxR, m_maxR);
  DDV_MinMaxUInt(pDX, m_maxR, 1, 3000);
  DDX_Text(pDX, kBoki, m_boki);
  DDV_MaxChars(pDX, m_boki, 20);
}

// Null when the list is empty or m_shown lies outside it, which is also the case until
// OnInitDialog has filled m_listed.
tagZMF_CMsFlexData* ACD_CFlexkansizeMS::Shown() {
  return m_shown >= 0 && m_shown < static_cast<int>(m_listed.size()) ? m_master.GetAt(m_listed[static_cast<size_t>(m_shown)])
                                                                     : nullptr;
}

BOOL ACD_CFlexkansizeMS::OnInitDialog() {
  CDialog::OnInitDialog();
  m_shown = 0;
  m_grid.SetMaxCols(3);
  m_grid.SetText(1, 1, "呼径[A]");
  m_grid.SetText(2, 1, "外径");
  m_grid.SetText(3, 1, "最小Ｒ");
  ZbaSupportBzi parts;
  for (int i = 0; i < m_master.GetCount(); ++i) {
    tagZMF_CMsFlexData* e = m_master.GetAt(i);
    int pos = parts.GetAgrreBziCodePos(trimmed(std::string(e->block.partCode, sizeof e->block.partCode)).c_str());
    const std::string name = pos >= 0 ? parts.GetBziName(pos) : trimmed(std::string(e->block.bokiName, sizeof e->block.bokiName));
    putText(e->dispName, sizeof e->dispName, name);
    if (pos < 0) continue;   // kept in the master, not listed
    m_list.AddString(e->dispName);
    // Pushed together with AddString, so a list position is also an index into m_listed. If
    // entries 0, 1 and 2 exist and no part is found for 1, m_listed is {0, 2} and list position 1
    // means entry 2.
    m_listed.push_back(i);
  }
  ShowData();
  m_bokiEdit.LimitText(20);
  m_grid.SetActiveCell(2, 1);
  return TRUE;
}

void ACD_CFlexkansizeMS::FillGrid() {
  tagZMF_CMsFlexData* e = Shown();
  const int n = e ? static_cast<int>(e->rows->count) : 0;
  m_grid.SetMaxRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const tagZMF_MsFlexRow& r = (*e->rows)[static_cast<uint32_t>(i)];
    // Grid row 1 holds the headings, so size i sits in row i + 2; OnCellChange and DeleteRow turn
    // it back with row - 2.
    const int row = i + 2;
    char text[32];
    m_grid.SetCellType(1, row, CSS_CellType::Integer, 0, 3000);
    m_grid.SetCellType(2, row, CSS_CellType::Float, 0, 0, 1);
    m_grid.SetCellType(3, row, CSS_CellType::Integer, 0, 3000);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(r.size));
    m_grid.SetText(1, row, text);
    // The cell shows one decimal, so a stored 25.44 reads 25.4, and CheckRange tests this text and
    // not the stored number.
    std::snprintf(text, sizeof text, "%.1f", r.outer);
    m_grid.SetText(2, row, text);
    std::snprintf(text, sizeof text, "%d", r.minR);
    m_grid.SetText(3, row, text);
  }
}

void ACD_CFlexkansizeMS::ShowData() {
  m_list.SetCurSel(m_shown);
  tagZMF_CMsFlexData* e = Shown();
  m_boki = e ? trimmed(std::string(e->block.bokiName, sizeof e->block.bokiName)).c_str() : "";
  // The step through uint16_t prevents sign extension: a stored -1 shows as 65535 and not as
  // 4294967295.
  m_maxR = e ? static_cast<unsigned>(static_cast<uint16_t>(e->block.maxR)) : 1;
  FillGrid();   // the sizes are kept in order of nominal size
  const int n = e ? static_cast<int>(e->rows->count) : 0;
  if (m_parent) {
    // The limits on the number of sizes are applied through the buttons: adding stops at 50, and
    // deleting stops at one, so that a kind keeps a size. AddRow and DeleteRow call ShowData to
    // bring the buttons up to date.
    if (CWnd* b = m_parent->GetDlgItem(ACD_MSM_ADD)) b->EnableWindow(n < 50);
    if (CWnd* b = m_parent->GetDlgItem(ACD_MSM_DELETE)) b->EnableWindow(n > 1);
  }
  UpdateData(FALSE);
}

// Tests the grid text, because a value that OnCellChange refused stays in its cell without
// reaching the rows. Refresh has to run first so that m_maxR is current. It goes column by column,
// so a bad nominal size is reported before a bad outer diameter, and the offending cell becomes
// active. An empty size cell reads as 0 and gives 1.
int ACD_CFlexkansizeMS::CheckRange() {
  tagZMF_CMsFlexData* e = Shown();
  const int n = e ? static_cast<int>(e->rows->count) : 0;
  for (int row = 2; row <= n + 1; ++row) {
    double v = std::atof(m_grid.GetText(1, row).c_str());
    if (v < 1 || v > 3000) {
      m_grid.SetActiveCell(1, row);
      return 1;
    }
    for (int other = 2; other <= n + 1; ++other)
      if (other != row && v == std::atoi(m_grid.GetText(1, other).c_str())) {
        m_grid.SetActiveCell(1, row);
        return 4;
      }
  }
  for (int row = 2; row <= n + 1; ++row) {
    double v = std::atof(m_grid.GetText(2, row).c_str());
    if (v < 1 || v > 3000) {
      m_grid.SetActiveCell(2, row);
      return 2;
    }
  }
  for (int row = 2; row <= n + 1; ++row) {
    int v = std::atoi(m_grid.GetText(3, row).c_str());
    if (v > 3000 || v > static_cast<int>(m_maxR)) {
      m_grid.SetActiveCell(3, row);
      // 3 goes before 5: with a maximum R of 300, a minimum of 350 gives 5 and one of 3200 gives
      // 3.
      return v > 3000 ? 3 : 5;
    }
  }
  return 0;
}

// Tests the stored values of master, with codes of its own that do not match those of CheckRange.
// The indices in m_listed come from m_master, so master must hold the same entries in the same
// order. Entries that are not in the list are passed over.
int ACD_CFlexkansizeMS::CheckEntries(const ZMF_CMsFlex& master) {
  if (!Refresh()) return 1;
  for (size_t p = 0; p < m_listed.size() && p < static_cast<size_t>(m_list.GetCount()); ++p) {
    const tagZMF_CMsFlexData* e = master.GetAt(m_listed[p]);
    if (!e) continue;
    const int maxR = e->block.maxR;
    if (maxR < 1 || maxR > 3000) return 1;
    for (uint32_t r = 0; r < e->rows->count; ++r) {
      const tagZMF_MsFlexRow& row = (*e->rows)[r];
      if (row.minR > maxR) return 1;
      if (row.size > 3000u) {
        acdMsmMessage(0x500400E1);
        return 2;
      }
      if (row.outer > 3000 || row.outer < 0) {
        acdMsmMessage(0x500400E2);
        return 3;
      }
      // minR is no greater than maxR here and maxR is at most 3000, so only a negative value can
      // meet this test: as unsigned, -1 becomes 4294967295.
      if (static_cast<uint32_t>(row.minR) >= 3001u) {
        acdMsmMessage(0x500400E0);
        return 4;
      }
    }
  }
  return 0;
}

void ACD_CFlexkansizeMS::StoreEdits() {
  const std::string boki = trimmed(m_boki.str());
  m_boki = boki.c_str();
  // Puts the trimmed name back, so that the edit shows what is stored.
  SetDlgItemText(kBoki, m_boki);
  if (tagZMF_CMsFlexData* e = Shown()) {
    putText(e->block.bokiName, sizeof e->block.bokiName, boki);
    e->block.maxR = static_cast<int16_t>(m_maxR);
  }
}

// Accepted cells are already in the rows, so only the name and maximum R still have to be fetched.
// The result is 0 in every case; refusing is the work of CheckRange and CheckEntries.
int ACD_CFlexkansizeMS::GetData(ZMF_CMsFlex& target) {
  Refresh();
  StoreEdits();
  target = m_master;
  return 0;
}

void ACD_CFlexkansizeMS::EnableApply() {
  if (CWnd* b = m_parent ? m_parent->GetDlgItem(ACD_MSM_APPLY) : nullptr) b->EnableWindow(TRUE);
}

void ACD_CFlexkansizeMS::OnCellChange(int col, int row) {
  auto* dlg = dynamic_cast<ACD_CMSMenteBase*>(m_parent);
  // In this state of the parent the change is dropped: nothing is stored and Apply is left alone.
  // A parent of another type gives a null dlg, and the change is handled.
  if (dlg && dlg->InitButton().pressed == 1) return;
  EnableApply();
  tagZMF_CMsFlexData* e = Shown();
  const int at = row - 2;
  if (!e || at < 0 || at >= static_cast<int>(e->rows->count)) return;
  const double v = std::atof(m_grid.GetText(col, row).c_str());
  tagZMF_MsFlexRow& r = (*e->rows)[static_cast<uint32_t>(at)];
  int refused = 0;
  if (col == 1) {
    bool twice = false;
    for (uint32_t i = 0; i < e->rows->count; ++i) twice = twice || (static_cast<int>(i) != at && (*e->rows)[i].size == v);
    refused = v < 1 || v > 3000 ? 1 : (twice ? 4 : 0);
    if (!refused) {
      // Copied before RemoveAt, because r refers into the rows and no longer stands for this size
      // afterwards. The sorted insert may move it, hence the refill of the grid: 20, 25, 32 with
      // 20 changed to 40 becomes 25, 32, 40.
      tagZMF_MsFlexRow moved{static_cast<uint32_t>(v), r.minR, r.outer};
      e->rows->RemoveAt(static_cast<uint32_t>(at));
      e->rows->InsertSorted(&moved, zmfCompareFlexRow);
      FillGrid();
    }
  } else if (col == 2) {
    refused = v < 1.0 || v > 3000.0 ? 2 : 0;
    if (!refused) r.outer = v;
  } else if (col == 3) {
    refused = v > 3000 ? 3 : (v > m_maxR ? 5 : 0);
    if (!refused) r.minR = static_cast<int32_t>(v);
  }
  if (refused) {
    acdFlexRangeMessage(refused, false);
    m_grid.SetEditEnterAction(CSS_ENTER_SAME);
  }
}

void ACD_CFlexkansizeMS::AddRow() {
  tagZMF_CMsFlexData* e = Shown();
  if (!e) return;
  ACD_CFlexkansizeADD add(this, e);
  if (add.DoModal() != IDOK) return;
  tagZMF_MsFlexRow row{static_cast<uint32_t>(add.size), add.minR, add.outer};
  // The dialog closes with OK only for a size the entry does not hold yet, so no duplicate arrives
  // here.
  e->rows->InsertSorted(&row, zmfCompareFlexRow);
  ShowData();
  EnableApply();
}

void ACD_CFlexkansizeMS::DeleteRow() {
  tagZMF_CMsFlexData* e = Shown();
  if (!e) return;
  if (::MessageBoxA(m_hWnd, "本当に削除しますか ?", "", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  int col = 0, row = 0;
  m_grid.GetActiveCell(&col, &row);
  // Row 1 is the heading and is the active cell when the page opens; with it active nothing is
  // deleted, even after OK.
  if (row <= 1 || row - 2 >= static_cast<int>(e->rows->count)) return;
  e->rows->RemoveAt(static_cast<uint32_t>(row - 2));
  ShowData();
  EnableApply();
}

bool ACD_CFlexkansizeMS::ResetToDefault() {
  tagZMF_CMsFlexData* e = Shown();
  ZMF_CMsFlex factory;
  const std::string path = ACD_CMSMenteFiles::FactoryPath("FLEXMAST");
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  if (!zmfReadFSMaster(&factory, path.c_str(), 0)) return false;
  // With no kind shown there is nothing to replace, but a missing or unreadable factory file has
  // already given false by then.
  if (!e) return true;
  for (int i = 0; i < factory.GetCount(); ++i) {
    const tagZMF_CMsFlexData* f = factory.GetAt(i);
    if (std::strncmp(f->block.partCode, e->block.partCode, sizeof e->block.partCode) != 0) continue;
    // The block brings the factory name along, so dispName is worked out again by the rule of
    // OnInitDialog.
    e->block = f->block;
    ZbaSupportBzi parts;
    int pos = parts.GetAgrreBziCodePos(trimmed(std::string(e->block.partCode, sizeof e->block.partCode)).c_str());
    putText(e->dispName, sizeof e->dispName,
            pos >= 0 ? parts.GetBziName(pos) : trimmed(std::string(e->block.bokiName, sizeof e->block.bokiName)));
    e->rows->RemoveAll();
    // The rows are copied one by one into the entry's own list, as f belongs to factory, which
    // ends with this method.
    for (uint32_t r = 0; r < f->rows->count; ++r) e->rows->Add(f->rows->GetAt(r));
    break;
  }
  return true;
}

BOOL ACD_CFlexkansizeMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == kList && code == CBN_SELCHANGE) {
    const int next = m_list.GetCurSel();
    if (!Refresh()) {
      m_list.SetCurSel(m_shown);
      return TRUE;
    }
    if (int refused = CheckRange()) {
      acdFlexRangeMessage(refused, false);
      m_list.SetCurSel(m_shown);
      return TRUE;
    }
    // Has to come before m_shown changes, or the old name and maximum R would be written into the
    // new kind.
    StoreEdits();
    m_shown = next;
    ShowData();
    return TRUE;
  }
  if (code == EN_CHANGE && (id == kMaxR || id == kBoki)) {
    tagZMF_CMsFlexData* e = Shown();
    CString text;
    GetDlgItemText(id, text);
    // The comparison with the stored value keeps Apply off when ShowData itself fills the edits.
    if (e && id == kMaxR && std::atoi(text.str().c_str()) != e->block.maxR) EnableApply();
    if (e && id == kBoki && text.str() != trimmed(std::string(e->block.bokiName, sizeof e->block.bokiName))) EnableApply();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_CFlexkansizeMS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == kGrid && nm->code == CSS_EVENT_CHANGE) {
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellChange(cell->col, cell->row);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

// ---- the add dialog ----------------------------------------------------------------------

ACD_CFlexkansizeADD::ACD_CFlexkansizeADD(CWnd* parent, tagZMF_CMsFlexData* entry)
    : BDL_CDialog("aerolith.DLL", ACD_TMPL_FLEXKAN_ADD, parent), m_entry(entry) {}

void ACD_CFlexkansizeADD::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAddOuter, outer);
  DDV_MinMaxDouble(pDX, outer, 1.0, 3000.0);
  DDX_Text(pDX, kAddMinR, minR);
  DDV_MinMaxInt(pDX, minR, 0, 3000);
  DDX_Text(pDX, kAddSize, size);
  DDV_MinMaxInt(pDX, size, 1, 3000);
}

BOOL ACD_CFlexkansizeADD::OnInitDialog() {
  if (m_entry && m_entry->rows->count > 0) {
    // The first size serves as a starting point, set before the base call so that the values are
    // there when the edits are filled. OK without a changed size is then refused by OnOK as a
    // duplicate.
    const tagZMF_MsFlexRow& first = (*m_entry->rows)[0];
    size = static_cast<int>(first.size);
    outer = first.outer;
    minR = first.minR;
  }
  return BDL_CDialog::OnInitDialog();
}

void ACD_CFlexkansizeADD::OnOK() {
  // A value out of range keeps the dialog open, and AddRow gets nothing.
  if (!UpdateData(TRUE)) return;
  for (uint32_t i = 0; m_entry && i < m_entry->rows->count; ++i)
    if ((*m_entry->rows)[i].size == static_cast<uint32_t>(size)) {
      acdMsmMessage(0x500400E3);
      return;
    }
  EndDialog(IDOK);
}
