// The member representation by scale page "部材表現（縮尺毎）" of the drawing-settings sheet: per
// display-scale band, whether rectangular ducts, round ducts and pipes are drawn single-line or
// double-line (or by a boundary size), the single-line symbol sizes of each member kind, the
// bend radii of single-line ducts and refrigerant pipes, the flange width of double-line
// rectangular ducts and whether reducers and hoppers keep their double-line form. The page edits
// private copies of the line forms of the general block and of the per-scale table.
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"
#include "codekit.h"

constexpr int ACD_BZISCALEPAGE_TEMPLATE = 4163;
enum : int {
  IDC_BZISCALE_SCALE = 1195,
  IDC_BZISCALE_REPR_RECT = 1199,
  IDC_BZISCALE_BOUND_RECT = 1203,
  IDC_BZISCALE_REPR_ROUND = 1200,
  IDC_BZISCALE_BOUND_ROUND = 1206,
  IDC_BZISCALE_REPR_PIPE = 1201,
  IDC_BZISCALE_BOUND_PIPE = 1662,
  IDC_BZISCALE_FLANGE = 1227,
  IDC_BZISCALE_FLANGE_WIDTH = 1224,
  IDC_BZISCALE_KIND = 3238,
  IDC_BZISCALE_DISP = 1211,
  IDC_BZISCALE_A = 1213,
  IDC_BZISCALE_B = 1215,
  IDC_BZISCALE_C = 1232,
  IDC_BZISCALE_DUCT_RADIUS = 1217,
  IDC_BZISCALE_REIBAI_RADIUS = 3106,
  IDC_BZISCALE_NO_SINGLE_REDUCER = 1230,
  IDC_BZISCALE_PICTURE = 1212,
};
// A symbol's B above its A, and a rectangular duct symbol's C above its A.
constexpr uint32_t ACD_MSG_BZISCALE_B_OVER_A = 0x5004002A;
constexpr uint32_t ACD_MSG_BZISCALE_C_OVER_A = 0x500400DD;

// Fills a representation combo with "境界径に依存" (0), "単線図" (1), "複線図" (2); unless the mode
// is 3, gives the up-down control the range 0 to 9999 in base 10.
void acdFillReprCombo(CWnd* combo, CWnd* spin, int mode);

class ACD_CBziScalePage : public ACD_CDrawPropertyPage {
 public:
  ACD_CBziScalePage();
  void SetWorking(ZGB_CGeneral* general, ZGB_CScaleRow* rows) {
    m_workGeneral = general;
    m_workRows = rows;
  }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  void OnReset() override;
  BOOL OnKillActive() override;

  double ductRadius = 0.1, reibaiRadius = 0.1, symA = 0, symB = 0, symC = 0, flangeWidth = 0;
  int boundRect = 0, boundRound = 0, boundPipe = 0;
  int32_t band = 0;    // the band shown
  int32_t kind = -1;   // the member kind of the symbol shown (0, 1, 2, 4); -1 none yet

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void showBand(int b);
  void storeBand(int b);
  void loadSymbol(int k, int b);
  void storeSymbol(int k, int b);
  int symbolCheck();
  void applyRules();
  void onScale();
  void onKind();
  void onDisp();
  void onRepr(int id);
  int kindAt(int index) const;
  ZGB_CGeneral* m_workGeneral = nullptr;
  ZGB_CScaleRow* m_workRows = nullptr;
  ZGB_CGeneral m_general{};
  ZGB_CScaleRow m_rows[7]{};
  int m_reprSel[3] = {0, 0, 0};
  int m_dispSel = 0;
  int m_kindSel = 2;
};
