// The route panel: the captionless bar in the host's command bar that holds the run kind,
// usage, sizes, level and its reference, slope, transition, annotation mode, offset pattern and
// connection kind of the run being drawn. Every accepted value is copied at once into the
// host's current values (AGB_sCSys), from which the route engine reads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Acd_RotD.h"
#include "aif_forward.h"
#include "bliCAEAR.h"
#include "codekit.h"
#include "ventui.h"

// Control ids of template 4180.
enum : int {
  IDC_ROT1_UPPLACE = 3500,
  IDC_ROT1_KIND = 1039,
  IDC_ROT1_YOTO = 1041,
  IDC_ROT1_W_LABEL = 1042,
  IDC_ROT1_W = 1031,
  IDC_ROT1_W_SPIN = 1090,
  IDC_ROT1_H_LABEL = 1043,
  IDC_ROT1_H = 1032,
  IDC_ROT1_H_SPIN = 1091,
  IDC_ROT1_D_LABEL = 1045,
  IDC_ROT1_D = 1040,
  IDC_ROT1_D_SPIN = 1092,
  IDC_ROT1_A_LABEL = 1046,
  IDC_ROT1_PIPE = 1669,
  IDC_ROT1_G_LABEL = 1667,
  IDC_ROT1_GAS = 1665,
  IDC_ROT1_L_LABEL = 1668,
  IDC_ROT1_LIQUID = 1666,
  IDC_ROT1_IN_LABEL = 1765,
  IDC_ROT1_OUT_LABEL = 1766,
  IDC_ROT1_SLOPE_LABEL = 2014,
  IDC_ROT1_SLOPE_DIR = 1050,
  IDC_ROT1_SLOPE = 1051,
  IDC_ROT1_TRANS_LABEL = 1048,
  IDC_ROT1_TRANS = 1052,
  IDC_ROT1_FL_LABEL = 1044,
  IDC_ROT1_FL = 1014,
  IDC_ROT1_FL_SPIN = 1088,
  IDC_ROT1_FL_LABEL2 = 1047,
  IDC_ROT1_PATTERN = 3114,
  IDC_ROT1_UP = 1819,
  IDC_ROT1_DOWN = 1820,
  IDC_ROT1_BTNPLACE = 3174,
  IDC_ROT1_LEVELREF = 1049,
  IDC_ROT1_BOKI = 3639,
  IDC_ROT1_CONN_NORMAL = 1817,
  IDC_ROT1_CONN_NONE = 1815,
  IDC_ROT1_CONN_FLEX = 1816,
  IDC_ROT1_CONN_LEAD = 1818,
};

constexpr int ACD_ROT1_TEMPLATE = 4180;
extern const ADL_DlgTemplate acdRot1Template;

// Message shown when a run kind has no usage to list.
constexpr uint32_t ACD_MSG_NO_USAGE = 0x50040018;

// Number parsing of the panel: the number and whether the text is one.
double acdRouteParseNumber(const char* text, int32_t* valid);

class ACD_ROT1 : public AIF_CForWardDialog, public Acd_RootBaseDlg {
 public:
  ACD_ROT1();
  ~ACD_ROT1() override;

  // ---- window
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void ForWardSize(tagAIF_ForWardParm* parm) override;

  // ---- initialisation and layout
  void InitFromSystem(int16_t zid);
  void ApplyRunKind(int16_t zid);
  void SelectChoice(int ctlId, unsigned value);
  bool TrySwitchCommand();
  bool SwitchIfRefrigerant();
  bool IsSwitchingToRefrigerant(int* runKind);
  void FillPatternCombo();
  void OfferTakeOffPattern();

  // ---- sizes and level
  void ApplyWidth(const char* text);
  void ApplyHeight(const char* text);
  void ApplyDiameter(const char* text);
  void ApplyLevel(const char* text);
  void SetFieldValue(int ctlId, double value, int32_t snap, const double* reference);
  int GetLevelStep(double* step);
  void EnableUpDown(int on);
  int ResetUpDownPoints();
  int PushUpDownPoint();
  int PopUpDownPoint();
  int GetUpDownMark();
  double GetUpDownLevel();
  int StepLevelUp();
  int StepLevelDown();

  // ---- usages and pipe sizes
  int16_t FillUsageCombo(int16_t zid);
  void ApplyUsage();
  void LoadUsageLevels(int16_t zid);
  void LoadPipeSizes(int16_t zid);
  int FindPipeSizeItem(int16_t size);
  void SetPipeSize(double size);

  // ---- slope and transition
  bool ParseSlopeText(const char* text, std::string* normalised, int16_t* denominator);
  void ApplySlopeText(const char* text, std::string* normalised);
  void ApplySlopeCombo();
  void AddRecentSlope(int16_t denominator);
  void SetRecentSlopes(const std::vector<int16_t>* list);
  void GetRecentSlopes(std::vector<int16_t>* list) const;
  void LockSlope(int direction, int lock);
  void ShowTransitionField(int show, int32_t mode, double width, double height);
  void FillTransitionList(int angle);
  void ApplyTransition(const char* text);

  // ---- refrigerant sizes
  void LoadRefrigerantLists();
  void FillRefrigerantSizes();
  void SetRefrigerantSize(int ctlId, double* panelSize, B_CAEAR<double>* list, double size,
                          int32_t insert);
  void SetGasSize(double size, int32_t insert);
  void SetLiquidSize(double size, int32_t insert);
  void SetValueByCtrl(int ctlId, double size, int32_t insert);
  void SaveRefrigerantSizes();

  // ---- state read by the route steps and engines
  double width = 0, height = 0, diameter = 0, pipeSize = 0, level = 0;
  double gasSize = 0, liquidSize = 0, transValue = 0;
  CString gasText, liquidText;
  int32_t widthValid = 0, heightValid = 0, diameterValid = 0, pipeValid = 0, gasValid = 0,
          liquidValid = 0, levelValid = 0, slopeValid = 0, transValid = 0;
  uint8_t slopeError = 0, transError = 0;
  int32_t runKind = 0, prevRunKind = 0, levelRef = 0, slopeDir = 0;
  int16_t slopeDen = 0;
  int32_t usageMemory[5] = {0, 0, 0, 0, 0};
  uint8_t connKind = 0, patternIndex = 0;
  int32_t levelOverride = 0;
  uint32_t overrideHeight = 0;
  double overrideLevel = 0;
  double designW = 0, designH = 0;
  double keptGas = 0, keptLiquid = 0;
  double rectLevels[20] = {}, roundLevels[20] = {}, pipeLevels[60] = {};
  int32_t levelsLoaded = 0;
  std::vector<int16_t> pipeKeys;
  B_CAEAR<double> gasList, liquidList;
  B_CAEAR<int8_t> upDownMarks;
  B_CAEAR<double> upDownLevels;
  int32_t upDownIndex = 0;
  std::vector<int16_t> fixedSlopes, recentSlopes;
  RECT destroyedRect{0, 0, 0, 0};
  int32_t rectRemembered = 0;
  RECT initRect{0, 0, 0, 0};
  RECT normalButtonRect{0, 0, 0, 0};
  int32_t levelTyped = 1, changed = 0, busy = 0, hidden = 0, inInitDialog = 0, offerFlag = 0;
  int32_t transShown = 0, transMode = 0, angleMode = 0;
  double recordedW = 0, recordedH = 0;
  // Set by the point step: its start flag (the first segment of a run is due) and the re-read
  // flag (the end met at a member's side is read again at its start point).
  int32_t startFlag = 0, rereadFlag = 0;
  uint8_t connectStepMode = 0;
  int32_t relayFlag = 0, slopeLocked = 0, roundToRect = 0;

  ARot_CComboBox kindCombo, yotoCombo, pipeCombo, gasCombo, liquidCombo, levelRefCombo,
      patternCombo;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  bool PreTranslateMessage(ADL_Msg* msg) override;
  void OnDialogChar(int ch) override;
  void OnCancel() override {}

 private:
  // Helpers shared by the topics.
  ZGB_CShoki* Shoki(int16_t zid = 0);
  bool DesignMode() const;
  int PlanKind() const;
  std::string FieldText(int id) const { return CtlText(id); }
  void MarkChanged();
  void GiveFocusBack();
  void UpdateKindComboForLevel();
  void OnEscape();
  void OnSpin(int id, int delta);
  void TransitionChoice(int ctlId);
  void OnRunKindChange();
  void OnLevelRefChange();
  void OnSlopeDirChange();
  void OnConnButton(int id);
  void OnBokiChange();
  void OnPipeEdited();
  void OnPipeSelected();
  void OnGasLiquidSelected(bool gas);
  void OnGasLiquidEdited(bool gas);
  void UpdateKindComboForRefrigerant();
  void ShowConnButton(int id);
  void LayoutByMode();
  void SetLevelInTables(double centre, double bottom);
  void StoreHostPipeSize(double size);
  double* UsageLevelTable(uint8_t kind, int* count);
  int StepLevel(int sign);
};

// Module statics of the panel that outlive it.
extern int32_t acdRot1RememberedSlopeDir;
extern std::string acdRot1RememberedUsage;
