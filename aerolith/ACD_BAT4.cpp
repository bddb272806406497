// The name addition dialog (see ACD_BAT4.h).
#include "ACD_BAT4.h"

#include <iterator>

#include "figstore.h"
#include "framekit.h"

namespace {
using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_BAT4_STRAIGHT, K::Radio, "直管のみ対象", 10, 8, 120, 10, false, nullptr, false},
    {IDC_BAT4_OTHER, K::Radio, "直管以外（継手、バルブ等）対象", 10, 20, 150, 10, false, nullptr, false},
    {IDC_BAT4_RESET, K::Radio, "初期化", 10, 32, 60, 10, false, nullptr, false},
    {-1, K::Static, "名称(&N)：", 10, 48, 36, 8, false, nullptr, false},
    {IDC_BAT4_NAME, K::Edit, "", 48, 46, 110, 12, false, nullptr, false},
    {-1, K::Static, "※数量拾いでは、ここで設定された", 10, 64, 150, 8, false, nullptr, false},
    {-1, K::Static, "名称がキーとなり集計されます。", 10, 74, 150, 8, false, nullptr, false},
    {IDOK, K::Button, "OK", 10, 90, 46, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 62, 90, 46, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 114, 90, 46, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_BAT4_TEMPLATE, "名称付加", 170, 110, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};
constexpr size_t kNameBytes = 20;
}  // namespace

ACD_BAT4::ACD_BAT4(HWND parent, const std::string& name, int count, int m, const std::vector<B_FigNode*>& straight,
                   const std::vector<B_FigNode*>& other)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), mode(m), m_name(name), m_count(count), m_straight(straight),
      m_other(other) {}

// Every member of both lists is set, not just those of the mode, so a change of mode also takes
// the highlight off the group left behind.
void acdBat4Highlight(int m, const std::vector<B_FigNode*>& straight, const std::vector<B_FigNode*>& other) {
  for (B_FigNode* f : straight) bdspVivid(f, m == 0 || m == 2 ? 0x20002 : 0x20000, 0);
  for (B_FigNode* f : other) bdspVivid(f, m == 1 || m == 2 ? 0x20002 : 0x20000, 0);
}

void ACD_BAT4::highlight(int m) { acdBat4Highlight(m, m_straight, m_other); }

void ACD_BAT4::checkOk() { EnableCtl(IDOK, mode == 2 || !CtlText(IDC_BAT4_NAME).empty()); }

BOOL ACD_BAT4::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_BAT4_NAME, static_cast<int>(kNameBytes));
  // The name is offered only for a count of 1. Otherwise the box starts empty, and OK stays
  // disabled until something is typed or reset is chosen.
  if (m_count == 1) SetCtlText(IDC_BAT4_NAME, m_name);
  // With members of one kind only, the other kind's radio is disabled and a mode naming it moves
  // to the kind present. Reset, mode 2, is left alone.
  if (m_straight.empty() && !m_other.empty()) {
    if (mode == 0) mode = 1;
    EnableCtl(IDC_BAT4_STRAIGHT, false);
  } else if (!m_straight.empty() && m_other.empty()) {
    if (mode == 1) mode = 0;
    EnableCtl(IDC_BAT4_OTHER, false);
  }
  if (mode < 0 || mode > 2) mode = 0;
  // The three radio ids are consecutive in mode order, so mode 1 is 3658 + 1 = 3659. OnCtlNotify
  // subtracts the same base to get the mode back, so the ids must not be reordered.
  CheckRadio(IDC_BAT4_STRAIGHT, IDC_BAT4_RESET, IDC_BAT4_STRAIGHT + mode);
  EnableCtl(IDC_BAT4_NAME, mode != 2);
  highlight(mode);
  checkOk();
  return TRUE;
}

bool ACD_BAT4::OnCtlNotify(int id, int code, intptr_t arg) {
  if ((id == IDC_BAT4_STRAIGHT || id == IDC_BAT4_OTHER || id == IDC_BAT4_RESET) && code == BN_CLICKED) {
    mode = id - IDC_BAT4_STRAIGHT;
    EnableCtl(IDC_BAT4_NAME, mode != 2);
    highlight(mode);
    checkOk();
    return true;
  }
  if (id == IDC_BAT4_NAME && code == EN_CHANGE) {
    checkOk();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_BAT4::OnOK() {
  std::string name = CtlText(IDC_BAT4_NAME);
  if (name.size() > kNameBytes) name.resize(kNameBytes);
  // An empty name leaves the dialog open unless the names are reset.
  if (mode != 2 && name.empty()) return;
  // In reset mode the disabled box may still hold text, which lands here too, so the caller has to
  // look at `mode` first.
  result = name;
  // Mode -1 matches neither group, so all members are shown plain before the dialog closes;
  // OnCancel does the same.
  highlight(-1);
  ADL_CDialog::OnOK();
}

void ACD_BAT4::OnCancel() {
  highlight(-1);
  ADL_CDialog::OnCancel();
}
