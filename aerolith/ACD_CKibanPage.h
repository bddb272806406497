// The equipment-number page "機番" of the drawing-settings sheet: the frame around an equipment
// number (circle, ellipse or hexagon and its sizes; each kind keeps its own sizes while another
// is shown), its colour and line width, the layer the number goes to, and the text style (font,
// height, width, spacing, slant) with the word patterns of the host's text settings and the
// machine's fonts.
#pragma once

#include <string>
#include <vector>

#include "ACD_CDrawPropertyPage.h"
#include "ACD_SetBokiStr.h"
#include "zgb_kiban.h"

constexpr int ACD_KIBANPAGE_TEMPLATE = 4612;
enum : int {
  IDC_KIBAN_CIRCLE = 3562,
  IDC_KIBAN_ELLIPSE = 3563,
  IDC_KIBAN_HEXAGON = 3564,
  IDC_KIBAN_A = 3568,
  IDC_KIBAN_B = 3569,
  IDC_KIBAN_C = 3570,
  IDC_KIBAN_COLOR = 1020,
  IDC_KIBAN_WIDTH = 1048,
  IDC_KIBAN_LAYER_DRAW = 1290,
  IDC_KIBAN_LAYER_SET = 1526,
  IDC_KIBAN_LAYER = 3729,
  IDC_KIBAN_PATTERN = 1104,
  IDC_KIBAN_FONT = 1109,
  IDC_KIBAN_HEIGHT = 1110,
  IDC_KIBAN_TEXT_WIDTH = 1106,
  IDC_KIBAN_SPACING = 1107,
  IDC_KIBAN_SLANT = 1108,
};

class ACD_CKibanPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CKibanPage();
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void OnReset() override;
  // The settings of `source` into the working record's, shown.
  virtual void LoadKiban(const ZGB_CKiban* source);

  int32_t kind = -1;
  double sizes[6] = {};   // circle radius, ellipse radii, hexagon sizes
  double a = 0, b = 0, c = 0, height = 0, width = 0, spacing = 0;
  int slant = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // Gives the colour and width lists their sample colours for the colour and layer chosen.
  void showSamples();
  void showFrame();
  void keepSizes();
  void fillEdits();
  // A word pattern (1 to 8) shown: its font and values selected and remembered.
  void applyPattern(int index);
  // The font and values shown remembered (the texts of the font and the number lists).
  void rememberText();
  ZGB_CShoki* m_whole = nullptr;
  std::vector<BCD_WordPattern> m_patterns;
  int m_pattern = 0;           // the pattern shown last loaded, chosen or stored
  std::string m_font;          // the font name shown last
  std::string m_values[4];     // height, width, spacing and slant shown last
};
