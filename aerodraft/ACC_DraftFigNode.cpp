// Figure-node helpers of the drawing commands.
#include "ACC_DraftFigNode.h"
#include "ACC_SourceInfo.h"
#include "binitsheet.h"
#include "framekit.h"

// Finds the sheet that owns a figure node; the node's drawing, its equipment settings and the
// start of a walk all build on that lookup. A node without a sheet therefore yields a null drawing
// further along. The remaining functions pass deletion, links, layers and the pick mode on to the
// host.
ACMD_SOURCE_INFO(".\\ACC_DraftFigNode.cpp");

namespace {
// The low two bits hold tags, not address, so they are cleared before the word is used as a
// pointer.
BGB_CSheet* taggedSheet(uintptr_t word) { return reinterpret_cast<BGB_CSheet*>(word & ~uintptr_t(3)); }
}  // namespace

BGB_CSheet* acdFigNodeSheet(B_FigNode* node) {
  if (!node) return nullptr;
  if (node->link & 1u) return taggedSheet(node->link);
  B_FigNode* founder = bfigNodeFounder(node);
  return founder && (founder->link & 1u) ? taggedSheet(founder->link) : nullptr;
}

BGB_CZum* acdFigNodeZum(B_FigNode* node) {
  BGB_CSheet* sheet = acdFigNodeSheet(node);
  return sheet ? sheet->zum : nullptr;
}

BGB_CZum* acdFigNodeOwnerZum(B_FigNode* node) { return acdFigNodeZum(node); }

uint32_t acdFigNodeKind(const B_FigNode* node) {
  if (!node) return 0;
  // Bits 18-21 move down to 16-19 and bits 16-17 drop out: 0x40120 gives 0x10120.
  return ((node->kind >> 2) & 0xF0000u) | (node->kind & 0xFFFFu);
}

int acdFigNodeDelete(B_FigNode* node, uint32_t option) {
  if (node && (node->flags & ACD_NODE_ALTERNATE)) {
    bfrmAltDel(node);
    return 0;
  }
  return bobjDelete(node, option);
}

ZGB_CShoki* acdZidShoki(int16_t zid) { return ZGB_sCSys.GetShoki(bgbZidToPtr(zid)); }

ZGB_CShoki* acdFigNodeShokiEqup(B_FigNode* node) {
  return ZGB_sCSys.GetShokiFigEqup(acdFigNodeKind(node), acdFigNodeZum(node));
}

B_FigNode* acdWalkTopFirst(tagACD_WalkTop* walk) {
  if (!walk || !walk->node) return nullptr;
  B_FigNode* first = nullptr;
  if (walk->mode == 0) {
    first = bfigNodeFirst(acdFigNodeZum(walk->node));
  } else if (walk->mode == 1) {
    BGB_CSheet* sheet = acdFigNodeSheet(walk->node);
    BFG_CWalkTop tops(acdFigNodeZum(walk->node));
    for (B_FigNode* f = bfigNodeFirst(acdFigNodeZum(walk->node)); f; f = tops.Next())
      if (acdFigNodeSheet(f) == sheet) {
        first = f;
        break;
      }
  } else {
    return nullptr;
  }
  // The starting node is overwritten, with null when nothing matched; an unknown mode returns
  // earlier and leaves the record unchanged.
  walk->node = first;
  return first;
}

B_FigNode* acdFigNodeLink(B_FigNode* node) {
  if (!node || (node->flags & ACD_NODE_ALTERNATE)) return nullptr;
  return bfigGetConnect(node, BFG_LINK_PLAN);
}

BGB_CIfLayer acdZumLayer(BGB_CZum* zum, B_CIfLayer layer) { return BGB_CIfLayer(zum, layer.Number()); }

int acdZumCreateLayer(BGB_CZum* zum, int32_t* layer, const BGB_CLayerAttr& attr, int32_t appNo, const char* name) {
  BGB_CIfLayer made(zum, 0);
  // On failure `*layer` keeps the caller's value.
  if (!made.CreateEntity(appNo, name, attr.GetState(), attr.GetColor())) return 0;
  if (layer) *layer = made.GetNumber();
  return 1;
}

void acdSelCndSetMode(int mode) { BGB_sCSel.SetPickMode(mode); }
