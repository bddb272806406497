// The equipment-number symbol lists and the record copy of the equipment-number dialog.
#include "acd_kibn.h"

#include <algorithm>
#include <cstring>

#include "win32/win32.h"
#include "corekit.h"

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

void ACD_KIBN::GetKibanRec(tagACD_KibanRec* out) const {
  if (!out) return;
  copyText(out->symbol, rec.symbol, sizeof(rec.symbol));
  copyText(out->number, rec.number, sizeof(rec.number));
  copyText(out->count, rec.count, sizeof(rec.count));
  out->sanitary = rec.sanitary;
}
