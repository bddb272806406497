// Access to a figure node's owner, sheet and data, its kind with the product extension, and the
// focus of the host's windows.
#pragma once
#include <cstdint>
#include "figstore.h"
#include "member_msgs.h"
#include "win32/win32.h"

B_FigNode* accNodeParent(const B_FigNode* node);     // the owner node; null for a node on a sheet
BGB_CSheet* accNodeSheet(B_FigNode* node);           // the sheet, through the founder node
void* accFigNodeData(const B_FigNode* node);         // null for a node without data
uint32_t accFigNodeKindEx(const B_FigNode* node);    // extension << 16 | 16-bit kind

// Adjusts a picked point by the host's point snap in the drawing of the node; 0 (the point kept)
// without a node or drawing.
int accRevsAutoPt(tagRPT* pt, B_FigNode* node, int mode);

// The size query of the host's part engine on a node (or, without one, on what lies at the
// query's point), with no end restriction and no sheet: the kind of pick met, 0 for none.
int16_t accBziGetSize(B_FigNode* node, int kind, tagZFG_BziGetSizeParm* parm);

// Gives the keyboard focus back to the host: its registered command window, else its main
// window; nothing without a main window. Returns the window that had the focus.
HWND accFocusMainWnd();
