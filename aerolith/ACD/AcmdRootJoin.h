// Joints of the route command at a run end: the hand-over of a deleted member's connections to
// its replacements, the joint member rebuilt for a new incoming leg, the outline of an end, the
// size-change joint at a run end and the rise/drop text of a vertical stretch.
#pragma once
#include <cstdint>
#include <vector>
#include "Acmdrolb.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;

// Re-attaches noted neighbours to their replacements: with the system type word raised to
// ZGB_SYS_TYPE_REJOIN (its old value restored after), every noted neighbour that is alive and
// has a port number joins the members of `nodes`. With `sheetLink` set and an old type word of 0,
// the first such neighbour that crosses to another sheet registers the inter-sheet connection
// message when its drawing has a linked view. Without noted connections nothing is touched.
void acmdRouteReattachNoted(const std::vector<tagACD_MemberConnect>& noted, const std::vector<B_FigNode*>& nodes,
                            int sheetLink);

// The joint member at a run end rebuilt for a new incoming leg (as the fitting creators leave
// it: ending at the fitting's first port): when the end's member is a straight whose open end
// (the one at the old segment's start) must move back along its axis to the leg's end, the
// committing modes (0 and 3) lay it again from its far end to that point. A leg ending behind
// the far end, in a straight that the run laid before on the same line, deletes the members it
// passes over in those modes and moves that straight's open end instead (the end record then
// names it); one ending beyond them all changes nothing.
// Answers the member that now forms the joint (the end's member when nothing changed, null
// without one). The leg is not changed.
B_FigNode* acmdRouteRebuildJoint(tagACD_RootContext& ctx, BGB_CZum* zum, tagACD_RootMember* end,
                                 const tagRVCT3* oldSeg, tagRVCT3* leg,
                                 int32_t mode);

// The outline of a run end: in the committing modes (0 and 3), for an end that meets a live
// member of the run's own kind at its open end (not its side, not a connection point), the
// outline of a straight piece of the size on the line is added to the temporary-display form of
// the context's run record. 1 when drawn, 0 otherwise (nothing to draw or no form).
int acmdRouteMakeOutlineForm(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RootMember* end,
                             const tagACD_RouteSize* size,
                             tagRVCT3 line, uint8_t runKind, int runFlag, int32_t mode);

// The rectangular taper (socket) between the two halves of its centre line, from the start of
// `first` to the end of `second`, which may be shifted against the first; the halves come back
// with the piece's two ports as their outer points. 1 when made (or previewed).
int acmdRouteMakeRectTaper(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* first, tagRVCT3* second,
                           const tagRPT3* up,
                           tagACD_RouteSize* fromSize, tagACD_RouteSize* toSize, B_CListForm* form, int32_t mode,
                           int runFlag, int8_t kindIndex, int16_t usage);

// The size-change joint at the end of `seg` between the end size and the run size; `seg` comes
// back on the run line beyond the joint. A rectangular duct takes a tapered transition, as long
// as the taper needs, whose far end keeps the run's alignment: moved sideways by half the width
// difference towards `side`, and up or down by half the height difference with the level
// reference; with `level` given, it receives the run's new height. Equal rectangular sizes make
// nothing. Round ducts and pipes take the size-change socket of acmdRouteMakeSizeChange, placed
// `length` / 2 beyond the run end (joint style 2: the cap joint, `capValue` its last value),
// and `seg` comes back ending at its far port; the run size takes the socket's far size. For
// pipes an equivalent nominal pair needs no socket unless `force` is set: the end size then
// takes the run's size and `seg` stays as it is.
void acmdRouteJointGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up,
                            tagACD_RouteSize* endSize,
                            tagACD_RouteSize* runSize, double length, uint8_t kind, int runFlag, uint8_t jointStyle,
                            uint8_t side, B_CListForm* form, int8_t kindIndex, int16_t usage, int32_t mode, int force,
                            double* level, int capValue);

// The rise/drop text of a vertical stretch (text position, member, second member or null, two
// plan values and the annotation parameter); 1 when placed.
int acmdRouteMakeUpDownText(double x, double y, B_FigNode* member, B_FigNode* second, double v1, double v2,
                            double parm);

// The 90-degree elbow at the end of the run that turns it towards the picked point (its second
// leg 1000 long), and in commit mode 0 a straight piece from the segment's start up to the
// elbow; the segment comes back as the leg out of the elbow's far port towards the pick.
void acmdRouteElbowToPick(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT* picked,
                          tagACD_RouteSize* size, double value,
                          int32_t relayout, B_CListForm* form, int32_t mode, int ignored);
