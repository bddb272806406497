// Access to a figure node's owner, sheet and data, and its kind with the product extension.
#pragma once
#include <cstdint>
#include "figstore.h"

B_FigNode* accNodeParent(const B_FigNode* node);     // the owner node; null for a node on a sheet
BGB_CSheet* accNodeSheet(B_FigNode* node);           // the sheet, through the founder node
void* accFigNodeData(const B_FigNode* node);         // null for a node without data
uint32_t accFigNodeKindEx(const B_FigNode* node);    // extension << 16 | 16-bit kind
