// What a plug-in test reads of a drawing, without the figure store's internals: the live
// top-level figures of the current drawing (by kind, by part code, by id), and of a figure its
// part code, axis, ports, layer, colour and children; the preview forms the last rubber band
// showed; the drawing as the session's JSON.
//
// Everything is read, never written (but for forgetting the last preview): a test makes its drawing through the commands, sessions or
// the host's public calls, and checks here what they left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figstore.h"

class B_CFormString;

namespace hs::test {

// A port of a figure as the drawing holds it.
struct PortView {
  tagRPT3 pos;
  tagRPT3 dir;                     // outward unit direction
  double size[4] = {0, 0, 0, 0};   // width and height, or the diameter(s)
  std::string family;              // joint family
  uint8_t joint = 0;               // joint kind
  uint32_t partner = 0;            // id of the joined figure, 0 when open
  int partnerPort = -1;            // its port index, -1 when open
  int tap = -1;                    // the tap the port stands for, -1 when none
};

BGB_CZum* drawing();                                            // the current drawing
std::vector<B_FigNode*> figures(BGB_CZum* zum = drawing());      // live top-level, in creation order
// Of an extended kind (the whole kind word: 0x500, 0x50120 ...).
std::vector<B_FigNode*> figuresOfKind(uint32_t kind, BGB_CZum* zum = drawing());
B_FigNode* figureWithCode(const std::string& code, BGB_CZum* zum = drawing());   // the first; null
B_FigNode* figureById(uint32_t id, BGB_CZum* zum = drawing());  // a live figure; null
std::vector<B_FigNode*> figuresOnSheet(BGB_CSheet* sheet);      // live top-level, of one sheet

std::string codeOf(B_FigNode* n);                  // part code, empty when none
const std::vector<tagRPT3>& axisOf(B_FigNode* n);  // the figure's points (a member's axis)
size_t portCount(B_FigNode* n);
PortView port(B_FigNode* n, size_t i);             // i below portCount(n)
std::vector<PortView> portsOf(B_FigNode* n);
int32_t layerOf(B_FigNode* n);
std::string textOf(B_FigNode* n);                 // a text figure's text (CP932), empty for others
uint32_t colourOf(B_FigNode* n);
int32_t lineTypeOf(B_FigNode* n);
int32_t lineWidthOf(B_FigNode* n);
// The bytes of an attribute group of a figure (1280, 1283, 0x54E39 ...) as the drawing holds
// them, copied; empty when the figure holds none of that group.
std::vector<uint8_t> attrGroup(B_FigNode* n, uint32_t group);
bool hasAttrGroup(B_FigNode* n, uint32_t group);
std::vector<B_FigNode*> childrenOf(B_FigNode* n);  // live children, in order

// A figure as a test reads it at one moment: its part code, its points (a member's axis), its
// ports, text, colour and layer, copied (a later change to the drawing does not show in it).
struct FigureView {
  std::string code;
  std::vector<tagRPT3> points;
  std::vector<PortView> ports;
  std::string text;   // CP932
  uint32_t colour = 0;
  int32_t layer = 0;
};
FigureView view(B_FigNode* n);

// A drawing by its window id; null when none is open.
BGB_CZum* drawingById(int16_t zid);

// The temporary displays shown and removed since the host was reset, in order, as the host logs
// them: the window, the colour, the points of each form shown, and whether it still stands.
struct TempDisplayView {
  BDP_HTEMP handle = 0;
  int16_t zid = 0;
  uint32_t color = 0;
  size_t forms = 0;
  bool live = true;
  std::vector<std::vector<tagRPT3>> shapes;
  std::vector<int32_t> lineTypes, lineWidths;   // what each shape is drawn in
};
std::vector<TempDisplayView> tempDisplays();

// The forms (polylines) the last rubber band of the current drawing showed, as the host keeps
// them (the next preview replaces them); clearPreviewForms forgets them, so that a test sees
// whether the next input draws a preview at all.
const std::vector<std::vector<tagRPT3>>& previewForms();
void clearPreviewForms();
// The forms the last rubber band shown in one drawing's window showed (empty when none was), so
// that a preview shown in two windows at once is read from each.
std::vector<std::vector<tagRPT3>> previewFormsIn(int16_t zid);
// The texts the last rubber band showed beside its forms (bform.h's B_CFormString).
const std::vector<B_CFormString>& previewTexts();
// Forgets every rubber band shown in any window (forms and texts alike).
void clearPreviews();
// The drawing with the session's messages, posted texts and diagnostics, as hostsim's json verb
// writes it.
std::string drawingJson();
// The two corners of the last rubber rectangle shown (stepkit's bclbSetRubArea, as the host logged
// it); false when none was shown since the event log was last cleared.
bool lastRubberArea(tagRPT* a, tagRPT* b);

}  // namespace hs::test
