// cellkit: the parts-library dialogs of the host. CIF_Subset_Custom is the customisation dialog
// of a product's parts library: the caller tells it the product letter and the library text
// before it shows it modally.
#pragma once
#include <string>
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"
#include "win32/win32.h"

class CIF_Subset_Custom : public CDialog {
 public:
  // The parent window (may be null: the main frame then owns it) and the dialog's two ids, as
  // the product converted them. The first id is the dialog's template.
  CIF_Subset_Custom(HWND parent, UINT id, UINT id2);
  ~CIF_Subset_Custom() override = default;

  char m_cProduct = 0;        // the product letter ("A" air conditioning)
  CString m_strLibrary;       // the library text (CP932), shown as the dialog's title

 protected:
  // Shows the library text as the title.
  BOOL OnInitDialog() override;
  std::string GetLogDetail() const override;

 private:
  HWND m_parent;
  UINT m_id2;
};
