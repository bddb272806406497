// The steel support panel (see ACD_SteelDlg.h).
#include "ACD_SteelDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framekit.h"
#include "geomkit.h"
#include "zba_steel.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_STEELP_KIND, K::ComboList, "", 4, 2, 50, 60, false, nullptr, false},
    {IDC_STEELP_SIZE, K::ComboList, "", 58, 2, 110, 120, false, nullptr, false},
    {IDC_STEELP_SIZEDLG, K::Button, "SIZE", 172, 2, 30, 14, false, nullptr, false},
    {IDC_STEELP_FL_LABEL, K::Static, "FL：", 206, 4, 18, 10, false, nullptr, false},
    {IDC_STEELP_FL, K::Edit, "", 226, 2, 46, 12, false, nullptr, false},
    {IDC_STEELP_FL_SPIN, K::Spin, "", 272, 2, 10, 12, false, nullptr, false},
    {IDC_STEELP_PICTURE, K::Static, "", 286, 0, 30, 18, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_STEEL_PANEL_TEMPLATE, nullptr, 320, 18, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};
// The index is the kind, in the same order as kCodes and as the picture numbers in PictureId.
const char* const kKinds[3] = {"山形鋼", "溝形鋼", "Ｈ形鋼"};
const char* const kCodes[3] = {"DSNTKOZIL0", "DSNTKOZIC0", "DSNTKOZIH0"};
constexpr double kLevelLimit = 1000000;

}  // namespace

ACD_SteelDlg::ACD_SteelDlg(HWND parent)
    : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent), m_parm(std::make_unique<ZbaXBziParm>()) {}

// A kind outside 0 to 2, such as -1 from a combo without a selection, gives an empty code.
const char* ACD_SteelDlg::GetKozCode() const { return kind >= 0 && kind < 3 ? kCodes[kind] : ""; }

CString ACD_SteelDlg::SizeText(const int32_t* values, int form) { return ZbaXBziParmKoz::GetSteelDispStrEtc(values, form); }

// Each kind has 16 consecutive ids, in which the plain and the variant picture of a position
// alternate. Kind 1 at position 3 gives 5062, and 5063 with variant 1. Positions must be 1 to 8
// for the result to stay within the kind's block.
int ACD_SteelDlg::PictureId(int k, int pos, int var) {
  const int i = pos + (var == 1 ? 8 : 0) - 1;
  return i < 8 ? 5042 + 16 * k + 2 * i : 5042 + 16 * k + 2 * (i - 8) + 1;
}

// A level already at or past the limit in the direction of the step is returned unchanged, and a
// step that would cross the limit ends on it: 999800 plus 500 gives 1000000. The comparisons go
// through lfigCmpr1D instead of plain operators.
double ACD_SteelDlg::SpinLevel(double v, int delta, double step) {
  if (delta < 0) {
    if (lfigCmpr1D(v, kLevelLimit) >= 0) return v;
    return lfigCmpr1D(v + step, kLevelLimit) >= 0 ? kLevelLimit : v + step;
  }
  if (lfigCmpr1D(v, -kLevelLimit) <= 0) return v;
  return lfigCmpr1D(v - step, -kLevelLimit) <= 0 ? -kLevelLimit : v - step;
}

BOOL ACD_SteelDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_STEELP_FL, 8);
  InitList();
  return TRUE;
}

// Maps a combo row to its values: the first m_first rows are the history, the rest the size list.
// With m_first at 3, row 5 is rows[2]. A row past the end leaves the block and sizeIndex as they
// were.
void ACD_SteelDlg::takeRow(int row) {
  const int32_t* values = nullptr;
  if (row < m_first) values = zbaXBziHistory(*m_parm)[row].values;
  else if (row - m_first < m_parm->head.rows) values = m_parm->rows[row - m_first].values;
  if (!values) return;
  // The whole block is cleared first, so nothing of the previous size can remain in it.
  std::memset(sizeBlock, 0, sizeof sizeBlock);
  std::memcpy(sizeBlock, values, sizeof(int32_t) * ACD_STEEL_SIZE_VALUES);
  sizeIndex = row;
}

void ACD_SteelDlg::InitList() {
  ComboReset(IDC_STEELP_KIND);
  for (const char* k : kKinds) ComboAdd(IDC_STEELP_KIND, k);
  ComboSetCurSel(IDC_STEELP_KIND, kind);
  ComboReset(IDC_STEELP_SIZE);
  // Reset before reading, since only kind 2 lists a history; a count left from an H section would
  // shift the rows of the other kinds.
  m_first = 0;
  const char* code = GetKozCode();
  m_parm->SetBziCode(code);
  // Kind 2 calls the overload that also takes a number, and the cast picks its argument type.
  const int r = kind == 2 ? m_parm->GetXbziParm(uint16_t(5), code) : m_parm->GetXbziParm(code);
  if (r == 0 && m_parm->head.rows > 0) {
    if (kind == 2) {
      // The count is held within 0 to 5 before it is used as an index. The combo rows must match
      // m_first exactly, or takeRow would pick the wrong size.
      m_first = m_parm->head.history < 0 ? 0 : m_parm->head.history > 5 ? 5 : m_parm->head.history;
      for (int i = 0; i < m_first; ++i)
        ComboAdd(IDC_STEELP_SIZE, SizeText(zbaXBziHistory(*m_parm)[i].values, 0).GetString());
    }
    for (int i = 0; i < m_parm->head.rows; ++i) ComboAdd(IDC_STEELP_SIZE, SizeText(m_parm->rows[i].values, 1).GetString());
    // An index outside the new list selects nothing and leaves sizeBlock unchanged.
    if (sizeIndex >= 0 && sizeIndex < ComboCount(IDC_STEELP_SIZE)) {
      ComboSetCurSel(IDC_STEELP_SIZE, sizeIndex);
      takeRow(sizeIndex);
    }
  }
  DispFL();
  DispPicture();
}

// Finds the size by its display text. The form of the size list is tried first, then for kind 2
// the form used for the history rows. When neither matches, the selection and the block stay as
// they are.
int ACD_SteelDlg::SelectSize(const int32_t* block) {
  int row = ComboFindExact(IDC_STEELP_SIZE, SizeText(block, 1).GetString());
  if (row < 0 && kind == 2) row = ComboFindExact(IDC_STEELP_SIZE, SizeText(block, 0).GetString());
  if (row < 0) return -1;
  ComboSetCurSel(IDC_STEELP_SIZE, row);
  // The caller's values are taken, not those of the row found, so the block must hold
  // ACD_STEEL_SIZE_VALUES numbers.
  std::memcpy(sizeBlock, block, sizeof sizeBlock);
  sizeIndex = row;
  return row;
}

void ACD_SteelDlg::DispFL() {
  char buf[32];
  // Shows whole numbers; a fraction stays in level but not in the text.
  std::snprintf(buf, sizeof buf, "%.0f", level);
  SetCtlText(IDC_STEELP_FL, buf);
}

void ACD_SteelDlg::EnableFL(bool on) {
  EnableCtl(IDC_STEELP_FL, on);
  EnableCtl(IDC_STEELP_FL_SPIN, on);
}

void ACD_SteelDlg::DispPicture() {
  // The picture static names the bitmap it shows.
  SetCtlText(IDC_STEELP_PICTURE, std::to_string(PictureId(kind, position, variant)));
}

void ACD_SteelDlg::DoDataExchange(CDataExchange* pDX) {
  // Set beforehand so that the same code can fill the edit. When reading, the exchange overwrites
  // it, and level changes after the range check.
  m_xLevel = level;
  DDX_Text(pDX, IDC_STEELP_FL, m_xLevel);
  DDV_MinMaxDouble(pDX, m_xLevel, -kLevelLimit, kLevelLimit);
  level = m_xLevel;
}

bool ACD_SteelDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_STEELP_KIND && code == CBN_SELCHANGE) {
    kind = ComboGetCurSel(IDC_STEELP_KIND);
    // The old row means nothing in the new kind's list, so its first row is chosen before the
    // lists are filled again.
    sizeIndex = 0;
    InitList();
    return true;
  }
  if (id == IDC_STEELP_SIZE && code == CBN_SELCHANGE) {
    takeRow(ComboGetCurSel(IDC_STEELP_SIZE));
    return true;
  }
  if (id == IDC_STEELP_FL && code == EN_CHANGE) {
    level = std::atof(CtlText(IDC_STEELP_FL).c_str());
    return true;
  }
  if (id == IDC_STEELP_FL_SPIN && code == ADL_UDN_DELTAPOS) {
    // Starts from the typed text and steps by the level step of the current settings; DispFL then
    // shows the result.
    level = SpinLevel(std::atof(CtlText(IDC_STEELP_FL).c_str()), static_cast<int>(arg), BGB_sCSys.levelStep);
    DispFL();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
