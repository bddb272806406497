// The joint screw-in length page of the master maintenance, its add dialog and its name dialog.
#include "ACD_MSTn.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_MSMT.h"

namespace {
constexpr int kNameList = 2197;
constexpr int kChange = 3455;
constexpr int kGrid = 2184;
constexpr int kAddDiameter = 2011;
constexpr int kAddLength = 2012;
constexpr int kInUse = 3456;
constexpr int kOthers = 3457;
constexpr int kToLeft = 3458;
constexpr int kToRight = 3459;
constexpr const char* kAndAbove = "～";

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ), "", WS_CHILD, {
    {-1, WC_STATICA, "継手名称(&N)：", 0, false, {}, {7, 7, 50, 10}},
    {kNameList, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {60, 5, 100, 120}},
    {kChange, WC_BUTTONA, "変更(&U)...", BS_PUSHBUTTON, false, {}, {165, 5, 48, 14}},
    {kGrid, WC_CELLSHEETA, "", 0, false, {}, {7, 24, 206, 239}},
}, {0, 0, 220, 270}});

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ_ADD), "呼径／ねじ込み長追加", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "呼径(&Y)：", 0, false, {}, {7, 9, 50, 10}},
    {kAddDiameter, WC_EDITA, "", 0, false, {}, {60, 7, 50, 12}},
    {-1, WC_STATICA, "ねじ込み長(&I)：", 0, false, {}, {7, 25, 50, 10}},
    {kAddLength, WC_EDITA, "", 0, false, {}, {60, 23, 50, 12}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {120, 7, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {120, 24, 50, 14}},
    {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {120, 41, 50, 14}},
}, {0, 0, 180, 62}});

HS_DIALOG_TEMPLATE({static_cast<int>(ACD_TMPL_TUGITENEJ_CHANGE), "継手名称追加／削除", WS_POPUP | WS_CAPTION, {
    {-1, WC_BUTTONA, "継手名称", BS_GROUPBOX, false, {}, {7, 7, 250, 150}},
    {kInUse, WC_LISTBOXA, "", 0, false, {}, {14, 20, 100, 130}},
    {kToLeft, WC_BUTTONA, "←追加", BS_PUSHBUTTON, false, {}, {118, 50, 30, 14}},
    {kToRight, WC_BUTTONA, "削除→", BS_PUSHBUTTON, false, {}, {118, 70, 30, 14}},
    {kOthers, WC_LISTBOXA, "", 0, false, {}, {152, 20, 100, 130}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {150, 162, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {205, 162, 50, 14}},
}, {0, 0, 264, 182}});


// The text of a diameter cell without its "and above" mark.
std::string withoutMark(std::string text) {
  const size_t n = std::strlen(kAndAbove);
  if (text.size() >= n && text.compare(text.size() - n, n, kAndAbove) == 0) text.resize(text.size() - n);
  return text;
}
}  // namespace

bool acdSameJointCode(const char* a, const std::string& b) {
  const size_t n = strnlen(a, 8);
  if (n != b.size()) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
  }
  return true;
}

// ---- the page -----------------------------------------------------------------------------

ACD_CTugitenejikomiMS::ACD_CTugitenejikomiMS(CWnd* parent) : CDialog(ACD_TMPL_TUGITENEJ, nullptr), m_parent(parent) {}

ACD_CTugitenejikomiMS::~ACD_CTugitenejikomiMS() {
  if (m_hWnd) DestroyWindow();
}

void ACD_CTugitenejikomiMS::SetData(const ZMF_CTugiteNejikomiTextArr& names,
                                    const B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>& records) {
  m_names = names;
  m_records = records;
}

BOOL ACD_CTugitenejikomiMS::CreatePage(CWnd* parent) {
  m_parent = parent;
  return Create(ACD_TMPL_TUGITENEJ, parent);
}

void ACD_CTugitenejikomiMS::PlaceInFrame(int placeholderId) { acdMsmPlacePage(this, m_parent, placeholderId); }

void ACD_CTugitenejikomiMS::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kNameList, m_list);
  DDX_Control(pDX, kGrid, m_grid);
}

BOOL ACD_CTugitenejikomiMS::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.SetMaxCols(2);
  m_grid.SetText(1, 1, "呼径[A]");
  m_grid.SetText(2, 1, "ねじ込み長[mm]");
  m_grid.SetEditEnterAction(CSS_ENTER_SAME);
  m_grid.SetActiveCell(1, 2);
  m_inUse.clear();
  for (size_t i = 0; i < m_names.size(); ++i)
    for (uint32_t r = 0; r < m_records.count; ++r)
      if (acdSameJointCode(m_records[r].code, m_names[i].code)) {
        m_inUse.push_back(static_cast<int>(i));
        break;
      }
  FillNames("");
  ShowJoint();
  return FALSE;
}

void ACD_CTugitenejikomiMS::FillNames(const std::string& keep) {
  m_list.ResetContent();
  int select = 0;
  for (int idx : m_inUse) {
    int at = m_list.AddString(m_names[static_cast<size_t>(idx)].name.c_str());
    m_list.SetItemData(at, static_cast<DWORD_PTR>(idx));
    if (!keep.empty() && m_names[static_cast<size_t>(idx)].name == keep) select = at;
  }
  m_list.SetCurSel(m_list.GetCount() > 0 ? select : -1);
}

std::string ACD_CTugitenejikomiMS::SelectedCode() const {
  int sel = m_list.GetCurSel();
  if (sel < 0) return {};
  size_t idx = static_cast<size_t>(m_list.GetItemData(sel));
  return idx < m_names.size() ? m_names[idx].code : std::string();
}

void ACD_CTugitenejikomiMS::SetDiameterCell(int row, int16_t diameter, bool last) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", diameter);
  m_grid.SetText(1, row, last ? std::string(text) + kAndAbove : std::string(text));
  m_grid.SetAlign(1, row, 0);
  m_grid.SetBorder(1, row, 1);
}

void ACD_CTugitenejikomiMS::ShowJoint() {
  m_shown.clear();
  if (m_list.GetCurSel() < 0) {
    m_grid.SetMaxRows(1);
    m_code.clear();
    return;
  }
  const std::string code = SelectedCode();
  for (uint32_t r = 0; r < m_records.count; ++r)
    if (acdSameJointCode(m_records[r].code, code)) m_shown.emplace_back(m_records[r].diameter, m_records[r].length);
  m_grid.SetMaxRows(static_cast<int>(m_shown.size()) + 1);
  for (size_t i = 0; i < m_shown.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    SetDiameterCell(row, m_shown[i].first, i + 1 == m_shown.size());
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_shown[i].second);
    m_grid.SetText(2, row, text);
  }
  m_code = code.substr(0, 4);
}

void ACD_CTugitenejikomiMS::StoreJoint() {
  for (uint32_t r = m_records.count; r-- > 0;)
    if (acdSameJointCode(m_records[r].code, m_code)) m_records.RemoveAt(r);
  m_shown.clear();
  for (int row = 2; row <= m_grid.GetMaxRows(); ++row) {
    tagZMF_MS_TugiteNejikomi_Data rec{};
    std::memcpy(rec.code, m_code.data(), std::min<size_t>(4, m_code.size()));
    rec.diameter = static_cast<int16_t>(std::atoi(withoutMark(m_grid.GetText(1, row)).c_str()));
    rec.length = static_cast<int16_t>(std::atoi(m_grid.GetText(2, row).c_str()));
    m_records.Add(&rec);
    m_shown.emplace_back(rec.diameter, rec.length);
  }
}

void ACD_CTugitenejikomiMS::EnableApply() {
  if (CWnd* b = m_parent ? m_parent->GetDlgItem(ACD_MSM_APPLY) : nullptr) b->EnableWindow(TRUE);
}

void ACD_CTugitenejikomiMS::OnCellChange(int col, int row) {
  auto* dlg = dynamic_cast<ACD_CMSMenteBase*>(m_parent);
  if (dlg && dlg->InitButton().pressed == 1) return;
  const size_t at = static_cast<size_t>(row - 2);
  if (row < 2 || at >= m_shown.size()) return;
  const bool last = at + 1 == m_shown.size();
  if (col == 2) {
    int v = std::atoi(m_grid.GetText(2, row).c_str());
    if (v < 0 || v > 30000) {
      acdMsmMessage(0x50040096);
      char text[16];
      std::snprintf(text, sizeof text, "%d", m_shown[at].second);
      m_grid.SetText(2, row, text);
      return;
    }
  } else if (col == 1) {
    int v = std::atoi(withoutMark(m_grid.GetText(1, row)).c_str());
    bool duplicate = false;
    for (size_t i = 0; i < m_shown.size(); ++i) duplicate = duplicate || (i != at && m_shown[i].first == v);
    if (v <= 0 || v > 9999 || duplicate) {
      acdMsmMessage(v <= 0 || v > 9999 ? 0x500400EB : 0x500400F0);
      SetDiameterCell(row, m_shown[at].first, last);
      return;
    }
  }
  // Rows sorted by diameter, then stored; the last row takes the mark again.
  std::vector<std::pair<int, std::string>> rows;
  for (int r = 2; r <= m_grid.GetMaxRows(); ++r)
    rows.emplace_back(std::atoi(withoutMark(m_grid.GetText(1, r)).c_str()), m_grid.GetText(2, r));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < rows.size(); ++i) {
    SetDiameterCell(static_cast<int>(i) + 2, static_cast<int16_t>(rows[i].first), false);
    m_grid.SetText(2, static_cast<int>(i) + 2, rows[i].second);
  }
  StoreJoint();
  if (!rows.empty()) SetDiameterCell(static_cast<int>(rows.size()) + 1, static_cast<int16_t>(rows.back().first), true);
  EnableApply();
}

void ACD_CTugitenejikomiMS::AddRow() {
  if (m_list.GetCurSel() < 0) return;
  std::vector<int16_t> diameters;
  for (const auto& p : m_shown) diameters.push_back(p.first);
  ACD_CTugitenejikomi_ADD add(this, diameters);
  if (add.DoModal() != IDOK) return;
  tagZMF_MS_TugiteNejikomi_Data rec{};
  std::memcpy(rec.code, m_code.data(), std::min<size_t>(4, m_code.size()));
  rec.diameter = static_cast<int16_t>(add.diameter);
  rec.length = static_cast<int16_t>(add.length);
  // Before the first record of the joint with a larger diameter, else right after the joint's
  // last record, else at the end.
  uint32_t pos = m_records.count;
  int lastOfCode = -1;
  for (uint32_t r = 0; r < m_records.count; ++r) {
    if (!acdSameJointCode(m_records[r].code, m_code)) continue;
    if (m_records[r].diameter > rec.diameter) {
      pos = r;
      lastOfCode = -2;
      break;
    }
    lastOfCode = static_cast<int>(r);
  }
  if (lastOfCode >= 0) pos = static_cast<uint32_t>(lastOfCode) + 1;
  if (pos >= m_records.count)
    m_records.Add(&rec);
  else
    m_records.Insert(&rec, pos);
  ShowJoint();
  EnableApply();
}

void ACD_CTugitenejikomiMS::DeleteRow() {
  if (m_list.GetCurSel() < 0) return;
  int col = 0, row = 0;
  m_grid.GetActiveCell(&col, &row);
  const size_t at = static_cast<size_t>(row - 2);
  if (row <= 1 || at >= m_shown.size()) return;
  if (acdMsmMessage(0x500400F1) == IDCANCEL) return;
  for (uint32_t r = 0; r < m_records.count; ++r)
    if (acdSameJointCode(m_records[r].code, m_code) && m_records[r].diameter == m_shown[at].first) {
      m_records.RemoveAt(r);
      break;
    }
  ShowJoint();
  EnableApply();
}

int ACD_CTugitenejikomiMS::ResetToDefault(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>& records) {
  if (m_list.GetCurSel() < 0) return 0;
  B_CAEAR<tagZMF_MS_TugiteNejikomi_Data> factory(100, 100);
  zmfReadTNMaster(&factory, ACD_CMSMenteFiles::FactoryPath("NEJTG_MS").c_str());
  // The page's own table holds the edits of the other joints: only the shown joint's rows are
  // replaced, and the dialog's table takes the whole of it.
  for (uint32_t r = m_records.count; r-- > 0;)
    if (acdSameJointCode(m_records[r].code, m_code)) m_records.RemoveAt(r);
  for (uint32_t r = 0; r < factory.count; ++r)
    if (acdSameJointCode(factory[r].code, m_code)) m_records.Add(factory.GetAt(r));
  records = m_records;
  return 1;
}

void ACD_CTugitenejikomiMS::ShowData() {
  ShowJoint();
  StoreJoint();
}

void ACD_CTugitenejikomiMS::ChangeNames() {
  CString keep;
  if (m_list.GetCurSel() >= 0) m_list.GetLBText(m_list.GetCurSel(), keep);
  ACD_CTugitenejikomi_Change dlg(this, m_names, m_inUse);
  if (dlg.DoModal() != IDOK) return;
  for (int idx : m_inUse) {
    if (std::find(dlg.result.begin(), dlg.result.end(), idx) != dlg.result.end()) continue;
    const std::string& code = m_names[static_cast<size_t>(idx)].code;
    for (uint32_t r = m_records.count; r-- > 0;)
      if (acdSameJointCode(m_records[r].code, code)) m_records.RemoveAt(r);
  }
  m_inUse = dlg.result;
  FillNames(keep.str());
  ShowJoint();
  EnableApply();
}

BOOL ACD_CTugitenejikomiMS::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kNameList && HIWORD(wParam) == CBN_SELCHANGE) {
    ShowJoint();
    return TRUE;
  }
  if (LOWORD(wParam) == kChange && HIWORD(wParam) == BN_CLICKED) {
    ChangeNames();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_CTugitenejikomiMS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == kGrid && nm->code == CSS_EVENT_CHANGE) {
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    OnCellChange(cell->col, cell->row);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

// ---- the add dialog ----------------------------------------------------------------------

ACD_CTugitenejikomi_ADD::ACD_CTugitenejikomi_ADD(CWnd* parent, std::vector<int16_t> diameters)
    : BDL_CDialog("aerolith.DLL", ACD_TMPL_TUGITENEJ_ADD, parent), m_diameters(std::move(diameters)) {}

void ACD_CTugitenejikomi_ADD::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAddDiameter, diameter);
  DDX_Text(pDX, kAddLength, length);
}

void ACD_CTugitenejikomi_ADD::OnOK() {
  if (!UpdateData(TRUE)) return;
  auto refuse = [this](uint32_t code, int focus) {
    acdMsmMessage(code);
    if (CWnd* w = GetDlgItem(focus)) w->SetFocus();
  };
  if (diameter < 1 || diameter > 9999) return refuse(0x500400EB, kAddDiameter);
  if (length < 0 || length > 30000) return refuse(0x50040096, kAddLength);
  if (std::find(m_diameters.begin(), m_diameters.end(), diameter) != m_diameters.end())
    return refuse(0x500400E3, kAddDiameter);
  EndDialog(IDOK);
}

// ---- the name dialog ---------------------------------------------------------------------

ACD_CTugitenejikomi_Change::ACD_CTugitenejikomi_Change(CWnd* parent, const ZMF_CTugiteNejikomiTextArr& names,
                                                       std::vector<int> inUse)
    : BDL_CDialog("aerolith.DLL", ACD_TMPL_TUGITENEJ_CHANGE, parent), m_names(names), m_atOpening(std::move(inUse)) {}

BOOL ACD_CTugitenejikomi_Change::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_left.SubclassDlgItem(kInUse, this);
  m_right.SubclassDlgItem(kOthers, this);
  for (size_t i = 0; i < m_names.size(); ++i) {
    bool used = std::find(m_atOpening.begin(), m_atOpening.end(), static_cast<int>(i)) != m_atOpening.end();
    CListBox& list = used ? m_left : m_right;
    int at = list.AddString(m_names[i].name.c_str());
    list.SetItemData(at, i);
  }
  m_left.SetCurSel(0);
  m_right.SetCurSel(0);
  return TRUE;
}

void ACD_CTugitenejikomi_Change::Move(int fromId, int toId) {
  CListBox& from = fromId == kInUse ? m_left : m_right;
  CListBox& to = toId == kInUse ? m_left : m_right;
  int sel = from.GetCurSel();
  if (sel < 0) return;
  CString text;
  from.GetText(sel, text);
  DWORD_PTR idx = from.GetItemData(sel);
  from.DeleteString(static_cast<UINT>(sel));
  int at = to.GetCount();
  for (int i = 0; i < to.GetCount(); ++i)
    if (to.GetItemData(i) > idx) {
      at = i;
      break;
    }
  at = to.InsertString(at, text);
  to.SetItemData(at, idx);
  if (from.GetCount() > 0) from.SetCurSel(std::min(sel, from.GetCount() - 1));
}

BOOL ACD_CTugitenejikomi_Change::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kToLeft) {
    Move(kOthers, kInUse);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kToRight) {
    Move(kInUse, kOthers);
    return TRUE;
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

void ACD_CTugitenejikomi_Change::OnOK() {
  std::vector<int> left;
  for (int i = 0; i < m_left.GetCount(); ++i) left.push_back(static_cast<int>(m_left.GetItemData(i)));
  for (int idx : m_atOpening)
    if (std::find(left.begin(), left.end(), idx) == left.end()) {
      if (acdMsmMessage(0x500400EF) == IDNO) return;
      break;   // asked once
    }
  result = left;
  EndDialog(IDOK);
}
