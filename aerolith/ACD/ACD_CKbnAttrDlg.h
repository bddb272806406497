// The attribute dialog "機番変更" of the equipment-number command: frame shape and sizes, colour,
// line width, layer and text style of the selected labels, each with a change mark.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_SetBokiStr.h"
#include "adl_dialog.h"
#include "bform.h"
#include "bkiban_attr.h"

struct BGB_CZum;

// The attributes of labels and which of them to change (the dialog's order of the flags).
struct tagACD_KibanAttr {
  int32_t layer = B_CIfLayer::Undefined();
  uint32_t color = BKB_COLOR_PECULIAR;
  int16_t lineWidth = BKB_WIDTH_PECULIAR;
  uint8_t shape = 255;      // 0 circle, 1 ellipse, 2 hexagon
  double sizeA = 0, sizeB = 0, sizeC = 0;
  double height = 0, width = 0;
  double spacing = -2.0;
  int8_t slant = -90;
  uint8_t pattern = 255;
  std::string font;
  enum : int { F_LAYER, F_COLOR, F_WIDTH, F_SHAPE, F_HEIGHT, F_WIDTH_TEXT, F_SPACING, F_SLANT, F_PATTERN, F_FONT, F_COUNT };
  uint8_t flags[F_COUNT] = {};
};
using tagACD_KibanDlgAttr = tagACD_KibanAttr;
// The unset layer and colour of a label record are the attribute views' undefined layer and
// "figure" colour, so that the host reads a merged record as it reads its own.
static_assert(B_CIfLayer::Undefined() == BKB_LAYER_UNDEFINED, "undefined layer of a label record");
static_assert(BKB_COLOR_PECULIAR == 0xFFFFFFFFu, "peculiar colour of a label record (B_CIfColor::SetPeculiar(1))");

// Resets the record to its unset values; layer, colour and line width stay.
void acdKibanAttrReset(tagACD_KibanAttr* rec);
// The figure's attribute record of a dialog record: the values copied, the flags re-ordered.
void acmdKibanAttrToFig(const tagACD_KibanAttr& dlg, tagACD_KibanFigAttr* fig);
// A dialog record of a figure's attribute record (flags 0).
tagACD_KibanAttr acmdKibanAttrFromFig(const tagACD_KibanFigAttr& fig);

constexpr int ACD_KBNATTR_TEMPLATE = 4613;
enum : int {
  IDC_KBA_TAKE = 3,
  IDC_KBA_SHAPE_MARK = 3572,
  IDC_KBA_CIRCLE = 3562,
  IDC_KBA_ELLIPSE = 3563,
  IDC_KBA_HEXAGON = 3564,
  IDC_KBA_SIZE_A = 3568,
  IDC_KBA_SIZE_B = 3569,
  IDC_KBA_SIZE_C = 3570,
  IDC_KBA_COLOR_MARK = 1368,
  IDC_KBA_COLOR = 1020,
  IDC_KBA_WIDTH_MARK = 1370,
  IDC_KBA_WIDTH = 1048,
  IDC_KBA_LAYER_MARK = 1371,
  IDC_KBA_LAYER = 3729,
  IDC_KBA_LAYER_CHOICE = 1286,
  IDC_KBA_PATTERN_MARK = 1067,
  IDC_KBA_PATTERN = 1104,
  IDC_KBA_FONT_MARK = 1054,
  IDC_KBA_FONT = 1109,
  IDC_KBA_HEIGHT_MARK = 1062,
  IDC_KBA_HEIGHT = 1110,
  IDC_KBA_TWIDTH_MARK = 1065,
  IDC_KBA_TWIDTH = 1106,
  IDC_KBA_SPACING_MARK = 1069,
  IDC_KBA_SPACING = 1107,
  IDC_KBA_SLANT_MARK = 1073,
  IDC_KBA_SLANT = 1108,
};

class ACD_CKbnAttrDlg : public ADL_CDialog {
 public:
  // The word patterns of the host's text settings are loaded here, once for the dialog's life.
  explicit ACD_CKbnAttrDlg(HWND parent = nullptr);
  // The merged attributes of the selected labels: selection and working values.
  void LoadAttr(BGB_CZum* zum, const tagACD_KibanAttr& merged);
  // A picked label's attributes: the working values only.
  void TakeAttr(const tagACD_KibanAttr& picked);

  int m_bTakeAttr = 0;
  tagACD_KibanAttr m_Result;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  struct Sizes {
    double a = 0, b = 0, c = 0;
  };
  void ShowShape(int shape, const Sizes& s);
  // The shape of the selected labels back as the working shape, with their sizes.
  void ShowSelectionShape();
  void EnableSizeEdits(int shape);
  void StoreShownSizes();
  // The layer current in the layer box (-1 for none) / made current there.
  int32_t ShownLayer() const;
  void ShowLayer(int32_t layer);
  void Mark(int flag, bool on);
  std::string SelText(int flag) const;
  // A word pattern chosen: its font and character values shown, each marked where it differs.
  void ApplyPattern(int index);
  // A text value changed by hand: the pattern list back at "任意", its mark set when `basis`
  // (a pattern index) is not "任意".
  void ToAnyPattern(int basis);
  // Whether a number list's value (the item chosen, or the text typed) differs from the
  // selection's.
  bool SizeDiffers(int row, bool typed) const;

  BGB_CZum* m_zum = nullptr;
  tagACD_KibanAttr m_sel;
  tagACD_KibanAttr m_work;
  int m_workShape = -1;
  Sizes m_workSizes[3];
  Sizes m_selSizes[3];
  Sizes m_read;
  std::vector<BCD_WordPattern> m_patterns;
  // Pattern list indices: 0 "任意", 1 to 8 a pattern, -1 none (the labels differ).
  int m_selPattern = -1, m_workPattern = -1;
  // The selection's entry in each number list (height, width, spacing, slant), -1 for none.
  int m_selIndex[4] = {-1, -1, -1, -1};
  double m_text[3] = {};   // height, width, spacing as read
  int m_slant = 0;
  bool m_marks[tagACD_KibanAttr::F_COUNT] = {};
  bool m_filling = false;
};
