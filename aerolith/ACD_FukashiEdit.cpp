// The offset field of the member replacement dialogs (see ACD_FukashiEdit.h).
#include "ACD_FukashiEdit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "adl_dialog.h"

// Drives an edit and its label through the dialog given to Init, which has to come first: without
// a dialog the controls are left alone and Read returns the stored value. An id of 0 is skipped
// when showing or enabling.
void ACD_CFukashiEdit::Init(ADL_CDialog* dlg, int32_t edit, int32_t label) {
  dialog = dlg;
  editId = edit;
  labelId = label;
}

int32_t ACD_CFukashiEdit::Read() const {
  if (!dialog) return value;
  const std::string text = dialog->CtlText(editId);
  if (text.find_first_not_of(' ') == std::string::npos) return allowEmpty ? -1 : 0;
  // Decimals are cut off, so "12.7" reads as 12; text that does not start with a number reads as
  // 0.
  return static_cast<int32_t>(std::strtod(text.c_str(), nullptr));
}

void ACD_CFukashiEdit::SetValue(int32_t v) {
  value = v;
  if (!dialog) return;
  char buf[16] = "";
  if (v >= 0 && v <= 400) std::snprintf(buf, sizeof buf, "%d", v);
  dialog->SetCtlText(editId, buf);
}

void ACD_CFukashiEdit::Show(int cmd) {
  if (!dialog) return;
  for (int32_t id : {editId, labelId})
    if (id) dialog->ShowCtl(id, cmd != SW_HIDE);
}

void ACD_CFukashiEdit::Enable(int enable) {
  if (!dialog) return;
  for (int32_t id : {editId, labelId})
    if (id) dialog->EnableCtl(id, enable != 0);
}
