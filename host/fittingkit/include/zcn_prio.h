// fittingkit: where the next build of a chain table (zchain.h) starts. A walk along a run that
// leaves a member through one of its ports asks for the chain behind that port only, the port
// given by its number (a tap: 0 and 1 the main ends of an in-line part, 2 and 3 the branches of
// a tee or a cross) or by the axis point it stands at (a centre number of the part's axis).
#pragma once
#include "zchain.h"

struct B_FigNode;

// Sets `chain` to be built from `member` through its port `tap` alone, holding at most `limit`
// members (1 at the least). 1 set; 0 (the chain left as it was) for no live part or a port it
// has not.
int zcnGetTappPrio(Z_CChainInfo* chain, B_FigNode* member, int tap, int limit);
// The same through the port standing at axis point `ctr` of the member.
int zcnGetCtrPrio(Z_CChainInfo* chain, B_FigNode* member, int ctr, int limit);
