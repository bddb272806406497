// Record initialisers.
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include <cstring>
#include "codekit.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACC_RecInit.cpp");

tagACD_BziCreateParm* accInitSettingsParm(tagACD_BziCreateParm* rec) {
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  rec->unsetMarker = 255;
  return rec;
}

tagACD_BziAttrRec* accBziAttrRecInit(tagACD_BziAttrRec* rec) {
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  return rec;
}

AGB_CSettingsBlock* accCopyAgbSettings(AGB_CSettingsBlock* dst, const AGB_CSettingsBlock* src) {
  *dst = *src;
  return dst;
}

ZGB_CShoki* accGetShoki(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}

uint32_t accFormPointCount(const B_CFormVctPt* form) { return form ? form->GetNum() : 0; }

void accListFormFree(B_CListForm* list) {
  if (!list) return;
  list->DelAll();
  delete list;
}

void accFillHeights(double* heights, double x, int a) {
  if (a < 0 || a >= ACC_HEIGHT_COUNT) return;
  for (int i = a; i < ACC_HEIGHT_COUNT; ++i) heights[i] = x;
}
