// The rise/drop marker panel: the captionless command-bar panel through which the user sets up
// a rise/drop marker (arrowhead on or off, shaft length, the eight directions, colours and
// widths of shaft, tip and lead line, and the usage symbol written on the shaft).
#pragma once
#include <cstdint>

#include "ACD_CBitmapButton.h"
#include "adl_dialog.h"
#include "agb_updn.h"
#include "bbatrif_color.h"
#include "bbatrif_linewidth.h"
#include "bdl_dialog.h"
#include "bliCAEAR.h"
#include "figstore.h"
#include "mfc/afxstr.h"

constexpr int ACD_UPDW_TEMPLATE = 4189;
enum : int {
  IDC_UPDW_ARROW_ON = 1053,
  IDC_UPDW_ARROW_OFF = 1054,
  IDC_UPDW_LENGTH = 1063,
  IDC_UPDW_LENGTH_SPIN = 1064,
  IDC_UPDW_DUCT_USAGE = 1066,
  IDC_UPDW_PIPE_USAGE = 1264,
  IDC_UPDW_MEMBER = 1263,
  IDC_UPDW_TIP_COLOR_SAME = 1096,
  IDC_UPDW_TIP_WIDTH_SAME = 1095,
  IDC_UPDW_TIP_COLOR_HOLDER = 1141,
  IDC_UPDW_TIP_WIDTH_HOLDER = 1142,
  IDC_UPDW_ARROW_COLOR = 3116,
  IDC_UPDW_ARROW_WIDTH = 3117,
  IDC_UPDW_LEAD_COLOR = 3119,
  IDC_UPDW_LEAD_WIDTH = 3120,
  IDC_UPDW_TIP_WIDTH = 3121,
  IDC_UPDW_TIP_COLOR = 3122,
};
// The direction buttons "Arrow_01" .. "Arrow_08" and "NonArrow_01" .. "NonArrow_04".
extern const int acdUpdwArrowButtons[8];
extern const int acdUpdwNonArrowButtons[4];

// A usage symbol of the panels' lists: at most 8 bytes and a terminator.
struct tagACD_UpdnSymbol {
  char text[9];
};
using ACD_UpdnSymbolList = B_CAEAR<tagACD_UpdnSymbol>;
// Copies one list into another (the target made when it has no array yet).
void acdUpdnCopySymbols(const ACD_UpdnSymbolList& from, ACD_UpdnSymbolList& to);

// The colour and width pickers of the rise/drop panels: the host's colours 0..15 and the usual
// widths, the current value added when it is none of them and selected.
void acdUpdnFillColorPicker(ADL_CDialog* dlg, int id, uint32_t current);
void acdUpdnFillWidthPicker(ADL_CDialog* dlg, int id, int16_t current);
// A spin step of a one-decimal edit with the spin's range lo..hi in tenths: the value moves by
// the step, or the edit shows the nearer bound when the value or its next one lies outside.
void acdUpdnSpinEdit(ADL_CDialog* dlg, int edit, int delta, int lo, int hi);

class ACD_CUp_Down : public ADL_CDialog {
 public:
  ACD_CUp_Down();
  ~ACD_CUp_Down() override;

  // The panel's controls.
  ADL_CComboBox m_cbTipWidthSame;    // 1142: placeholder of the tip width while it follows the shaft
  ADL_CComboBox m_cbTipColorSame;    // 1141: placeholder of the tip colour
  CButton m_chkTipColorSame;         // 1096 "矢印本体と同じ" of the tip colour
  CButton m_chkTipWidthSame;         // 1095 "矢印本体と同じ" of the tip width
  ADL_CComboBox m_cbPipeUsage;       // 1264: pipe usage symbols
  ADL_CComboBox m_cbMember;          // 1263: "ダクト用途：" / "配管用途："
  BDL_CEdit m_edLength;              // 1063: shaft length
  CSpinButtonCtrl m_spLength;        // 1064: its spin, in tenths
  ADL_CComboBox m_cbDuctUsage;       // 1066: duct usage symbols
  BBATRIF_CColorComboBoxEx m_pickArrowColor, m_pickLeadColor, m_pickTipColor;          // 3116, 3119, 3122
  BBATRIF_CLineWidthComboBoxEx m_pickArrowWidth, m_pickLeadWidth, m_pickTipWidth;      // 3117, 3120, 3121
  ACD_CBitmapButton m_btnArrow[8];      // "Arrow_01" .. "Arrow_08"
  ACD_CBitmapButton m_btnNonArrow[4];   // "NonArrow_01" .. "NonArrow_04"

  int CreatePanel(HWND parent);
  BOOL DestroyWindow() override;
  void ShowPanel(HWND parent, const tagACD_CUp_DownSetting* data, int32_t layer);
  void SetPanelData(const tagACD_CUp_DownSetting* data);
  void GetPanelData(tagACD_CUp_DownSetting* data);
  uint32_t GetArrowColor() const { return m_clrArrow; }
  int16_t GetArrowWidth() const { return m_wArrow; }
  uint32_t GetLeadColor() const { return m_clrLead; }
  int16_t GetLeadWidth() const { return m_wLead; }
  double GetLength();
  int CheckLength();
  void SetArrowOff(int off);
  int SetDirection(int direction);
  int IsThroughKind() const { return m_nDirection >= 4 && m_nDirection <= 7 ? 1 : 0; }
  int GetUsageSymbol(CString* out);
  uint16_t UpdateMemberClass();
  void RefreshControls();
  void ReadUsageLists();
  void RestartInput();

  int m_nArrowOff = 0;
  int m_bCreated = 0;
  int m_nDirection = 0;
  int m_nParityEven = 1;
  double m_dLength = 0.0;
  uint32_t m_clrArrow = AGB_COLOR_DEFAULT;
  int16_t m_wArrow = agbLineWidthMm(0.3);
  uint32_t m_clrLead = AGB_COLOR_DEFAULT;
  int16_t m_wLead = agbLineWidthMm(0.1);
  int m_bRestart = 0;
  int32_t m_layer = 0;
  BGB_CZum* m_pRefZum = nullptr;
  int16_t m_nUsage = -1;
  uint16_t m_nMemberClass = 0;
  B_FigNode* m_pRefFig = nullptr;
  ACD_UpdnSymbolList m_aDuctSymbols{10, 10};
  ACD_UpdnSymbolList m_aPipeSymbols{10, 10};
  uint32_t m_clrTip = AGB_COLOR_DEFAULT;
  int16_t m_wTip = agbLineWidthMm(0.1);
  int m_bTipColorSame = 0;
  int m_bTipWidthSame = 0;
  CString m_strPreset;
  uint8_t m_bPresetDuct = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void showButtons();
  void ShowUsageCombo();
  void showTipPickers();
  void fillUsageCombo(int id, bool duct);
  void fillPickers();
  void chooseDirection(int direction);
  void onLengthSpin(int delta);
  CString refSymbol(bool duct) const;
};
