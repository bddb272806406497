// The library customisation dialog of the air-conditioning product: the host's customisation
// dialog of the parts library, told its product letter and library text before it is shown.
#pragma once
#include "mfc/afxstr.h"
#include "win32/win32.h"

class AIF_Subset_Custom {
 public:
  // The parent window and the two help ids of the dialog (already converted by the caller).
  AIF_Subset_Custom(HWND parent, int helpId, int helpId2);
  virtual ~AIF_Subset_Custom() = default;
  // Modal: the session answers it by the first help id; unanswered it is cancelled (logged).
  int DoModal();

  char m_cProduct = 0;        // "A" for the air-conditioning product
  CString m_strLibrary;       // library text (CP932)

 protected:
  virtual BOOL OnInitDialog();

 private:
  HWND m_parent;
  int m_helpId;
  int m_helpId2;
};
