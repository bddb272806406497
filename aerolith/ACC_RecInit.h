// Initialisers of records that the commands hand to the host's part engine, and small record
// helpers shared by the commands.
#pragma once
#include <cstdint>
#include "bzicreate.h"
#include "codekit.h"
#include "forms.h"
#include "ventui.h"

// The part-creation record: every field zero or null, the unset marker 255.
tagACD_BziCreateParm* accInitSettingsParm(tagACD_BziCreateParm* rec);
// The part drawing-attribute record: all zero.
tagACD_BziAttrRec* accBziAttrRecInit(tagACD_BziAttrRec* rec);
// Copies the air-conditioning settings block (the current settings into a command's
// creation parameters).
AGB_CSettingsBlock* accCopyAgbSettings(AGB_CSettingsBlock* dst, const AGB_CSettingsBlock* src);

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
