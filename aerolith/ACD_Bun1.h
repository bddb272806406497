// Small shared helpers of the branch engine, also used by other editing commands: edges of a
// point-list form, point and area helpers, part-kind tests, accessors of parameter records that
// carry a kind byte and 16-bit size slots, and the initialisers of the part-size record and of
// the part regeneration block handed to the part engine.
#pragma once
#include <cstdint>
#include "forms.h"
#include "geomtypes.h"
#include "zfg_regen.h"
#include "zfg_reibai.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
struct ZGB_CShoki;

// Edge i of the closed point list: vertex i to vertex i + 1, the last vertex back to vertex 0.
// A form of one point gives a zero-length edge; an index outside the list gives a zero segment.
tagRSEG* acdFormPolyEdge(const B_CFormVctPt* form, tagRSEG* out, uint32_t i);
// The drawing's current attributes of kind 8 (the standard attribute itself).
B_CStdAttr* acdStdAttrSetCurrent8(B_CStdAttr* attr, BGB_CZum* zum);
// The target becomes a copy of the source's points, attributes and closed flag.
B_CFormVctPt* acdFormVctPtAssign(B_CFormVctPt* target, const B_CFormVctPt& source);
// The target starts from kind 104's defaults (no points, closed, growth step 10), then copies.
B_CFormVctPt* acdFormVctPtFromForm(B_CFormVctPt* target, const B_CFormVctPt& source);
// Frees a heap form's points; the form itself too when bit 0 of the flags is set.
void acdFormVctPtDelete(B_CFormVctPt* form, int flags);
// Two 3-D points from six doubles.
tagRVCT3* acdPt3PairSet(tagRVCT3* rec, double x1, double y1, double z1, double x2, double y2, double z2);
bool acdPt3NotEqual(const tagRPT3& a, const tagRPT3& b);
// The point beyond q on the line p-q at distance e past q (q itself for e = 0).
tagRPT3* acdPt3ExtendBeyond(const tagRPT3& p, tagRPT3* out, const tagRPT3& q, double d, double e);
void acdAreaGrow(tagRAREA* area, double d);

struct tagACD_IdPointRec {
  int16_t id1 = 0, id2 = 0;
  double a = 0, b = 0;
};
void acdIdPointRecClear(tagACD_IdPointRec* rec);

// Part flag words: rectangular or round duct (bit 1 or 2, neither 0x1000 nor 0x8000); pipe
// (bit 3, none of 0x1000, 0x8000, 0x20000).
bool acdBziSrchIsKindAB(uint32_t flags);
bool acdBziSrchIsKindC(uint32_t flags);

// The sheet that owns a node (through its founder for a child figure); null without a node.
BGB_CSheet* acdNodeOwnerSheet(B_FigNode* node);

// The settings of the node's figure kind in the drawing that owns the node.
ZGB_CShoki* acdGetNodeShokiFigEqup(B_FigNode* node);

// Parameter records with a kind byte at 0 (4: the record carries no size slots), 16-bit size
// slots from byte 4 and 7-entry byte tables at bytes 16, 23 and 30.
uint8_t acdParmByteAt(const uint8_t* rec, uint32_t i);      // table at 30
uint8_t acdParmByte16At(const uint8_t* rec, uint32_t i);    // table at 16
uint8_t acdParmByte23At(const uint8_t* rec, uint32_t i);    // table at 23
int16_t acdParmShortAt(const uint8_t* rec, uint32_t slot);
int acdParmSetShortAt(uint8_t* rec, int16_t value, uint32_t slot);

void acdBziSizeParmInit(tagZFG_BziSizeParm* rec);
// The regeneration block before a caller fills it: no request, no records, every point zero.
void acdBziMsgParmInit(tagZFG_BziRegenParm* rec);
