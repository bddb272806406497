// The length-edit record of the flexible-duct dialogs: the edit that shows a long flexible
// duct's length, the controls shown and enabled with it, and the length it stands for.
#pragma once
#include <cstdint>

class CWnd;
class Z_CBziComn;
struct B_FigNode;

// The length of a flexible member's path at its sheet's scale, and the nominal length of a long
// flexible duct written into it.
double acmdFlexPathLength(const Z_CBziComn& member);
// The length of a part along its vertex points, at its sheet's own scale where it has one; 0 for
// fewer than two points.
double acdBziVertexPathLength(const Z_CBziComn& member);
void acmdFlexWriteLength(B_FigNode* node, double length);

// The mark of a length that is not given: the smallest positive normal double (2^-1022).
constexpr double ACD_FLEXLEN_UNSET = 2.2250738585072014e-308;

// The field keeps the current long flexible-duct length of the air-conditioning settings: every
// value it accepts (500 to 10000 mm) is written back there, so each dialog that shows the field
// shows the same length. The dialog is an air-conditioning dialog (ADL_CDialog).
class ACD_CFlexLenEdit {
 public:
  ACD_CFlexLenEdit() = default;
  bool IsUnset() const { return length == ACD_FLEXLEN_UNSET; }

  void Init(CWnd* dlg, int32_t edit, int32_t first, int32_t second);
  void Show(int cmd);
  void Enable(int enable);
  // The setting (5000 when outside 500..10000, also written back) shown and kept.
  double LoadSetting();
  // The edit read, clamped to 500..10000 and shown again (an empty edit with allowEmpty: unset).
  void ReadEdit();
  double GetLength();
  void SetLength(double x);
  // A step of the up-down control: 500 up for a negative delta, down otherwise.
  void OnSpin(int delta);

  CWnd* dialog = nullptr;          // not owned; null until bound
  int32_t editId = 0;              // the edit that shows the length
  int32_t companionId1 = 0;        // shown and enabled with the edit (0 = none)
  int32_t companionId2 = 0;
  double length = ACD_FLEXLEN_UNSET;
  int32_t allowEmpty = 0;          // on: an empty edit stands for the unset mark
};
