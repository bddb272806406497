// The member representation (other) page "部材表現（その他）" of the drawing-settings sheet: the
// curvature of duct bends by size, the pitch duct sizes are rounded to, the overhang of riser
// centre lines, the colour of parametric members, and how rectangular hoppers and
// rectangular-to-round transitions are drawn (by an L dimension per size difference, or by a
// taper angle).
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"

struct ZGB_CGeneral;
struct ZGB_CBziDisp;
struct ZGB_CMarume;

constexpr int ACD_BZIALLPAGE_TEMPLATE = 4162;
enum : int {
  IDC_BZIALL_BY_LENGTH = 3760,   // "Ｌ寸を指定して作図(&L)"
  IDC_BZIALL_BY_ANGLE = 3761,    // "絞込み角度を指定して作図(&A)"
  IDC_BZIALL_ANGLE = 1223,
  IDC_BZIALL_LEN_FIRST = 1207,   // the seven L edits 1207, 1209, ... 1219, the transition's 1221
  IDC_BZIALL_OVERHANG = 3294,
  IDC_BZIALL_COLOR = 1020,       // the colour of parametric members
};
// Refusals of a hopper mode switch: an L dimension, or the angle, out of its range.
constexpr uint32_t ACD_MSG_BZIALL_LENGTH = 0x50040128;
constexpr uint32_t ACD_MSG_BZIALL_ANGLE = 0x50040129;

class ACD_CBziAllPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CBziAllPage();
  void SetWorking(ZGB_CShoki* whole, ZGB_CMarume* marume, ZGB_CGeneral* general, ZGB_CBziDisp* disp) {
    m_whole = whole;
    m_marume = marume;
    m_general = general;
    m_disp = disp;
  }
  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;

  // The values of the edits.
  int rectThreshold = 0, rectBelow = 1, rectFrom = 1;
  int roundThreshold1 = 0, roundThreshold2 = 1, round1 = 1, round2 = 1, round3 = 1;
  int lengths[8] = {100, 100, 100, 100, 100, 100, 100, 100};   // seven by size difference, the transition's
  int angle = 10;
  int curveRectThreshold = 0, curveRoundThreshold = 0;
  double curveRectBelow = 0.1, curveRectFrom = 0.1, curveRoundBelow = 0.5, curveRoundFrom = 0.5;
  double overhang = 0;
  int32_t byLength = 1;   // the hopper mode: 1 by L dimension, 0 by angle

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void showMode();
  void onByLength();
  void onByAngle();
  ZGB_CShoki* m_whole = nullptr;
  ZGB_CMarume* m_marume = nullptr;
  ZGB_CGeneral* m_general = nullptr;
  ZGB_CBziDisp* m_disp = nullptr;
};
