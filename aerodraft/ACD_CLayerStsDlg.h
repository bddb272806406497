// "レイヤ状態一括切替え" (template 4402) of "adisp 504": one grid row per group of layers (ducts,
// pipes, equipment, steel, maintenance spaces) with three check boxes, "編集" (editable), "表示"
// (shown only) and "非表示" (hidden). A row opens checked where every layer of its group that the
// drawing has shares one state; OK gives the checked state to each of the group's layers.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

struct BGB_CZum;

constexpr int ACD_LAYERSTS_TEMPLATE = 4402;
enum : int { IDC_LAYERSTS_GRID = 1003 };
// Grid rows of the groups and columns of the states.
enum : int {
  ACD_LAYERSTS_ROW_DUCT = 3,
  ACD_LAYERSTS_ROW_PIPE,
  ACD_LAYERSTS_ROW_EQUIP,
  ACD_LAYERSTS_ROW_STEEL,
  ACD_LAYERSTS_ROW_MAINTE,
  ACD_LAYERSTS_COL_EDIT = 3,
  ACD_LAYERSTS_COL_SHOW,
  ACD_LAYERSTS_COL_HIDE,
};

// The layers of one group that the drawing has (numbers), in the order of the group's list.
std::vector<int32_t> acdLayerStsGroup(BGB_CZum* zum, int row);

class ACD_CLayerStsDlg : public BDL_CDialog {
 public:
  ACD_CLayerStsDlg(CWnd* parent, BGB_CZum* zum);

  ADL_CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // The checked column of a row, 0 for none.
  int Checked(int row) const;

 private:
  void SetRow(int row, int col);

  BGB_CZum* m_zum;
  std::vector<int32_t> m_layers[ACD_LAYERSTS_ROW_MAINTE + 1];
  int m_checked[ACD_LAYERSTS_ROW_MAINTE + 1] = {};
  bool m_filling = false;
};
