// The arrow change dialog of the rise/drop command: one arrow's tip on or off, its direction,
// the colours and widths of its line and tip, its usage kind and usage symbol.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "acd_updw.h"
#include "agb_updn.h"
#include "figstore.h"
#include "mfc/afxstr.h"

constexpr int ACD_AROW_TEMPLATE = 4531;
enum : int {
  IDC_AROW_ON = 1053,
  IDC_AROW_OFF = 1054,
  IDC_AROW_COLOR = 3116,
  IDC_AROW_WIDTH = 3117,
  IDC_AROW_TIP_COLOR = 3122,
  IDC_AROW_TIP_WIDTH = 3121,
  IDC_AROW_TIP_COLOR_SAME = 1096,
  IDC_AROW_TIP_WIDTH_SAME = 1095,
  IDC_AROW_TIP_COLOR_HOLDER = 1141,
  IDC_AROW_TIP_WIDTH_HOLDER = 1142,
  IDC_AROW_DIR0 = 3148,
  IDC_AROW_DIR1 = 3149,
  IDC_AROW_DIR2 = 1070,
  IDC_AROW_DIR3 = 1069,
  IDC_AROW_PIPE = 3145,
  IDC_AROW_DUCT = 3146,
  IDC_AROW_DUCT_LIST = 3144,
  IDC_AROW_PIPE_LIST = 3150,
};

class ACD_ArrowChange : public ADL_CDialog {
 public:
  ACD_ArrowChange(BGB_CZum* zum, HWND parent);
  ~ACD_ArrowChange() override;

  B_FigNode* m_pFigure = nullptr;
  int32_t m_bArrow = 1;
  int32_t m_nDirection = 1;
  int32_t m_bFirstOfPair = 1;
  uint32_t m_Color = AGB_COLOR_DEFAULT;
  int16_t m_Width = 0;
  uint32_t m_TipColor = AGB_COLOR_DEFAULT;
  int16_t m_TipWidth = 0;
  uint8_t m_nUsage = 0;
  int32_t m_bUsageFixed = 1;
  int32_t m_bTipColorSame = 1;
  int32_t m_bTipWidthSame = 1;
  ACD_UpdnSymbolList m_DuctSymbols{10, 10};
  ACD_UpdnSymbolList m_PipeSymbols{10, 10};
  char m_szSymbol[9] = {};
  CString m_strTitle;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The handlers of the dialog's controls.
  void OnDirFirst();
  void OnDirSecond();
  void OnSelchangeColor();
  void OnSelchangeTipColor();
  void OnArrowOn();
  void OnArrowOff();
  void OnPipe();
  void OnDuct();
  void OnTipColorSame();
  void OnTipWidthSame();
  void ShowDirection(int first);
  void showTipControls();
  void showUsage();
  void FillSymbols();
  BGB_CZum* m_pZum;
};
