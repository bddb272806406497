// The drawing inspection of the tests over the figure store (drawing_view.h).
#include "drawing_view.h"

#include <cstdio>

#include "bform.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace hs::test {

// Reads drawings for tests by asking the figure store for its nodes and copying fields out of each
// node's data record. The lookups by kind, code and id scan the list the store returns for a
// drawing, while the per-figure readers go straight to the node given. The port readers build on
// one another: portsOf goes through port, and view gathers its snapshot from the single readers.
// Previews and temporary displays come from the store's records of what was shown, and the rubber
// rectangle is parsed out of the host's event log.
BGB_CZum* drawing() { return hs::fig::currentDrawing(); }

std::vector<B_FigNode*> figures(BGB_CZum* zum) { return hs::fig::figures(zum); }
std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet) { return hs::fig::figuresOnSheet(sheet); }

std::vector<B_FigNode*> figuresOfKind(uint32_t kind, BGB_CZum* zum) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* n : hs::fig::figures(zum))
    if (n->kind == kind) out.push_back(n);
  return out;
}

B_FigNode* figureWithCode(const std::string& code, BGB_CZum* zum) {
  // The scan stops at the first match, so of several figures sharing a code the earliest in the
  // store's order is returned, and the code must match in full.
  for (B_FigNode* n : hs::fig::figures(zum))
    if (hs::fig::data(n)->code.str() == code) return n;
  return nullptr;
}

B_FigNode* figureById(uint32_t id, BGB_CZum* zum) {
  for (B_FigNode* n : hs::fig::figures(zum))
    if (n->id == id) return n;
  return nullptr;
}

std::string codeOf(B_FigNode* n) { return hs::fig::data(n)->code.str(); }
// This is a reference to the figure's live points, so a later setPoints shows through it; copy it,
// as view does, to compare before and after.
const std::vector<tagRPT3>& axisOf(B_FigNode* n) { return hs::fig::data(n)->points; }
size_t portCount(B_FigNode* n) { return hs::fig::data(n)->ports.size(); }

PortView port(B_FigNode* n, size_t i) {
  // The checked access throws std::out_of_range for an index past the last port instead of reading
  // beyond the list.
  const FigPort& p = hs::fig::data(n)->ports.at(i);
  PortView v;
  v.pos = p.pos;
  v.dir = p.dir;
  for (int k = 0; k < 4; ++k) v.size[k] = p.size[k];
  v.family = p.family;
  v.joint = p.joint;
  v.partner = p.partner;
  v.partnerPort = p.partnerPort;
  v.tap = p.tap;
  return v;
}

BGB_CZum* drawingById(int16_t zid) { return hs::fig::drawingById(zid); }

std::vector<TempDisplayView> tempDisplays() {
  std::vector<TempDisplayView> out;
  for (const hs::fig::TempDisplay& d : hs::fig::tempDisplays()) {
    TempDisplayView v;
    v.handle = d.handle;
    v.zid = d.zid;
    v.color = d.color;
    v.forms = d.forms;
    v.live = d.live;
    v.shapes = d.shapes;
    v.lineTypes = d.lineTypes;
    v.lineWidths = d.lineWidths;
    out.push_back(std::move(v));
  }
  return out;
}

FigureView view(B_FigNode* n) {
  FigureView v;
  v.code = codeOf(n);
  v.points = axisOf(n);
  v.ports = portsOf(n);
  v.text = textOf(n);
  v.colour = colourOf(n);
  v.layer = layerOf(n);
  return v;
}

std::vector<PortView> portsOf(B_FigNode* n) {
  std::vector<PortView> out;
  for (size_t i = 0; i < portCount(n); ++i) out.push_back(port(n, i));
  return out;
}

int32_t layerOf(B_FigNode* n) { return hs::fig::data(n)->layer; }
std::string textOf(B_FigNode* n) { return hs::fig::data(n)->text.str(); }
uint32_t colourOf(B_FigNode* n) { return hs::fig::data(n)->color; }
int32_t lineTypeOf(B_FigNode* n) { return hs::fig::data(n)->lineType; }
int32_t lineWidthOf(B_FigNode* n) { return hs::fig::data(n)->lineWidth; }
std::vector<uint8_t> attrGroup(B_FigNode* n, uint32_t group) {
  const hs::fig::AttrMap& attrs = hs::fig::data(n)->attrs;
  // A group that is held but has no bytes gives the same empty result as a missing one;
  // hasAttrGroup tells the two apart.
  auto it = attrs.find(group);
  if (it == attrs.end()) return {};
  return std::vector<uint8_t>(it->second.begin(), it->second.end());
}
bool hasAttrGroup(B_FigNode* n, uint32_t group) {
  const hs::fig::AttrMap& attrs = hs::fig::data(n)->attrs;
  return attrs.find(group) != attrs.end();
}
std::vector<B_FigNode*> childrenOf(B_FigNode* n) { return hs::fig::children(n); }
const std::vector<std::vector<tagRPT3>>& previewForms() { return hs::fig::lastRubberBand(); }
// The store hands out its own list by reference, so clearing it here empties what previewForms
// returns; the preview texts stay.
void clearPreviewForms() { hs::fig::lastRubberBand().clear(); }
std::vector<std::vector<tagRPT3>> previewFormsIn(int16_t zid) { return hs::fig::lastRubberBandIn(zid); }
const std::vector<B_CFormString>& previewTexts() { return hs::fig::lastRubberTexts(); }
void clearPreviews() {
  hs::fig::clearRubberBands();
  // The texts are cleared by a separate call, because they are kept in a list of their own.
  hs::fig::lastRubberTexts().clear();
}
std::string drawingJson() { return hs::fig::drawingJson(); }

bool lastRubberArea(tagRPT* a, tagRPT* b) {
  bool found = false;
  // The loop runs through the whole log without stopping, so each later rectangle overwrites the
  // corners of an earlier one and the last is what remains.
  for (const hs::Event& e : hs::events()) {
    if (e.kind != "display" || e.text != "rubber area") continue;
    int zid = 0;
    // Five conversions are needed, the window id and four coordinates: "zid=1 0,0 100,50" gives a
    // = (0,0) and b = (100,50). The window id is parsed only to get past it. With no matching
    // event, a and b keep the caller's values.
    found = std::sscanf(e.detail.c_str(), "zid=%d %lf,%lf %lf,%lf", &zid, &a->x, &a->y, &b->x, &b->y) == 5;
  }
  return found;
}

}  // namespace hs::test
