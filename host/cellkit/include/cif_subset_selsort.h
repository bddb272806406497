// cellkit: the classification choice of a library registration (`CIF_Subset_SelSort`, template
// 4623): the target library, chosen by its management code among the libraries that the
// control master of the key letter lists ("<folder><letter>USUBCTR.MST"), and the large, middle
// and small classification letters (one character each; a middle or small level left empty is
// given as "0"). The
// caller presets the folder and the last chosen library; after OK the chosen library's file and
// the letters are its results.
#pragma once
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int CIF_SUBSET_SELSORT_TEMPLATE = 4623;
enum : int {
  IDC_CIF_SELSORT_LIBRARY = 1001,   // the library's management code
  IDC_CIF_SELSORT_LARGE = 1002,
  IDC_CIF_SELSORT_MIDDLE = 1003,
  IDC_CIF_SELSORT_SMALL = 1004,
};

class CIF_Subset_SelSort : public CDialog {
 public:
  CIF_Subset_SelSort(char keyLetter, CWnd* parent);
  CString m_strFolder;     // the library folder (with its separator)
  CString m_strLibrary;    // in: the library file chosen last; out: the chosen library file
  CString m_strCode;       // out: its management code
  CString m_strLarge, m_strMiddle, m_strSmall;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // A code the master does not list, or a letter that is not one single-byte character, keeps
  // the dialog open with its message.
  void OnOK() override;
  std::string GetLogDetail() const override { return m_strCode.str(); }

 private:
  char m_cKey;
  CString m_strChoice;
};
