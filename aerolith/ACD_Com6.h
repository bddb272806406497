// The equipment colour and line-width dialog (template 4586): a colour per equipment layer and a
// line width per layer and display-scale range, edited in a copy and written into the caller's
// colour-and-width set only on OK.
#pragma once
#include <cstdint>
#include <string>

#include "adl_dialog.h"
#include "zgb_compcw.h"

struct BGB_CZum;

constexpr int ACD_COM6_TEMPLATE = 4586;
enum : int {
  IDC_COM6_SCALE = 1195,
  IDC_COM6_COLOR0 = 3363,        // colour of row n: 3363 + n
  IDC_COM6_WIDTH0 = 3375,        // width of row n: 3375 + n
  IDC_COM6_COLOR_PH0 = 1017,     // disabled colour placeholder of row n: 1017 + n
  IDC_COM6_WIDTH_PH0 = 3411,     // disabled width placeholder of row n: 3411 + n
  IDC_COM6_SAME_COLOR = 1949,
  IDC_COM6_SAME_WIDTH = 3496,
};

// The colour entries of the colour combos: the top entry "登録色" (no colour of the row's own)
// and the standard colours 1 to 16. The width entries: the widths in hundredths of a millimetre
// and, last, the entry " 登録線幅" (no width of the row's own).
constexpr int ACD_COM_COLOR_COUNT = 16;
extern const int16_t acdComWidths[];
extern const int acdComWidthCount;
// The texts of a colour entry ("色n") and of a width entry (millimetres, "%4.2f").
std::string acdComColorText(uint32_t color);
std::string acdComWidthText(int16_t width);

class ACD_Com6 : public ADL_CDialog {
 public:
  ACD_Com6(ZGB_CCompColorWidth* target, int16_t zid, HWND parent);

  // Rows without ◆: they follow row 1 while a "same" check is set.
  static bool FollowsRow1(int row) { return row == 2 || (row >= 4 && row <= 9); }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowWidths();
  void TakeWidths();
  void ShowSame(bool colour);

  BGB_CZum* m_zum = nullptr;
  uint32_t m_color[ZGB_COMP_LAYERS] = {};
  int16_t m_width[ZGB_COMP_LAYERS][ZGB_COMP_RANGES] = {};
  uint8_t m_colorFlag[ZGB_COMP_LAYERS] = {};
  uint8_t m_widthFlag[ZGB_COMP_LAYERS][ZGB_COMP_RANGES] = {};
  int32_t m_range = 0;
  ZGB_CCompColorWidth* m_target;
};
