// The route spacing bar.
#include "ACD_Rot5.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kRot5Controls[] = {
    {-1, K::Static, "ルート間隔：", 4, 6, 44, 10, false, nullptr, false},
    {IDC_ROT5_SPACING, K::ComboEdit, nullptr, 50, 4, 50, 80, false, nullptr, false},
    {-1, K::Static, "mm", 102, 6, 12, 10, false, nullptr, false},
    {IDC_ROT5_KEEP, K::Check, "現在のルート間隔を保持する", 4, 20, 120, 12, false, nullptr, false},
    {IDC_ROT5_UNIT, K::Button, "実／出", 118, 4, 30, 13, false, nullptr, false},
    {IDC_ROT5_ACQUIRE, K::Button, "取得", 150, 4, 30, 13, false, nullptr, false},
    {IDC_DLG_HELP, K::Button, "ﾍﾙﾌﾟ(&H)", 140, 20, 40, 13, false, nullptr, false},
};

// The control count is derived from the array, so a row can be added above without changing a
// number here.
const ADL_DlgTemplate kRot5Template = {
    ACD_ROT5_TEMPLATE, nullptr, 186, 36, "ＭＳ Ｐゴシック", 10, kRot5Controls,
    static_cast<int>(sizeof(kRot5Controls) / sizeof(kRot5Controls[0]))};

// "%.2f" of a value; false (nothing written) when the value is not finite or its text would not
// fit the field's 64-byte buffer whole.
bool fmt2(double v, std::string* out) {
  char buf[64];
  if (!std::isfinite(v)) return false;
  const int n = std::snprintf(buf, sizeof(buf), "%.2f", v);
  if (n < 0 || static_cast<size_t>(n) >= sizeof(buf)) return false;
  *out = buf;
  return true;
}

// For lists, where an unprintable value becomes an empty text; the form above reports the failure,
// which ToggleUnits needs.
std::string fmt2(double v) {
  std::string t;
  return fmt2(v, &t) ? t : std::string();
}

constexpr UINT kMsgAcquire = 1500;

}  // namespace

bool acdIsDecimalText(const char* text) {
  if (!text || !*text) return false;
  for (const char* p = text; *p; ++p) {
    if ((*p < '0' || *p > '9') && *p != '.') return false;
  }
  return true;
}

double acdRoundToScale(const char* text, int mode, const tagACD_MemberRef* member) {
  // Rounds halves upward to hundredths before any scaling: 12.345 gives 1235.00001 before the
  // floor, hence 12.35. The extra 0.00001 catches halves that binary storage puts slightly too
  // low.
  double v = std::floor(std::atof(text) * 100 + 0.50001) / 100;
  BGB_CSheet* sheet = member && member->node ? accNodeSheet(member->node) : nullptr;
  double scale = accViewScale2(sheet);
  // A scale of zero would divide by zero, so the rounded value is returned unscaled.
  if (mode == 0) return scale != 0 ? v / scale : v;
  if (mode == 1) return v * scale;
  return v;   // any other mode: the value as typed, rounded
}

ACD_CDlgRot5::ACD_CDlgRot5(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kRot5Template, parent) {}

ACD_CDlgRot5::~ACD_CDlgRot5() = default;

double ACD_CDlgRot5::SheetScale() const {
  BGB_CSheet* sheet = member && member->node ? accNodeSheet(member->node) : nullptr;
  return accViewScale2(sheet);
}

// The state is copied before Create because OnInitDialog fills the controls from these members.
// The member reference is not part of the record, yet SheetScale depends on it, so it has to be
// set separately.
bool ACD_CDlgRot5::ShowBar(int templateId, HWND parent, const tagACD_RouteSpacePanelState* parm) {
  if (!parm) return false;
  keep = parm->keepSpacing;
  unitMode = parm->realSize;
  list = parm->spacings;
  selection = parm->selIndex;
  text = parm->spacingText;
  acquire = 0;
  return Create(templateId, parent);
}

// list stays in output size and is scaled just for display: 10 at a scale of 50 shows as "500.00".
// Switching units back and forth therefore adds no rounding error to the list.
void ACD_CDlgRot5::FillList() {
  ComboReset(IDC_ROT5_SPACING);
  double f = unitMode == 1 ? SheetScale() : 1.0;
  for (double v : list) ComboAdd(IDC_ROT5_SPACING, fmt2(v * f));
}

BOOL ACD_CDlgRot5::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_ROT5_UNIT, unitMode == 1 ? "実寸法" : "出力時");
  if (keep) {
    CheckCtl(IDC_ROT5_KEEP, 1);
    for (int id : {IDC_ROT5_SPACING, IDC_ROT5_UNIT, IDC_ROT5_ACQUIRE}) EnableCtl(id, false);
  }
  FillList();
  // A negative selection means the spacing was typed, so the text is restored instead of an item.
  if (selection >= 0) {
    ComboSetCurSel(IDC_ROT5_SPACING, selection);
  } else {
    SetCtlText(IDC_ROT5_SPACING, text);
  }
  return true;
}

// Exchanges through a temporary CString, as text is a std::string; text changes just when the data
// is being saved.
void ACD_CDlgRot5::DoDataExchange(CDataExchange* pDX) {
  CString t(text.c_str());
  DDX_Text(pDX, IDC_ROT5_SPACING, t);
  if (pDX->m_bSaveAndValidate) text = t.str();
}

bool ACD_CDlgRot5::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_ROT5_KEEP:
      UpdateKeepState();
      return true;
    case IDC_ROT5_UNIT:
      ToggleUnits();
      return true;
    case IDC_ROT5_ACQUIRE:
      OnAcquire();
      return true;
    default:
      return false;
  }
}

void ACD_CDlgRot5::UpdateKeepState() {
  // Keeping the current spacing makes the three input controls pointless, so they are disabled
  // while the box is checked. The keep member itself is updated in GetResult.
  bool on = IsCtlChecked(IDC_ROT5_KEEP) == 0;
  for (int id : {IDC_ROT5_SPACING, IDC_ROT5_UNIT, IDC_ROT5_ACQUIRE}) EnableCtl(id, on);
}

void ACD_CDlgRot5::ToggleUnits() {
  // Fetches the text now in the field, so that the conversion works on what the user sees.
  UpdateData(TRUE);
  // mode is the unit being switched to. At a scale of 50, "500.00" in real size becomes "10.00"
  // for mode 0, and mode 1 turns it back.
  const uint8_t mode = unitMode == 1 ? 0 : 1;
  std::string converted = text;
  // A spacing that cannot be shown whole in the other unit is refused: the bar keeps its unit
  // and the typed text.
  if (acdIsDecimalText(text.c_str()) && !fmt2(acdRoundToScale(text.c_str(), mode, member), &converted)) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  unitMode = mode;
  SetCtlText(IDC_ROT5_UNIT, unitMode == 1 ? "実寸法" : "出力時");
  // FillList empties the combo box, so selection and text are put back after it. The converted
  // text goes last, so that the field shows it rather than the selected item.
  FillList();
  ComboSetCurSel(IDC_ROT5_SPACING, selection);
  text = converted;
  SetCtlText(IDC_ROT5_SPACING, text);
}

void ACD_CDlgRot5::OnAcquire() {
  HWND main = accMainWnd();
  if (!main) return;
  // The flag travels back through GetResult as pickSpacing. The message is posted, not sent, so
  // this handler finishes before it is processed.
  acquire = 1;
  ::PostMessageA(main, kMsgAcquire, 13, 0);
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : main;
  ::SetFocus(view);
}

// Reads the controls, so it has to be called while the bar still exists. The members are refreshed
// even when out is null. The spacings go back in output size, while the text is in the unit told
// by realSize.
void ACD_CDlgRot5::GetResult(tagACD_RouteSpacePanelState* out) {
  UpdateData(TRUE);
  keep = IsCtlChecked(IDC_ROT5_KEEP) ? 1 : 0;
  selection = ComboGetCurSel(IDC_ROT5_SPACING);
  if (!out) return;
  out->keepSpacing = keep;
  out->realSize = unitMode;
  out->spacings = list;
  out->selIndex = selection;
  out->pickSpacing = acquire;
  out->spacingText = text;
}
