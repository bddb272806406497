// The dialog "割込変更": the widths of a split fitting's outlets (two or three), whose sum must be
// the inlet's width. The first two widths are typed or stepped; the last one follows.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "member_wari.h"

struct ZGB_CShoki;

constexpr int ACD_WARI_TEMPLATE = 4620;
enum : int {
  IDC_WARI_LABEL3 = 3644,
  IDC_WARI_EDIT1 = 3645,
  IDC_WARI_EDIT2 = 3646,
  IDC_WARI_EDIT3 = 3647,
  IDC_WARI_SPIN1 = 3648,
  IDC_WARI_SPIN2 = 3649,
  IDC_WARI_SPIN3 = 3650,
  IDC_WARI_NOTE = 3651,
};
constexpr uint32_t ACD_WARI_MSG_SUM = 0x50040113;    // the widths do not add up to the inlet's
constexpr uint32_t ACD_WARI_MSG_RANGE = 0x404B2;     // a width of 0 (the range is its texts)

class ACD_CChgWariDlg : public ADL_CDialog {
 public:
  // `split`: the fitting's outlets, letter, inlet width and split values; `shoki` gives the
  // spin's steps (none: 50).
  ACD_CChgWariDlg(HWND parent, const tagZFG_WariInfo& split, const ZGB_CShoki* shoki);

  int m_nWidth[3] = {0, 0, 0};    // the outlet widths as the fields show them
  int16_t m_nNewA = 0, m_nNewB = 0;
  bool m_bChanged = false;        // OK with another split than the fitting's

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The arrows of outlets 1 and 2 step the value and work the others out again; those of
  // outlet 3 step it alone; leaving the value of outlet 1 or 2 works the others out again.
  void OnSpin1(int delta);
  void OnSpin2(int delta);
  void OnSpin3(int delta);
  void OnValueKillFocus();

 private:
  void Exchange(bool fromFields);
  void Recalc();
  void StepValue(int editId, int delta);
  int Step() const;

  tagZFG_WariInfo m_split;
  const ZGB_CShoki* m_shoki;
};
