// The length-edit record of the flexible-duct dialogs: the edit that shows a long flexible
// duct's length, the controls shown and enabled with it, and the length it stands for.
#pragma once
#include <cstdint>

class CWnd;

// The mark of a length that is not given: the smallest positive normal double (2^-1022).
constexpr double ACD_FLEXLEN_UNSET = 2.2250738585072014e-308;

class ACD_CFlexLenEdit {
 public:
  ACD_CFlexLenEdit() = default;
  bool IsUnset() const { return length == ACD_FLEXLEN_UNSET; }

  CWnd* dialog = nullptr;          // not owned; null until bound
  int32_t editId = 0;              // the edit that shows the length
  int32_t companionId1 = 0;        // shown and enabled with the edit (0 = none)
  int32_t companionId2 = 0;
  double length = ACD_FLEXLEN_UNSET;
  int32_t allowEmpty = 0;          // on: an empty edit stands for the unset mark
};
