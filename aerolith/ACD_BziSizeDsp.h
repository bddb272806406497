// The size bar of the member placement (template 4132, a captionless panel in the command bar):
// the member's name, its width and height (the diameter in the width of a round duct) and the
// height of the pick being given, with its spin. The height is the level the next point is
// placed at; an area member locks it after its first corner, so that every corner lies at one
// level. Its size-list button lists the sizes the member is made in ("サイズ一覧"), and the size
// chosen there comes onto the bar; for a part without a size list it opens the pitch sizes (the
// four size pairs of the settings) instead. Its "AT"/"KB" button says whether a pick takes the
// sizes and level of what it meets ("AT"; design mode keeps it so) or is taken as given ("KB"),
// and its pop-in switch whether a part picked on a member's side takes the member's sizes (and
// an inline part is set into the run); both are kept in the host's settings between runs. For a
// long flexible duct the bar shows the duct's length ("長さ:"), which its path may not exceed.
// Its second row holds the level index (which of the twenty entries of the level table the
// height field shows and edits, 1 to 20), the size index (which of the four size slots of the
// settings the width and height edit, 1 to 4), the alignment of a rectangular part against its
// level ("中心", "上端", "下端") and the two angles of the twisted duct fittings.
#pragma once
#include <cstdint>
#include <string>

#include "ACD/ACD_FxLn.h"
#include "adl_dialog.h"
#include "aif_forward.h"
#include "aif_sizespin.h"
#include "aif_yotocombo.h"
#include "mfc/afxstr.h"

constexpr int ACD_BZISIZEDSP_TEMPLATE = 4132;
enum : int {
  IDC_BSB_NAME = 1000,
  IDC_BSB_W = 1001,
  IDC_BSB_H = 1002,
  IDC_BSB_HEIGHT = 1006,
  IDC_BSB_SPIN = 1951,
  IDC_BSB_SIZE_LIST = 1010,
  IDC_BSB_ATKB = 1013,
  IDC_BSB_POPIN = 1963,
  IDC_BSB_FLEX_LEN = 1016,
  IDC_BSB_FLEX_SPIN = 1821,
  IDC_BSB_FLEX_LABEL = 1048,
  IDC_BSB_FL_INDEX = 1004,
  IDC_BSB_FL_INDEX_SPIN = 1005,
  IDC_BSB_SIZE_INDEX = 1007,
  IDC_BSB_SIZE_INDEX_SPIN = 1008,
  IDC_BSB_ALIGN = 1012,
  IDC_BSB_ANGLE1_LABEL = 3780,
  IDC_BSB_ANGLE1 = 3781,
  IDC_BSB_ANGLE2_LABEL = 3779,
  IDC_BSB_ANGLE2 = 1018,
  IDC_BSB_YOTO = 1039,
  IDC_BSB_POINT_MODE = 1014,
  IDC_BSB_R_MODE = 1015,
  IDC_BSB_W_SPIN = 1819,
  IDC_BSB_H_SPIN = 1820,
};

class ACD_Bzi_Denpyo;
class ZGB_CShoki;

// The angles the twisted fitting of a part code takes: bit 0 angle 1, bit 1 angle 2. A code
// whose sixth letter is 'X' takes angle 1, except the two-way "DDCTDX2L00"/"DDCTDX2L06", which
// take angle 2 alone; "DDCTDX2W00"/"DDCTDX2W06" take both.
int acdBziTwistAngles(const char* code);
// An angle of a twisted fitting as the settings keep it: 10 or less and above 90 become 90.
double acdBziTwistAngle(double typed);

class ACD_BziSizeDsp : public AIF_CForWardDialog {
 public:
  ACD_BziSizeDsp();

  // The part's code (kept for the size list, the angles and the level-fixed codes); set before
  // Create.
  void SetBziCode(const char* code) { m_code = code ? code : ""; }
  // The initial settings of the drawing worked in (the usages, the size and level steps).
  void SetShoki(ZGB_CShoki* shoki);
  // The panel that shows the member's views (null: none).
  void SetViewPanel(ACD_Bzi_Denpyo* panel) { m_viewPanel = panel; }
  ACD_Bzi_Denpyo* ViewPanel() const { return m_viewPanel; }
  // The level field 1006 shows the whole number.
  void SetFLText(int value);
  // The usage combo again as the bar is shown again: the usages of the member kind's group
  // (12 pipes, 11 ducts), the kind's usage chosen, then taken into the settings (StoreYoto).
  void SyncYoto();
  // The usage chosen on the combo into the settings: the usage of the member kind (kinds 0, 1
  // and 3 their own entry, any other kind the rectangular duct's).
  void StoreYoto();
  // A size handed forward from elsewhere: a pipe size for the pipe kinds, width and height for a
  // rectangular duct, a diameter for a round duct, into the slot of the size index; any other
  // shape goes on to AIF_ForWardSizeSuply.
  void ForWardSize(tagAIF_ForWardParm* parm) override;

  CString m_name;
  int32_t m_W = 0, m_H = 0;   // whole millimetres; 0 when the member takes no such size
  int32_t m_height = 0;       // the pick's height (level), whole millimetres
  bool m_sized = false;       // the member takes its sizes from the bar
  bool m_twoSizes = false;    // width and height (a rectangular member), else the width alone
  bool m_pipe = false;        // a pipe: the width is its nominal size
  CString m_code;             // the member's part code (its size list)
  int32_t m_allSame = 0;      // the pitch dialog's "すべて同サイズ", kept between openings
  bool m_longFlex = false;    // a long flexible duct: the bar shows its length ("長さ:")
  ACD_CFlexLenEdit m_flexLen; // the long flexible-duct length of the settings

  // The values into the controls.
  void ShowValues();
  // The bar's values again from the settings, for its level index and size index (the sizes of
  // the slot, the level of the entry).
  void Refresh();
  // The creation record the bar is shown for (kept for the owner; null for none).
  void SetShownRecord(const struct tagACD_BziCreateParm* rec) { m_shownRecord = rec; }
  const struct tagACD_BziCreateParm* ShownRecord() const { return m_shownRecord; }
  // The controls into the values: 1, or 0 with message 0x404B2 (the bounds) at the first value
  // out of its range (sizes 1 to 32766, the height -99999 to 999999), the values unchanged. In
  // design mode a size may be 0 (not decided yet), but a width and a height only together: one
  // of them alone 0 is refused with message 0x500400D3 and both go back to the values last taken.
  int ReadValues();

  // The level index (0 to 19) and the size index (0 to 3). Setting the level index shows the
  // level of that entry with `showLevel`; setting the size index shows the sizes of its slot
  // (a slot without a size keeps the bar's) and does nothing while the size index is locked.
  void SetFLIndex(int index, bool showLevel = true);
  void SetSizeIndex(int index);
  void ChooseIndex(bool level, int index);
  int GetFLIndex() const { return m_flIndex; }
  // Mode 1 disables the level field 1006 and its spin 1951; any other mode enables them.
  void EnableFLControls(int mode);
  int GetSizeIndex() const { return m_sizeIndex; }
  // The bar's fields into the settings: the height into the level entry of the level index
  // (that entry alone), the width and height into the size slot of the size index, the angles
  // of a twisted fitting.
  void StoreFL();
  void StoreSize();
  void StoreAngles();
  // The alignment, the index fields and the angles into their controls.
  void ShowPlacement();
  // The owner's flags, set before Create: a part of a fixed kind (slab-type parts: the usage
  // is the part's own), a part whose level is fixed (placed at one level, or at the levels of
  // what its picks meet: the level index cannot be changed), a parametric member (usage and
  // pop-in locked).
  int32_t m_bFixedKind = 0;
  int32_t m_bFixedFL = 0;
  int32_t m_bParametric = 0;
  // The user chose the level index for the pick being given (cleared when the pick takes it).
  bool m_flChosen = false;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The point-mode and bend-radius-mode buttons by the settings.
  void ShowModes();
  // The "ｻｲｽﾞ一覧" button: the part's size list when it has one, else the pitch sizes.
  void OnSizeButton();
  // The pitch sizes dialog for a part without a size list of its own: the four size pairs of
  // the member settings; the first becomes the bar's size.
  void OnPitchSizes();
  // A size spin stepped: its size into the field and the slot of the size index.
  void OnSizeSpin(int id, int delta);
  // The level step: the drawing's level pitch when its settings use it, else the host's.
  double FLStep() const;
  // A typed index (1 to `bound`) of edit `id`: the index from 0, or -1 with the text selected
  // and the focus back on the edit.
  int TypedIndex(int id, int bound);
  // The index of edit `id` stepped by a spin: up adds one, down takes one; 0 wraps to `bound`
  // and above `bound` wraps to 1. The new index from 0.
  int SteppedIndex(int id, int bound, int delta) const;
  void OnAngle(int id, bool chosen);
  int16_t m_flIndex = 0;
  int16_t m_sizeIndex = 0;
  ZGB_CShoki* m_shoki = nullptr;
  ACD_Bzi_Denpyo* m_viewPanel = nullptr;
  // The sizes of the size slot of the size index (a slot without a size keeps the bar's).
  void TakeSlotSizes();
  const struct tagACD_BziCreateParm* m_shownRecord = nullptr;
  AIF_CYotoNameComboBox m_yoto;
  AIF_CFloorLevelSpinButton m_flSpin;
  AIF_CDuctSizeSpinButton m_sizeSpin[2];
};
