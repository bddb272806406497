// The panels of the size change's run step: the display panel ACD_SLAT (kind and present size of
// the first member, shown while the run is picked) and the size panel ACD_SLAT_SET (the new size,
// the height base, the duct shape and the bend options).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "aif_forward.h"
#include "aif_bzisizecombo.h"
#include "aif_hbasecombo.h"
#include "aif_sizespin.h"

struct tagACD_SlatData;
struct B_FigNode;
struct BGB_CZum;

constexpr int ACD_SLAT_TEMPLATE = 4181;
constexpr int ACD_SLAT_SET_TEMPLATE = 4182;

// Controls of the two panels.
enum : int {
  IDC_SLAT_FIRST = 1068,      // first size edit
  IDC_SLAT_SECOND = 1070,     // second size edit
  IDC_SLAT_HBASE = 1074,      // height base (display panel)
  IDC_SLAT_SET_HBASE = 1085,  // height base (size panel)
  IDC_SLAT_SHAPE = 1819,      // duct shape
  IDC_SLAT_KEEP_FLANGE = 3578,
  IDC_SLAT_KEEP_CURVE = 3579,
  IDC_SLAT_R_GROUP = 3580,
  IDC_SLAT_CANCEL = 3304,
  IDC_SLAT_BS = 1087,
  IDC_SLAT_SIZE_GET = 1092,
  IDC_SLAT_FIRST_SPIN = 1821,   // size panel: the spins of the first and second size
  IDC_SLAT_SECOND_SPIN = 1824,
  IDC_SLAT_FIRST_COMBO = 1699,  // size panel: pipe and tube sizes offered from their lists
  IDC_SLAT_SECOND_COMBO = 1700,
  IDC_SLAT_FLEX_COMBO = 1701,   // both panels: the flexible pipe sizes of the part code
  IDC_SLAT_DSP_FIRST_COMBO = 1018,   // display panel: the tube sizes
  IDC_SLAT_DSP_SECOND_COMBO = 1698,
};
// End codes of the size panel.
enum : int32_t { ACD_SLAT_END_OK = 1, ACD_SLAT_END_CANCEL = 2, ACD_SLAT_END_BS = 1087, ACD_SLAT_END_SIZE_GET = 1092 };

// The caption control that names a member kind code on both panels (0 for an unknown kind).
int acdSlatKindCaption(int16_t kind);

class ACD_SLAT : public ADL_CDialog {
 public:
  explicit ACD_SLAT(HWND parent);
  bool Open(int dialog, HWND parent, const tagACD_SlatData* data);
  void GetData(tagACD_SlatData* data);
  int16_t kind = 0;
  uint8_t heightBase = 0;
  int32_t sizeActive = 1;
  double present1 = 0, present2 = 0;
  double size1 = 0, size2 = 0;
  int32_t tubeKbn = 0;
  bool flex = false;   // a flexible tube ("フレキ管")

 protected:
  BOOL OnInitDialog() override;

 private:
  AIF_CHBaseComboBox m_hbase;   // "ＦＬ：", shown disabled
  AIF_CBziSizeComboBox m_combo1, m_combo2;   // tube sizes, shown disabled
  AIF_CBziSizeComboBox m_flexCombo;          // a flexible pipe's size, shown disabled
  char m_code[16] = {};
  B_FigNode* m_first = nullptr;
  std::vector<double>* m_list1 = nullptr;
  std::vector<double>* m_list2 = nullptr;
};

class ACD_SLAT_SET : public AIF_CForWardDialog {
 public:
  explicit ACD_SLAT_SET(HWND parent);
  // Opens the panel with the settings (sizes entered by a size pick win over the present ones)
  // and the run (its members' port flags are worked out now).
  bool Open(int dialog, HWND parent, const tagACD_SlatData* data, int rAllowed);
  // Takes the panel's values into the settings and answers the end code (1 when the window was
  // still open: it is read and closed).
  int32_t GetData(tagACD_SlatData* data);
  // The four port flags of a member of the run (1: the new size applies to that port); 0 when
  // the member has none (every port changes).
  int GetPortFlags(B_FigNode* member, uint8_t out[4]) const;
  // Takes the run: its members are selected in the drawing, and each member with branches (or a
  // two-port bend of the VRX family) notes which ports face the run; 0 for no run.
  int SetRunModel(const std::vector<B_FigNode*>* run);
  // Forgets the run and frees its selection.
  void Release();
  // Frees the host selection of the run's drawing; 1.
  int ClearSelection();
  void ForWardSize(tagAIF_ForWardParm* parm) override;
  int32_t EndCode() const { return m_endCode; }

  int16_t kind = 0;
  int16_t startKind = 0;
  uint8_t heightBase = 2;
  uint8_t sizeActive = 1;
  uint8_t sameMember = 0;
  uint8_t initialShape = 0, shape = 0;
  int32_t rAllowed = 0;
  int32_t shapeSwitch = 0;
  int32_t mode = 0;
  int32_t keepFlange = 0, keepCurvature = 1;
  double size1 = 0, size2 = 0;
  int32_t tubeKbn = 0;
  bool flex = false;   // the run is of flexible tubes ("フレキ管")
  uint16_t figKind = 0x500;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  struct Entry {
    B_FigNode* member;
    uint8_t flags[4];
  };
  void OnOK();
  void OnShapeChange();
  // BS: back to the last member (the shape as it started); "ｻｲｽﾞ取得": a member's size is taken.
  void OnBs();
  void OnSizeGet();
  // The "Ｒ表現：" boxes: checked 1, unchecked 0.
  void OnKeepFlange();
  void OnKeepCurvature();
  void Close(int32_t code);
  void ShowOptions();
  void ShowKind();
  // A refrigerant pipe of the liquid tube alone: its one field is the liquid size.
  bool liquidOnly() const;
  bool Check();
  bool CheckNumbers();
  void ReadControls();
  // A size chosen in the first or the second size combo becomes the kept size; a tube pair that
  // it puts out of order takes the other size along (the other field is not changed).
  void OnFirstSizeChange();
  void OnSecondSizeChange();
  void OnSizeChange(bool first);
  // An arrow of a size spin steps its size to the next rounding step.
  void OnDeltaposSpin(int id, int delta);
  // The kind's combos: pipe, tube or flexible sizes (0 when the sizes are typed in edits).
  bool combos() const;
  bool pairedTube() const;
  const std::vector<B_FigNode*>* m_run = nullptr;
  std::vector<Entry> m_entries;
  AIF_CHBaseComboBox m_hbase;   // "ＦＬ："
  AIF_CDuctSizeSpinButton m_spin1, m_spin2;
  AIF_CBziSizeComboBox m_combo1, m_combo2, m_flexCombo;
  char m_code[16] = {};
  int32_t m_usage = 0;
  B_FigNode* m_first = nullptr;
  double m_kept1 = 0, m_kept2 = 0;   // the tube sizes as opened, shown again after an order refusal
  std::string m_shown1, m_shown2;    // what the panel last showed in the tube combos
  int32_t m_endCode = ACD_SLAT_END_OK;
};

// 1 for a part code of the VRX family ("JVRX") whose part record is a reducing bend of pipes
// (sub id 0x2010) the size change may resize; the same for a member's part code.
int acdSlatIsVrxBend(const char* code);
int acdSlatBziIsVrxBend(B_FigNode* member);
