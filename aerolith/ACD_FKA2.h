// The dialog "風量付加" (added air volume) and the base it shares with "流量付加" (added flow,
// ACD_FKA3.h): the values at up to four ports of a part in rows 1 to 4, the rows beyond the
// part's ports disabled, a two-port part's second value following the first; each value 0 to
// 9999999.99, and with three or four ports one value must be the sum of the others.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_FKA2_TEMPLATE = 4112;   // air volume
constexpr int ACD_FKA3_TEMPLATE = 4113;   // flow
enum : int {
  IDC_FKA_LABEL1 = 1604,
  IDC_FKA_EDIT1 = 1012,
  IDC_FKA_EDIT2 = 1013,
  IDC_FKA_EDIT3 = 1027,
  IDC_FKA_EDIT4 = 1020,
};
// A value outside the range, or a total that does not add up (the text is its insert).
constexpr uint32_t ACD_FKA_MSG = 0x500400AF;

// The values a dialog shows and gives back.
struct tagACD_FukaValues {
  int32_t count = 0;        // values shown, 0 to 4
  double value[4] = {0, 0, 0, 0};
  int32_t check = 1;        // air volume: 1 = the total must add up (the flow always checks)
};

class ACD_CBFukaDlg;
// The check of an edit as the focus moves (EN_KILLFOCUS or EN_SETFOCUS of edit `id`): an edit
// left is remembered (unless a check message is showing), and entering any edit checks the one
// remembered: a number from 0 to 9999999.99 is rewritten in the dialog's format and forgotten;
// any other text shows the range message and takes the focus back with its text selected.
// False when the check failed.
bool acdFukaCheckEdit(ACD_CBFukaDlg* dlg, int code, int id);

// The shared dialog of the two quantities.
class ACD_CBFukaDlg : public ADL_CDialog {
 public:
  // `units`: the unit setting of the drawing (1 "[CMH]"/"[l/min]", else "[m3/h]"/"[L/min]").
  ACD_CBFukaDlg(const ADL_DlgTemplate* tmpl, HWND parent, tagACD_FukaValues* values, bool air, int units);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  friend bool acdFukaCheckEdit(ACD_CBFukaDlg* dlg, int code, int id);
  int m_leftEdit = 0;          // the edit last left and not yet checked
  bool m_checking = false;     // a check's message is showing
  // The text of an edit as a value within the range; false (with the message shown and the
  // focus on the edit) for one outside it.
  bool CheckEdit(int id, double* out);
  tagACD_FukaValues* m_values;
  bool m_air;
  int m_units;
};

class ACD_CBFukaFuuryo : public ACD_CBFukaDlg {
 public:
  ACD_CBFukaFuuryo(HWND parent, tagACD_FukaValues* values, int units);
};

// The template of the air-volume dialog (air) or of the flow dialog.
const ADL_DlgTemplate* acdFukaTemplate(bool air);
