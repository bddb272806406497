// "slchang" step 502 driven by the host's 3-D view: the view names one member to move up or down,
// and the members that go with it are gathered from it along the run (the fittings in line and
// their side branches, up to the straight pieces and bends that end the walk).
#pragma once
#include "acmdslch.h"

class Z_CChainInfo;

// Gathers the selection of a 3-D move from the picked member into `list` (appended): the member,
// then, along each of its ports, the members the run takes in. The last member taken along the
// first port is *first, along the others *second (untouched when none). 0.
int acmdSlch2CollectPicked3D(B_FigNode* picked, ACD_Slch2SelList& list, B_FigNode** first, B_FigNode** second);
// Appends the side branch that leaves the member of chain table `table` through its connection
// `cnct`: a bend there is taken and ends the branch, a straight piece or a flexible duct ends it
// untaken, any other member is taken and the branch goes on through each of its connections.
void acmdSlch2CollectBranch(Z_CChainInfo& chain, int table, int cnct, ACD_Slch2SelList& list);
