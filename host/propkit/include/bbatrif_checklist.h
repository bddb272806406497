// propkit's check list box: a list box whose lines each carry a check box. It is subclassed onto
// a list box of a dialog. The space key turns the check of the current line over (as a click on
// its box does) and tells the parent with CLBN_CHKCHANGE; the program sets and reads the checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxwin.h"

constexpr int CLBN_CHKCHANGE = 40;

class BBATRIF_CAttrCheckListBox : public CWnd {
 public:
  BBATRIF_CAttrCheckListBox() = default;
  ~BBATRIF_CAttrCheckListBox() override;

  // Adds a line at the end with its check (0 or 1) and item data; the line's index, LB_ERR
  // without a window.
  int AddString(const std::string& text, int check = 0, uintptr_t data = 0);
  void ResetContent();
  int GetCount() const;
  // The line's check, 0 for a line that does not exist; SetCheck ignores such a line.
  int GetCheck(int index) const;
  void SetCheck(int index, int check);
  uintptr_t GetItemData(int index) const;
  std::string GetText(int index) const;
  // The current line (the caret), LB_ERR when none.
  int GetCurSel() const;
  int SetCurSel(int index);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<int> m_checks;
};
