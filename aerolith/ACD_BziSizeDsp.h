// The size bar of the member placement (template 4132, a captionless panel in the command bar):
// the member's name, its width and height (the diameter in the width of a round duct) and the
// height of the pick being given, with its spin. The height is the level the next point is
// placed at; an area member locks it after its first corner, so that every corner lies at one
// level. Its size-list button lists the sizes the member is made in ("サイズ一覧"), and the size
// chosen there comes onto the bar; for a part without a size list it opens the pitch sizes (the
// four size pairs of the settings) instead. Its "AT"/"KB" button says whether a pick takes the
// sizes and level of what it meets ("AT"; design mode keeps it so) or is taken as given ("KB"),
// and its pop-in switch whether a part picked on a member's side takes the member's sizes (and
// an inline part is set into the run); both are kept in the host's settings between runs. For a
// long flexible duct the bar shows the duct's length ("長さ:"), which its path may not exceed.
#pragma once
#include <cstdint>
#include <string>

#include "ACD/ACD_FxLn.h"
#include "adl_dialog.h"
#include "mfc/afxstr.h"

constexpr int ACD_BZISIZEDSP_TEMPLATE = 4132;
enum : int {
  IDC_BSB_NAME = 1000,
  IDC_BSB_W = 1001,
  IDC_BSB_H = 1002,
  IDC_BSB_HEIGHT = 1006,
  IDC_BSB_SPIN = 1951,
  IDC_BSB_SIZE_LIST = 1010,
  IDC_BSB_ATKB = 1013,
  IDC_BSB_POPIN = 1963,
  IDC_BSB_FLEX_LEN = 1016,
  IDC_BSB_FLEX_SPIN = 1821,
  IDC_BSB_FLEX_LABEL = 1048,
};

class ACD_BziSizeDsp : public ADL_CDialog {
 public:
  ACD_BziSizeDsp();

  CString m_name;
  int32_t m_W = 0, m_H = 0;   // whole millimetres; 0 when the member takes no such size
  int32_t m_height = 0;       // the pick's height (level), whole millimetres
  bool m_sized = false;       // the member takes its sizes from the bar
  bool m_twoSizes = false;    // width and height (a rectangular member), else the width alone
  bool m_pipe = false;        // a pipe: the width is its nominal size
  CString m_code;             // the member's part code (its size list)
  int32_t m_allSame = 0;      // the pitch dialog's "すべて同サイズ", kept between openings
  bool m_longFlex = false;    // a long flexible duct: the bar shows its length ("長さ:")
  ACD_CFlexLenEdit m_flexLen; // the long flexible-duct length of the settings

  // The values into the controls.
  void ShowValues();
  // The controls into the values: 1, or 0 with message 0x404B2 (the bounds) at the first value
  // out of its range (sizes 1 to 32766, the height -99999 to 999999), the values unchanged. In
  // design mode a size may be 0 (not decided yet), but a width and a height only together: one
  // of them alone 0 is refused with message 0x500400D3 and both go back to the values last taken.
  int ReadValues();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The pitch sizes dialog for a part without a size list of its own: the four size pairs of
  // the member settings; the first becomes the bar's size.
  void OnPitchSizes();
};
