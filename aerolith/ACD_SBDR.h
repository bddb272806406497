// The captionless panels of the parts placement: the free placement panel (template 4537) and
// the stamp placement panel (template 4534). Both carry the size section: the part's length,
// width, height and floor level, the base-point switch ("基準点", "接続口", "外周点"), the pop-in
// and mirror checks, and the operations that read the part's sizes and apply the edited ones.
#pragma once
#include <cstdint>

#include "ACD/ACMDSBST.h"
#include "adl_dialog.h"

struct B_FigNode;
class ZCO_CCompDisp;

enum : int {
  IDC_SBS_GROUP = 3170,
  IDC_SBS_SIZE_GROUP = 3085,
  IDC_SBS_L = 1001,
  IDC_SBS_W = 1068,
  IDC_SBS_H = 1069,
  IDC_SBS_FL_LABEL = 3300,
  IDC_SBS_FL = 1004,
  IDC_SBS_FL_NONE = 1005,
  IDC_SBS_BASE_LABEL = 3043,
  IDC_SBS_BASE = 3042,
  IDC_SBS_POPIN = 1963,
  IDC_SBS_LINE = 3173,
  IDC_SBS_ANGLE_LABEL = 3166,
  IDC_SBS_ANGLE = 1079,
  IDC_SBS_ANGLE_UNIT = 3164,
  IDC_SBS_STEP_LABEL = 3165,
  IDC_SBS_STEP = 1080,
  IDC_SBS_STEP_UNIT = 3167,
  IDC_SBS_ANGLE_PICK = 1027,
  IDC_SBS_MIRROR = 3162,
  IDC_SBS_LEFT = 1025,
  IDC_SBS_RIGHT = 1026,
};
constexpr int ACD_SBDR_TEMPLATE = 4534;
constexpr int ACD_COMPDRAWBODY_TEMPLATE = 4537;

// The size section shared by the placement panels.
class ACD_CSubsetSizePanel : public ADL_CDialog {
 public:
  ACD_CSubsetSizePanel(const ADL_DlgTemplate* tmpl);

  // Extents and floor level of the part into the fields (sizes rounded, level half away from 0).
  void ReadPartSize(B_FigNode* part, ZCO_CCompDisp* display);
  // The part read again; saved values that differ from its rounded sizes are taken instead and
  // mark the panel changed.
  void RestorePartSize(B_FigNode* part, ZCO_CCompDisp* display, const tagACD_SubsetSizeSet* saved);
  void GetSizeSet(tagACD_SubsetSizeSet* out) const;
  // L, W, H disabled for a part whose sizes cannot change, else each one whose value is not
  // above 0 (set to 0).
  void EnableSizeEdits(B_FigNode* part);
  // The four edits into L, W, H, FL with their limits; values out of range are not taken. 1.
  int ReadSizeEdits();
  // Scales the part to the fields' sizes (an unchanged field keeps the part's exact size) and
  // sets its floor level (unless `withLevel` is false: a part without a floor level).
  void ApplyPartSize(B_FigNode* part, ZCO_CCompDisp* display, bool withLevel = true);
  int GetBaseSel() const;
  // The fields and the checks into the controls.
  void ShowValues();

  int32_t m_L = 0, m_W = 0, m_H = 0, m_FL = 0;
  int32_t m_popIn = 1;
  int32_t m_mirror = 0;
  int32_t m_changed = 0;
  B_FigNode* m_part = nullptr;
  double m_extent[3] = {0, 0, 0};
  double m_partLevel = 0;

 protected:
  // The floor-level edit and the edit that stands in its place in design mode (the area panel
  // has them under other ids).
  int m_idFL = IDC_SBS_FL;
  int m_idFLNone = IDC_SBS_FL_NONE;
  bool m_filling = false;   // the panel writes its own fields
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Mirror check clicked: the part's figure follows the check.
  virtual void OnMirror();
  void FocusDrawing();
};

// The free placement panel.
class ACD_CCompDrawBody : public ACD_CSubsetSizePanel {
 public:
  ACD_CCompDrawBody();
 protected:
  BOOL OnInitDialog() override;
};

// The stamp placement panel: the size section and the rotation of the copies.
class ACD_CSubsetDrag : public ACD_CSubsetSizePanel {
 public:
  explicit ACD_CSubsetDrag(CWnd* parent = nullptr);

  void SetAngle(double angle, int stepSel);
  void RotateLeft();
  void RotateRight();
  void EnableAngleControls(BOOL on);

  int32_t m_mode = -1;          // 0 parts placement, 1 outlet placement
  double m_curAngle = 0;
  double m_defAngle = 0;
  int32_t m_stepSel = 0;
  int32_t m_anglePick = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  double stepValue() const;
  bool CheckAngleText(double* value);
};

// The mirror state of a placed or loaded component: 1 mirrored, 0 as made.
int acdSubsetIsMirrored(B_FigNode* part);
// Reflects a component about its own y axis (inside a main-data guard).
void acdSubsetReflect(B_FigNode* part);
