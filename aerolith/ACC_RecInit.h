// Initialisers of records that the commands hand to the host's part engine, and small record
// helpers shared by the commands.
#pragma once
#include <cstdint>
#include <cstddef>
#include "ACC_Geom.h"
#include "bliCAEAR.h"
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zob_records.h"
#include "codekit.h"
#include "forms.h"
#include "ventui.h"
#include "zfg_linkin.h"

// The part-creation record: every field zero or null, the unset marker 255.
tagACD_BziCreateParm* accInitSettingsParm(tagACD_BziCreateParm* rec);
// The part drawing-attribute record: all zero.
tagACD_BziAttrRec* accBziAttrRecInit(tagACD_BziAttrRec* rec);
// Copies the air-conditioning settings block (the current settings into a command's
// creation parameters).
AGB_CSettingsBlock* accCopyAgbSettings(AGB_CSettingsBlock* dst, const AGB_CSettingsBlock* src);
// The current air-conditioning settings into a part's drawing-attribute record.
tagACD_BziAttrRec* accCopyAgbSettings(tagACD_BziAttrRec* dst);

// The initial settings of the drawing of a window id; null when there is no such drawing.
ZGB_CShoki* accGetShoki(int16_t zid);

// Number of points of a form, 0 without a point block.
uint32_t accFormPointCount(const B_CFormVctPt* form);
// Deletes every figure of a figure list made with new, then the list.
void accListFormFree(B_CListForm* list);

// The double at byte 128 of band i of the per-scale table of the initial settings; 0 for a band
// outside the table.
double accShokiTableValue(const ZGB_CShoki* shoki, int i);

// Refrigerant sizes by the block's refrigerant sub-kind: 16 (gas only) takes a as the gas-only
// size, 17 (liquid only) v as the liquid-only size; any other kind takes a for the four gas and
// v for the four liquid sizes.
void accSetSizeByMode(AGB_CSettingsBlock* block, double a, double v);

constexpr int ACC_HEIGHT_COUNT = 20;
// Sets the entries a..19 of a table of 20 heights to x; an index outside the table changes nothing.
void accFillHeights(double* heights, double x, int a);

// ---- records of host messages ----------------------------------------------------------------

// Request buffer of the part-attribute query (figure message 0xC0052711): 736 bytes, beginning
// as the host's query record (code, count, flag and data addresses, the small line-width and
// colour replies, the reply's byte count), with the prefabrication numbers of the member after
// them. It starts all zero, the prefabrication numbers too. A reply block still held when the
// record goes is freed with it (release it earlier with zfigBziAttrQueryFree on AsHost()).
struct tagACC_BziAttrQuery {
  int16_t code;
  int16_t reserved2;
  int32_t count;
  void* flags;
  void* data;
  int16_t lineWidth[5];
  uint32_t color[5];
  uint32_t dataBytes;
  ZOB_CPrfabInfo prfab;
  uint8_t reserved[92];

  tagACC_BziAttrQuery();
  tagACC_BziAttrQuery(const tagACC_BziAttrQuery&) = delete;
  tagACC_BziAttrQuery& operator=(const tagACC_BziAttrQuery&) = delete;
  ~tagACC_BziAttrQuery() { zfigBziAttrQueryFree(AsHost()); }
  // The same bytes as the host reads them.
  ZFG_BziAttrQuery* AsHost() { return reinterpret_cast<ZFG_BziAttrQuery*>(this); }
};
static_assert(sizeof(tagACC_BziAttrQuery) == 736);
static_assert(offsetof(tagACC_BziAttrQuery, count) == offsetof(ZFG_BziAttrQuery, count) &&
              offsetof(tagACC_BziAttrQuery, flags) == offsetof(ZFG_BziAttrQuery, flags) &&
              offsetof(tagACC_BziAttrQuery, data) == offsetof(ZFG_BziAttrQuery, data) &&
              offsetof(tagACC_BziAttrQuery, lineWidth) == offsetof(ZFG_BziAttrQuery, lineWidth) &&
              offsetof(tagACC_BziAttrQuery, color) == offsetof(ZFG_BziAttrQuery, color) &&
              offsetof(tagACC_BziAttrQuery, dataBytes) == offsetof(ZFG_BziAttrQuery, dataBytes));

// The port-list reply of figure message 0xC0055208 is the host's record (member_msgs.h). Init
// clears the search and makes the port list an empty array with the growth values (a list the
// record held before is released); Free releases the list.
using tagACC_BziPort = ZFG_PortEntry;
using tagACC_BziPtListReply = ZFG_PortListReply;
tagACC_BziPtListReply* accBziPtListReplyInit(tagACC_BziPtListReply* rec, uint32_t init = 10, uint32_t grow = 5);
void accBziPtListReplyFree(tagACC_BziPtListReply* rec);

// Parameter record of figure message 0x50003 (joining a new part to members), the host's record
// (zfg_linkin.h) that owns its two lists here.
struct tagACC_MsgParm50003 : ZFG_LinkInParm {
  tagACC_MsgParm50003();
  ~tagACC_MsgParm50003();
  tagACC_MsgParm50003(const tagACC_MsgParm50003&) = delete;
  tagACC_MsgParm50003& operator=(const tagACC_MsgParm50003&) = delete;
};
tagACC_MsgParm50003* accMsgParm50003Init(tagACC_MsgParm50003* rec);
void accMsgParm50003Free(tagACC_MsgParm50003* rec);   // destroys the two owned lists

// Record of the part-subset figure.
struct tagACC_SubsetRec {
  int32_t w0, w1, w2;
  uint8_t b12;
  int16_t s14;
  int32_t w16, w20, w24;
  tagRPT3 pt;
  uint8_t b56;
  int32_t w60;
  int16_t s64;
  uint8_t b66;
};
static_assert(sizeof(tagACC_SubsetRec) == 72 && offsetof(tagACC_SubsetRec, pt) == 32 &&
              offsetof(tagACC_SubsetRec, b66) == 66);
tagACC_SubsetRec* accSubsetRecClear(tagACC_SubsetRec* rec);

// Record of the part-subset command.
struct tagACC_SubsetItem {
  int16_t s0, s2;
  double d8;
  uint8_t b16;
  int16_t s18, s20;
  int32_t w24, w28, w32;
  uint8_t b36;
  int16_t s38, s40, s42;
};
static_assert(sizeof(tagACC_SubsetItem) == 48 && offsetof(tagACC_SubsetItem, d8) == 8 &&
              offsetof(tagACC_SubsetItem, s42) == 42);
tagACC_SubsetItem* accSubsetItemClear(tagACC_SubsetItem* rec);

// A list of six figure nodes with a current index.
struct tagACC_SixNodeList {
  B_FigNode* node[6];
  int32_t cur;
};
// Node i (0..5); a negative i takes the current index; beyond the list, null.
B_FigNode* accSixNodeAt(const tagACC_SixNodeList* list, int i);

// A list of figure nodes with a byte list beside it, both empty and ready to take entries.
struct tagACC_NodeByteList;
tagACC_NodeByteList* accNodeByteListInit(tagACC_NodeByteList* rec);
void accNodeByteListFree(tagACC_NodeByteList* rec);
struct tagACC_NodeByteList {
  int32_t word0;
  int32_t mark;             // 255 when built
  B_CAEAR<B_FigNode*> nodes;
  B_CAEAR<uint8_t> bytes;

  tagACC_NodeByteList() { accNodeByteListInit(this); }
  ~tagACC_NodeByteList() { accNodeByteListFree(this); }
  tagACC_NodeByteList(const tagACC_NodeByteList&) = delete;
  tagACC_NodeByteList& operator=(const tagACC_NodeByteList&) = delete;
};

// Point-set record handed with a refrigerant branch: all zero when initialised.
struct tagACC_PointSetParm {
  tagRPT pt;
  int16_t s16, s18;
  int32_t w20;
  uint8_t b24, b25;
  tagRPT3 pts[5];
  int32_t w152, w156;
  int16_t s160, s162, s164, s166;
  double d168, d176;
  uint8_t b184, b185;
};
static_assert(offsetof(tagACC_PointSetParm, pts) == 32 && offsetof(tagACC_PointSetParm, w152) == 152 &&
              offsetof(tagACC_PointSetParm, d168) == 168 && offsetof(tagACC_PointSetParm, b185) == 185);
tagACC_PointSetParm* accInitPointSetParm(tagACC_PointSetParm* rec);

// Placement record of a copied figure: its transform, a 16-byte block and a word.
struct tagACC_BziPlaceRec {
  tagACC_PlaceTrans trans;
  uint8_t block[16];
  int32_t word;
};
static_assert(offsetof(tagACC_BziPlaceRec, block) == sizeof(tagACC_PlaceTrans) &&
              offsetof(tagACC_BziPlaceRec, word) == sizeof(tagACC_PlaceTrans) + 16);
// The transform by accPlaceTransInit, block and word 0.
tagACC_BziPlaceRec* accBziPlaceRecInit(tagACC_BziPlaceRec* rec);
