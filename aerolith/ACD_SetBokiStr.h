// "傍記文字設定" / "傍記文字変更": the text settings of annotation texts (colour, word pattern,
// font, character height, width, spacing and slant, row spacing, spacing between items, single-
// or double-byte digits, temporary or real display, and for each of four member kinds whether the
// texts stand on the member's centre line or outside it at a distance).
// Mode 0 edits every setting of the settings object. Mode 1 (batdisp 510) opens with the values
// that the picked texts share; a value they do not share is blank, and each setting has a check
// box that the dialog sets when the user changes the setting (clicking a set box gives the
// setting back its first value); the set boxes are the apply flags the step reads after OK.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"

class ZGB_CBoki_String_Attr;

// A word pattern of the annotation texts: its name, font and character values (height, width
// and character spacing in millimetres on paper, slant in degrees).
struct BCD_WordPattern {
  std::string name;
  std::string font;
  double height = 0, width = 0, spacing = 0;
  int8_t slant = 0;
};
// The nine annotation word patterns 0 to 8 of the host's text settings, into `out` (emptied
// first).
void acdLoadWordPatterns(std::vector<BCD_WordPattern>& out);

constexpr int ACD_SETBOKISTR_TEMPLATE = 4615;
enum : int {
  IDC_SBS_COLOR_MARK = 1368, IDC_SBS_PATTERN_MARK = 1067, IDC_SBS_FONT_MARK = 1054, IDC_SBS_HEIGHT_MARK = 1062,
  IDC_SBS_WIDTH_MARK = 1065, IDC_SBS_SPACING_MARK = 1069, IDC_SBS_SLANT_MARK = 1073, IDC_SBS_ROWSPC_MARK = 1070,
  IDC_SBS_ITEMSPC_MARK = 1071, IDC_SBS_DIGITS_MARK = 1072, IDC_SBS_DISPLAY_MARK = 1074,
  IDC_SBS_KIND1_MARK = 3598, IDC_SBS_KIND2_MARK = 3601, IDC_SBS_KIND3_MARK = 3610, IDC_SBS_KIND4_MARK = 3616,
  IDC_SBS_COLOR = 1020, IDC_SBS_PATTERN = 1104, IDC_SBS_FONT = 1109, IDC_SBS_HEIGHT = 1110, IDC_SBS_WIDTH = 1106,
  IDC_SBS_SPACING = 1107, IDC_SBS_SLANT = 1108, IDC_SBS_ROWSPC = 3594, IDC_SBS_ROWSPC_SPIN = 3595,
  IDC_SBS_ITEMSPC = 3596, IDC_SBS_ITEMSPC_SPIN = 3597, IDC_SBS_SINGLE = 3592, IDC_SBS_DOUBLE = 3593,
  IDC_SBS_TEMP = 3622, IDC_SBS_REAL = 3623,
};

// The settings of one of the dialog's entries: index into the flag arrays.
enum ACD_SbsSetting : int {
  SBS_COLOR, SBS_PATTERN, SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT, SBS_ROWSPC, SBS_ITEMSPC,
  SBS_DIGITS, SBS_DISPLAY, SBS_KIND1, SBS_KIND2, SBS_KIND3, SBS_KIND4, SBS_COUNT
};

class ACD_SetBokiString : public ADL_CDialog {
 public:
  ACD_SetBokiString(ZGB_CBoki_String_Attr* settings, int mode, HWND parent);

  // In: the display state of the texts (1 temporary, 0 real); out after OK in mode 1.
  int dispState = 0;
  // In: the layer the texts lie on (0 none shared): the colour list then offers "随層", the
  // colour of that layer, after the colour numbers.
  int32_t layer = 0;
  // In (mode 1): whether the picked texts share each value (the kinds: their position), and per
  // kind index whether they share the member spacing and whether any text stands on such a
  // member. Out after OK: which settings the user changed.
  uint8_t common[SBS_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  uint8_t spacingCommon[4] = {1, 1, 1, 1};
  uint8_t kindPresent[4] = {0, 0, 0, 0};
  uint8_t apply[SBS_COUNT] = {};

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;

 private:
  void mark(int setting);
  void revert(int setting);
  void showValue(int setting);
  void showKind(int i);
  void selectPattern(int n, bool marking);
  void toAnyPattern();
  int markId(int setting) const;
  bool shown(int setting) const { return m_mode == 0 || common[setting]; }

  ZGB_CBoki_String_Attr* m_settings;
  int m_mode;
  uint8_t m_marked[SBS_COUNT] = {};
  bool m_filling = false;
  // The values the dialog opened with (a reverted setting goes back to them).
  std::string m_initText[SBS_COUNT];
  int m_initColor = -1;     // combo index: 0 "図形と同じ", n the colour number n
  int m_initRadio[SBS_COUNT] = {};
  std::vector<BCD_WordPattern> m_patterns;
  int m_pattern = 0, m_initPattern = 0;   // word-pattern number, 255 none chosen
};
