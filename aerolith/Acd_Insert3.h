// Small geometry and record helpers of the insert sources that many commands share: plan line
// and polygon helpers, the region list of a figure, the layer choice record, the kind digit of a
// part code and a few one-line accessors. They keep no state.
#pragma once
#include "bform.h"
#include "bgb_iflayer.h"
#include "figstore.h"
#include "geomtypes.h"
#include "zfg_outlineregion.h"

// out runs from the line's start one unit towards its end (a line without length: both ends at
// its start).
tagRLINE* acdLineUnit(const tagRLINE& line, tagRLINE* out);
// out runs from the segment's start through its end to twice its length.
tagRVCT3* acdSeg3Double(const tagRVCT3& seg, tagRVCT3* out);
// Side i of a closed polygon form in plan: point i to point i + 1, the last side back to point 0.
// The form must have points and i must lie among them (a caller's fault otherwise).
tagRLINE* acdPolySegment(const B_CForm& polygon, tagRLINE* out, int i);
// Makes the form an empty polygon form (kind 57).
B_CForm* acdPolyFormInit(B_CForm* form);
// The corners a region counts: a polygon its points, any other kind 4, no region 0.
int acdEntRegionPtNum(const B_CEntRegion& region);
// The child i of a figure; null for a null figure.
B_FigNode* acdFigNodeChild(B_FigNode* node, int i);

// The region list that figure message 0xC005278B fills: made empty, and released.
ZFG_CRegionList* acdRegionListInit(ZFG_CRegionList* list);
void acdRegionListFree(ZFG_CRegionList* list);
// Region i of the list; an index outside it throws CInvalidArgException (by pointer).
B_CEntRegion& acdRegionListAt(ZFG_CRegionList* list, int i);

// The layer choice record sent with figure message 57: the layer and the word 0x7FFF (unset).
BFG_LayerChoice* acdLayerSpecInit(BFG_LayerChoice* out, const B_CIfLayer& layer);
// The drawing-layer object of a layer in the drawing that owns the figure (layer of no drawing
// for a dead figure).
BGB_CIfLayer acdIfLayerOf(B_FigNode* object, const B_CIfLayer& layer);
// Copies the part code (32 bytes at most, with its terminator) into out and sets its second
// character, the kind digit, to '0' + kind for the kinds 0 to 5; another kind keeps the code's.
void acdBziCodeSetKindDigit(int kind, const char* code, char* out);
// The address 16 bytes into an object, where the callers' records keep a member record.
void* acdPtrPlus16(void* object);
bool acdReturnTrue();
