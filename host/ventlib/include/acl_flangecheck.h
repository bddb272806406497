// ventlib's flange checks of the member insertion: how the flange of an inserted part meets a
// flanged neighbour (the offset between the two faces), the change of a welded-neck flange for
// its slip-on twin where a part meets it, and the size correction of a part against the members
// joined to it.
#pragma once
#include <vector>
#include "geomtypes.h"

struct B_FigNode;

// The faces at port `tap` of the part and at the neighbour's end `hisEnd` (its port index; in
// mode 1, or when the neighbour has no such end, its port nearest to the part's port: the
// neighbour stands beyond pieces that were taken away). `offset` receives the vector from the
// neighbour's end to the part's port (what the neighbour's end has to come by to meet it);
// `flag` (may be null) 1 when both ends are flanged and of the same size, so that they bolt
// together, else 0. 1 when the faces stand apart, 0 when they meet or the part has no such port
// or the neighbour no end.
int aclFlangCheck(B_FigNode* part, int tap, int hisEnd, B_FigNode* nb, tagRPT3* offset, int* flag, int mode);

// The welded-neck flange `nb` (a pair flange whose search record has the welded-neck style)
// that meets port `tap` of the part at its end `hisEnd` (port index; its port nearest to the part
// when it has no such end) is made again as its slip-on twin (the same code ending in 'S') and
// joined where it meets. `offset` (may be null) receives the vector that brings that end onto
// the part's port: the reverse of `given` when given (the vector from the port to where the
// end stands), else measured. 1 when the flange was changed; 0 when it is no welded-neck flange,
// its twin is not in the tables or cannot be made there.
int aclChangeFlangWtoS(B_FigNode* part, int tap, int hisEnd, B_FigNode* nb, tagRPT3* offset, const tagRPT3* given);

// The sizes of the part corrected against the members joined to it: when every joined
// neighbour meets it with one size that differs from the part's own at those ports, the part is
// made again in that size (where the part engine makes it) and joined where it meets; the
// neighbours met go to `touched` (may be null). 1 when the part was made again, 0 otherwise.
int aclBziSizeHosei(B_FigNode* part, std::vector<B_FigNode*>* touched);
