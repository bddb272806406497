// Hand-over of a deleted member's connections to the members that replace it.
#pragma once
#include <vector>
#include "Acmdrolb.h"

// Re-attaches noted neighbours to their replacements: with the system type word raised to
// ZGB_SYS_TYPE_REJOIN (its old value restored after), every noted neighbour that is alive and
// has a port number joins the members of `nodes`. With `sheetLink` set and an old type word of 0,
// the first such neighbour that crosses to another sheet registers the inter-sheet connection
// message when its drawing has a linked view. Without noted connections nothing is touched.
void acmdRouteReattachNoted(const std::vector<tagACD_MemberConnect>& noted, const std::vector<B_FigNode*>& nodes,
                            int sheetLink);
