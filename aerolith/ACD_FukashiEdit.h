// The offset ("ふかし") field of the member replacement dialogs: the edit and label that show how
// far a box's sides stand out of the duct it is made over, 0 to 400 (both plug-ins' dialogs).
#pragma once
#include <cstdint>

class ADL_CDialog;

// The offset ("ふかし") field: an edit and its label.
class ACD_CFukashiEdit {
 public:
  void Clear() { *this = ACD_CFukashiEdit{}; }
  void Init(ADL_CDialog* dlg, int32_t edit, int32_t label);
  // The whole number of the edit; -1 for an empty edit when empty is allowed.
  int32_t Read() const;
  // Shows the value for 0..400, an empty edit for any other.
  void SetValue(int32_t v);
  void Show(int cmd);
  void Enable(int enable);

  ADL_CDialog* dialog = nullptr;   // not owned
  int32_t editId = 0;
  int32_t labelId = 0;
  int32_t value = 0;
  int32_t allowEmpty = 0;
};
