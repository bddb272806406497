// Shared helpers of the branch engine.
#include "ACD_Bun1.h"

#include <cstring>

#include "ACC_RMov.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"

// Gives the branch code its building blocks: polygon edges, form copies, point and area
// arithmetic, flag tests and raw access to parameter records. Several functions return the object
// they filled, so that a call can stand inside another expression. The record accessors share one
// layout, where byte 0 decides whether size slots exist and three seven-entry tables follow them.
tagRSEG* acdFormPolyEdge(const B_CFormVctPt* form, tagRSEG* out, uint32_t i) {
  *out = tagRSEG{};
  const uint32_t n = form ? form->GetNum() : 0;
  if (n == 0 || i >= n) return out;
  const tagRPT3 a = form->GetPt(i), b = form->GetPt(i + 1 < n ? i + 1 : 0);
  out->s = {a.x, a.y};
  out->e = {b.x, b.y};
  return out;
}

B_CStdAttr* acdStdAttrSetCurrent8(B_CStdAttr* attr, BGB_CZum* zum) {
  attr->SetCurrent(8, zum, 1);
  return attr;
}

B_CFormVctPt* acdFormVctPtAssign(B_CFormVctPt* target, const B_CFormVctPt& source) {
  target->Copy(source);
  return target;
}

B_CFormVctPt* acdFormVctPtFromForm(B_CFormVctPt* target, const B_CFormVctPt& source) {
  target->SetDefault(104);
  target->SetNum(0);
  target->closed = 1;
  target->growStep = 10;
  return acdFormVctPtAssign(target, source);
}

void acdFormVctPtDelete(B_CFormVctPt* form, int flags) {
  // With bit 0 clear only the points go, so the form itself stays its owner's to free.
  if (!form) return;
  form->SetNum(0);
  if (flags & 1) delete form;
}

ZGB_CShoki* acdGetNodeShokiFigEqup(B_FigNode* node) {
  BGB_CZum* zum = node ? bfigGetNodeZum(node) : nullptr;
  return zum ? ZGB_sCSys.GetShokiFigEqup(bfigHandleID(node), zum) : nullptr;
}

tagRVCT3* acdPt3PairSet(tagRVCT3* rec, double x1, double y1, double z1, double x2, double y2, double z2) {
  rec->s = {x1, y1, z1};
  rec->e = {x2, y2, z2};
  return rec;
}

bool acdPt3NotEqual(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) != 1; }

tagRPT3* acdPt3ExtendBeyond(const tagRPT3& p, tagRPT3* out, const tagRPT3& q, double d, double e) {
  accPt3Divide(p, out, q, d + e, -e);
  return out;
}

// A negative d shrinks the area and can cross its corners: a width of 10 with d = -6 ends with x1
// greater than x2.
void acdAreaGrow(tagRAREA* area, double d) {
  area->x1 -= d;
  area->y1 -= d;
  area->x2 += d;
  area->y2 += d;
}

void acdIdPointRecClear(tagACD_IdPointRec* rec) { *rec = tagACD_IdPointRec{}; }

// Bit 0x20000 has no effect here but excludes a pipe in the next test: 0x20002 passes, 0x20008
// fails there.
bool acdBziSrchIsKindAB(uint32_t f) { return (f & 0x6) != 0 && (f & 0x9000) == 0; }
bool acdBziSrchIsKindC(uint32_t f) { return (f & 0x8) != 0 && (f & 0x29000) == 0; }

BGB_CSheet* acdNodeOwnerSheet(B_FigNode* node) {
  if (!node) return nullptr;
  if (BGB_CSheet* s = bfigGetNodeSheet(node)) return s;
  B_FigNode* founder = bfigNodeFounder(node);
  return founder && founder != node ? bfigGetNodeSheet(founder) : nullptr;
}

namespace {
// An index past 6 gives 128 instead of running on: from base 16, index 7 would be byte 23, the
// next table's first entry.
uint8_t tableByte(const uint8_t* rec, uint32_t base, uint32_t i) { return i > 6 ? 128 : rec[base + i]; }
}  // namespace

uint8_t acdParmByteAt(const uint8_t* rec, uint32_t i) { return tableByte(rec, 30, i); }
uint8_t acdParmByte16At(const uint8_t* rec, uint32_t i) { return tableByte(rec, 16, i); }
uint8_t acdParmByte23At(const uint8_t* rec, uint32_t i) { return tableByte(rec, 23, i); }

int16_t acdParmShortAt(const uint8_t* rec, uint32_t slot) {
  if (rec[0] == 4) return -1;
  int16_t v;
  // Slot 5 fills bytes 14 and 15; a higher slot would reach into the table at byte 16. memcpy
  // spares the record any alignment demand.
  std::memcpy(&v, rec + 4 + 2 * slot, sizeof v);
  return v;
}

int acdParmSetShortAt(uint8_t* rec, int16_t value, uint32_t slot) {
  if (rec[0] == 4) return 0;
  std::memcpy(rec + 4 + 2 * slot, &value, sizeof value);
  return 1;
}

void acdBziSizeParmInit(tagZFG_BziSizeParm* rec) {
  std::memset(rec, 0, sizeof *rec);
  rec->noValue = 255;
  rec->d56 = 0.0;
}

void acdBziMsgParmInit(tagZFG_BziRegenParm* rec) {
  *rec = tagZFG_BziRegenParm{};
  rec->kind = 0;
}
