// The dialog "接続離れの措置": a member has moved away from a member it was joined to, and the
// user chooses whether the members keep their places (the joint stays open, a warning circle
// marks it) or the joint is made to hold again.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_INQCONNECT_TEMPLATE = 4256;
enum : int {
  IDC_INQCONNECT_KEEP_POSITION = 1814,
  IDC_INQCONNECT_KEEP_CONNECTION = 1815,
  IDC_INQCONNECT_APPLY_ALL = 1816,
};
// Bits of the answer word.
enum : int32_t {
  ACD_GAP_KEEP_POSITION = 0x1,
  ACD_GAP_KEEP_CONNECTION = 0x2,
  ACD_GAP_APPLY_ALL = 0x10,
  ACD_GAP_NO_APPLY_ALL = 0x100,   // in only: the check box is hidden
};

class ACD_CDlgInqConnect : public ADL_CDialog {
 public:
  explicit ACD_CDlgInqConnect(HWND parent);
  int32_t m_answer = 0;   // in: the answer word so far; out: the choice

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Closed without a choice: the members keep their places, as with button 1814.
  void OnCancel() override;
  // Button 1814: the members keep their places; button 1815: the joint is made to hold again.
  // Each ends the dialog with its bit, and the apply-to-following bit when the box is ticked.
  void OnKeepPosition();
  void OnKeepConnection();

 private:
  void Answer(int32_t choice);
};
