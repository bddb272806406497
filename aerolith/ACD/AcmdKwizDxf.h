// "kikiwiz" step 502: DXF drawings taken in and placed into the register box, and the helpers
// that turn the placed port marks into connection-point figures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CZum;
struct tagBCD_IF_Item;

// Keyed questions and prompts of the step.
enum : uint32_t {
  ACMD_KWIZ_MSG_MORE = 0x5004010C,    // take in more DXF drawings? (after the last placement)
  ACMD_KWIZ_MSG_AGAIN = 0x5004010D,   // take in DXF drawings again? (the stage entered again)
};
enum : int16_t { ACMD_KWIZ_PROMPT_FIRST = 0x446F, ACMD_KWIZ_PROMPT_NEXT = 0x4478 };

int acmdKwizDxfIntake(tagBCD_IF_Item* item);
// Which side of the rectangle the point faces: 1 top, 2 right, 3 bottom, 4 left (the triangles
// of the centre with each side; a point on a half-diagonal takes the side clockwise after the
// corner, the centre itself 1), 0 outside every triangle.
int acmdKwizBoxSide(const tagRAREA& r, const tagRPT& p);
// The tail point of a horizontal port at `port`: 100 inside the outline's extent on the side the
// port faces; the side.
int acmdKwizPortTail(const tagRAREA& outline, const tagRPT& port, tagRPT* tail);
// Connection-point figures (kind 0x540, layer "機器簡略図形") from the placed figures: the lines
// on the layer "接続口基準" are the port marks, the others the outline. The number made.
int acmdKwizMarksToConePts(BGB_CZum* zum, const std::vector<B_FigNode*>& copies);
// Fits the register box to the figures placed in the view holding the point (moved to the point,
// turned by turns x -90 degrees): it grows when the view cannot hold them (100 to spare), and an
// empty box shrinks round figures that keep to the middle half of the view (the window then
// shows the box anew). 0 without a box or outside every view, 1 when nothing changed, 2 when the
// box was resized.
int acmdKwizFitRegBox(B_FigNode* frame, const std::vector<B_FigNode*>& figs, const tagRPT& at, int turns);
// Widens the rectangle to the extent of each figure.
void acmdKwizFiguresExtent(const std::vector<B_FigNode*>& figs, tagRAREA* rect);
// True when the text is not empty and the last occurrence of the character is its last character.
bool acmdStrEndsWithChar(const std::string& text, char c);
