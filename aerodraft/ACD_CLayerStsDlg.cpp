// The layer state dialog of "adisp 504" (see ACD_CLayerStsDlg.h).
#include "ACC_DraftFigNode.h"
#include "ACD_CLayerStsDlg.h"

#include <algorithm>
#include <string>

#include "ACC_DraftProfile.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "cspreadsheet.h"
#include "figstore.h"
#include "framekit.h"
#include "win32/win32.h"
#include "zgb_steel.h"

namespace {

HS_DIALOG_TEMPLATE({ACD_LAYERSTS_TEMPLATE, "レイヤ状態一括切替え", WS_POPUP | WS_CAPTION, {
    {IDC_LAYERSTS_GRID, WC_CELLSHEETA, "", 0, false, {}, {7, 7, 246, 110}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {147, 124, 50, 14}},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON, false, {}, {203, 124, 50, 14}},
}, {0, 0, 260, 145}});

// The hide column comes last, so its number also serves as the column count: 5, of which 3 to 5
// take the check boxes.
constexpr int kCols = ACD_LAYERSTS_COL_HIDE;

// The equipment layers of the current application, looked up by name.
const char* const kEquipLayers[] = {"機器簡略図形", "機器詳細図形", "機器基準線", "機器寸法線", "機器注記",
                                    "機器配置点", "機器固定点", "機器その他", "機器シンボル図形", "エリアチェク用図形"};

// Column 3 gives state 3, column 4 gives 1 and column 5 gives 0. Any other column gives 0 too, so
// callers must rule out column 0 first, or an unchecked row would hide its layers.
uint8_t stateOfColumn(int col) { return col == ACD_LAYERSTS_COL_EDIT ? 3 : col == ACD_LAYERSTS_COL_SHOW ? 1 : 0; }
// A state other than 3, 1 or 0 gives 0, which is no state column, so a group holding such a layer
// opens unchecked.
int columnOfState(uint8_t state) {
  return state == 3 ? ACD_LAYERSTS_COL_EDIT : state == 1 ? ACD_LAYERSTS_COL_SHOW : state == 0 ? ACD_LAYERSTS_COL_HIDE : 0;
}

bool defined(BGB_CZum* zum, int32_t number) { return number > 0 && bgbLayerName(zum, number) != nullptr; }

}  // namespace

// A null drawing or a row outside the five groups gives an empty list; without a settings record,
// the groups read from it alone (ducts, pipes, steel) are empty too.
std::vector<int32_t> acdLayerStsGroup(BGB_CZum* zum, int row) {
  std::vector<int32_t> out;
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  const ZGB_CFoundation* base = shoki ? zgbFoundation(shoki) : nullptr;
  auto byName = [&](const char* name) {
    const int32_t n = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, name);
    if (n >= 0) out.push_back(n);
  };
  // Keeps the first occurrence only: usages with layers 12, 15 and 12 give 12, 15. Numbers of 0 or
  // less and numbers without a layer name are dropped.
  auto byNumber = [&](int32_t n) {
    if (zum && defined(zum, n) && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  };
  switch (row) {
    // The layer of each usage row in use that names one (several usages may share a layer).
    case ACD_LAYERSTS_ROW_DUCT:
      for (int i = 0; shoki && i < ZGB_DUCT_YOTO_COUNT; ++i)
        if (shoki->ductYoto[i].inUse == 1) byNumber(shoki->ductYoto[i].layer);
      break;
    case ACD_LAYERSTS_ROW_PIPE:
      for (int i = 0; shoki && i < ZGB_PIPE_YOTO_COUNT; ++i)
        if (shoki->pipeYoto[i].inUse == 1) byNumber(shoki->pipeYoto[i].layer);
      break;
    case ACD_LAYERSTS_ROW_EQUIP:
      if (!zum) break;
      for (const char* name : kEquipLayers) byName(name);
      if (base) {
        byNumber(base->GetFoundationLayer());
        byNumber(base->GetBousinKadaiLayer());
      }
      break;
    case ACD_LAYERSTS_ROW_STEEL:
      if (shoki) byNumber(zgbSteel(shoki)->GetLayer());
      break;
    case ACD_LAYERSTS_ROW_MAINTE:
      if (!zum) break;
      byName("機器メンテスペース");
      if (base) byNumber(base->GetMainteSpcLayer());
      break;
    default: break;
  }
  return out;
}

ACD_CLayerStsDlg::ACD_CLayerStsDlg(CWnd* parent, BGB_CZum* zum)
    : BDL_CDialog(ADFT_MODULE_NAME, ACD_LAYERSTS_TEMPLATE, parent), m_zum(zum) {}

void ACD_CLayerStsDlg::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LAYERSTS_GRID, m_grid);
}

BOOL ACD_CLayerStsDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  // Writing cells can raise change notifications; the flag makes OnNotify ignore them until the
  // grid is complete.
  m_filling = true;
  m_grid.SetReDraw(false);
  m_grid.ClearData();
  m_grid.SetMaxCols(kCols);
  m_grid.SetMaxRows(ACD_LAYERSTS_ROW_MAINTE);
  m_grid.SetText(1, 1, "分類");
  m_grid.SetText(ACD_LAYERSTS_COL_EDIT, 2, "編集");
  m_grid.SetText(ACD_LAYERSTS_COL_SHOW, 2, "表示");
  m_grid.SetText(ACD_LAYERSTS_COL_HIDE, 2, "非表示");
  const char* labels[] = {"ダクト", "配管", "機器・器具", "鋼材", "メンテナンススペース"};
  // Locks heading rows 1 and 2 and columns 1 and 2, leaving only rows 3 to 7 in columns 3 to 5
  // open to input.
  for (int row = 1; row <= ACD_LAYERSTS_ROW_MAINTE; ++row)
    for (int col = 1; col <= kCols; ++col)
      if (row < ACD_LAYERSTS_ROW_DUCT || col < ACD_LAYERSTS_COL_EDIT) m_grid.SetLock(col, row, true);
  for (int row = ACD_LAYERSTS_ROW_DUCT; row <= ACD_LAYERSTS_ROW_MAINTE; ++row) {
    m_grid.SetText(1, row, labels[row - ACD_LAYERSTS_ROW_DUCT]);
    m_layers[row] = acdLayerStsGroup(m_zum, row);
    // The state every layer of the group shares checks its column; a group whose layers differ,
    // or that has none, opens unchecked.
    int col = 0;
    // Once col falls to 0 it stays there: states 3, 1, 3 give column 3, then 0, then 0 again.
    for (size_t i = 0; i < m_layers[row].size(); ++i) {
      int32_t number = m_layers[row][i];
      const int c = columnOfState(acdZumLayer(m_zum, B_CIfLayer(&number)).GetState());
      if (i == 0) col = c;
      else if (c != col) col = 0;
    }
    SetRow(row, col);
  }
  m_grid.SetReDraw(true);
  m_filling = false;
  return TRUE;
}

// Rewrites all three boxes, so at most one is ticked, and records the column for OnOK. The
// previous m_filling is put back rather than cleared, because OnInitDialog calls this while still
// filling.
void ACD_CLayerStsDlg::SetRow(int row, int col) {
  const bool filling = m_filling;
  m_filling = true;
  for (int c = ACD_LAYERSTS_COL_EDIT; c <= ACD_LAYERSTS_COL_HIDE; ++c) m_grid.SetText(c, row, c == col ? "1" : "0");
  m_checked[row] = col;
  m_filling = filling;
}

int ACD_CLayerStsDlg::Checked(int row) const {
  return row >= ACD_LAYERSTS_ROW_DUCT && row <= ACD_LAYERSTS_ROW_MAINTE ? m_checked[row] : 0;
}

void ACD_CLayerStsDlg::OnOK() {
  bool changed = false;
  for (int row = ACD_LAYERSTS_ROW_DUCT; row <= ACD_LAYERSTS_ROW_MAINTE; ++row) {
    const int col = Checked(row);
    // An unchecked row leaves its layers as they are, so mixed groups survive OK untouched.
    if (!col) continue;
    const uint8_t state = stateOfColumn(col);
    // Rows are applied top to bottom: a layer shared by ducts and pipes ends with the pipe row's
    // state when both rows are checked.
    for (int32_t n : m_layers[row]) {
      BGB_CIfLayer layer = acdZumLayer(m_zum, B_CIfLayer(&n));
      if (bgbLayerName(m_zum, n) && layer.GetState() != state && layer.SetState(state)) changed = true;
    }
  }
  // One redraw after all rows, and none when no layer really changed state.
  if (changed && m_zum) bwndRedrawCmd(m_zum->zid);
  BDL_CDialog::OnOK();
}

BOOL ACD_CLayerStsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_LAYERSTS_GRID && nm->hdr.code == CSS_EVENT_CHANGE) {
    if (m_filling) return TRUE;
    // With column 3 checked, a tick in column 5 writes 0, 0, 1. Clearing that box then reads "0",
    // so SetRow is given the recorded column 5 and ticks it again.
    if (nm->row >= ACD_LAYERSTS_ROW_DUCT && nm->row <= ACD_LAYERSTS_ROW_MAINTE && nm->col >= ACD_LAYERSTS_COL_EDIT &&
        nm->col <= ACD_LAYERSTS_COL_HIDE) {
      // The boxes of a row work as radio buttons: a tick checks its column alone, and a checked
      // box cannot be cleared (anything but a tick typed into it leaves the row as it was).
      SetRow(nm->row, m_grid.GetText(nm->col, nm->row) == "1" ? nm->col : m_checked[nm->row]);
    }
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}
