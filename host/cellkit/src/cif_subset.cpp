// The parts-library customisation dialog over the class library's modal loop: the session that
// drives the host answers it by its template id; unanswered it is cancelled.
#include "cif_subset.h"
#include "mfc/afxwin_internal.h"

namespace {
// Every id a product converts may name the dialog, so its template is made on first use: the
// title and the OK and Cancel buttons.
void ensureTemplate(UINT id) {
  static const int anchor = 0;
  if (hs::findDialogTemplate(int(id), &anchor)) return;
  hs::DialogTemplate t;
  t.id = int(id);
  t.caption = "";
  t.style = WS_POPUP | WS_CAPTION;
  t.controls = {{IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON}, {IDCANCEL, WC_BUTTONA, "Cancel", BS_PUSHBUTTON}};
  hs::registerDialogTemplate(t, &anchor);
}
}  // namespace

CIF_Subset_Custom::CIF_Subset_Custom(HWND parent, UINT id, UINT id2)
    : CDialog(id, parent ? CWnd::FromHandle(parent) : nullptr), m_parent(parent), m_id2(id2) {
  ensureTemplate(id);
}

BOOL CIF_Subset_Custom::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strLibrary);
  return TRUE;
}

std::string CIF_Subset_Custom::GetLogDetail() const {
  return std::string("product=") + (m_cProduct ? std::string(1, m_cProduct) : "") + " help=" +
         std::to_string(m_nIDTemplate) + "," + std::to_string(m_id2) + (m_parent ? "" : " no parent");
}
