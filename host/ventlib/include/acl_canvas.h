// ventlib's canvas joints: the short canvas piece ("DDCTD01CVS" on rectangular ducts,
// "DSPID01CVS" on round ducts) that stands at a port of a fan or of a part fed by one, between
// the part and the duct it joins.
#pragma once
#include <vector>
#include "geomtypes.h"

struct B_FigNode;
struct ZGB_CShoki;

// How long a canvas joint is laid from its port.
constexpr double ACL_CANVAS_LENGTH = 200.0;

// A canvas joint along the form (its two points: the port of the part, then the far face) at
// the size and duct family of the part's port at the first point, drawn with the settings (the
// drawing's own when null) and joined to what meets its two faces. The canvas, or null when no
// duct port of the part lies at the first point or the form has no length.
B_FigNode* aclCreateCanvas(B_FigNode* part, const tagRPT3 form[2], ZGB_CShoki* shoki);

// The request of aclBziPairCanvasCreateAll: the component, and what the call made and took away.
struct tagACL_PairCanvas {
  B_FigNode* node = nullptr;
  std::vector<B_FigNode*> canvases;   // the canvas joints created, port by port
  std::vector<B_FigNode*> changed;    // the duct pieces shortened to make room
};

// A canvas joint at every duct port of the component: a port joined to a straight duct takes
// the canvas in the first ACL_CANVAS_LENGTH of that duct (the duct is cut back to the canvas's
// far face; a duct no longer than that gives way to the canvas, which then reaches its far end
// and joins what lay there); an open port gets the canvas laid outwards along the port. A port
// joined to anything but a straight duct gets none. The number of canvases created.
int aclBziPairCanvasCreateAll(tagACL_PairCanvas* rec, ZGB_CShoki* shoki);
