// The registration record of "subentry", its summary text, completeness check and view codes.
#include "acd_enty.h"

#include <cstdio>
#include <string>

namespace {

CString orZero(const CString& s) { return s.IsEmpty() ? CString("0") : s; }

CString sizeLine(const char* label, double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%f", v);
  return CString(label) + b;
}

}  // namespace

tagACD_SubEntryStatus& acmdSubEntryStatus() {
  static tagACD_SubEntryStatus status;
  return status;
}

void ACD_CSubEntryBase::copyFrom(const ACD_CSubEntryBase& o) {
  attrFile = o.attrFile;
  viewNo = o.viewNo;
  libFileName = o.libFileName;
  codePrefix = o.codePrefix;
  siyo = o.siyo;
  restrain = o.restrain;
}

ACD_CSubEntryBase& ACD_CSubEntryBase::operator=(const ACD_CSubEntryBase& o) {
  if (this == &o) return *this;
  ACD_CCompBase::operator=(o);
  copyFrom(o);
  return *this;
}

CString acmdSubEntryCodePrefix(const CString& large, const CString& middle, const CString& small) {
  return CString("A?") + orZero(large) + orZero(middle) + orZero(small);
}

CString acmdSubEntrySummary(ACD_CSubEntryBase* rec) {
  rec->partCode = rec->codePrefix + rec->codeSuffix;
  CString t = CString("部品コード　　　：") + rec->partCode;
  t += CString("\n部品名称　　　　：") + rec->partName;
  t += CString("\n呼出しコード　　：") + rec->callCode;
  t += "\n登録タイプ　　　：";
  if (rec->method == ACD_SUBENTRY_REAL) {
    t += "実寸部品";
  } else if (rec->method == ACD_SUBENTRY_SCALE) {
    t += "倍率部品";
  } else {
    t += "３サイズ部品";
    t += CString("\n") + sizeLine("　　　　　　　　　L：", rec->sizeLarge);
    t += CString("\n") + sizeLine("　　　　　　　　　M：", rec->sizeMiddle);
    t += CString("\n") + sizeLine("　　　　　　　　　S：", rec->sizeSmall);
  }
  t += CString("\n大分類　　　　　：") + rec->largeName;
  t += CString("\n中分類　　　　　：") + rec->middleName;
  t += CString("\n小分類　　　　　：") + rec->smallName;
  t += CString("\nライブラリ　　　：") + rec->stockName;
  return t;
}

int acmdSubEntryRecordComplete(const ACD_CSubEntryBase& rec) {
  if (rec.codePrefix.IsEmpty()) return 0;
  if (rec.method == ACD_SUBENTRY_THREE && (rec.sizeLarge == 0 || rec.sizeMiddle == 0 || rec.sizeSmall == 0)) return 0;
  for (const CString* s : {&rec.stockDb, &rec.stockName, &rec.stockCode, &rec.compFile, &rec.attrFile})
    if (s->IsEmpty()) return 0;
  return rec.stockKind == 1 || rec.stockKind == 2 ? 1 : 0;
}

CString acmdSubEntryViewCode(const ACD_CSubEntryBase& rec, int view) {
  std::string prefix = rec.codePrefix.str();
  char digit[16];
  std::snprintf(digit, sizeof digit, "%d", view);
  if (prefix.size() >= 2) prefix[1] = digit[0];
  return CString(prefix.c_str()) + rec.codeSuffix;
}

double acmdSubEntryViewAngle(int view) {
  switch (view) {
    case 2: return 180.0;
    case 3: return 270.0;
    case 4: return 90.0;
    default: return 0.0;
  }
}
