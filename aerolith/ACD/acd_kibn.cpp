// The equipment-number symbol lists and the record copy of the equipment-number dialog.
#include "acd_kibn.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "win32/win32.h"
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
// The panel: the same controls without OK and cancel.
const ADL_DlgTemplate kKibn2Template = {ACD_KIBN2_TEMPLATE, nullptr, 150, 60, "ＭＳ Ｐゴシック", 9, kKibnControls,
                                        static_cast<int>(sizeof(kKibnControls) / sizeof(kKibnControls[0])) - 2};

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

// Fills the symbol combo with the recent and the fixed symbols of the kind.
void fillSymbols(ADL_CDialog& dlg, int16_t kind) {
  acdKibanSymbolList.SelectKind(kind);
  dlg.ComboReset(IDC_KIBN_SYMBOL);
  ACD_CSymbolArray list;
  acdKibanSymbolList.GetRecentList(&list);
  for (const std::string& s : list) dlg.ComboAdd(IDC_KIBN_SYMBOL, s);
  acdKibanSymbolList.GetFixedList(&list);
  for (const std::string& s : list) dlg.ComboAdd(IDC_KIBN_SYMBOL, s);
  dlg.LimitCtlText(IDC_KIBN_SYMBOL, 14);
  dlg.LimitCtlText(IDC_KIBN_NUMBER, 6);
  dlg.LimitCtlText(IDC_KIBN_COUNT, 4);
}

void showRecord(ADL_CDialog& dlg, const tagACD_KibanRec& r) {
  dlg.CheckRadio(IDC_KIBN_AC, IDC_KIBN_SAN, r.sanitary ? IDC_KIBN_SAN : IDC_KIBN_AC);
  fillSymbols(dlg, r.sanitary ? 6 : 5);
  dlg.SetCtlText(IDC_KIBN_SYMBOL, std::string(r.symbol, strnlen(r.symbol, sizeof r.symbol)));
  dlg.SetCtlText(IDC_KIBN_NUMBER, std::string(r.number, strnlen(r.number, sizeof r.number)));
  dlg.SetCtlText(IDC_KIBN_COUNT, r.count[0] ? std::string(r.count, strnlen(r.count, sizeof r.count)) : "1");
}

// Reads the dialog's fields into a record: false (with a message when asked) for an empty
// symbol, a bad number or a count outside 1 to 9999.
bool readRecord(const ADL_CDialog& dlg, tagACD_KibanRec* out, bool tell) {
  const std::string symbol = dlg.CtlText(IDC_KIBN_SYMBOL);
  std::string number = dlg.CtlText(IDC_KIBN_NUMBER);
  const std::string count = dlg.CtlText(IDC_KIBN_COUNT);
  if (symbol.empty() || symbol.size() > 14) {
    if (tell) report(kMsgEmptySymbol, nullptr);
    return false;
  }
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

// A click on the product: the symbol list becomes that product's, the typed symbol stays.
bool switchProduct(ADL_CDialog& dlg, int id, int code) {
  if ((id != IDC_KIBN_AC && id != IDC_KIBN_SAN) || code != BN_CLICKED) return false;
  const std::string symbol = dlg.CtlText(IDC_KIBN_SYMBOL);
  fillSymbols(dlg, id == IDC_KIBN_SAN ? 6 : 5);
  dlg.SetCtlText(IDC_KIBN_SYMBOL, symbol);
  return false;   // the radio group still takes the click
}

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

ACD_KIBN::ACD_KIBN() : ADL_CDialog("aerolith.DLL", 0, &kKibnTemplate, nullptr) {}

ACD_KIBN::ACD_KIBN(const tagACD_KibanRec& given, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kKibnTemplate, parent), rec(given) {}

BOOL ACD_KIBN::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  showRecord(*this, rec);
  return TRUE;
}

void ACD_KIBN::OnOK() {
  tagACD_KibanRec r{};
  if (!readRecord(*this, &r, true)) return;
  rec = r;
  acdKibanSymbolList.AddRecent(r.symbol);
  ADL_CDialog::OnOK();
}

bool ACD_KIBN::OnCtlNotify(int id, int code, intptr_t arg) {
  return switchProduct(*this, id, code) || ADL_CDialog::OnCtlNotify(id, code, arg);
}

bool ACD_KIBN2::OnCtlNotify(int id, int code, intptr_t arg) {
  return switchProduct(*this, id, code) || ADL_CDialog::OnCtlNotify(id, code, arg);
}

ACD_KIBN2::ACD_KIBN2() : ADL_CDialog("aerolith.DLL", 1, &kKibn2Template, nullptr) {}

ACD_KIBN2::~ACD_KIBN2() {
  if (HasWindow()) DestroyWindow();
}

bool ACD_KIBN2::CreatePanel() { return HasWindow() || Create(ACD_KIBN2_TEMPLATE, bwndGetMainFrame(nullptr)); }

BOOL ACD_KIBN2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  showRecord(*this, m_value);
  return TRUE;
}

bool ACD_KIBN2::Read(tagACD_KibanRec* out, bool tell) {
  if (!out || !HasWindow()) return false;
  tagACD_KibanRec r{};
  if (!readRecord(*this, &r, tell)) return false;
  m_value = r;
  if (tell) {
    SetCtlText(IDC_KIBN_NUMBER, std::string(r.number, strnlen(r.number, sizeof r.number)));
    acdKibanSymbolList.AddRecent(r.symbol);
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
