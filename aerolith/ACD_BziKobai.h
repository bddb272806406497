// The dialogs of the slope command: the slope of a run between its two end levels
// ("勾配付加"), the level at which a sloped run is laid flat again ("勾配戻し").
// Levels are held in drawing units and shown in display units of the run's sheet; the slope
// is shown as 1 / n and is not converted.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"
#include "forms.h"
#include "geomtypes.h"

struct BGB_CSheet;

constexpr int ACD_KOBAI_SET_TEMPLATE = 4241;
constexpr int ACD_KOBAI_DEL_TEMPLATE = 4519;
constexpr int ACD_KOBAI_CHG_TEMPLATE = 4279;

enum : int {
  IDC_KOBAI_LEVEL_FIRST = 1767,   // radio "レベル優先"
  IDC_KOBAI_SLOPE_FIRST = 1768,   // radio "勾配値優先"
  IDC_KOBAI_UPPER = 1769,         // upstream level
  IDC_KOBAI_LOWER = 1770,         // downstream level
  IDC_KOBAI_N = 1771,             // slope 1 / n
  IDC_KOBAI_N_SHOWN = 1772,       // computed slope
  IDC_KOBAI_ENTER = 1773,         // hidden default button
  IDC_KOBAI_ONE_OVER = 1774,
  IDC_KOBAI_CALC = 1775,          // "計算勾配値"
  IDC_KOBAI_ONE_OVER2 = 1776,
  IDC_KOBAI_BASE = 1777,          // level reference (also the level of the flat-again dialog)
  IDC_KOBAI_BASE_LABEL = 1814,
  IDC_KOBAI_UPPER_LABEL = 1815,
  IDC_KOBAI_LOWER_LABEL = 1816,
  IDC_KOBAI_TAKE_SLOPE = 3,       // "勾配取得": ends the dialog with 3
  IDC_KOBAI_BS = 4,               // "BS": ends the dialog with 4
  IDC_KOBAI_TAKE_LEVEL = 3112,    // "レベル取得(&G)": ends the flat-again dialog with 3112
  IDC_KOBAI_FL = 1964,            // floor level of the return dialog
  IDC_KOBAI_FL_BACK = 1002,       // "戻る"
  IDC_KOBAI_FL_TAKE = 1965,       // "ﾚﾍﾞﾙ取得（&R)"
};
// A floor level that is no whole number.
constexpr uint32_t ACD_KOBAI_MSG_NOT_NUMBER = 0x5004002F;

// The slope of a run: level priority (0) works the slope out of the two levels, slope priority
// (1) the downstream level (or the upstream one, when that was edited last) out of the slope.
// With a level point picked on the run the levels follow from its level and the slope.
class ACD_CBziKobaiSet : public ADL_CDialog {
 public:
  explicit ACD_CBziKobaiSet(HWND parent);
  ~ACD_CBziKobaiSet() override;

  int32_t m_nPriority = -1;       // 0 level priority, 1 slope priority
  B_CFormVctPt m_Route;           // the run's polyline, drawing units
  int32_t m_nEditEnd = -1;        // level edited last: 0 upstream, 1 downstream
  int32_t m_bSlopeGiven = 0;      // the angle came from outside: the levels follow from it
  double m_dAngle = 0;            // degrees, positive when the run falls downstream
  double m_dUpper = 0;            // upstream level
  double m_dBase = 0;             // copy of the level reference after a level-point compute
  int32_t m_bBaseMode = 0;        // a level point was picked on the run
  tagRPT m_BasePoint{0, 0};       // its plan position
  double m_dBaseLevel = 0;        // its level
  BGB_CSheet* m_pSheet = nullptr;
  double m_dLower = 0;            // downstream level
  double m_dN = 0;                // slope 1 / n, 0 none
  double m_dLength = 0;           // plan length of the run
  double m_dToBase = 0;           // plan length from the start to the level point
  double m_dAfterBase = 0;        // plan length from the level point to the end

  // Works the run out of its polyline (the dialog's opening); false for a run that cannot be
  // measured or a vertical given slope.
  bool Prepare();
  // Brings the levels, the angle and n into line after an edit.
  void Recompute();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Refresh();
  void ReadEdit(int id);
  void ReadEdited();
  double ToDrawing(double v) const;
  double ToDisplay(double v) const;
  bool m_refreshing = false;
  std::vector<int> m_edited;      // edits typed into since they were last read
};

// The level at which a sloped run is laid flat again.
class ACD_CBziKobaiDel : public ADL_CDialog {
 public:
  explicit ACD_CBziKobaiDel(HWND parent);
  int32_t m_nLevelShown = 0;      // display units, whole numbers
  BGB_CSheet* m_pSheet = nullptr;
  double m_dLevel = 0;            // drawing units

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool ReadLevel();
};

// The floor level (display units, whole numbers) to which a whole run is returned. The result
// code tells how the dialog ended: 0 OK, 1 cancelled, 2 back, 3 take the level from a member.
class ACD_CBziKobaiChg : public ADL_CDialog {
 public:
  explicit ACD_CBziKobaiChg(HWND parent);
  double m_dFL = 0;
  int32_t m_nResult = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// 1 / n of an angle in degrees as the slope dialog shows it (0 for no slope).
double acdKobaiSlopeN(double angle);
// The angle of a slope 1 / n in degrees (0 for n 0).
double acdKobaiAngleOfN(double n);
