// The size-text panel of "updownsy" 502: the captionless command-bar panel that chooses the
// order of the sizes ("座標順" by position, "指示順" in pick order) and the shape of the marks
// drawn at every picked place.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "bif_tipcombo.h"

constexpr int ACD_UPD2_TEMPLATE = 4606;
enum : int {
  IDC_UPD2_COORD_ORDER = 3502,
  IDC_UPD2_PICK_ORDER = 3503,
  IDC_UPD2_SHAPE = 1465,
};

// The saved values of the panel: order 0 coordinate order, 1 pick order; mark shape 0..4.
struct tagACD_UpdSizeSortValue {
  uint8_t order = 0;
  int32_t shape = 0;
};

class ACD_UpdSizeSort : public ADL_CDialog {
 public:
  ACD_UpdSizeSort();
  ~ACD_UpdSizeSort() override;

  void Open(HWND parent, const tagACD_UpdSizeSortValue* values);
  void GetValues(tagACD_UpdSizeSortValue* values) const;
  // Raises the host's refresh request when a value changed since the last flush.
  void FlushChange();
  int CreatePanel(HWND parent);
  BOOL DestroyWindow() override;
  void OnCoordOrder();
  void OnPickOrder();
  void OnShapeChange();

  uint8_t m_order = 0;
  int32_t m_shape = 0;
  int m_bOpen = 0;
  int m_bChanged = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  BIF_CTipComboBox m_tips;
};
