// The settings dialog of the drawn-figure test step of the developer table: the figure kind and
// the sizes, slant, rounding and point options its figure is drawn with.
#pragma once
#include <cstdint>
#include <string>
#include "adl_dialog.h"

// One value of a figure setting, by its type: 0 a 4-byte text, 1 a 32-bit integer, 2 a double.
struct tagACD_FormValue {
  uint16_t type = 2;
  union {
    char text[4];
    int32_t i;
    double d;
  } v{.d = 0.0};
};

// One figure setting of the drawn-figure step.
struct tagACD_FormItemSetting {
  uint16_t kind = 0;           // 0..20, the kind list's index
  double rounding = 0.0;       // corner rounding of the polyline (mm)
  double slant = 0.0;          // the figure's rotation (degrees)
  int32_t direction = 0;       // 1: the direction is given by points
  tagACD_FormValue values[4];  // ① .. ④
  int32_t diagonal = 1;        // 1: the size is given by a diagonal of points
};

constexpr int ACD_SETFORMITEM_TEMPLATE = 4178;
constexpr int ACD_FORMITEM_KINDS = 21;
// The kind list's texts, in order.
extern const char* const acdFormItemKindTexts[ACD_FORMITEM_KINDS];

class ACD_SetFormItem : public ADL_CDialog {
 public:
  ACD_SetFormItem(HWND parent, const char* text, int mode);
  ~ACD_SetFormItem() override = default;

  tagACD_FormItemSetting* m_setting = nullptr;
  int m_kind = 0;
  int m_diagonal = 1;
  int m_direction = 0;
  ADL_CComboBox m_kindCombo;

  // Enables the fields the current kind uses and labels them.
  void ApplyKind();
  // The slant fields are open exactly when the direction box is unchecked.
  void ApplyDirection();
  const std::string& Caption() const { return m_caption; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  std::string m_caption;
};
