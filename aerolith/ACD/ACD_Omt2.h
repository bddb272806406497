// The page of the omission settings dialog for double-line rectangular ducts. Its symbol is a
// break line with an angle; instead of the ellipse ratio it has a size rule: below a duct size
// limit the symbol is the duct's size times a ratio, at and above it a fixed size. The rule
// applies while "シンボルを表示する" is ticked; a rule not shown keeps its values.
#pragma once
#include <cstdint>

#include "ACD_Omt1.h"
#include "acd_button.h"
#include "adl_dialog.h"
#include "agb_omit.h"
#include "bbatrif_color.h"
#include "bbatrif_linewidth.h"

constexpr int ACD_OMT2_TEMPLATE = 4551;
enum : int {
  IDC_OMT2_SAME_COLOR = 3266, IDC_OMT2_SAME_WIDTH = 3267,
  IDC_OMT2_PICTURE = 3100,
  IDC_OMIT_SHOW_SYMBOL = 3252,
  IDC_OMIT_SIZE_GROUP = 3259,
  IDC_OMIT_SIZE_LIMIT = 1012, IDC_OMIT_SIZE_LIMIT_SPIN = 1821,
  IDC_OMIT_SIZE_RATIO = 3253, IDC_OMIT_SIZE_RATIO_SPIN = 1819,
  IDC_OMIT_SIZE_ABOVE = 3254, IDC_OMIT_SIZE_ABOVE_SPIN = 1820,
};
constexpr int ACD_OMT2_PICTURE_BITMAP = 5011;

class ACD_Omt2 : public ADL_CDialog {
 public:
  ACD_Omt2();
  tagZGB_Omit data;           // the page's copy of the settings
  tagZGB_OmitBlock work;      // block 1

  // Checks the fields and stores them into block 1 of the copy; false (the range message shown,
  // the focus on the field) for a value out of range.
  bool Validate();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void enableSizeGroup();
  void showPickers();
  void onSpin(int spin, int delta);
  ACD_CImage m_picture{"aerolith.DLL"};
  BBATRIF_CColorComboBoxEx m_color;
  BBATRIF_CLineWidthComboBoxEx m_width;
  int m_sameColour = 0, m_sameWidth = 0;
  int m_sizeLimit = 0;
  double m_sizeRatio = 0;
};
