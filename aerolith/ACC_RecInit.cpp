// Record initialisers.
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include <cstring>
#include "codekit.h"
#include "framekit.h"

// Puts parameter and reply records into a known starting state, and offers small guarded lookups
// on settings, forms and node lists. Plain records are zeroed as raw bytes, while records that
// hold lists release them first and are then set field by field. Most initialisers return the
// record they were given, so a call can be nested in an expression.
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

tagACD_BziAttrRec* accCopyAgbSettings(tagACD_BziAttrRec* dst) {
  // The copy below moves raw bytes between two different types, so a size change in either one
  // must stop the build.
  static_assert(sizeof(AGB_CSettingsBlock) == sizeof(tagACD_BziAttrRec));
  std::memcpy(static_cast<void*>(dst), &AGB_sCSys.block, sizeof *dst);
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

// Fills from index a to the end and leaves lower entries alone: a = 2 keeps heights[0] and
// heights[1]. An index out of range changes nothing.
void accFillHeights(double* heights, double x, int a) {
  if (a < 0 || a >= ACC_HEIGHT_COUNT) return;
  for (int i = a; i < ACC_HEIGHT_COUNT; ++i) heights[i] = x;
}

double accShokiTableValue(const ZGB_CShoki* shoki, int i) {
  // sizeof does not evaluate its operand, so this is valid before the null test.
  constexpr int kBands = int(sizeof shoki->scaleRows / sizeof shoki->scaleRows[0]);
  if (!shoki || i < 0 || i >= kBands) return 0;
  return shoki->scaleRows[i].bandValue;
}

// Kind 16 takes only a and kind 17 only v, each into its single field; any other kind spreads a
// over all gas entries and v over all liquid ones.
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

tagACC_BziAttrQuery::tagACC_BziAttrQuery() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

// The old ports are released before Create allocates them anew, so a record can be initialised
// again for reuse.
tagACC_BziPtListReply* accBziPtListReplyInit(tagACC_BziPtListReply* rec, uint32_t init, uint32_t grow) {
  rec->ports.Free();
  rec->request = 0;
  std::memset(rec->reserved1, 0, sizeof rec->reserved1);
  rec->at = tagRPT{};
  rec->portMode = 0;
  rec->family = 0;
  rec->usage = 0;
  rec->reibIndex = 0;
  std::memset(rec->reserved33, 0, sizeof rec->reserved33);
  rec->ports.Create(init, grow);
  return rec;
}

void accBziPtListReplyFree(tagACC_BziPtListReply* rec) { rec->ports.Free(); }

tagACC_MsgParm50003::tagACC_MsgParm50003() { accMsgParm50003Init(this); }
tagACC_MsgParm50003::~tagACC_MsgParm50003() { accMsgParm50003Free(this); }

// Deletes the lists already held, so both pointers must be null or own a heap object on entry.
tagACC_MsgParm50003* accMsgParm50003Init(tagACC_MsgParm50003* rec) {
  accMsgParm50003Free(rec);
  rec->flag0 = 0;
  rec->flag1 = 0;
  rec->flag2 = 1;
  rec->word = 0;
  rec->index = -1;
  rec->words[0] = rec->words[1] = 0;
  return rec;
}

void accMsgParm50003Free(tagACC_MsgParm50003* rec) {
  delete rec->nodes;
  delete rec->touched;
  // Cleared so that a second free, such as the destructor's after an explicit call, deletes null
  // and does nothing.
  rec->nodes = nullptr;
  rec->touched = nullptr;
}

tagACC_SubsetRec* accSubsetRecClear(tagACC_SubsetRec* rec) {
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  return rec;
}

tagACC_SubsetItem* accSubsetItemClear(tagACC_SubsetItem* rec) {
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  return rec;
}

B_FigNode* accSixNodeAt(const tagACC_SixNodeList* list, int i) {
  if (!list) return nullptr;
  // A negative index means the current one: i = -1 with cur = 3 gives node[3].
  if (i < 0) i = list->cur;
  if (i < 0 || i > 5) return nullptr;   // also a current index that stands outside the list
  return list->node[i];
}

tagACC_NodeByteList* accNodeByteListInit(tagACC_NodeByteList* rec) {
  accNodeByteListFree(rec);
  rec->word0 = 0;
  rec->mark = 255;
  rec->nodes.Create(10, 10);
  rec->bytes.Create(10, 10);
  return rec;
}

void accNodeByteListFree(tagACC_NodeByteList* rec) {
  rec->nodes.Free();
  rec->bytes.Free();
}

tagACC_PointSetParm* accInitPointSetParm(tagACC_PointSetParm* rec) {
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  return rec;
}

tagACC_BziPlaceRec* accBziPlaceRecInit(tagACC_BziPlaceRec* rec) {
  accPlaceTransInit(&rec->trans);
  std::memset(rec->block, 0, sizeof rec->block);
  rec->word = 0;
  return rec;
}
