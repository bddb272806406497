// The sleeve standard attribute dialog "スリーブ属性変更": colour, outline and hatch line widths
// and hatch pitch of the selected sleeves; it tells the step which values the user changed.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "bbatrif_color.h"
#include "bbatrif_linewidth.h"
#include "zfg_sleeve.h"

enum : int {
  ACD_SLEB_STDATTR_TEMPLATE = 4627,
  IDC_SLEB_COLOR = 3655,
  IDC_SLEB_OUTLINE_WIDTH = 3099,
  IDC_SLEB_HATCH_WIDTH = 1006,
  IDC_SLEB_PITCH = 3750,
  IDC_SLEB_PITCH_SPIN = 3751,
  IDC_SLEB_PICTURE = 3100,
};
constexpr uint32_t ACD_SLEB_MSG_PITCH_RANGE = 0x4004A;
// A value of the colour and width boxes that the selected sleeves do not share.
constexpr int32_t ACD_SLEB_PECULIAR = -1;
static_assert(ACD_SLEB_PECULIAR == BBATRIF_WIDTH_NONE, "a width box with nothing current answers peculiar");

class ACD_CSlebStdAttrDlg : public ADL_CDialog {
 public:
  explicit ACD_CSlebStdAttrDlg(HWND parent);
  int32_t colour = ACD_SLEB_PECULIAR, outlineWidth = ACD_SLEB_PECULIAR, hatchWidth = ACD_SLEB_PECULIAR;
  int32_t colourBefore = ACD_SLEB_PECULIAR, outlineBefore = ACD_SLEB_PECULIAR, hatchBefore = ACD_SLEB_PECULIAR;
  double hatchPitch = 0, hatchPitchBefore = 0;
  int32_t mixed = 0;   // several sleeves are being changed
  int32_t layer = 0;   // the layer the sleeves share, for the boxes' by-layer entries

  // Writes every value the user changed into the record; 1 when one was written.
  int ChangeSet(tagACD_SlebStdAttr* rec) const;
  // The outline and hatch width boxes (the colour they draw their samples in follows the
  // colour chosen).
  const BBATRIF_CLineWidthComboBoxEx& OutlineBox() const { return m_outline; }
  const BBATRIF_CLineWidthComboBoxEx& HatchBox() const { return m_hatch; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // A real colour becomes the colour the two width boxes draw their samples in.
  void ShowColourInWidths(uint32_t colour);

  BBATRIF_CColorComboBoxEx m_colour;
  BBATRIF_CLineWidthComboBoxEx m_outline, m_hatch;
};
