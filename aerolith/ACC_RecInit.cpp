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

double accShokiTableValue(const ZGB_CShoki* shoki, int i) {
  constexpr int kBands = int(sizeof shoki->scaleRows / sizeof shoki->scaleRows[0]);
  if (!shoki || i < 0 || i >= kBands) return 0;
  double v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&shoki->scaleRows[i]) + 128, sizeof v);
  return v;
}

void accSetSizeByMode(AGB_CSettingsBlock* block, double a, double v) {
  if (block->tubeKind == 16) {
    block->gasOnly = a;
  } else if (block->tubeKind == 17) {
    block->liquidOnly = v;
  } else {
    for (double& g : block->gas) g = a;
    for (double& l : block->liquid) l = v;
  }
}
