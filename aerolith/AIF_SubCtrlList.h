// The library list of the parts-library import and export: which libraries an import may go
// into (a user library of the same classification master as the file imported).
#pragma once
#include "cif_sbie.h"

class AIF_CSubsetCtrlList : public CSubsetCtrlList {
 public:
  // mode 1 import of kind 10, 3 import of kind 12, 2 export.
  AIF_CSubsetCtrlList(const CString& source, short kind, short mode, CWnd* parent);

 protected:
  int CheckTarget(const Entry& entry) override;

 private:
  CString m_strSource;
  short m_nKind;
};
