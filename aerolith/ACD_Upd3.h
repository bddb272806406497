// The manual rise/drop arrow panel: the captionless command-bar panel of the manual arrows of
// "updownsy" 504. It sets the layout of the whole set (arrow length, drawing order, horizontal
// line, arrow angle, lead colour, spacing and width) and keeps the list of arrow rows, each with
// its usage symbol, rise or drop, arrow colour and width and tip colour and width, in the order
// the arrows are laid out; the rows are edited, added, deleted and moved in place.
#pragma once
#include <cstdint>

#include "ACD/ACMDUPDW.h"
#include "acd_updw.h"
#include "adl_dialog.h"
#include "agb_updn.h"
#include "bdl_listctrl.h"

constexpr int ACD_UPD3_TEMPLATE = 4646;
enum : int {
  IDC_UPD3_LENGTH = 1063,
  IDC_UPD3_LENGTH_SPIN = 1064,
  IDC_UPD3_ORDER = 3152,
  IDC_UPD3_HLINE_ON = 3501,
  IDC_UPD3_HLINE_OFF = 3502,
  IDC_UPD3_LEAD_COLOR = 3119,
  IDC_UPD3_SPACING = 3151,
  IDC_UPD3_SPACING_SPIN = 1065,
  IDC_UPD3_LEAD_WIDTH = 3120,
  IDC_UPD3_ANGLE0 = 1067,
  IDC_UPD3_ANGLE2 = 1069,
  IDC_UPD3_ANGLE4 = 3504,
  IDC_UPD3_ANGLE6 = 3506,
  IDC_UPD3_LIST = 3208,
  IDC_UPD3_EDIT = 3004,
  IDC_UPD3_ADD = 3002,
  IDC_UPD3_DELETE = 3003,
  IDC_UPD3_UP = 3008,
  IDC_UPD3_DOWN = 3009,
};

// The row list: an owner-drawn report list whose colour columns show colour samples.
class ACD_UPDW_CListCtrl : public BIF_CListCtrl {
 protected:
  void DrawItem(BBATRIF_DrawItem* item) override;
};

// A new row with the panel's defaults: "SA" rising under the air-conditioning application,
// "汚水ﾏｰｸ" dropping otherwise; arrow and tip 0.3 mm in the default colour.
tagACD_UpDownArrowRow acdUpdnNewManualRow();

class ACD_UpDownManual : public ADL_CDialog {
 public:
  explicit ACD_UpDownManual(HWND parent = nullptr);
  ~ACD_UpDownManual() override;

  int CreatePanel(HWND parent);
  BOOL DestroyWindow() override;
  void SetValues(const tagACD_UpDownArrowSetting* v);
  // Writes length, spacing, angle, order, lead colour and width, horizontal line and the
  // through kind; the record's other fields stay as they were.
  void GetValues(tagACD_UpDownArrowSetting* v);
  void Open(HWND parent, const tagACD_UpDownArrowSetting* v);
  void SetLists(ACD_UpDownArrowRows* rows, ACD_UpdnSymbolList* duct, ACD_UpdnSymbolList* pipe);
  // 0 valid; 1 the length, 2 the spacing is out of range (the focus goes to its edit).
  int Validate();
  int IsThroughKind() const { return m_angle >= 4 && m_angle <= 7 ? 1 : 0; }
  double GetLength();
  double GetSpacing();
  void ShowAngleButtons(uint32_t angle);
  void RequestInputRestart();
  void FillRows();
  void UpdateButtons();
  // Edits one row with the arrow dialog ("矢印追加" when adding); the dialog's result.
  INT_PTR EditRow(tagACD_UpDownArrowRow* row, int adding);

  double m_length = 0, m_spacing = 0;
  uint32_t m_angle = 0;
  uint32_t m_leadColor = AGB_COLOR_DEFAULT;
  int16_t m_leadWidth = 0;
  uint32_t m_leftToRight = 0;
  uint32_t m_horizontalLine = 1;
  int m_bOpen = 0;
  int m_bRestart = 0;
  ACD_UpDownArrowRows* m_pRows = nullptr;
  ACD_UpdnSymbolList* m_pDuctSymbols = nullptr;
  ACD_UpdnSymbolList* m_pPipeSymbols = nullptr;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int selected() const;
  uint32_t rowCount() const { return m_pRows ? m_pRows->GetSize() : 0; }
  void select(int row);
  void onAdd();
  void onEdit();
  void onDelete();
  void onMove(int by);
  void chooseAngle(uint32_t angle);
  void readEdits();
  ACD_UPDW_CListCtrl m_list;
};
