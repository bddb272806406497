// The part choice of a library export (see cif_expsel.h).
#include "cif_expsel.h"

#include <cstring>
#include <string>

#include "cif_sbie.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "win32/listbox_sel.h"
#include "win32/win32.h"

// Offers the parts of a library in a multiple-selection list and returns the chosen codes in the
// caller's list. OnInitDialog fills m_codes and the list box in step, and OnOK depends on that to
// turn row numbers back into codes. The caller's list is changed only by an OK with at least one
// row selected.
HS_DIALOG_TEMPLATE({CIF_SUBSET_EXPSEL_TEMPLATE,
                    "出力する部品の選択",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_CIF_EXPSEL_LIST, WC_LISTBOXA, "", LBS_NOTIFY | LBS_MULTIPLESEL},
                     {IDC_CIF_EXPSEL_ALL, WC_BUTTONA, "全選択", BS_PUSHBUTTON},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON}}});

CIF_SUBSET_EXP_USSEL::CIF_SUBSET_EXP_USSEL(CWnd* parent, B_CAEAR<tagC_SelCompList>* list, const char* source,
                                           const char*)
    : CDialog(CIF_SUBSET_EXPSEL_TEMPLATE, parent), m_pList(list), m_strSource(source ? source : "") {}

BOOL CIF_SUBSET_EXP_USSEL::OnInitDialog() {
  CDialog::OnInitDialog();
  m_codes.clear();
  HWND list = nullptr;
  GetDlgItem(IDC_CIF_EXPSEL_LIST, &list);
  CIF_SDB lib;
  // A library that cannot be opened still shows the dialog, with an empty list; OK then does
  // nothing and the user has to cancel.
  if (!lib.Open(m_strSource, 0, 0, nullptr)) return TRUE;
  // Only the parts (record kind 4) are offered; classification rows are not parts.
  for (lib.MoveFirst(); !lib.IsEOF(); lib.MoveNext()) {
    if (lib.m_RecKind != 4 || lib.m_DispCode.IsEmpty()) continue;
    // Skipped records enter neither list, and the list box has no LBS_SORT style, so row i stays
    // m_codes[i]. Sorting the box would make OnOK return the wrong parts.
    m_codes.push_back(lib.m_DispCode);
    const std::string row = lib.m_DispCode.str() + " " + lib.m_Name.str();
    if (list) ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
  lib.Close();
  return TRUE;
}

BOOL CIF_SUBSET_EXP_USSEL::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_CIF_EXPSEL_ALL) {
    HWND list = nullptr;
    GetDlgItem(IDC_CIF_EXPSEL_LIST, &list);
    // An index of -1 applies LB_SETSEL to every row.
    if (list) ::SendMessageA(list, LB_SETSEL, TRUE, -1);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CIF_SUBSET_EXP_USSEL::OnOK() {
  HWND list = nullptr;
  GetDlgItem(IDC_CIF_EXPSEL_LIST, &list);
  // Cleared before the count is checked, so a refused OK also drops an earlier choice from the log
  // detail.
  m_chosen.clear();
  const LRESULT n = list ? ::SendMessageA(list, LB_GETSELCOUNT, 0, 0) : 0;
  if (n <= 0) return;   // OK needs a chosen part; without one the list stays open
  std::vector<int> rows(static_cast<size_t>(n));
  const LRESULT got = ::SendMessageA(list, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(rows.data()));
  // The message returns the number of rows copied, or LB_ERR (-1), in which case the loop does not
  // run.
  for (LRESULT i = 0; i < got; ++i) {
    const size_t r = static_cast<size_t>(rows[static_cast<size_t>(i)]);
    if (r < m_codes.size()) m_chosen.push_back(m_codes[r]);
  }
  if (m_pList) {
    // The choice replaces what the caller's list held.
    m_pList->RemoveAll();
    for (const CString& c : m_chosen) {
      tagC_SelCompList e{};
      // The entry starts zeroed and its last byte is never written, so a code too long for the
      // field is cut but still terminated.
      std::strncpy(e.code, c, sizeof e.code - 1);
      m_pList->Add(e);
    }
  }
  CDialog::OnOK();
}

std::string CIF_SUBSET_EXP_USSEL::GetLogDetail() const {
  // Two parts with the second chosen give "offered=A1,B2 chosen=B2".
  std::string d = "offered=";
  for (size_t i = 0; i < m_codes.size(); ++i) d += (i ? "," : "") + m_codes[i].str();
  if (!m_chosen.empty()) {
    d += " chosen=";
    for (size_t i = 0; i < m_chosen.size(); ++i) d += (i ? "," : "") + m_chosen[i].str();
  }
  return d;
}
