// The steel placement bar (template 4426): a captionless bar in the host's command bar with the
// steel kind, the size (the kind's line-up, for the H section its input history first), the
// level FL, the section picture in which a click chooses the base point and the rotation, the
// swap of unequal dimensions, the snap check box, the attribute pick and the line-up editor.
#pragma once
#include <cstdint>
#include <memory>

#include "ACD_SteelRec.h"
#include "adl_dialog.h"
#include "adl_pictbutton.h"
#include "zba_steel.h"

constexpr int ACD_STEEL_BAR_TEMPLATE = 4426;
enum : int {
  IDC_STEEL_PICTURE = 3793,
  IDC_STEEL_SIZEDLG = 3677,
  IDC_STEEL_KIND = 1039,
  IDC_STEEL_SIZE = 1952,
  IDC_STEEL_LEVEL = 1967,
  IDC_STEEL_SNAP = 3794,
  IDC_STEEL_SWAP = 3795,
  IDC_STEEL_ATTR = 1092,
  IDC_STEEL_LINEUP = 1145,
};
// Why the bar was last refreshed or closed.
enum : int32_t { ACD_STEEL_REFRESHED = 1087, ACD_STEEL_PLATE_SWITCH = 1039, ACD_STEEL_ATTR_PICK = 1092 };

class ACD_SteelDlg : public ADL_CDialog {
 public:
  ACD_SteelDlg(CWnd* parent, int mode, int restriction);
  ~ACD_SteelDlg() override;

  // Operations of the steps.
  int SetKind(int kind);
  int SetBasePoint(int b);
  int SetRotation(int r);
  void SetSwap(int swap);
  void EnableLevel(bool on);
  void SetSnap(int state);
  void NextBasePoint();
  void NextRotation();
  const char* Code() const;
  // Selects the size of the values (form 1 text, for the H section also form 0); the index or -1.
  int SelectSizeByValues(const int32_t* values);
  // A picked member's size: offered to the line-up, then selected; the index or -1.
  int TakeSizeFromOutside(const int32_t* values);
  void ReloadSizes();
  // The H section: a size becomes the newest of its input histories (at most five kept).
  void PushHistory(const int32_t* values);
  void ShowLevel(double level);
  // Reads the level edit into the level (as its update notification does).
  void ReadLevel();
  void RefreshPicture();
  // In edit mode the bar's choice goes to the members being changed (their preview).
  void ApplyEdit();

  // State (see the bar's description of fields).
  ADL_CPictButton m_picture;
  double m_levelValue = 0;
  int16_t m_guidance = 0;
  int32_t m_kind = 0;
  int32_t m_sizeIndex = 0;
  double m_level = 0;
  CString m_levelText;
  int32_t m_values[ACD_STEEL_VALUES] = {};
  std::unique_ptr<ZbaXBziParm> m_historyParm;
  std::unique_ptr<ZbaXBziParmKoz> m_lineupParm;
  int32_t m_lastAction = 0;
  int32_t m_sixKinds = 0;
  int32_t m_basePoint = 2;
  int32_t m_rotation = 0;
  int32_t m_refresh = 0;
  int32_t m_snapState = 0;
  int16_t m_previousSnapMode = 0;   // the host's snap mode to give back when the box is cleared
  int32_t m_swap = 0;
  int32_t m_changed = 0;
  int32_t m_mode = 0;
  int32_t m_restriction = 0;
  int32_t m_bitmap = 5042;   // the section picture shown

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillKinds();
  void LoadSizes();
  void FillSizes();
  void TakeEntry(int index);
  void UpdateSwapButton(bool clearSwap);
  void OnKindChange();
  // "SIZE": a size chosen from all of the kind's sizes in the parts-selection dialog.
  void OnSizeDialog();
  void CloseSelf(int32_t why);
};

// The per-kind memory of the bar (kind, size entry, level, swap, base point, rotation), for the
// life of the library.
tagACD_SteelSetting& acdSteelKindMemory(int kind);
// The bitmap of a kind's picture for a base point and rotation (the slot table of the bar).
int acdSteelPictureId(int kind, int basePoint, int rotation);
