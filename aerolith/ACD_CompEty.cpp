// The part registration dialog.
#include "ACD_CompEty.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACC_SourceInfo.h"
#include "bsel.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"

// Collects the identity, sizing method and area radius of a part, checks them and leaves them in
// members for the caller. OnInitDialog copies the members to the controls and settles whether the
// method is locked, which EnableThreeSizes and Exchange then rely on. Acceptance goes through
// OnOK: Exchange, the code mark test, the AcceptEntry hook and the radius test run in that order,
// and a refusal at any step leaves the dialog open. Derived dialogs supply another template and
// vary the rules through the protected constructor.
ACMD_SOURCE_INFO(".\\ACD_CompEty");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ﾕｰｻﾞｽﾄｯｸ：", 6, 6, 50, 10, false, nullptr, false},
    {IDC_ETY_STOCK, K::Static, "", 60, 6, 160, 10, false, nullptr, false},
    {-1, K::Static, "分類：", 6, 20, 50, 10, false, nullptr, false},
    {IDC_ETY_CLASS, K::Static, "", 60, 20, 160, 10, false, nullptr, false},
    {-1, K::Static, "部品コード(&C)：", 6, 36, 50, 10, false, nullptr, false},
    {IDC_ETY_PREFIX, K::Static, "", 60, 36, 30, 10, false, nullptr, false},
    {IDC_ETY_CODE, K::Edit, "", 92, 34, 90, 12, false, nullptr, false},
    {-1, K::Static, "部品名称(&N)：", 6, 52, 50, 10, false, nullptr, false},
    {IDC_ETY_NAME, K::Edit, "", 60, 50, 160, 12, false, nullptr, false},
    {-1, K::Static, "呼出しコード(&Y)：", 6, 68, 50, 10, false, nullptr, false},
    {IDC_ETY_CALL, K::Edit, "", 60, 66, 160, 12, false, nullptr, false},
    {IDC_ETY_METHOD_GROUP, K::Group, "登録方法", 6, 84, 214, 60, false, nullptr, false},
    {IDC_ETY_ACTUAL, K::Radio, "実寸", 12, 96, 40, 10, false, nullptr, false},
    {IDC_ETY_THREE, K::Radio, "３サイズ", 12, 110, 40, 10, false, nullptr, false},
    {IDC_ETY_RATIO, K::Radio, "倍率", 12, 124, 40, 10, true, nullptr, false},
    {IDC_ETY_SIZE_GROUP, K::Group, "", 60, 92, 156, 48, false, nullptr, false},
    {IDC_ETY_LARGE_LABEL, K::Static, "大：", 66, 100, 20, 10, false, nullptr, false},
    {IDC_ETY_LARGE, K::Edit, "", 88, 98, 40, 12, false, nullptr, false},
    {IDC_ETY_MIDDLE_LABEL, K::Static, "中：", 66, 112, 20, 10, false, nullptr, false},
    {IDC_ETY_MIDDLE, K::Edit, "", 88, 110, 40, 12, false, nullptr, false},
    {IDC_ETY_SMALL_LABEL, K::Static, "小：", 66, 124, 20, 10, false, nullptr, false},
    {IDC_ETY_SMALL, K::Edit, "", 88, 122, 40, 12, false, nullptr, false},
    {IDC_ETY_AREA, K::Check, "ｴﾘｱﾁｪｯｸ領域を設定する", 6, 150, 100, 10, false, nullptr, false},
    {IDC_ETY_RADIUS, K::Edit, "", 110, 148, 50, 12, false, nullptr, false},
    {-1, K::Static, "[m]", 162, 150, 20, 10, false, nullptr, false},
    {IDC_ETY_SPEC, K::Button, "仕様属性(&A)", 6, 168, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 90, 168, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 134, 168, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 178, 168, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_COMP_ETY_TEMPLATE, "部品登録", 226, 188, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The controls greyed while the method is locked; the size labels are left out since
// EnableThreeSizes, run later in OnInitDialog, disables them.
const int kMethodGroup[] = {IDC_ETY_METHOD_GROUP, IDC_ETY_ACTUAL, IDC_ETY_RATIO, IDC_ETY_THREE,
                            IDC_ETY_SIZE_GROUP, IDC_ETY_LARGE, IDC_ETY_MIDDLE, IDC_ETY_SMALL};
const int kThreeSizeGroup[] = {IDC_ETY_SIZE_GROUP, IDC_ETY_LARGE_LABEL, IDC_ETY_MIDDLE_LABEL, IDC_ETY_SMALL_LABEL,
                               IDC_ETY_LARGE, IDC_ETY_MIDDLE, IDC_ETY_SMALL};

std::string text(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Lead byte ranges of Shift_JIS. A trail byte can have the value of an ASCII letter, so the text
// helpers below must step over whole pairs instead of judging single bytes.
bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// ASCII letters upper-cased; the two bytes of a double-byte character are left alone.
std::string upper(const std::string& s) {
  std::string o = s;
  for (size_t i = 0; i < o.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(o[i]);
    if (isLead(c)) {
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') o[i] = char(c - 'a' + 'A');
  }
  return o;
}

// At most `limit` bytes, not cutting a double-byte character.
std::string clip(const std::string& s, size_t limit) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t step = isLead(static_cast<unsigned char>(s[i])) ? 2 : 1;
    // With a limit of 18, a pair starting at offset 17 would end at 19, so the text is cut to 17
    // bytes.
    if (i + step > limit) break;
    i += step;
  }
  return s.substr(0, i);
}

bool number(const std::string& t, double lo, double hi, double* out) {
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must be consumed, so "1.2x" fails, and the range test is negated so that a NaN,
  // which strtod accepts, fails too. The output stays untouched on failure.
  if (t.empty() || !end || *end != '\0' || !(v >= lo && v <= hi)) return false;
  *out = v;
  return true;
}

}  // namespace

ACD_CCompEty::ACD_CCompEty(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

ACD_CCompEty::ACD_CCompEty(HWND parent, const ADL_DlgTemplate* tmpl, int specButton, double threeSizeLow,
                           bool selectionRules)
    : ADL_CDialog("aerolith.DLL", 0, tmpl, parent),
      m_specButton(specButton),
      m_threeSizeLow(threeSizeLow),
      m_selectionRules(selectionRules) {}

BOOL ACD_CCompEty::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_designDataAsked = 0;
  SetCtlText(IDC_ETY_STOCK, static_cast<const char*>(m_strStock));
  SetCtlText(IDC_ETY_PREFIX, static_cast<const char*>(m_strPrefix));
  SetCtlText(IDC_ETY_CLASS, static_cast<const char*>(m_strClass));
  LimitCtlText(IDC_ETY_CODE, 18);
  LimitCtlText(IDC_ETY_NAME, 100);
  LimitCtlText(IDC_ETY_CALL, 40);
  SetCtlText(IDC_ETY_CODE, static_cast<const char*>(m_strCode));
  SetCtlText(IDC_ETY_NAME, static_cast<const char*>(m_strName));
  SetCtlText(IDC_ETY_CALL, static_cast<const char*>(m_strCall));
  SetCtlText(IDC_ETY_LARGE, text(m_large));
  SetCtlText(IDC_ETY_MIDDLE, text(m_middle));
  SetCtlText(IDC_ETY_SMALL, text(m_small));
  // A component among the selected figures keeps its own method: the method cannot be chosen.
  m_methodLocked = m_selectionRules && SelectionHasComponent() ? 1 : 0;
  if (m_methodLocked)
    for (int id : kMethodGroup) EnableCtl(id, false);
  // No choice yet (-1) and the ratio method (2) have no usable radio button here, so both fall
  // back to actual size.
  if (m_method != 0 && m_method != 1) m_method = 0;
  CheckRadio(IDC_ETY_ACTUAL, IDC_ETY_THREE, m_method == 1 ? IDC_ETY_THREE : IDC_ETY_ACTUAL);
  EnableThreeSizes();
  LimitCtlText(IDC_ETY_RADIUS, 7);
  if (m_areaRadius > 0) {
    char b[32];
    // The member holds millimetres and the field metres: 1500 appears as 1.500. The seven
    // characters allowed just hold the largest radius, 300.000.
    std::snprintf(b, sizeof b, "%.3f", m_areaRadius / 1000.0);
    SetCtlText(IDC_ETY_RADIUS, b);
    CheckCtl(IDC_ETY_AREA, 1);
  } else {
    CheckCtl(IDC_ETY_AREA, 0);
  }
  EnableCtl(IDC_ETY_RADIUS, IsCtlChecked(IDC_ETY_AREA) != 0);
  const char* prefix = m_strPrefix;
  // The length test comes first so that prefix[1] is read only when the prefix has two characters;
  // with the selection rules on, the button needs '0' in second place.
  if (m_selectionRules && (std::strlen(prefix) < 2 || prefix[1] != '0')) EnableCtl(m_specButton, false);
  return TRUE;
}

bool ACD_CCompEty::SelectionHasComponent() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return false;
  }
  bool found = false;
  // The loop runs until the call reports no further figure, even after a hit, and only then is the
  // handle closed by bselGetSelFigEnd. A null figure is skipped, and only the low 16 bits of the
  // handle ID are compared.
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    found = found || (f && (bfigHandleID(f) & 0xFFFF) == 0x120);
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return false;
  }
  return found;
}

void ACD_CCompEty::EnableThreeSizes() {
  const bool on = m_method == 1 && !m_methodLocked;
  for (int id : kThreeSizeGroup) EnableCtl(id, on);
}

bool ACD_CCompEty::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_ETY_ACTUAL:
        m_method = 0;
        EnableThreeSizes();
        return true;
      case IDC_ETY_THREE:
        m_method = 1;
        EnableThreeSizes();
        return true;
      case IDC_ETY_AREA:
        EnableCtl(IDC_ETY_RADIUS, IsCtlChecked(IDC_ETY_AREA) != 0);
        return true;
      default: break;
    }
    if (id == m_specButton) {
      // Set before OnOK because that call may end the dialog; OnOK puts it back to 0 on every
      // refusal, so a later plain OK is not mistaken for a design data request.
      m_designDataAsked = 1;
      OnOK();
      return true;
    }
  }
  if (id == IDC_ETY_CODE && code == EN_KILLFOCUS) {
    SetCtlText(IDC_ETY_CODE, upper(clip(CtlText(IDC_ETY_CODE), 18)));
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

bool ACD_CCompEty::Exchange() {
  struct Factor {
    int id;
    double* value;
  };
  const Factor factors[] = {{IDC_ETY_LARGE, &m_large}, {IDC_ETY_MIDDLE, &m_middle}, {IDC_ETY_SMALL, &m_small}};
  const bool three = m_method == 1 && !m_methodLocked;
  // The special lower bound applies only to an active three-size method; otherwise the factors are
  // still checked, from 0 to 10000, because they are stored whatever the method.
  const double low = three ? m_threeSizeLow : 0;
  char lowText[32];
  std::snprintf(lowText, sizeof lowText, "%g", low);
  for (const Factor& f : factors) {
    double v = 0;
    if (!number(CtlText(f.id), low, 10000, &v)) {
      const char* bounds[] = {lowText, "10000", nullptr};
      SetFocusCtl(f.id);
      if (bmsgSet(ACD_ETY_MSG_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
      return false;
    }
    *f.value = v;
  }
  m_strCode = clip(CtlText(IDC_ETY_CODE), 18).c_str();
  m_strName = clip(CtlText(IDC_ETY_NAME), 100).c_str();
  m_strCall = clip(CtlText(IDC_ETY_CALL), 40).c_str();
  return true;
}

void ACD_CCompEty::OnOK() {
  if (!Exchange()) {
    m_designDataAsked = 0;
    return;
  }
  if (m_systemType == 0) {
    const char* code = m_strCode;
    // An empty code yields the terminating zero here and so passes this test.
    if (code[0] == '%' || code[0] == '$') {
      m_designDataAsked = 0;
      SetFocusCtl(IDC_ETY_CODE);
      if (bmsgSet(ACD_ETY_MSG_CODE_MARK, 4, nullptr, 0)) bmsgDispMsgBox(0);
      return;
    }
  }
  // The hook runs before the radius is checked, so after an override returns true the dialog may
  // still stay open and call it again on the next OK; an override must tolerate repeated calls.
  if (!AcceptEntry()) {
    m_designDataAsked = 0;
    return;
  }
  if (!IsCtlChecked(IDC_ETY_AREA)) {
    m_areaRadius = 0;
    EndDialog(IDOK);
    return;
  }
  const std::string t = CtlText(IDC_ETY_RADIUS);
  const double v = std::strtod(t.c_str(), nullptr);
  // strtod gives 0 for empty or non-numeric text, which falls below the lower bound, and the
  // negated test also refuses a NaN. The bounds are in metres.
  if (!(v >= 0.001 && v <= 300.0)) {
    m_designDataAsked = 0;
    const char* bounds[] = {"0.001", "300.000", nullptr};
    SetFocusCtl(IDC_ETY_RADIUS);
    SetEditSel(IDC_ETY_RADIUS, 0, -1);
    if (bmsgSet(ACD_ETY_MSG_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
    return;
  }
  // Back to millimetres, dropping any fraction: 1.5 gives 1500, and the smallest radius 0.001
  // gives 1, so a stored radius stays above the 0 that means no area check.
  m_areaRadius = int32_t(v * 1000.0);
  EndDialog(IDOK);
}

std::string ACD_CCompEty::GetLogDetail() const {
  return "code " + m_strPrefix.str() + m_strCode.str() + " name " + m_strName.str() + " call " + m_strCall.str() +
         " method " + std::to_string(m_method) + " radius " + std::to_string(m_areaRadius) + " designData " +
         std::to_string(m_designDataAsked);
}
