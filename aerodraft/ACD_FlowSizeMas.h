// The result sheets of the flow command: a drawing's sheets found or made by name.
#pragma once
#include "ACD_FlowSizeTable.h"
#include <vector>
#include "figstore.h"
#include "bform.h"

// The names of the flow command's sheets and annotation layer (the same in both products).
inline constexpr const char* FLOW_SHEET_ERROR = "流量エラー";
inline constexpr const char* FLOW_SHEET_SIZE_CHANGE = "管サイズ変更";
inline constexpr const char* FLOW_LAYER_NAME = "簡易流量";

// The first sheet of the drawing whose name equals `name` (exactly), or null; null for a null
// name or drawing.
ADFT_EXPORT BGB_CSheet* acmdFlowGetSheet(BGB_CZum* zum, const char* name);
// The sheet of that name, shown: the first one found (deleted first and made anew when
// `recreate` is non-zero), else a new sheet at the end of the drawing with that name. Null for a
// null name or drawing.
ADFT_EXPORT BGB_CSheet* acmdFlowCreateSheet(BGB_CZum* zum, const char* name, int recreate);
// Clears the sheet "流量エラー" of the drawing before a new check: its group figures and the red
// copies of members on it go (a derived figure through its owner's alternate deletion); anything
// else drawn on it stays. Nothing for a null drawing or one without that sheet.
ADFT_EXPORT void acmdFlowDeleteGrpFigFromErrorSheet(BGB_CZum* zum);
// The cut segment across a straight member at the plan point: from the foot of the point on the
// member's axis, the member's size (four sizes for the wide-cut pipe kind) to each side, square
// across the axis. 0 made; 2 when the member cannot be cut there (not a straight, the point at an
// end, or, made all the same, on the axis's extension); -1 when the point test fails.
ADFT_EXPORT int acmdFlowGetCutChknSeg(B_FigNode* member, const tagRPT* pt, tagRSEG* seg);

// The flow command's annotation layer of that name in the drawing (the product's application
// number), added with default attributes when missing and shown (state 3); -1 for a null drawing
// or name.
int32_t acmdFlowAnnotationLayer(BGB_CZum* zum, const char* name);
// Gives the annotation figure the colour (a standard-attribute change of its colour).
ADFT_EXPORT void acmdVRXFlowSetBokiMojiColor(B_FigNode* figure, B_CIfColor colour);
// The flow annotations of the members on the layer of that name: a member whose own layer is
// hidden (state 0) loses its flow annotations there; any other member without one gets one. Each
// annotation takes the annotation text colour, or standard colour 1 while its member carries no
// flow above 0. Nothing happens for a null drawing.
ADFT_EXPORT void acmdFlowCreateBokiFig(std::vector<B_FigNode*>* members, BGB_CZum* zum, const char* layerName);
// The flow annotations of a member that lie on the flow command's layer of the drawing.
std::vector<B_FigNode*> acmdFlowMemberAnnotations(B_FigNode* member, BGB_CZum* zum);
