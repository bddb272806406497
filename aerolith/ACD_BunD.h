// The branch panel of route step 506 (dialog 4542, a captionless bar in the host's command bar):
// what was picked as the branch source, the branch size, the pattern picture and its lengths A,
// B and C. It keeps the user's choices for the next run, builds the pattern's polyline for the
// branch engine and redraws the preview after every change.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "adl_dialog.h"
#include "mfc/afxcmn.h"
#include "figstore.h"
#include "forms.h"
#include "ACD_FxLn.h"

class ACD_CBunkiSrcRun;

// The branch pattern: direction (1 horizontal, 2 rise/drop), picture (1, 2, 4), variant (1-4),
// rise section (0-4) and rise direction (0 none, 1 up, 2 down).
class ACD_CBkPattern {
 public:
  void Reset() { direction = 1, picture = 1, variant = 1, riseSection = 0, riseDir = 0; }
  uint8_t GetDirection() const { return direction; }
  void SetDirection(uint8_t v) { direction = v; }
  uint8_t GetPicture() const { return picture; }
  void SetPicture(uint8_t v) { picture = v; }
  uint8_t GetRiseSection() const { return riseSection; }
  void SetRiseSection(uint8_t v) { riseSection = v; }
  uint8_t GetRiseDir() const { return riseDir; }
  void SetRiseDir(uint8_t v) { riseDir = v; }
  uint8_t GetVariant() const { return variant; }
  void NextVariant() { variant = variant >= 4 ? 1 : variant + 1; }
  bool IsOddVariant() const { return variant == 1 || variant == 3; }
  bool IsEvenVariant() const { return variant == 2 || variant == 4; }
  // The variant itself for the horizontal first picture, else 2 (even) or 1 (odd).
  uint8_t GetEffectiveVariant() const {
    if (direction == 1 && picture == 1) return variant;
    return IsEvenVariant() ? 2 : 1;
  }

  uint8_t direction = 1, picture = 1, variant = 1, riseSection = 0, riseDir = 0;
};

enum : int {
  ACD_BUNKI_TEMPLATE = 4542,
  IDC_BUNKI_PIC1 = 3176,
  IDC_BUNKI_PIC2 = 3177,
  IDC_BUNKI_PIC3 = 3178,
  IDC_BUNKI_LEN_A = 3182,
  IDC_BUNKI_LEN_B = 3183,
  IDC_BUNKI_LEN_C = 3184,
  IDC_BUNKI_SPIN_A = 3494,
  IDC_BUNKI_SPIN_B = 3495,
  IDC_BUNKI_SPIN_C = 3498,
  IDC_BUNKI_W = 3088,
  IDC_BUNKI_H = 3089,
  IDC_BUNKI_D = 1015,
  IDC_BUNKI_PIPE = 3287,
  IDC_BUNKI_MODE = 3175,
  IDC_BUNKI_MEASURE = 3006,
  IDC_BUNKI_EQUIP_PRIORITY = 3290,
  IDC_BUNKI_TAB = 1962,
  IDC_BUNKI_LABEL_C = 3181,
  IDC_BUNKI_RISE1 = 3481,
  IDC_BUNKI_RISE2 = 3482,
  IDC_BUNKI_RISE3 = 3483,
  IDC_BUNKI_INCLINE = 3484,
  IDC_BUNKI_UP = 3485,
  IDC_BUNKI_DOWN = 3486,
  IDC_BUNKI_SRC_KIND = 3296,
  IDC_BUNKI_SRC_USAGE = 3297,
  IDC_BUNKI_SRC_SIZE1 = 3298,
  IDC_BUNKI_SRC_SIZE2 = 3299,
  IDC_BUNKI_DUCT_TICK = 3291,
  IDC_BUNKI_DUCT_LIST = 1001,
  IDC_BUNKI_FLEX_LABEL = 1048,
  IDC_BUNKI_FLEX_LENGTH = 1016,
  IDC_BUNKI_FLEX_SPIN = 1821,
};

class ACD_CBunkiDlg : public ADL_CDialog, public ACD_CBkPattern {
 public:
  ACD_CBunkiDlg();
  ~ACD_CBunkiDlg() override;

  bool Create(int templateId, HWND parent) override;
  void SetSource(ACD_CBunkiSrcRun* run);
  ACD_CBkPattern& GetPattern() { return *this; }
  int GetBranchSize(int16_t* w, int16_t* h, int16_t* d, int16_t* pipe) const;
  int IsPatternStage() const { return m_patternStage; }
  void ShowPatternStage(int flag);
  void SetLevelDiff(int flag) { m_levelDiff = static_cast<uint8_t>(flag != 0); }
  int HasLevelDiff() const { return m_levelDiff; }
  double GetLengthA() const { return LengthOf(IDC_BUNKI_LEN_A, 0); }
  double GetLengthB() const { return LengthOf(IDC_BUNKI_LEN_B, 1); }
  double GetLengthC() const { return LengthOf(IDC_BUNKI_LEN_C, 2); }
  // The pattern's polyline in the local plane: the target at the origin, the run along the x axis,
  // the last leg a unit leg toward the run.
  int BuildPatternShape(int mirror, B_CFormVctPt* form, int noVariant, double x) const;
  // Which pictures the targets allow (high half horizontal, low half rise/drop).
  void SetPictureFlags(uint32_t flags);
  void SelectPicture(int n);
  // The pattern tab: 0 horizontal ("水平方向"), 1 rise/drop ("立上り下り方向").
  void SelectTab(int tab);
  // The rise/drop group: which of its boxes may be ticked, and the section and direction read.
  void EnableRiseGroup();
  void EnableUpDown();
  void ReadRiseGroup();
  void SaveInputs();
  // Measured lengths in drawing units (0 or less: not given) into A and B, or C, by the pattern.
  void SetMeasuredLengths(double d1, double d2);
  // The "取得(&G)" button: the panel hides and asks the step to measure lengths in the drawing.
  void OnMeasure();
  // "機器優先": ticked, branches to equipment take the ports' sizes (a setting of the drawing).
  void OnEquipPriority();
  int measureRequest = 0;
  // 1 while the lengths are shown in output size (the output option of the length checks).
  int IsOutputMode() const;
  void OnModeToggle();
  // The step of the length up-downs: the host's current scale value in real size, 1 in output size.
  void RefreshSpinStep();
  int SpinStep() const { return m_spinStep; }
  // A length up-down: the edit's value moves by the step, within 0 to 9999.
  void OnLengthSpin(int edit, int delta);
  void RefreshPreview();
  void ClearPreview();
  ACD_CBunkiSrcRun* Source() const { return m_run; }
  // The slope row ("勾配：", 2014, 1050, 1051) is kept hidden: no slope is given (0) and there is
  // nothing to check.
  bool GetSlope(double* slope) const;
  bool CheckSlope() const { return true; }
  void HideSlopeRow(int);
  // Enables the picture buttons the current tab's half of the picture word allows (bits 0 to 2).
  void EnablePictures();
  // The length an edit gives in real size: in output size the number times the sheet's scale,
  // rounded.
  double ReadRealLength(int id) const;
  // That length in drawing units: scaled by the sheet's view scales when the sheet scales by view.
  double ToDrawingUnits(int id) const;
  // A length as its edit shows it: rounded to a whole number.
  static long ScaleEditValue(double v);

  // The branch-duct kind ("分岐ﾀﾞｸﾄ選択"): whether a kind of its own is chosen for the branches,
  // the size kind of the chosen part (0 rectangular, 4096 round, 4176 flexible) and its code.
  bool UseBranchDuct() const;
  // The chosen branch-duct kind is a long flexible duct, whose length the panel's "長さ:" gives.
  bool IsFlexBranchDuct() const;
  int GetBranchDuctSizeKind() const;
  void GetBranchDuctCode(char* out, size_t size) const;
  // Enables the size groups the targets need (bit 0 the diameter, bit 1 width and height) on a
  // rectangular-duct source; never disables. The flags are kept when remember is set.
  void EnableSizeGroups(uint8_t flags, int remember);
  void EnableSizeGroupsByChoice();

  BDP_HTEMP preview[2] = {0, 0};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  afx_msg void OnTabChanged(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  double LengthOf(int id, int k) const;
  double SheetScale() const;
  void ShowLength(int k);
  void ShowSourceInfo();
  void ShowTopRow(int show);
  void FillBranchDuctList();
  void EnableBranchDuctTick();
  void UpdateBranchDuctChoice();
  void StoreBranchDuct();

  ACD_CBunkiSrcRun* m_run = nullptr;
  int m_patternStage = 0;
  uint8_t m_levelDiff = 0;
  uint32_t m_pictureFlags = 0xFFFFFFFFu;
  CTabCtrl m_tab;
  int m_spinStep = 1;
  int m_topRow = 1;
  uint8_t m_sizeFlags = 0;
  uint8_t m_slopeRowShown = 0;
  // The branch-duct kinds listed in 1001: name and part code per row.
  struct DuctRow {
    std::string name, code;
  };
  std::vector<DuctRow> m_ductRows;
  ACD_CFlexLenEdit m_flexLen;
};

struct tagACD_BunkiTarget;
// The target at a picked point: 1 equipment found (the target filled), 2 the same equipment is
// listed already, 0 no equipment (a free-point target filled), -1 the point cannot be used or
// the equipment under it has no port a branch can reach.
int acmdRouteBranchPickTarget(int16_t zid, double x, double y, ACD_CBunkiSrcRun* run, tagACD_BunkiTarget* out);
// Targets for every equipment in the rectangle that no listed target holds; 1 when any was found.
int acmdRouteBranchAreaTargets(double x1, double y1, double x2, double y2, ACD_CBunkiSrcRun* run,
                               std::vector<tagACD_BunkiTarget>* out);
// Whether the targets need a rise or drop of the branch (the panel's rise/drop group).
bool acmdRouteBranchNeedsRise(ACD_CBunkiSrcRun* run, const std::vector<tagACD_BunkiTarget>& list, int32_t* flag);
// The preview of the planned branches (the panel's RefreshPreview calls it); fills the handles
// with the two temporary displays, 0 when nothing is shown.
void acmdRouteBranchPreview(int16_t zid, BDP_HTEMP* h1, BDP_HTEMP* h2);
