// The duct pages of the sizing calculator: what the rectangular and round pages share (air volume,
// loss and velocity limits, air properties, the shared air-volume list, units), and the
// rectangular duct pages with their detail dialog.
#pragma once
#include <vector>

#include "ACD_DM00.h"
#include "acd_dm90.h"

// Controls the duct pages share.
enum : int {
  IDC_DMAS_AIR = 1522,
  IDC_DMAS_CMH = 1265,
  IDC_DMAS_M3H = 1269,
  IDC_DMAS_M3H_SUP = 1270,
  IDC_DMAS_LOSS_CHECK = 1504,
  IDC_DMAS_LOSS = 1503,
  IDC_DMAS_LOSS_UNIT = 1514,
  IDC_DMAS_VEL_CHECK = 1508,
  IDC_DMAS_VEL = 1510,
  IDC_DMAS_VEL_UNIT = 1521,
  IDC_DMAS_DETAIL = 1511,
  IDC_DMAS_FORWARD = 1068,
  IDC_DMAS_ASPECT = 1524,
  IDC_DMAS_R = 1516,
  IDC_DMAS_R_UNIT = 1281,
  IDC_DMAS_V = 1523,
  IDC_DMAS_SIZE = 1513,
  IDC_DMAS_SCALE = 1520,
  IDC_DMAS_LEFT = 1518,
  IDC_DMAS_RIGHT = 1519,
  IDC_DMAS_ANCHOR = 1115,
  IDC_DMAS_EDIT_W = 1544,
  IDC_DMAS_EDIT_H = 1546,
  IDC_DMAS_LINKED = 1548,
  IDC_DMAS_UNLINKED = 1550,
  IDC_DMAS_EDIT_D = 1551,
};

constexpr double ACD_DMAS_G = 9.80665;

// Controls every duct page has, as template rows; each page adds its own.
#define ACD_DMAS_DUCT_CONTROLS                                                          \
  {IDC_DMAS_AIR, ADL_CtlKind::ComboEdit, "", 50, 4, 50, 60, false, nullptr, false},               \
  {IDC_DMAS_CMH, ADL_CtlKind::Static, "[CMH]", 102, 6, 24, 8, false, nullptr, false},             \
  {IDC_DMAS_M3H, ADL_CtlKind::Static, "[m / h]", 102, 6, 24, 8, true, nullptr, false},            \
  {IDC_DMAS_M3H_SUP, ADL_CtlKind::Static, "3", 118, 4, 4, 6, true, nullptr, false},               \
  {IDC_DMAS_LOSS_CHECK, ADL_CtlKind::Check, "単位圧損：", 2, 20, 46, 10, false, nullptr, false},  \
  {IDC_DMAS_LOSS, ADL_CtlKind::ComboEdit, "", 50, 20, 50, 60, false, nullptr, false},             \
  {IDC_DMAS_LOSS_UNIT, ADL_CtlKind::Static, "[㎜Aq/m]", 102, 22, 34, 8, false, nullptr, false},   \
  {IDC_DMAS_VEL_CHECK, ADL_CtlKind::Check, "制限風速：", 2, 36, 46, 10, false, nullptr, false},   \
  {IDC_DMAS_VEL, ADL_CtlKind::ComboEdit, "", 50, 36, 50, 60, false, nullptr, false},              \
  {IDC_DMAS_VEL_UNIT, ADL_CtlKind::Static, "[m/s]", 102, 38, 24, 8, false, nullptr, false},       \
  {IDC_DMAS_DETAIL, ADL_CtlKind::Button, "詳細設定...", 2, 54, 50, 14, false, nullptr, false},    \
  {IDC_DMAS_FORWARD, ADL_CtlKind::Button, "転送", 56, 54, 40, 14, false, nullptr, false},         \
  {IDC_DMAS_R, ADL_CtlKind::Static, "", 150, 54, 30, 8, false, nullptr, false},                   \
  {IDC_DMAS_R_UNIT, ADL_CtlKind::Static, "[㎜Aq/m]", 182, 54, 34, 8, false, nullptr, false},      \
  {IDC_DMAS_V, ADL_CtlKind::Static, "", 220, 54, 30, 8, false, nullptr, false},                   \
  {IDC_DMAS_SIZE, ADL_CtlKind::Static, "", 140, 4, 110, 12, false, nullptr, false}


// The part of the rectangular and round pages that is the same.
class ACD_CDMasDuctPage : public ACD_CDMasPage {
 public:
  ACD_CDMasDuctPage(const ADL_DlgTemplate* tmpl, const char* path, int medium);
  void SetShared(B_CAEAR<double>* list, double* value) {
    m_sharedList = list;
    m_sharedAir = value;
  }
  void SetUnitMode(int unit) override;
  void SaveSettings() override;
  // Checks the three lists, then searches; 0 without doing anything while the calculator is
  // not usable or the page is being left.
  int CheckInputs();
  virtual int SearchSizes() = 0;

  double m_q = 1000.0;
  double m_rLimit = 0.1;
  int m_rCheck = 1;
  double m_vLimit = 10.0;
  int m_vCheck = 1;
  double m_rough = 0.18, m_rho = 1.2, m_nu = 15.18e-6;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  bool PreTranslateMessage(ADL_Msg* msg) override;
  // The three lists without the search; 0 at the first refusal.
  int CheckCombos();
  // Each page's own parts.
  virtual void WriteSeries(const ACD_DMeaSureDataManeger& m) const = 0;
  virtual void BuildLists() = 0;
  virtual void OnEnter(int focus) = 0;
  virtual void OnForward() = 0;
  virtual void OnDetail() = 0;
  virtual void OnScaleClick(POINT client) { (void)client; }
  virtual void OnScroll(int by) { (void)by; }
  virtual bool EditsOk() { return true; }
  // Formats of the loss list and of the friction-loss result.
  virtual const char* LossFormat() const = 0;
  virtual const char* ResultFormat() const = 0;
  double Limit(int check, double limit) const { return check ? limit : 0.0; }
  // The focus moves after Enter on a list: to the next checked list, else to `fallback`.
  void MoveFocusFrom(int from, int fallback);
  void Repaint() { RedrawPanel(); }
  // Rectangle of the scale in the page's client coordinates.
  RECT ScaleRect() const;

  std::string m_path;
  int m_medium;
  int m_leaving = 0;
  int m_focus = 0;
  B_CAEAR<double>* m_sharedList = nullptr;
  double* m_sharedAir = nullptr;
};

// A required width per height of the rectangular search: the width the limits need, the index
// of the listed width that covers it (-1: none) and the index of the height.
struct ACD_DMasKakuNeed {
  double wReq;
  int wIndex;
  int hIndex;
};
// One column of the wide page's scale.
struct ACD_DMasKakuColumn {
  int wIndex;
  int hIndex;
  int margin;
};

// Rectangular duct, wide page: every fitting W and H on a two-row scale.
class ACD_CDMasKakuDuct : public ACD_CDMasDuctPage {
 public:
  explicit ACD_CDMasKakuDuct(const char* path);
  void BuildSizeLists();
  int SearchSizes() override;
  // Aspect ratio, friction loss and velocity of one W x H.
  void ShowResult(double w, double h);
  // The required width of each height, in order, until the width falls to the series start.
  std::vector<ACD_DMasKakuNeed> RequiredWidths();
  // The record of the most nearly square duct, or null.
  static const ACD_DMasKakuNeed* BestNeed(const std::vector<ACD_DMasKakuNeed>& needs, const B_CAEAR<double>& hList);

  double m_wStart = 150, m_wPitch = 50, m_hStart = 150, m_hPitch = 50;
  B_CAEAR<double> m_wList, m_hList;
  std::vector<ACD_DMasKakuColumn> m_columns;
  int m_columnCount = 0;
  int m_selW = 0, m_selH = 0, m_first = 0;
  int16_t m_forwardW = 0, m_forwardH = 0;

 protected:
  ACD_CDMasKakuDuct(const ADL_DlgTemplate* tmpl, const char* path);
  void WriteSeries(const ACD_DMeaSureDataManeger& m) const override;
  void BuildLists() override { BuildSizeLists(); }
  void OnEnter(int focus) override;
  void OnForward() override;
  void OnDetail() override;
  void OnScaleClick(POINT client) override;
  void OnScroll(int by) override;
  const char* LossFormat() const override { return "%-.2f"; }
  const char* ResultFormat() const override { return "%-5.2f"; }
  void PaintScale(CDC& page) override;
  // The wide page keeps its last results when a computation fails; the compact one empties them.
  bool m_emptyOnFailure = false;

 private:
  void ShowSelection();
};

// Rectangular duct, compact page: the best W and H in two edits, one side computable from the
// other.
class ACD_CDMasKakuDuctS : public ACD_CDMasKakuDuct {
 public:
  explicit ACD_CDMasKakuDuctS(const char* path);
  int SearchSizes() override;
  int CheckEditW();
  int CheckEditH();
  // which 1: H from W on the H series; 0: W from H on the W series. 1 computed, 0 unchanged.
  int CalcOtherSide(double given, double* other, int which);

  double m_w = 0, m_h = 0;
  int m_linked = 1;

 protected:
  void OnEnter(int focus) override;
  void OnForward() override;
  bool EditsOk() override { return CheckEditW() && CheckEditH(); }
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  BOOL OnInitDialog() override;

 private:
  int CheckEdit(int id, double* value, double start);
};

// The property fields of the detail dialogs: roughness 1525, density 1526 and viscosity 1527
// (the viscosity shown times `nuScale`), each with its decimals, bounds and "初期化" text.
struct ACD_DMasProps {
  int decimals[3];
  double lower[3];
  double upper[3];
  const char* defaults[3];
  double nuScale;
};
// Roughness, density and viscosity of air (both duct pages).
extern const ACD_DMasProps acdDMasDuctProps;
void acdDMasShowProps(ADL_CDialog* dlg, const ACD_DMasProps& p, double rough, double rho, double nu);
void acdDMasResetProps(ADL_CDialog* dlg, const ACD_DMasProps& p);
// The three fields in order; false after the first refusal (the values stay).
bool acdDMasCheckProps(ADL_CDialog* dlg, const ACD_DMasProps& p, double* rough, double* rho, double* nu);
// The property rows, "初期化", OK and Cancel of a detail dialog's template, from row y down.
#define ACD_DMAS_PROPS_CONTROLS(y)                                                              \
  {1525, ADL_CtlKind::Edit, "", 60, (y), 40, 12, false, nullptr, false},                       \
  {1526, ADL_CtlKind::Edit, "", 60, (y) + 16, 40, 12, false, nullptr, false},                  \
  {1527, ADL_CtlKind::Edit, "", 60, (y) + 32, 40, 12, false, nullptr, false},                  \
  {2044, ADL_CtlKind::Button, "初期化", 10, (y) + 50, 40, 14, false, nullptr, false},          \
  {IDOK, ADL_CtlKind::Button, "OK", 60, (y) + 50, 40, 14, false, nullptr, false},              \
  {IDCANCEL, ADL_CtlKind::Button, "キャンセル", 110, (y) + 50, 40, 14, false, nullptr, false}

// The detail dialogs' refusal: message 0x14004A (kind 8) with the bounds, the focus on the field.
void acdDMasDetailRefuse(ADL_CDialog* dlg, int id, const std::string& lower, const std::string& upper);
// A refused row of a detail dialog: the keyed message (kind) shown, the focus on the field with
// its text selected.
void acdDMasRefuseRow(ADL_CDialog* dlg, uint32_t code, int kind, int id);
// A decimal field within the bounds; false after refusing it.
bool acdDMasDetailDecimal(ADL_CDialog* dlg, int id, double lower, double upper, int decimals, double* out);
// An integer field within the bounds; false after refusing it.
bool acdDMasDetailInt(ADL_CDialog* dlg, int id, int lower, int upper, int* out);

// A detail dialog of the pages: the page's own fields, if it has any, then the three property
// fields of the page's medium. "初期化" (2044) puts them all back to their defaults; OK checks
// the own fields first, then the properties, and stores them into the page only when all pass.
class ACD_CDMasDetailDialog : public ADL_CDialog {
 public:
  ACD_CDMasDetailDialog(const ADL_DlgTemplate* tmpl, HWND parent, const ACD_DMasProps& props, double* rough,
                        double* rho, double* nu);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The page's own fields: shown, put back to their defaults, checked (false after a refusal,
  // nothing stored) and stored.
  virtual void ShowOwn() {}
  virtual void ResetOwn() {}
  virtual bool CheckOwn() { return true; }
  virtual void StoreOwn() {}

 private:
  const ACD_DMasProps& m_props;
  double* m_rough;
  double* m_rho;
  double* m_nu;
};

// The detail dialog of the rectangular pages: the size series and the air properties.
class ACD_CDMasSyosaiKD : public ACD_CDMasDetailDialog {
 public:
  explicit ACD_CDMasSyosaiKD(ACD_CDMasKakuDuct* page);

 protected:
  void ShowOwn() override;
  void ResetOwn() override;
  bool CheckOwn() override;
  void StoreOwn() override;

 private:
  ACD_CDMasKakuDuct* m_page;
  int m_start = 0, m_pitch = 0;
};
