// The maker attribute list (see ACD_CINET3.h).
#include "ACD_CINET3.h"

namespace {
using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_CINET3_LIST, K::List, "", 6, 6, 200, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 80, 132, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CINET3_TEMPLATE, "属性", 212, 152, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};
}  // namespace

ACD_CINET3::ACD_CINET3(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The rows are built once, here, so the caller has to fill the three vectors before the dialog
// opens; m_names alone decides how many rows there are.
BOOL ACD_CINET3::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The control is bound to m_list first, since the columns and rows below go through it.
  m_list.SubclassDlgItem(IDC_CINET3_LIST, this);
  m_list.InitNewCtrl();
  RECT client{0, 0, 400, 200};
  m_list.GetClientRect(&client);
  const int width = client.right - client.left;
  // A client width of 400 gives columns of 120, 120 and 400.
  m_list.AddColumn("項目", width * 3 / 10, 0);
  m_list.AddColumn("値", width * 3 / 10, 0);
  m_list.AddColumn("単位", width, 0);
  m_list.DeleteAllItems();
  for (size_t i = 0; i < m_names.size(); ++i) {
    const int row = m_list.InsertItem(int(i), m_names[i]);
    // A missing value or unit leaves its cell blank instead of reading past the end of a shorter
    // vector.
    m_list.SetItemText(row, 1, i < m_values.size() ? static_cast<const char*>(m_values[i]) : "");
    m_list.SetItemText(row, 2, i < m_units.size() ? static_cast<const char*>(m_units[i]) : "");
  }
  return TRUE;
}

// An attribute W of 300 mm as the only row gives "rows=1 W|300|mm".
std::string ACD_CINET3::GetLogDetail() const {
  std::string d = "rows=" + std::to_string(m_list.GetItemCount());
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    d += " " + m_list.GetItemText(i, 0).str() + "|" + m_list.GetItemText(i, 1).str() + "|" + m_list.GetItemText(i, 2).str();
  return d;
}
