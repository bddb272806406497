// What a dimension figure (kinds 289 and 0x50121) ties together, as the part engine answers it
// for the commands that change members through a dimension.
//
//   0xC0057540  link records (data ZDM_CUnionDimAttrList* of bob_dimlink.h): one record per
//               dimension point, in order. A point on a port of a member or a placed unit (in
//               plan) is a plain single link (kind 1, linked, count 1, its link index its own
//               index) to that figure, a straight member taken before the others; any other
//               point has a record of kind 0. The stand-in makes no chain links (kind 2): no
//               command here unites the segments of dimensions.
//   28, 0x57547 move by regions (data BOB_CParametrParm* of bob_parametric.h whose regions say
//               which dimension points move; the current planar transform says where): each
//               dimension point in the regions goes where the record's TransPt puts it, and so
//               does what it is linked to. A straight linked at the point that runs along the
//               move in plan is stretched there (its other end stays); any other figure linked
//               there is carried. Whatever is joined to a carried figure is carried too, except a
//               straight that runs along the move, which is stretched at that joint instead (a
//               straight reached at both ends is carried), so a run gives way at its straights
//               along the move. The dimension points linked to what moved go with it, and every
//               moved port is joined again where it meets. The move is in plan, but a carried
//               figure linked at a moved point that the command raised or lowered first (its ports
//               no longer meet its partners in height) takes what is carried with it up or down
//               by as much. A straight giving way at a joint meets it there: with 28 keeping its
//               slope (its free far end rising or falling with it; a far end joined on keeps its
//               place), with 0x57547 laid from its far end (its end levels kept). 0 done;
//               FIG_MSG_REFUSED, and nothing changes, when no dimension point is in the regions,
//               a straight would be stretched to no length, or the dimension would lose its
//               measure. The change is undone with the drawing's undo.
#pragma once
#include "bob_dimlink.h"
#include "bob_parametric.h"
