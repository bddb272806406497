// "slchang": the two-tap members laid onto a floor level are first made again as the straight
// between their taps, both taps at one height, so that the whole selection (or stretch) stands
// level on the plane. The two-tap members are those of part kinds 1103 and 1225 and the
// rectangular rise joints ("D01SCV", "D01SV6"), whose two ends may stand at two heights.
#pragma once
#include <cstdint>

#include "acmdslch.h"

struct B_FigNode;
class Z_CChainInfo;

// 1 for a live member of the two-tap kinds (above).
int acmdSlchIsTwoTapMember(B_FigNode* node);

// The member made again as the rectangular straight "DDCTD01STT" from its first tap to its
// second, its sizes those of the two taps: the second tap is brought to the first one's height,
// or, with keepSecond, the first to the second's. The straight's orientation point is the first
// tap's reference point (0xC0052749) turned by -90 degrees about the straight's axis. The
// member keeps its own settings. 1 when made again; 0 for a member of no two-tap kind, fewer
// than two taps, a first tap off its reference point's height, or a straight the part engine
// refuses (the member is then left as it was).
int acmdSlchRebuildStraightTap(B_FigNode* node, int keepSecond);

// Step 502: element i of the selection made again as its straight (at the height of its first
// tap, or of its second when a later connection than its first joins a selected element; an
// element marked not to change level whole is left alone). Its connections are renumbered to the
// ends of the straight standing where they were, the selected partners' connections back to it
// follow, and the joints that still meet are made again. 1 when made again, else 0.
int acmdSlch2RebuildTapMember(ACD_Slch2SelList* list, int i);

// Step 501: the member of chain table entry t made again as its straight (at its first tap's
// height); the entry takes the straight's shape word, and its connections, and its partners'
// back to it, the ends of the straight standing where they were; joints that still meet are
// made again. 1 when made again, else 0.
int acmdSlchRebuildTapMember(Z_CChainInfo* chain, int t);
