// The part registration dialog (template 4103 "部品登録"): part code, name and call code, the
// registration method (actual size or three sizes with their factors) and an optional
// area-check radius. Its caller keeps one instance between registrations, so the members carry
// the previous values into the next one.
#pragma once
#include <cstdint>
#include <string>

#include "adl_dialog.h"
#include "mfc/afxstr.h"

constexpr int ACD_COMP_ETY_TEMPLATE = 4103;
enum : int {
  IDC_ETY_STOCK = 1000,
  IDC_ETY_CODE = 1005,
  IDC_ETY_NAME = 1006,
  IDC_ETY_METHOD_GROUP = 1007,
  IDC_ETY_SIZE_GROUP = 1008,
  IDC_ETY_ACTUAL = 1009,
  IDC_ETY_RATIO = 1010,
  IDC_ETY_THREE = 1011,
  IDC_ETY_LARGE_LABEL = 1012,
  IDC_ETY_MIDDLE_LABEL = 1013,
  IDC_ETY_SMALL_LABEL = 1014,
  IDC_ETY_LARGE = 1015,
  IDC_ETY_MIDDLE = 1016,
  IDC_ETY_SMALL = 1017,
  IDC_ETY_CALL = 1018,
  IDC_ETY_SPEC = 1019,
  IDC_ETY_CLASS = 1020,
  IDC_ETY_PREFIX = 1021,
  IDC_ETY_RADIUS = 1823,
  IDC_ETY_AREA = 1824,
};
constexpr uint32_t ACD_ETY_MSG_CODE_MARK = 0x5004002D;   // a part code begins with '%' or '$'
constexpr uint32_t ACD_ETY_MSG_RANGE = 0x404B2;          // the radius lies outside its bounds

class ACD_CCompEty : public ADL_CDialog {
 public:
  explicit ACD_CCompEty(HWND parent = nullptr);

  // Shown texts and the values carried from one registration to the next.
  CString m_strStock, m_strPrefix, m_strClass;
  int32_t m_areaRadius = 0;            // millimetres; 0 no area check
  int32_t m_areaWord[3] = {0, 0, 0};   // kept with the radius
  int32_t m_designDataAsked = 0;         // out: 1 when "仕様属性(&A)" ended the dialog
  CString m_strCode, m_strName, m_strCall;
  int32_t m_method = -1;               // 0 actual size, 1 three sizes, 2 ratio (not offered)
  double m_large = 1.25, m_middle = 1.0, m_small = 0.8;
  // Set by the caller from the host: the system library is being edited (the code check is
  // skipped then). Set when the dialog opens: the selection holds a component, which locks the
  // method.
  int32_t m_systemType = 0;
  int32_t m_methodLocked = 0;

 protected:
  // A registration dialog of another template with the same controls: its design-data button,
  // the lowest three-size factor it takes, and whether the selection may lock the method and the
  // design data be asked for plan-direction codes only (as here).
  ACD_CCompEty(HWND parent, const ADL_DlgTemplate* tmpl, int specButton, double threeSizeLow, bool selectionRules);
  // Called by OnOK once the code is accepted; false keeps the dialog open.
  virtual bool AcceptEntry() { return true; }
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The part code (prefix and code), name, method and radius, for the host's log.
  std::string GetLogDetail() const override;

 private:
  int m_specButton = IDC_ETY_SPEC;
  double m_threeSizeLow = 0;
  bool m_selectionRules = true;

  void EnableThreeSizes();
  // 1 when the host's selection holds a component (figure kind 0x120); a selection that cannot
  // be read is logged, freed and counts as none.
  static bool SelectionHasComponent();
  // Reads the controls into the members; false when a factor is not a number in 0..10000.
  bool Exchange();
};
