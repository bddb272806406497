// The figures a test makes by hand (figure_maker.h), written where the figure store keeps them.
#include "figure_maker.h"

#include <algorithm>
#include <cstring>

#include "bob_dimension.h"
#include "figstore_internal.h"

namespace hs::test {

namespace {

// Writes test figures directly into the figure store's data records, turning the plain view
// structs of the headers into the store's own types and back. Setters that change points or the
// port list call touch afterwards so that the spatial index follows; the others write a field that
// the index does not depend on. Dimensions are the exception: they are made through bobjCreate, as
// a command would make them. A port's family name is cut to fit its fixed array, which is zeroed
// first so that a terminator always remains.
FigPort toPort(const PortView& v) {
  FigPort p;
  p.pos = v.pos;
  p.dir = v.dir;
  for (int k = 0; k < 4; ++k) p.size[k] = v.size[k];
  std::memset(p.family, 0, sizeof p.family);
  std::memcpy(p.family, v.family.data(), std::min(v.family.size(), sizeof p.family - 1));
  p.joint = v.joint;
  p.partner = v.partner;
  p.partnerPort = int16_t(v.partnerPort);
  p.tap = int16_t(v.tap);
  return p;
}

LayerView toView(const hs::fig::Layer& l) { return {l.number, l.name, l.appNo, l.state, l.color}; }

}  // namespace

B_FigNode* makeOffsetDimension(BGB_CSheet* sheet, const std::vector<tagRPT>& pts, tagRPT at, tagRPT dir) {
  tagBOB_DimcDxCreateParm parm;
  // The three points are the origin, a point along dir, and a point along dir turned a quarter
  // anticlockwise. With at = (10,5) and dir = (1,0) they are (10,5), (11,5) and (10,6).
  parm.vect = {at, {at.x + dir.x, at.y + dir.y}, {at.x - dir.y, at.y + dir.x}};
  tagACD_OffsetDimParm o;
  // The request holds only a pointer to parm, so parm has to outlive the bobjCreate call below.
  o.parm = &parm;
  for (const tagRPT& p : pts) {
    o.dimPoints.Add({p.x, p.y, 0});
    // Each measured point also serves as its own pick point, which keeps both lists equal in
    // length and order.
    o.pickPoints.Add({p.x, p.y, 0});
  }
  return bobjCreate(sheet, BOB_DIM_OFFSET_KIND, BOB_CREATE_OFFSET_DIM, &o, 1);
}

B_FigNode* makeFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent) {
  return hs::fig::createFigure(sheet, kind, parent);
}
bool removeFigure(B_FigNode* n) { return hs::fig::deleteFigure(n); }
void setFigureFlags(B_FigNode* n, uint32_t flags) { hs::fig::setFlags(n, flags); }

void setPoints(B_FigNode* n, std::vector<tagRPT3> points) {
  hs::fig::data(n)->points = std::move(points);
  hs::fig::touch(n);
}
void setPorts(B_FigNode* n, const std::vector<PortView>& ports) {
  std::vector<FigPort>& out = hs::fig::data(n)->ports;
  out.clear();
  for (const PortView& p : ports) out.push_back(toPort(p));
  hs::fig::touch(n);
}
void addPort(B_FigNode* n, const PortView& p) {
  hs::fig::data(n)->ports.push_back(toPort(p));
  hs::fig::touch(n);
}
void setPortCount(B_FigNode* n, size_t count) {
  // A smaller count drops ports from the end, and nothing here updates the figures they were
  // joined to.
  hs::fig::data(n)->ports.resize(count);
  hs::fig::touch(n);
}
void setPortPartner(B_FigNode* n, size_t port, uint32_t partner, int partnerPort) {
  FigPort& p = hs::fig::data(n)->ports.at(port);
  // The port must already exist, since the checked access throws otherwise; setPorts, addPort or
  // setPortCount comes first.
  p.partner = partner;
  p.partnerPort = int16_t(partnerPort);
}
void setCode(B_FigNode* n, const std::string& code) { hs::fig::data(n)->code = code; }
void setText(B_FigNode* n, const std::string& cp932) { hs::fig::data(n)->text = cp932; }
void setColour(B_FigNode* n, uint32_t colour) { hs::fig::data(n)->color = colour; }
void setLayer(B_FigNode* n, int32_t layer) { hs::fig::data(n)->layer = layer; }
void setLineWidth(B_FigNode* n, int32_t width) { hs::fig::data(n)->lineWidth = width; }
void setAttrGroup(B_FigNode* n, uint32_t group, const std::vector<uint8_t>& bytes) {
  // Indexing creates the group when the figure lacks it, so even an empty byte list leaves
  // hasAttrGroup true.
  hs::fig::data(n)->attrs[group] = bytes;
}

bool joinPorts(B_FigNode* a, int portA, B_FigNode* b, int portB) { return hs::fig::connect(a, portA, b, portB); }

std::vector<LayerView> layersOf(BGB_CZum* zum) {
  std::vector<LayerView> out;
  for (const hs::fig::Layer& l : hs::fig::layers(zum)) out.push_back(toView(l));
  return out;
}
bool findLayer(BGB_CZum* zum, int32_t number, LayerView* out) {
  const hs::fig::Layer* l = hs::fig::findLayer(zum, number);
  if (!l) return false;
  // Passing null for out simply asks whether the layer exists.
  if (out) *out = toView(*l);
  return true;
}
int32_t addLayer(BGB_CZum* zum, const LayerView& layer, int32_t lowest) {
  return hs::fig::addLayer(zum, {layer.number, layer.name, layer.appNo, layer.state, layer.color}, lowest);
}
bool writeLayer(BGB_CZum* zum, const LayerView& layer) {
  // Layers are taken by reference so that the writes reach the drawing's table. The number is the
  // search key and stays as it is, while appNo is replaced along with the name, state and colour.
  for (hs::fig::Layer& l : hs::fig::layers(zum))
    if (l.number == layer.number) {
      l.name = layer.name;
      l.appNo = layer.appNo;
      l.state = layer.state;
      l.color = layer.color;
      return true;
    }
  return false;
}

void handleStaticMessage(uint32_t kind, uint32_t code, StaticMessageHandler h) {
  hs::fig::registerKindStatic(kind, code, h);
}

}  // namespace hs::test
