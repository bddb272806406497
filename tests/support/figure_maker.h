// Figures a plug-in test makes by hand where no command makes them for it: a plain figure of a
// kind with the points, ports, texts, colours and attribute groups the test gives it, ports
// joined, layers added or changed, and a handler put in the host's table for a test.
// Every write goes where the drawing keeps it; the spatial index follows the points and ports
// written. What the drawing then holds is read through drawing_view.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing_view.h"
#include "figstore.h"

namespace hs::test {

// A plain figure of an extended kind (0x500, 0x50120 ...) on a sheet, below `parent` when given.
B_FigNode* makeFigure(BGB_CSheet* sheet, uint32_t kind, B_FigNode* parent = nullptr);
// Takes a figure and the figures below it out of the drawing (partners' ports are opened).
bool removeFigure(B_FigNode* n);
void setFigureFlags(B_FigNode* n, uint32_t flags);

void setPoints(B_FigNode* n, std::vector<tagRPT3> points);
void setPorts(B_FigNode* n, const std::vector<PortView>& ports);
void addPort(B_FigNode* n, const PortView& p);
void setPortCount(B_FigNode* n, size_t count);   // new ports open, at the origin
// Writes one end of a joint as it stands, without its partner's end (a half-made joint).
void setPortPartner(B_FigNode* n, size_t port, uint32_t partner, int partnerPort);
void setCode(B_FigNode* n, const std::string& code);
void setText(B_FigNode* n, const std::string& cp932);
void setColour(B_FigNode* n, uint32_t colour);
void setLayer(B_FigNode* n, int32_t layer);
void setLineWidth(B_FigNode* n, int32_t width);
// An attribute group's bytes (1280, 1283, 0x54E39 ...), replacing what the figure held of it.
void setAttrGroup(B_FigNode* n, uint32_t group, const std::vector<uint8_t>& bytes);

// An offset dimension of the points (plan), made as the dimension command makes it: its line
// through `at` along `dir`; null when the host refuses it.
B_FigNode* makeOffsetDimension(BGB_CSheet* sheet, const std::vector<tagRPT>& pts, tagRPT at, tagRPT dir);

// Joins two ports, both ends at once.
bool joinPorts(B_FigNode* a, int portA, B_FigNode* b, int portB);

// A layer of a drawing as its table keeps it (names in CP932).
struct LayerView {
  int32_t number = 0;
  std::string name;
  int32_t appNo = 0;
  int32_t state = 0;
  uint32_t color = 0;
};
std::vector<LayerView> layersOf(BGB_CZum* zum);
bool findLayer(BGB_CZum* zum, int32_t number, LayerView* out);   // false when the table has none
// Appends a layer under a number no layer of the drawing has had (at least `lowest`); the number.
int32_t addLayer(BGB_CZum* zum, const LayerView& layer, int32_t lowest);
// Replaces the table's layer of that number (its name, state and colour); false when none.
bool writeLayer(BGB_CZum* zum, const LayerView& layer);

// Puts a handler of a static message for one extended kind into the host's table, for the rest of
// the test program (the table keeps one handler a kind and message: a second, other one aborts).
using StaticMessageHandler = int (*)(uint32_t kind, BGB_CSheet* sheet, uint32_t code, void* req);
void handleStaticMessage(uint32_t kind, uint32_t code, StaticMessageHandler h);

}  // namespace hs::test
