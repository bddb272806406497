// The ceiling-unit placement panel of "akiki" (captionless, in the command bar): ceiling
// cassette units (heat-pump multi or fan-coil) laid out in rows and columns over the picked area
// so that their cooling capacity covers the area's load, previewed while the panel is open and
// placed when the step ends.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;

constexpr int ACD_AKK1_TEMPLATE = 4267;
enum : int {
  IDC_AKK1_KIND = 1355,
  IDC_AKK1_DIRECTION = 1338,
  IDC_AKK1_MODEL = 1337,
  IDC_AKK1_ROWS = 1339,
  IDC_AKK1_COLS = 1340,
  IDC_AKK1_CEILING = 1354,
  IDC_AKK1_METHOD = 1333,
  IDC_AKK1_COOL_LOAD = 1336,
  IDC_AKK1_HEAT_LOAD = 1353,
  IDC_AKK1_ROTATE = 1334,
  IDC_AKK1_SETTINGS = 1314,
  IDC_AKK1_AREA = 1347,
  IDC_AKK1_MINIMUM = 1350,
  IDC_AKK1_COUNT = 1341,
  IDC_AKK1_UNIT_COOL = 1356,
  IDC_AKK1_UNIT_HEAT = 1357,
  IDC_AKK1_TOTAL_COOL = 1348,
  IDC_AKK1_TOTAL_HEAT = 1349,
  IDC_AKK1_HEAT_UNIT = 1000,
  IDC_AKK1_COOL_UNIT = 1032,
};

// One ceiling unit of the unit tables: model number, cooling and heating capacity (W), the
// directions it comes in (bit 0 four-way, bit 1 two-way), the part codes of the two directions
// and the percentages by which the part is scaled (X, Y, Z for four-way, then for two-way).
struct tagACD_AkiUnit {
  int16_t number;
  double coolW, heatW;
  uint8_t dirMask;
  const char* partCode4;
  const char* partCode2;
  int16_t scale4[3];
  int16_t scale2[3];
};

// The unit table of a kind (0 heat-pump multi, 1 fan-coil) as the library ships it; each bar
// builds its own two tables from these.
const std::vector<tagACD_AkiUnit>& acdAkiUnitTable(int kind);

class ACD_AKK1 : public ADL_CDialog {
 public:
  ACD_AKK1();
  ~ACD_AKK1() override;

  // The picked area in its own frame (turned by the coordinate angle `angle`, degrees).
  void SetArea(double x1, double y1, double x2, double y2, double angle);
  // The controls into the members; 1.
  int TakeValues();
  // An index of 0 or more chooses the unit; bit 0 erases the preview, 0x10 previews the layout,
  // 0x20 places the units.
  void DrawLayout(int flags, int unitIndex);
  // "回転(&R)": the units turned a quarter turn further, the preview drawn again.
  void Rotate();
  BOOL DestroyWindow() override;

  uint32_t m_nRows = 0, m_nCols = 0, m_nCount = 0, m_nMinCount = 0;
  int32_t m_nMethod = 0;
  int32_t m_nKind = 0, m_nDefaultKind = 0;
  int16_t m_nDirection = 0, m_nDefaultDirection = 0;
  int16_t m_nModel = 0, m_nDefaultModel = 0;
  double m_dCoolRef = 0, m_dHeatRef = 0;
  uint32_t m_nCoolLoad = 0, m_nHeatLoad = 0;
  double m_dUnitCool = 0, m_dUnitHeat = 0;
  uint8_t m_bUnitKcal = 0;
  double m_dCeiling = 0, m_dCeilingAtOpen = 0, m_dArea = 0;
  double m_dAngle = 0, m_dMinX = 1e50, m_dMinY = 1e50, m_dMaxX = -1e50, m_dMaxY = -1e50;
  double m_dAreaW = 0, m_dAreaH = 0;
  double m_dUnitAngle = 0;
  int16_t m_bShowInfo = 0;
  // Where the bar was when its window last closed (left -1: nowhere yet); the command keeps it
  // between bars and the bar reopens there.
  RECT m_rcSaved{-1, 0, 0, 0};
  int16_t m_zid = 0;
  // The units placed by the last placement.
  std::vector<B_FigNode*> m_placed;
  // The bar's two unit tables (0 heat-pump multi, 1 fan-coil), built with the bar; the settings
  // sheet lists them.
  std::vector<tagACD_AkiUnit> m_tables[2];

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BuildUnitTables();
  const std::vector<tagACD_AkiUnit>& Table() const { return m_tables[m_nKind == 1 ? 1 : 0]; }
  void RefreshLoads();
  void SelectModel();
  void FillModelList(int number);
  void CheckLoads();
  void AutoLayout(int index);
  void RecountLayout();
  void CheckCapacity(int id);
  void CheckCeiling();
  void ShowValues();
  void OpenSettings();
  void PlaceInfo(BGB_CZum* zum, BGB_CSheet* sheet);
  void ShowMinimum();
  void ShowTotals(const char* countFormat);
  const char* UnitText() const { return m_bUnitKcal ? "Kcal/h" : "W"; }

  uint8_t m_bCheckArmed = 0, m_bDrawArmed = 0;
  bool m_busy = false;   // the panel writes its own controls
  bool m_loadsEdited = false;
  int m_unitIndex = -1;
};
