// The page of the omission settings dialog shared by six tabs: single-line and double-line
// round ducts and pipes, single-line rectangular ducts and bulk omission (and the flexible
// members' blocks, which no tab selects). Its kind says which block of the settings it edits;
// the symbol is a break line (with an angle) or an ear (an elliptic arc with a ratio), its
// colour and width those of the straight ("直管と同じ") or chosen in the pickers. The controls
// shared with the double-line rectangular ducts' page ACD_Omt2 keep the same ids there.
#pragma once
#include <cstdint>
#include <string>

#include "acd_button.h"
#include "adl_dialog.h"
#include "agb_omit.h"
#include "bbatrif_color.h"
#include "bbatrif_linewidth.h"

constexpr int ACD_OMT1_TEMPLATE = 4550;
enum : int {
  IDC_OMIT_PROTRUSION = 1014,
  IDC_OMIT_PROTRUSION_SPIN = 3245,
  IDC_OMIT_ANGLE = 3247,
  IDC_OMIT_ANGLE_SPIN = 3248,
  IDC_OMIT_RATIO = 1012,        // the ellipse ratio; the duct size limit on ACD_Omt2
  IDC_OMIT_RATIO_SPIN = 3251,
  IDC_OMIT_RATIO_CAPTION = 3249,
  IDC_OMIT_LINE_1 = 3243, IDC_OMIT_EAR_1 = 3244,     // single-line kinds
  IDC_OMIT_LINE_2 = 3255, IDC_OMIT_EAR_2 = 3256,     // double-line kinds
  IDC_OMIT_LINE_ALL = 3257, IDC_OMIT_EAR_ALL = 3258, // bulk omission
  IDC_OMIT_SAME_COLOR = 3270, IDC_OMIT_SAME_WIDTH = 3271,
  // The colour and width of a member kind's symbol, and the disabled placeholders that stand in
  // their place while "直管と同じ" is ticked.
  IDC_OMIT_COLOR = 3237, IDC_OMIT_WIDTH = 3239,
  IDC_OMIT_COLOR_SAME = 1141, IDC_OMIT_WIDTH_SAME = 1142,
  // Bulk omission's own colour and width.
  IDC_OMIT_BULK_COLOR = 3241, IDC_OMIT_BULK_WIDTH = 3252,
};
// A length or angle out of its range (with its two bounds); an ellipse ratio out of its range.
constexpr uint32_t ACD_MSG_OMIT_RANGE = 0x404B2;
constexpr uint32_t ACD_MSG_OMIT_RATIO = 0x4002A;
// The face colour the symbol pictures are drawn on (shown transparent).
constexpr uint32_t ACD_OMIT_PICTURE_BACK = 0xC0C0C0;

// Shared by both pages: "%d" / "%.2f" texts, a number read from a text, the range message shown
// in a box with the focus on the failing edit, and the pickers filled from a block.
std::string acdOmitText(const char* format, double v);
bool acdOmitNumber(const std::string& text, double* v);
bool acdOmitRefuse(ADL_CDialog* page, uint32_t code, const char* lo, const char* hi, int focus);
void acdOmitFillPickers(BBATRIF_CColorComboBoxEx& colour, BBATRIF_CLineWidthComboBoxEx& width, uint32_t c, int16_t w);
// A page's colour and width pickers, or their placeholders while the symbol takes the
// straight's colour or width.
void acdOmitShowPickers(ADL_CDialog* page, bool sameColour, bool sameWidth);
// Sets up an edit's spin: range, base 10, one acceleration and (for a spin that shows its
// number in the edit) the position.
void acdOmitSetupSpin(ADL_CDialog* page, int spin, int lo, int hi, unsigned increment, bool showsNumber, int pos);

class ACD_Omt1 : public ADL_CDialog {
 public:
  ACD_Omt1();
  tagZGB_Omit data;           // the page's copy of the settings
  int kind = 0;               // 0 rect single, 2/3 round, 4/5 pipe, 6 bulk, 7/8 flexible
  tagZGB_OmitBlock work;      // the block being edited

  // The block of the settings a kind edits (null for another kind).
  static tagZGB_OmitBlock* BlockOfKind(tagZGB_Omit* s, int kind);
  static bool IsSingleLineKind(int kind) { return kind == 0 || kind == 2 || kind == 4 || kind == 7; }
  static bool IsDoubleLineKind(int kind) { return kind == 3 || kind == 5 || kind == 8; }
  // Fills the controls from the copy's block of the kind; false for a kind the page has no
  // block for.
  bool LoadKind();
  // Checks the fields and stores them into the working block and the copy; false (the range
  // message shown, the focus on the field) for a value out of range.
  bool Validate();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void chooseSymbol(int id);
  void enableSymbolRows();
  void showPickers();
  void onSameColour();
  void onSpin(int spin, int delta);
  ACD_CButton m_buttons[6];
  BBATRIF_CColorComboBoxEx m_color, m_bulkColor;
  BBATRIF_CLineWidthComboBoxEx m_width, m_bulkWidth;
  int m_sameColour = 0, m_sameWidth = 0;
  int m_protrusion = 0, m_angle = 0;
  double m_ratio = 0;
};
