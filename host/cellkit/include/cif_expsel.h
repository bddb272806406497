// cellkit: the part choice of a library export (template 4625). The parts of the source library
// are listed by display code and name in a multiple-selection list; OK needs at least one
// chosen part and fills the caller's list with the chosen parts' display codes.
#pragma once
#include <string>
#include <vector>

#include "bliCAEAR.h"
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int CIF_SUBSET_EXPSEL_TEMPLATE = 4625;
enum : int {
  IDC_CIF_EXPSEL_LIST = 1021,   // the library's parts ("code name"), several may be chosen
  IDC_CIF_EXPSEL_ALL = 1022,    // chooses every part
};

// One part chosen for an export: its display code (CP932, terminated).
struct tagC_SelCompList {
  char code[32];
};

class CIF_SUBSET_EXP_USSEL : public CDialog {
 public:
  // The list receives the chosen parts on OK; `text` is kept for the callers.
  CIF_SUBSET_EXP_USSEL(CWnd* parent, B_CAEAR<tagC_SelCompList>* list, const char* source, const char* text);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  std::string GetLogDetail() const override;

 private:
  B_CAEAR<tagC_SelCompList>* m_pList;
  CString m_strSource;
  std::vector<CString> m_codes;     // the display codes in list order
  std::vector<CString> m_chosen;
};
