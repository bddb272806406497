// The size line-up of the steel kinds and its editor (see ACD_SteelEditSizeListDlg.h).
#include "ACD_SteelEditSizeListDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ACC_DraftProfile.h"
#include "ACD_SteelKind.h"
#include "cspreadsheet.h"
#include "framekit.h"
#include "syskit.h"
#include "corekit.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"

namespace {

HS_DIALOG_TEMPLATE({ACD_STEEL_LINEUP_TEMPLATE, "ｻｲｽﾞﾗｲﾝﾅｯﾌﾟ編集", WS_POPUP | WS_CAPTION, {
    {-1, WC_STATICA, "鋼材種別(&K)：", 0, false, {}, {7, 9, 50, 10}},
    {IDC_LINEUP_KIND, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {60, 7, 120, 100}},
    {IDC_LINEUP_GRID, WC_CELLSHEETA, "", 0, false, {}, {7, 26, 220, 180}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {7, 212, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {61, 212, 50, 14}},
    {IDC_LINEUP_APPLY, WC_BUTTONA, "適用", BS_PUSHBUTTON, false, {}, {115, 212, 50, 14}},
    {IDC_LINEUP_INIT, WC_BUTTONA, "初期化(&S)", BS_PUSHBUTTON, false, {}, {169, 212, 50, 14}},
    {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {223, 212, 50, 14}},
}, {0, 0, 280, 232}});

std::string folder() { return BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip(); }
std::string kmtPath() { return folder() + ZbaXBziParmKoz::KozFileName(); }
std::string tmpPath() { return folder() + "bzi_koz.tmp"; }
std::string intPath() { return folder() + "BZI_KOZ.INT"; }
bool exists(const std::string& p) { return GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The full size lists of the codes, with their family names.
void loadFull(const std::vector<std::string>& codes, std::vector<tagBXPRM>* blocks, std::vector<std::string>* names) {
  blocks->clear();
  if (names) names->clear();
  for (const std::string& c : codes) {
    auto parm = std::make_unique<ZbaXBziParm>();
    parm->SetBziCode(c.c_str());
    parm->GetXbziParm(c.c_str());
    blocks->emplace_back();
    zbaXBziToBlock(*parm, &blocks->back());
    if (names) names->push_back(std::string(parm->head.name, strnlen(parm->head.name, sizeof parm->head.name)));
  }
}

// Flags set for the sizes the line-up file holds (the factory flags first when it is missing).
void markFromFile(const std::vector<std::string>& codes, const std::vector<tagBXPRM>& blocks, ACD_SteelLineupFlags& flags) {
  if (!ZbaXBziParmKoz::KozFileExists()) acdSteelReadFactoryFlags(-1, flags);
  for (size_t i = 0; i < codes.size() && i < blocks.size(); ++i) {
    auto koz = std::make_unique<ZbaXBziParmKoz>();
    koz->SetBziCode(codes[i].c_str());
    if (koz->GetXbziParmKoz(codes[i].c_str()) != 0) continue;
    const int n = blocks[i].head.cols;
    for (int r = 0; r < koz->head.rows; ++r)
      for (int p = 0; p < blocks[i].head.rows && p < ACD_LINEUP_SIZES; ++p)
        if (acmdSteelSameSize(koz->rows[r].values, blocks[i].rows[p].values, n)) {
          flags[i][p] = 1;
          break;
        }
  }
}

// Writes the line-up: each kind's chosen sizes moved to the front of a copy of its block.
void saveLineup(const std::vector<tagBXPRM>& blocks, const ACD_SteelLineupFlags& flags) {
  std::vector<tagBXPRM> out;
  for (size_t i = 0; i < blocks.size() && i < ACD_LINEUP_KINDS; ++i) {
    auto copy = std::make_unique<tagBXPRM>(blocks[i]);
    int n = 0;
    for (int p = 0; p < blocks[i].head.rows && p < ACD_LINEUP_SIZES; ++p)
      if (flags[i][p]) copy->rows[n++] = blocks[i].rows[p];
    copy->head.rows = static_cast<int16_t>(n);
    if (n >= 1) out.push_back(*copy);
  }
  ZbaXBziParmKoz::SaveKmtKoz(out.data(), static_cast<int>(out.size()));
  if (exists(tmpPath())) DeleteFileA(tmpPath().c_str());
}

}  // namespace

std::vector<std::string> acdSteelLineupCodes() {
  std::vector<std::string> codes;
  const int n = CGB_CSys::GetKikaishitsuOption() == 1 ? ACD_STEEL_KINDS : 3;
  for (int k = 0; k < n; ++k) codes.push_back(acdSteelKindCodes[k]);
  return codes;
}

int acdSteelReadFactoryFlags(int kind, ACD_SteelLineupFlags& flags) {
  if (kind > 5) return 0;
  CStdioFile in;
  if (!in.Open(intPath().c_str(), CFile::modeRead | CFile::typeText)) return 0;
  int current = 1;
  CString text;
  while (in.ReadString(text)) {
    std::string line = text.GetString();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == 'E') return 1;
    const size_t c1 = line.find(',');
    const std::string f1 = line.substr(0, c1);
    std::string rest = c1 == std::string::npos ? "" : line.substr(c1 + 1), f2, f3;
    const size_t c2 = rest.find(',');
    if (c2 == std::string::npos) f3 = rest;
    else f2 = rest.substr(0, c2), f3 = rest.substr(c2 + 1);
    if (f1 == "F") {
      if (f2 != "BZI_KOZ.INT") return 0;
    } else if (f1 == "I") {
      current = std::atoi(f2.c_str());
    } else {
      const int pos = std::atoi(f1.c_str());
      // Lines outside the table of 6 kinds and 512 positions are passed over.
      if (current < 1 || current > ACD_LINEUP_KINDS || pos < 1 || pos > ACD_LINEUP_SIZES) continue;
      if (kind < 0 || kind == current - 1) flags[current - 1][pos - 1] = std::atoi(f3.c_str()) != 0 ? 1 : 0;
    }
  }
  return 1;
}

void acdSteelBuildLineupFile() {
  const std::vector<std::string> codes = acdSteelLineupCodes();
  std::vector<tagBXPRM> blocks;
  loadFull(codes, &blocks, nullptr);
  static ACD_SteelLineupFlags flags;
  std::memset(flags, 0, sizeof flags);
  if (!acdSteelReadFactoryFlags(-1, flags)) return;
  saveLineup(blocks, flags);
}

int acdSteelAddSizeToLineup(int kind, const char* text, const int32_t* values) {
  if (CGB_CSys::GetKikaishitsuOption() == 0) return 1;
  std::vector<std::string> codes;
  for (int k = 0; k < ACD_STEEL_KINDS; ++k) codes.push_back(acdSteelKindCodes[k]);
  std::vector<tagBXPRM> blocks;
  loadFull(codes, &blocks, nullptr);
  static ACD_SteelLineupFlags flags;
  std::memset(flags, 0, sizeof flags);
  markFromFile(codes, blocks, flags);
  if (kind < 0 || kind >= ACD_STEEL_KINDS) return 0;
  bool any = false;
  for (int p = 0; p < ACD_LINEUP_SIZES; ++p) any = any || flags[kind][p];
  if (!any) return 0;
  tagZBA_XBziRow rec{};
  lstrCopyField(rec.name, text ? text : "", sizeof rec.name - 1);
  std::memcpy(rec.values, values, sizeof(int32_t) * 50);
  const tagBXPRM& b = blocks[static_cast<size_t>(kind)];
  for (int p = 0; p < b.head.rows && p < ACD_LINEUP_SIZES; ++p)
    if (acmdSteelSameSize(b.rows[p].values, rec.values, b.head.cols)) {
      flags[kind][p] = 1;
      saveLineup(blocks, flags);
      return 1;
    }
  return 0;
}

// ---- the editor -------------------------------------------------------------------------------

ACD_SteelEditSizeListDlg::ACD_SteelEditSizeListDlg(CWnd* parent, int initialKind)
    : BDL_CDialog(ADFT_MODULE_NAME, ACD_STEEL_LINEUP_TEMPLATE, parent), m_initialKind(initialKind) {}

ACD_SteelEditSizeListDlg::~ACD_SteelEditSizeListDlg() = default;

void ACD_SteelEditSizeListDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LINEUP_GRID, m_grid);
}

BOOL ACD_SteelEditSizeListDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_codes = acdSteelLineupCodes();
  loadFull(m_codes, &m_blocks, &m_names);
  markFromFile(m_codes, m_blocks, m_flags);
  Backup();
  auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_LINEUP_KIND));
  kinds->ResetContent();
  for (const std::string& n : m_names) kinds->AddString(n.c_str());
  const int count = static_cast<int>(m_names.size());
  if (m_initialKind >= 1 && m_initialKind <= count - 1) kinds->SetCurSel(m_initialKind);
  else if (m_initialKind <= 0 && count > 0) kinds->SetCurSel(0);
  m_grid.SetMaxCols(2);
  m_grid.SetText(1, 1, "サイズ");
  m_grid.SetText(2, 1, "採用");
  FillGrid();
  return TRUE;
}

void ACD_SteelEditSizeListDlg::Backup() {
  if (exists(tmpPath())) DeleteFileA(tmpPath().c_str());
  if (exists(kmtPath())) MoveFileA(kmtPath().c_str(), tmpPath().c_str());
}

void ACD_SteelEditSizeListDlg::FillGrid() {
  const int k = static_cast<CComboBox*>(GetDlgItem(IDC_LINEUP_KIND))->GetCurSel();
  m_grid.SetReDraw(false);
  m_grid.SetMaxRows(1);
  if (k >= 0 && k < static_cast<int>(m_blocks.size())) {
    const tagBXPRM& b = m_blocks[static_cast<size_t>(k)];
    m_grid.SetMaxRows(b.head.rows + 1);
    m_filling = 1;
    for (int i = 0; i < b.head.rows; ++i) {
      m_grid.SetText(1, i + 2, acmdSteelDispStr(k, b.rows[i].values, 1).GetString());
      m_grid.SetText(2, i + 2, std::to_string(m_flags[k][i]));
    }
    m_filling = 0;
  }
  GetDlgItem(IDOK)->EnableWindow(TRUE);
  GetDlgItem(IDC_LINEUP_APPLY)->EnableWindow(TRUE);
  m_grid.SetReDraw(true);
}

void ACD_SteelEditSizeListDlg::Save() { saveLineup(m_blocks, m_flags); }

void ACD_SteelEditSizeListDlg::OnOK() {
  Save();
  BDL_CDialog::OnOK();
}

void ACD_SteelEditSizeListDlg::OnCancel() {
  if (exists(tmpPath())) MoveFileA(tmpPath().c_str(), kmtPath().c_str());
  BDL_CDialog::OnCancel();
}

BOOL ACD_SteelEditSizeListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_LINEUP_KIND && code == CBN_SELCHANGE) {
    FillGrid();
    return TRUE;
  }
  if (id == IDC_LINEUP_APPLY && code == BN_CLICKED) {
    Save();
    Backup();
    return TRUE;
  }
  if (id == IDC_LINEUP_INIT && code == BN_CLICKED) {
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_LINEUP_KIND));
    int k = kinds->GetCurSel();
    if (k < 0) k = 0;
    if (acdSteelReadFactoryFlags(k, m_flags)) {
      kinds->SetCurSel(k <= 6 ? k : 0);
      FillGrid();
    }
    return TRUE;
  }
  return BDL_CDialog::OnCommand(wParam, lParam);
}

BOOL ACD_SteelEditSizeListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && static_cast<int>(nm->idFrom) == IDC_LINEUP_GRID && nm->code == CSS_EVENT_CHANGE) {
    if (m_filling) return TRUE;
    auto* cell = reinterpret_cast<tagCSS_NOTIFY*>(lParam);
    const int k = static_cast<CComboBox*>(GetDlgItem(IDC_LINEUP_KIND))->GetCurSel();
    if (k >= 0 && k < ACD_LINEUP_KINDS && cell->row >= 2 && cell->row - 2 < ACD_LINEUP_SIZES)
      m_flags[k][cell->row - 2] = m_grid.GetText(cell->col, cell->row) == "0" ? 0 : 1;
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    GetDlgItem(IDC_LINEUP_APPLY)->EnableWindow(TRUE);
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}
