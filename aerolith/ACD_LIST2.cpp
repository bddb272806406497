// The fixture table's panel.
#include "ACD_LIST2.h"

#include <cstdlib>
#include <string>

#include "ACC_FigNode.h"
#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {1100, K::Group, "全角文字数", 2, 0, 200, 30, false, nullptr, false},
    {1101, K::Static, "分類(&D):", 6, 12, 30, 10, false, nullptr, false},
    {IDC_LIST2_CLASS, K::Edit, "", 36, 10, 16, 12, false, nullptr, true},
    {1102, K::Static, "名称(&N):", 56, 12, 30, 10, false, nullptr, false},
    {IDC_LIST2_NAME, K::Edit, "", 86, 10, 16, 12, false, nullptr, true},
    {1103, K::Static, "個数(&C):", 106, 12, 30, 10, false, nullptr, false},
    {IDC_LIST2_COUNT, K::Edit, "", 136, 10, 16, 12, false, nullptr, true},
    {1104, K::Static, "備考(&B):", 156, 12, 30, 10, false, nullptr, false},
    {IDC_LIST2_REMARKS, K::Edit, "", 186, 10, 16, 12, false, nullptr, true},
    {1105, K::Group, "入替え", 206, 0, 40, 30, false, nullptr, false},
    {IDC_LIST2_BAR_PLACE, K::Static, "", 210, 10, 32, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 250, 8, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_LIST2_TEMPLATE, nullptr, 294, 32, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_LIST2::ACD_LIST2() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

BOOL ACD_LIST2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_toolbar.CreateBar(this);
  const RECT place = CtlRect(IDC_LIST2_BAR_PLACE);
  m_toolbar.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Show();
  SetSelection(nullptr);
  accFocusMainWnd();
  return TRUE;
}

void ACD_LIST2::Show() {
  SetCtlText(IDC_LIST2_CLASS, std::to_string(m_class));
  SetCtlText(IDC_LIST2_NAME, std::to_string(m_name));
  SetCtlText(IDC_LIST2_COUNT, std::to_string(m_count));
  SetCtlText(IDC_LIST2_REMARKS, std::to_string(m_remarks));
}

int ACD_LIST2::Validate() {
  if (!HasWindow()) return 0;
  struct Field {
    int id;
    int32_t* member;
    int low;
  };
  const Field fields[4] = {{IDC_LIST2_CLASS, &m_class, 4},
                           {IDC_LIST2_NAME, &m_name, 4},
                           {IDC_LIST2_COUNT, &m_count, 2},
                           {IDC_LIST2_REMARKS, &m_remarks, 2}};
  int firstBad = 0;
  const char* badLow = nullptr;
  bool changed = false;
  for (const Field& f : fields) {
    const std::string t = CtlText(f.id);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (t.empty() || *end || v < f.low || v > 99) {
      if (!firstBad) {
        firstBad = f.id;
        badLow = f.low == 4 ? "4" : "2";
      }
      continue;
    }
    if (v != *f.member) changed = true;
    *f.member = int32_t(v);
  }
  if (firstBad) {
    Show();
    const char* const inserts[] = {badLow, "99", nullptr};
    if (bmsgSet(0x404B2, 0, inserts, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(firstBad);
    SetEditSel(firstBad, 0, -1);
    return -1;
  }
  return changed ? 1 : 0;
}

bool ACD_LIST2::CountsValid() const {
  if (!HasWindow()) return true;
  const struct {
    int id, low;
  } fields[4] = {{IDC_LIST2_CLASS, 4}, {IDC_LIST2_NAME, 4}, {IDC_LIST2_COUNT, 2}, {IDC_LIST2_REMARKS, 2}};
  for (const auto& f : fields) {
    const std::string t = CtlText(f.id);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (t.empty() || *end || v < f.low || v > 99) return false;
  }
  return true;
}

bool ACD_LIST2::GetListData(tagAGB_List* out) {
  AGB_sCSys.GetListData(out);
  if (Validate() == -1) return false;
  out->counts[24] = m_class;
  out->counts[21] = m_name;
  out->counts[22] = m_count;
  out->counts[23] = m_remarks;
  return true;
}

void ACD_LIST2::Counts(int out[4]) const {
  out[0] = m_class;
  out[1] = m_name;
  out[2] = m_count;
  out[3] = m_remarks;
}

void ACD_LIST2::SetSelection(const tagACL_ListSel* sel) {
  if (sel) {
    m_sel = *sel;
  } else {
    m_sel.row = m_sel.column = -1;
    m_sel.Reset();
  }
  if (!m_toolbar.m_hWnd) return;
  m_toolbar.EnableButton(IDC_LIST2_UP, m_sel.canUp != 0);
  m_toolbar.EnableButton(IDC_LIST2_DOWN, m_sel.canDown != 0);
}

bool ACD_LIST2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && (id == IDC_LIST2_UP || id == IDC_LIST2_DOWN) && m_table) {
    if (Validate() == -1) return true;
    const int moved = id == IDC_LIST2_UP ? m_table->MoveUp(m_sel) : m_table->MoveDown(m_sel);
    if (moved) acmdCtableFixtureRedraw(1);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
