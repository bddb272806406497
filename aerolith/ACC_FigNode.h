// Access to a figure node's owner, sheet and data, its kind with the product extension, and the
// focus of the host's windows.
#pragma once
#include <cstdint>
#include <vector>
#include "figstore.h"
#include "member_msgs.h"
#include "win32/win32.h"

B_FigNode* accNodeParent(const B_FigNode* node);     // the owner node; null for a node on a sheet
BGB_CSheet* accNodeSheet(B_FigNode* node);           // the sheet, through the founder node
void* accFigNodeData(const B_FigNode* node);         // null for a node without data
uint32_t accFigNodeKindEx(const B_FigNode* node);    // extension << 16 | 16-bit kind
// The points of a figure's form (a part's axis polyline with its orientation point last, a
// text's insertion point first); empty for a null or dead figure.
std::vector<tagRPT3> accFigPoints(B_FigNode* node);
// The ports of a figure in port order (the port list of figure message 0xC0055208); empty for a
// figure without ports.
std::vector<ZFG_PortEntry> accPortList(B_FigNode* node);
// The live children of a figure, in order.
std::vector<B_FigNode*> accFigChildren(B_FigNode* node);

// Adjusts a picked point by the host's point snap in the drawing of the node; 0 (the point kept)
// without a node or drawing.
int accRevsAutoPt(tagRPT* pt, B_FigNode* node, int mode);
// The same for a point picked on a member in the drawing `zid`: the snap of the member's sheet
// (the member's own sheet, or its founder's for a figure inside another) applied in place. 0
// (the point kept) for a null point, a member without a sheet or a dead member.
int accMemberAutoPt(tagRPT* pt, B_FigNode* member, int16_t zid);

// The size query of the host's part engine on a node (or, without one, on what lies at the
// query's point), with no end restriction and no sheet: the kind of pick met, 0 for none.
int16_t accBziGetSize(B_FigNode* node, int kind, tagZFG_BziGetSizeParm* parm);

// The main window of the calling thread (its thread object's main window: the host's on the
// user-interface thread); null on a thread without a thread object.
class CWnd;
CWnd* accGetMainWnd();
// The host's main window (the class library's main window of the host application); null when
// the host has none.
HWND accMainWnd();

// Gives the keyboard focus back to the host: its registered command window, else its main
// window; nothing without a main window. Returns the window that had the focus.
HWND accFocusMainWnd();
