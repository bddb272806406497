// The equipment-number symbol lists and the record copy of the equipment-number dialog.
#include "acd_kibn.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "win32/win32.h"
#include "ACD_CDrawSheet.h"
#include "corekit.h"
#include "framekit.h"

ACD_CKibanSymbolList acdKibanSymbolList;

namespace {

const char* const kFixed5[] = {"R",   "B",   "CT",  "P",   "CP",  "HP",  "CHP", "CDP", "HEX",
                               "CHS", "CHR", "HHS", "HHR", "HWT", "EXT", "AHU", "F",   "SF",
                               "RF",  "OF",  "EF",  "SEF", "AC",  "PAC", "FCU"};
const char* const kFixed6[] = {"T", "H", "W", "L", "FP", "PP"};

const bool kRegistered = [] {
  lsysRegisterExitProc([] { acdKibanSymbolList.Init(); });
  return true;
}();

// Copies a text field up to and including its terminator (within the field).
void copyText(char* dst, const char* src, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    dst[i] = src[i];
    if (src[i] == 0) return;
  }
}

}  // namespace

void ACD_CKibanSymbolList::Init() {
  recent.clear();
  savedRecent5.clear();
  savedRecent6.clear();
  fixed.clear();
  fixed5.assign(std::begin(kFixed5), std::end(kFixed5));
  fixed6.assign(std::begin(kFixed6), std::end(kFixed6));
  kind = 0;
}

void ACD_CKibanSymbolList::SelectKind(int16_t k) {
  if (k == kind) return;
  if (k == 6) {
    savedRecent5 = recent;
    kind = 6;
    fixed = fixed6;
    recent = savedRecent6;
  } else {
    savedRecent6 = recent;
    kind = 5;
    fixed = fixed5;
    recent = savedRecent5;
  }
}

void ACD_CKibanSymbolList::AddRecent(const std::string& symbol) {
  if (symbol.empty()) return;
  auto it = std::find(recent.begin(), recent.end(), symbol);
  if (it != recent.end()) {
    std::rotate(recent.begin(), it, it + 1);
  } else if (std::find(fixed.begin(), fixed.end(), symbol) == fixed.end()) {
    recent.insert(recent.begin(), symbol);
  }
  if (recent.size() > 10) recent.resize(10);
}

int ACD_CKibanSymbolList::GetFixedList(ACD_CSymbolArray* out) const {
  if (!out) return 0;
  *out = fixed;
  return static_cast<int>(out->size());
}

int ACD_CKibanSymbolList::GetRecentList(ACD_CSymbolArray* out) const {
  if (!out) return 0;
  *out = recent;
  return static_cast<int>(out->size());
}

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kKibnControls[] = {
    {-1, K::Static, "設備 ：", 7, 9, 30, 10, false, nullptr, false},
    {IDC_KIBN_AC, K::Radio, "空調", 40, 8, 34, 10, false, nullptr, false},
    {IDC_KIBN_SAN, K::Radio, "衛生", 76, 8, 34, 10, false, nullptr, false},
    {-1, K::Static, "機番 ：", 7, 26, 30, 10, false, nullptr, false},
    {IDC_KIBN_SYMBOL, K::ComboEdit, "", 40, 24, 60, 120, false, nullptr, false},
    {-1, K::Static, "番号 ：", 7, 43, 30, 10, false, nullptr, false},
    {IDC_KIBN_NUMBER, K::Edit, "", 40, 41, 40, 12, false, nullptr, false},
    {IDC_KIBN_NUMBER_SPIN, K::Spin, "", 80, 41, 10, 12, false, nullptr, false},
    {-1, K::Static, "×", 94, 43, 8, 10, false, nullptr, false},
    {IDC_KIBN_COUNT, K::Edit, "", 104, 41, 30, 12, false, nullptr, true},
    {IDC_KIBN_COUNT_SPIN, K::Spin, "", 134, 41, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 150, 7, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 150, 24, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kKibnTemplate = {ACD_KIBN_TEMPLATE, "機番", 207, 60, "ＭＳ Ｐゴシック", 9, kKibnControls,
                                       static_cast<int>(sizeof(kKibnControls) / sizeof(kKibnControls[0]))};
// The panel: the same inputs, with the button of the drawing's equipment-number settings instead
// of OK and cancel.
const ADL_CtlDef kKibn2Controls[] = {
    kKibnControls[0], kKibnControls[1], kKibnControls[2],  kKibnControls[3], kKibnControls[4], kKibnControls[5],
    kKibnControls[6], kKibnControls[7], kKibnControls[8],  kKibnControls[9], kKibnControls[10],
    {IDC_KIBN_SETTINGS, K::Button, "設定(&S)", 112, 6, 36, 13, false, nullptr, false},
};
const ADL_DlgTemplate kKibn2Template = {ACD_KIBN2_TEMPLATE, nullptr, 150, 60, "ＭＳ Ｐゴシック", 9, kKibn2Controls,
                                        static_cast<int>(sizeof(kKibn2Controls) / sizeof(kKibn2Controls[0]))};

constexpr uint32_t kMsgEmptySymbol = 0x500400B5;
constexpr uint32_t kMsgRange = 0x404B2;
constexpr uint32_t kMsgNumber = 0x500400F9;

void report(uint32_t code, const char* const* inserts) {
  if (bmsgSet(code, 0, inserts, 0)) bmsgDispMsgBox(0);
}

bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Fills the symbol combo with the fixed and then the recent symbols of the kind, and shows
// `symbol` in it: the first entry equal to it is chosen; an empty symbol takes the first entry,
// and a symbol the lists lack joins them as the last entry (and the recent list).
void FillSymbolCombo(ADL_CDialog& dlg, int16_t kind, const std::string& symbol) {
  acdKibanSymbolList.SelectKind(kind);
  dlg.ComboReset(IDC_KIBN_SYMBOL);
  ACD_CSymbolArray list;
  acdKibanSymbolList.GetFixedList(&list);
  for (const std::string& s : list) dlg.ComboAdd(IDC_KIBN_SYMBOL, s);
  acdKibanSymbolList.GetRecentList(&list);
  for (const std::string& s : list) dlg.ComboAdd(IDC_KIBN_SYMBOL, s);
  dlg.LimitCtlText(IDC_KIBN_SYMBOL, 14);
  dlg.LimitCtlText(IDC_KIBN_NUMBER, 6);
  dlg.LimitCtlText(IDC_KIBN_COUNT, 4);
  int at = dlg.ComboFindExact(IDC_KIBN_SYMBOL, symbol);
  if (at < 0 && symbol.empty()) at = dlg.ComboCount(IDC_KIBN_SYMBOL) > 0 ? 0 : -1;
  if (at < 0 && !symbol.empty()) {
    at = dlg.ComboAdd(IDC_KIBN_SYMBOL, symbol);
    acdKibanSymbolList.AddRecent(symbol);
  }
  if (at >= 0) dlg.ComboSetCurSel(IDC_KIBN_SYMBOL, at);
  dlg.SetCtlText(IDC_KIBN_SYMBOL, at >= 0 ? dlg.ComboItemText(IDC_KIBN_SYMBOL, at) : symbol);
}

std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The number a dialog opens with: a number of digits only as its plain value when that is 1 to
// 999999, else "1"; a number with a text in front as it stands when `keepText` (the label
// dialog), else "1" (the panel).
std::string openingNumber(const tagACD_KibanRec& r, bool keepText) {
  const std::string n = field(r.number, sizeof r.number);
  const long v = std::strtol(n.c_str(), nullptr, 10);
  if (n.empty() || (n.find_first_not_of("0123456789") == std::string::npos))
    return v >= 1 && v <= 999999 ? std::to_string(v) : "1";
  return keepText ? n : "1";
}

// The count a dialog opens with: the record's count when it is 1 to 9999, else 1.
std::string openingCount(const tagACD_KibanRec& r) {
  const std::string c = field(r.count, sizeof r.count);
  const long v = std::strtol(c.c_str(), nullptr, 10);
  return !c.empty() && c.find_first_not_of("0123456789") == std::string::npos && v >= 1 && v <= 9999
             ? std::to_string(v) : "1";
}

void showRecord(ADL_CDialog& dlg, const tagACD_KibanRec& r, bool keepText) {
  dlg.CheckRadio(IDC_KIBN_AC, IDC_KIBN_SAN, r.sanitary ? IDC_KIBN_SAN : IDC_KIBN_AC);
  FillSymbolCombo(dlg, r.sanitary ? 6 : 5, field(r.symbol, sizeof r.symbol));
  dlg.SetCtlText(IDC_KIBN_NUMBER, openingNumber(r, keepText));
  dlg.SetCtlText(IDC_KIBN_COUNT, openingCount(r));
}

// Reads the dialog's fields into a record: false (with a message when asked) for an empty
// symbol, a bad number or a count outside 1 to 9999.
// The symbol of the label: refused (with its message when `tell`) when it is empty or longer
// than 14 characters.
bool CommitSymbol(const std::string& symbol, bool tell) {
  if (!symbol.empty() && symbol.size() <= 14) return true;
  if (tell) report(kMsgEmptySymbol, nullptr);
  return false;
}

bool CheckValue(const ADL_CDialog& dlg, tagACD_KibanRec* out, bool tell) {
  const std::string symbol = dlg.CtlText(IDC_KIBN_SYMBOL);
  std::string number = dlg.CtlText(IDC_KIBN_NUMBER);
  const std::string count = dlg.CtlText(IDC_KIBN_COUNT);
  if (!CommitSymbol(symbol, tell)) return false;
  if (!acdCheckKibanNumber(&number, tell)) return false;
  if (!allDigits(count) || count.size() > 4 || std::atoi(count.c_str()) < 1) {
    if (tell) {
      const char* const inserts[] = {"1", "9999", nullptr};
      report(kMsgRange, inserts);
    }
    return false;
  }
  tagACD_KibanRec r{};
  std::memcpy(r.symbol, symbol.data(), symbol.size());
  std::memcpy(r.number, number.data(), number.size());
  std::memcpy(r.count, count.data(), count.size());
  r.sanitary = dlg.IsCtlChecked(IDC_KIBN_SAN) ? 1 : 0;
  *out = r;
  return true;
}

bool isProductClick(int id, int code) { return (id == IDC_KIBN_AC || id == IDC_KIBN_SAN) && code == BN_CLICKED; }

}  // namespace

bool acdCheckKibanNumber(std::string* number, bool tell) {
  if (!number) return false;
  std::string& s = *number;
  if (allDigits(s)) {
    const size_t first = s.find_first_not_of('0');
    const std::string stripped = first == std::string::npos ? "" : s.substr(first);
    if (!stripped.empty() && stripped.size() <= 6) {
      s = stripped;
      return true;
    }
    if (tell) {
      const char* const inserts[] = {"1", "999999", nullptr};
      report(kMsgRange, inserts);
    }
    return false;
  }
  // a text ending in a number of 1 to 9999
  size_t d = s.size();
  while (d > 0 && s[d - 1] >= '0' && s[d - 1] <= '9') --d;
  const std::string tail = s.substr(d);
  const int v = tail.empty() || tail.size() > 4 ? 0 : std::atoi(tail.c_str());
  if (s.size() <= 6 && v >= 1 && v <= 9999) return true;
  if (tell) report(kMsgNumber, nullptr);
  return false;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether byte i of a CP932 text is the second byte of a double-byte character.
bool trailByteAt(const std::string& t, size_t i) {
  for (size_t k = 0; k < t.size(); ++k) {
    const bool lead = IsDBCSLeadByte(static_cast<BYTE>(t[k])) && k + 1 < t.size();
    if (lead && k + 1 == i) return true;
    if (k >= i) return false;
    if (lead) ++k;
  }
  return false;
}

// The value of a run of digits, held below what an int takes.
long long digitValue(const std::string& t, size_t from) {
  long long v = 0;
  for (size_t k = from; k < t.size() && isDigit(t[k]); ++k) v = std::min(v * 10 + (t[k] - '0'), 100000000000LL);
  return v;
}

// Where the run of digits that ends the text begins (the text's size when it ends otherwise).
size_t trailingDigits(const std::string& t) {
  size_t d = t.size();
  while (d > 0 && isDigit(t[d - 1]) && !trailByteAt(t, d - 1)) --d;
  return d;
}

// The text up to its first digit 1 to 9, then "9999": a trailing number past its bounds comes
// back to the highest the labels take.
std::string cappedAtFirstDigit(const std::string& t) {
  const size_t d = t.find_first_of("123456789");
  return (d == std::string::npos ? t : t.substr(0, d)) + "9999";
}

}  // namespace

bool acdKibanIncrementDigits(std::string* text, int maxLength) {
  std::string& t = *text;
  if (t.empty()) return false;
  const char last = t.back();
  if (last >= '0' && last <= '8') {
    ++t.back();
    return true;
  }
  for (size_t i = t.size(); i-- > 0;) {
    if (!isDigit(t[i]) || trailByteAt(t, i)) {
      t.insert(i + 1, 1, '1');
      break;
    }
    if (t[i] != '9') {
      ++t[i];
      break;
    }
    t[i] = '0';
  }
  return maxLength < 0 || static_cast<int>(t.size()) <= maxLength;
}

bool acdKibanDecrementDigits(std::string* text) {
  std::string& t = *text;
  if (t.empty()) return false;
  const char last = t.back();
  if (last >= '1' && last <= '9') {
    --t.back();
    return true;
  }
  if (last != '0') return false;
  size_t leftmost = std::string::npos;
  for (size_t i = t.size() - 1; i-- > 0;) {
    if (!isDigit(t[i]) || trailByteAt(t, i)) break;
    if (t[i] != '0') leftmost = i;
  }
  if (leftmost == std::string::npos) return false;
  const long long n = digitValue(t, leftmost);
  t = t.substr(0, leftmost) + std::to_string(n - 1);
  return true;
}

bool Acd_SpinButtonCtrl::StepEmpty(std::string* text, bool, int low) const {
  *text = std::to_string(low);
  return true;
}

bool Acd_SpinButtonCtrl::StepText(std::string* text, bool up, int low, int high) const {
  const std::string& t = *text;
  if (allDigits(t)) {
    const long long v = digitValue(t, 0);
    long long r;
    if (v <= low) r = up ? v + 1 : low;
    else if (v < high) r = up ? v + 1 : v - 1;
    else r = up ? high : v - 1;
    const std::string stepped = std::to_string(r);
    if (maxLength >= 0 && static_cast<int>(stepped.size()) > maxLength) return false;
    *text = stepped;
    return true;
  }
  if (t.empty() || !isDigit(t.back())) return false;
  if (t.size() > 1 && IsDBCSLeadByte(static_cast<BYTE>(t[t.size() - 2])) && !trailByteAt(t, t.size() - 2))
    return false;
  return up ? StepUpText(text) : StepDownText(text);
}

bool Acd_SpinButtonCtrl::StepUpText(std::string* text) const {
  std::string t = *text;
  if (acdKibanIncrementDigits(&t, maxLength)) {
    const long long n = digitValue(t, trailingDigits(t));
    *text = (n >= lowTrail && n <= highTrail) || n == 0 ? t : cappedAtFirstDigit(t);
    return true;
  }
  // grown too long: a number past the bounds comes back to the highest; else nothing changes
  const size_t d = t.find_first_of("123456789");
  if (d == std::string::npos || digitValue(t, d) <= 9999) return false;
  *text = t.substr(0, d) + "9999";
  return true;
}

bool Acd_SpinButtonCtrl::StepDownText(std::string* text) const {
  std::string t = *text;
  if (!acdKibanDecrementDigits(&t)) {
    text->back() = '1';
    return true;
  }
  const long long n = digitValue(t, trailingDigits(t));
  if (n >= lowTrail && n <= highTrail) {
    *text = t;
    return true;
  }
  if (n == 0) return false;
  *text = cappedAtFirstDigit(t);
  return true;
}

void Acd_SpinButtonCtrl::Step(ADL_CDialog& dlg, int spin, int delta) const {
  HWND control = dlg.CtlHwnd(spin);
  if (!control) return;
  HWND buddy = reinterpret_cast<HWND>(::SendMessageA(control, UDM_GETBUDDY, 0, 0));
  if (!buddy || (::GetWindowLongA(control, GWL_STYLE) & UDS_SETBUDDYINT)) return;
  char buf[64] = {};
  ::GetWindowTextA(buddy, buf, sizeof buf);
  std::string text = buf;
  int low = 0, high = 0;
  ::SendMessageA(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  const bool up = delta > 0;
  if (text.empty() ? StepEmpty(&text, up, low) : StepText(&text, up, low, high)) ::SetWindowTextA(buddy, text.c_str());
}

namespace {

// The spins of both dialogs: the number from 1 to 999999 (a text in front keeps its trailing
// number within 1 to 9999 and the text within 6 characters), the count from 0 to 9999.
const Acd_SpinButtonCtrl& numberSpin() {
  static const Acd_SpinButtonCtrl spin = [] {
    Acd_SpinButtonCtrl s;
    s.maxLength = 6;
    s.lowTrail = 1;
    s.highTrail = 9999;
    return s;
  }();
  return spin;
}

void InitSpins(ADL_CDialog& dlg) {
  if (HWND n = dlg.CtlHwnd(IDC_KIBN_NUMBER_SPIN)) ::SendMessageA(n, UDM_SETRANGE32, 1, 999999);
  if (HWND c = dlg.CtlHwnd(IDC_KIBN_COUNT_SPIN)) ::SendMessageA(c, UDM_SETRANGE32, 0, 9999);
}

// A step of the count spin: a step up from 0 or below, or down from 1 or below, ends at 1; the
// others step by one within 0 to 9999.
void OnDeltaposCount(ADL_CDialog& dlg, intptr_t delta) {
  const long v = static_cast<long>(std::strtod(dlg.CtlText(IDC_KIBN_COUNT).c_str(), nullptr));
  long next;
  if (delta > 0) next = v <= 0 ? 1 : std::min(v + 1, 9999L);
  else next = v <= 1 ? 1 : std::min(v - 1, 9999L);
  dlg.SetCtlText(IDC_KIBN_COUNT, std::to_string(next));
}

// A step of either spin; true when the notification was one.
bool stepSpin(ADL_CDialog& dlg, int id, int code, intptr_t delta) {
  if (code != ADL_UDN_DELTAPOS || (id != IDC_KIBN_NUMBER_SPIN && id != IDC_KIBN_COUNT_SPIN)) return false;
  if (id == IDC_KIBN_NUMBER_SPIN) {
    numberSpin().Step(dlg, id, static_cast<int>(delta));
    return true;
  }
  OnDeltaposCount(dlg, delta);
  return true;
}

}  // namespace

ACD_KIBN::ACD_KIBN() : ADL_CDialog("aerolith.DLL", 0, &kKibnTemplate, nullptr) {}

ACD_KIBN::ACD_KIBN(const tagACD_KibanRec& given, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kKibnTemplate, parent), rec(given) {}

BOOL ACD_KIBN::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  InitSpins(*this);
  showRecord(*this, rec, true);
  return TRUE;
}

void ACD_KIBN::OnOK() {
  tagACD_KibanRec r{};
  if (!CheckValue(*this, &r, true)) return;
  rec = r;
  acdKibanSymbolList.AddRecent(r.symbol);
  ADL_CDialog::OnOK();
}

bool ACD_KIBN::OnCtlNotify(int id, int code, intptr_t arg) {
  // A click on the other product: its symbol list, the typed symbol staying in the field.
  if (isProductClick(id, code) && acdKibanSymbolList.kind != (id == IDC_KIBN_SAN ? 6 : 5))
    FillSymbolCombo(*this, id == IDC_KIBN_SAN ? 6 : 5, CtlText(IDC_KIBN_SYMBOL));
  return stepSpin(*this, id, code, arg) || ADL_CDialog::OnCtlNotify(id, code, arg);
}

bool ACD_KIBN2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_KIBN_SETTINGS && code == BN_CLICKED) {
    // The drawing settings on their equipment-number page, for the product the panel shows.
    acdOpenDrawSheet(ACD_DRAWSHEET_PAGE_KIBAN, 0, 1, IsCtlChecked(IDC_KIBN_SAN) ? 6 : 5, nullptr);
    return true;
  }
  // A click on the other product: its symbol list with the symbol it showed last in this panel
  // (its first symbol the first time); the symbol shown now is kept for the product left.
  if (isProductClick(id, code) && acdKibanSymbolList.kind != (id == IDC_KIBN_SAN ? 6 : 5)) {
    const std::string shown = CtlText(IDC_KIBN_SYMBOL);
    FillSymbolCombo(*this, id == IDC_KIBN_SAN ? 6 : 5, m_otherSymbol);
    m_otherSymbol = shown;
  }
  return stepSpin(*this, id, code, arg) || ADL_CDialog::OnCtlNotify(id, code, arg);
}

ACD_KIBN2::ACD_KIBN2() : ADL_CDialog("aerolith.DLL", 1, &kKibn2Template, nullptr) {}

ACD_KIBN2::~ACD_KIBN2() {
  if (HasWindow()) DestroyWindow();
}

bool ACD_KIBN2::CreatePanel() { return HasWindow() || Create(ACD_KIBN2_TEMPLATE, bwndGetMainFrame(nullptr)); }

BOOL ACD_KIBN2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  InitSpins(*this);
  showRecord(*this, m_value, false);
  return TRUE;
}

bool ACD_KIBN2::Read(tagACD_KibanRec* out, bool tell) {
  if (!out || !HasWindow()) return false;
  tagACD_KibanRec r{};
  if (!CheckValue(*this, &r, tell)) return false;
  m_value = r;
  if (tell) {
    SetCtlText(IDC_KIBN_NUMBER, std::string(r.number, strnlen(r.number, sizeof r.number)));
    acdKibanSymbolList.AddRecent(r.symbol);
    FillSymbolCombo(*this, r.sanitary ? 6 : 5, field(r.symbol, sizeof r.symbol));
  }
  *out = r;
  return true;
}

bool ACD_KIBN2::ReadValue(tagACD_KibanRec* out) { return Read(out, true); }
bool ACD_KIBN2::PeekValue(tagACD_KibanRec* out) { return Read(out, false); }

void ACD_KIBN2::EnableInputs(bool on) {
  for (int id : {IDC_KIBN_NUMBER_SPIN, IDC_KIBN_COUNT_SPIN, IDC_KIBN_COUNT, IDC_KIBN_NUMBER, IDC_KIBN_SYMBOL})
    EnableCtl(id, on);
}

void ACD_KIBN::GetKibanRec(tagACD_KibanRec* out) const {
  if (!out) return;
  copyText(out->symbol, rec.symbol, sizeof(rec.symbol));
  copyText(out->number, rec.number, sizeof(rec.number));
  copyText(out->count, rec.count, sizeof(rec.count));
  out->sanitary = rec.sanitary;
}
