// The route settings dialog of "froute": kind, usage and size of one route.
#pragma once
#include <cstdint>
#include <string>

#include "AcmdFRut.h"
#include "adl_dialog.h"

struct BGB_CZum;

constexpr int ACD_FRT2_TEMPLATE = 4540;
enum : int {
  IDC_FRT2_KIND = 1849,
  IDC_FRT2_USAGE = 3197,
  IDC_FRT2_W = 3198,
  IDC_FRT2_H = 3199,
  IDC_FRT2_WSPIN = 3200,
  IDC_FRT2_HSPIN = 3201,
  IDC_FRT2_D = 3203,
  IDC_FRT2_DSPIN = 3204,
  IDC_FRT2_A = 3207,
};

// Whether usage row `row` of the drawing's settings may be offered for a route kind (an enabled
// row whose usage kind the route kind allows); the first such row, -1 when there is none.
bool acdFRutUsageUsable(const BGB_CZum* zum, int32_t kind, int32_t row);
int32_t acdFRutFirstUsage(const BGB_CZum* zum, int32_t kind);
// The name of a route's usage row (duct rows for kinds 0 and 1, pipe rows otherwise).
std::string acdFRutUsageName(const BGB_CZum* zum, int32_t kind, int32_t row);
// Whether the drawing's settings fix the usage (routes are not given one of their own).
bool acdFRutUsageLocked(const BGB_CZum* zum);
// The level value of a route's usage row; 0 for a row outside the table.
double acdFRutUsageLevel(const BGB_CZum* zum, int32_t kind, int32_t row);

class ACD_FRT2 : public ADL_CDialog {
 public:
  explicit ACD_FRT2(HWND parent = nullptr);
  int32_t mode = 0;               // 0 all editable, 1 nothing editable, 2 kind fixed
  tagACD_FRutRoute route;
  std::string caption = "追加部材の設定";
  BGB_CZum* zum = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowSizeControls();
  void FillUsages();
  void ShowSizes();
  void FillNominalSizes();
  // One step of a size spin: `edit` read, stepped by the drawing's rounding steps, stored.
  void Spin(int edit, double* value, int delta, bool round, bool second);
  // The handlers: the kind, usage and nominal size chosen, a step of the W, H and D spins.
  void OnSelchangeKind();
  void OnSelchangeUsage();
  void OnSelchangeNominal();
  void OnSpinW(int delta);
  void OnSpinH(int delta);
  void OnSpinD(int delta);
};
