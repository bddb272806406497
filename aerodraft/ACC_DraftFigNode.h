// Small answers about the host's figure nodes for the drawing commands: the sheet and drawing
// that own a node, its kind with the kind extension, deletion whatever the node is, the
// initial settings of a drawing or of a node's equipment, and the first figure of a walk.
#pragma once
#include <cstdint>
#include "codekit.h"
#include "bform.h"
#include "bgb_iflayer.h"
#include "bgb_layerattr.h"
#include "figstore.h"

// Node flag of an alternate figure (a figure without data of its own).
constexpr uint32_t ACD_NODE_ALTERNATE = 0x40000000u;

// The sheet that owns the node: the node's own owner word when it is tagged (bit 0), else its
// founder's. Null for no node.
BGB_CSheet* acdFigNodeSheet(B_FigNode* node);
// The drawing of that sheet (the owner record's first word); null for no node.
BGB_CZum* acdFigNodeZum(B_FigNode* node);
// The same lookup, always through the founder when the node's owner word is not tagged.
BGB_CZum* acdFigNodeOwnerZum(B_FigNode* node);
// The figure kind code: ((kind word >> 2) & 0xF0000) | the 16-bit kind; 0 for no node.
uint32_t acdFigNodeKind(const B_FigNode* node);
// Deletes the node: an alternate figure through bfrmAltDel (result 0), any other through
// bobjDelete with the option (its result).
int acdFigNodeDelete(B_FigNode* node, uint32_t option);
// The initial settings of the drawing of this id, or of the equipment of the node's kind.
ZGB_CShoki* acdZidShoki(int16_t zid);
ZGB_CShoki* acdFigNodeShokiEqup(B_FigNode* node);

// The node's linked node: for a figure of a section, the plan figure it was cut from (the
// section follows that figure). Null for no node, an alternate figure or a figure not linked.
B_FigNode* acdFigNodeLink(B_FigNode* node);

// The host's layer object of a drawing's layer, the layer given by its number's view.
BGB_CIfLayer acdZumLayer(BGB_CZum* zum, B_CIfLayer layer);
// Makes the layer of the application number and name in the drawing with the attributes (a
// layer of that name there already is kept as it is) and writes its number into `layer` (when
// given): 1 done, 0 for no drawing or an empty name.
int acdZumCreateLayer(BGB_CZum* zum, int32_t* layer, const BGB_CLayerAttr& attr, int32_t appNo, const char* name);
// Sets the pick mode of the first selection condition of the host's selection record.
void acdSelCndSetMode(int mode);

// A walk of top-level figures: mode 0 starts at the first figure of the drawing that owns the
// node, mode 1 at the first figure of the node's own sheet.
struct tagACD_WalkTop {
  B_FigNode* node;
  int16_t mode;
};
// Stores the first figure in the record and returns it; null for no node or another mode.
B_FigNode* acdWalkTopFirst(tagACD_WalkTop* walk);
