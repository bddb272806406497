// "傍記設定（詳細）": the drawing's annotation detail settings (which items stand in parentheses,
// the level reference text, which end of a member the level names, designations and units), and
// "傍記呼称設定", the designation words of the round duct and pipe sizes, opened from it. The
// caller fills the public data, runs the dialog and reads the data back unless it was cancelled.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "bbatrif_color.h"
#include "bbatrif_linetype.h"
#include "bbatrif_linewidth.h"
#include "mfc/afxstr.h"

constexpr int ACD_BAT2_TEMPLATE = 4107;
constexpr int ACD_BAT_KOSYO_TEMPLATE = 4621;
constexpr int ACD_BOKILEAD_TEMPLATE = 4658;
enum : int { IDC_BOKILEAD_COLOR = 3788, IDC_BOKILEAD_TYPE = 3789, IDC_BOKILEAD_WIDTH = 3790 };
constexpr int ACD_BAT2_NEXT = 103;   // result of the hidden "次へ"
enum : int {
  IDC_BAT2_NAME = 1057, IDC_BAT2_YOTO = 1070, IDC_BAT2_SIZE = 1058, IDC_BAT2_LEVEL = 1059, IDC_BAT2_FLOW = 1060,
  IDC_BAT2_LDIM = 1061, IDC_BAT2_AUTO_STRAIGHT = 1062, IDC_BAT2_AUTO_FITTING = 1063, IDC_BAT2_AUTO_PART = 1064,
  IDC_BAT2_LEVEL_REF = 1068, IDC_BAT2_RECT_END = 1069, IDC_BAT2_ROUND_END = 1071, IDC_BAT2_PIPE_END = 1072,
  IDC_BAT2_KOSYO = 1065, IDC_BAT2_KOSYO_SET = 3652, IDC_BAT2_UNIT = 1066, IDC_BAT2_LDIM_KOSYO = 1093,
  IDC_BAT2_NEXT = 1001, IDC_BAT2_BACK = 1002,
  IDC_KOSYO_PIPE = 1669, IDC_KOSYO_ROUND = 1670, IDC_KOSYO_SLEEVE = 1671, IDC_KOSYO_REIB = 1672, IDC_KOSYO_FLEX = 1673,
  IDC_KOSYO_PIPE_FRONT = 3653,
};

// Order of the five designation rows: pipe, round duct, round sleeve, refrigerant pipe, flexible pipe.
constexpr int ACD_KOSYO_ROWS = 5;

class ACD_CBatKosyoSet : public ADL_CDialog {
 public:
  explicit ACD_CBatKosyoSet(HWND parent = nullptr);
  CString texts[ACD_KOSYO_ROWS];    // empty = none
  int32_t front[ACD_KOSYO_ROWS] = {};   // 1: the designation goes before the size

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

struct tagZGB_Boki_String_Attr_Flx_v2;

// "引出線設定": the colour, line type and line width of annotation leaders, read from the
// caller's record when the dialog opens and written into it on OK. The line-type and line-width
// pickers draw their samples in the colour chosen (a by-layer colour in the current layer's).
class ACD_CBokiLeadSet : public ADL_CDialog {
 public:
  ACD_CBokiLeadSet(tagZGB_Boki_String_Attr_Flx_v2* record, HWND parent = nullptr);
  ~ACD_CBokiLeadSet() override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The colour the samples are drawn in: the chosen colour, or for the by-layer colour the
  // colour of the current layer.
  uint32_t effectiveColour() const;

  BBATRIF_CColorComboBoxEx m_color;
  BBATRIF_CLineTypeComboBoxEx m_lineType;
  BBATRIF_CLineWidthComboBoxEx m_width;

 private:
  tagZGB_Boki_String_Attr_Flx_v2* m_record;
};

class ACD_BAT2 : public ADL_CDialog {
 public:
  explicit ACD_BAT2(HWND parent = nullptr);
  ~ACD_BAT2() override;
  // parentheses on name, usage symbol, size, level, air volume / flow, L dimension / R value
  uint8_t parenName = 0, parenYoto = 0, parenSize = 0, parenLevel = 0, parenFlow = 0, parenLDim = 0;
  uint8_t autoStraight = 0, autoFitting = 0, autoPart = 0;   // hidden and disabled
  char levelRef[5] = {};            // up to 4 bytes
  int32_t rectEnd = 0;              // 0 bottom, 1 top, 2 centre, 3 none
  int32_t roundEnd = 0;             // 1 bottom, 2 top, 3 centre, 0 none
  int32_t pipeEnd = 0;              // as roundEnd
  uint8_t kosyoOn = 0, unitOn = 0, lDimKosyo = 0;
  CString kosyo[ACD_KOSYO_ROWS];
  int32_t kosyoFront[ACD_KOSYO_ROWS] = {};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void save();
};
