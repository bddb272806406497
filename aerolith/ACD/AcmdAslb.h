// "bsubset": the path input of line members (flexible ducts) that step 501 hands its inputs to.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "stepkit.h"

class ACC_CBsubset1;

// One input of step 501 for a line member: a point adds to the path (snapped to the open end of
// a round duct near it), Enter ends the path (two points at least), a point given after the
// path reached an open end ends it there, and a step back takes the last point back. The wizard
// answer; `pickZid` is the drawing of the path.
int32_t acmdBsubsetPathInput(tagBCD_IF_Item* item, ACC_CBsubset1* o, int16_t* pickZid);
// The path's preview with the cursor as its next point; 0.
int acmdBsubsetPathDrag(ACC_CBsubset1* o, int16_t zid, int16_t pickZid);
// The corners of a path that meets an open end: seg1 the path's last line (or the open end it
// started on), seg2 the open end met (a body point, then the end's point). 1 on one line (no
// corner), 3 crossing lines (p1 the corner), 4 lines that do not meet and 5 parallel lines (p1
// and p2 the corners, on seg1's and on seg2's line), 0 for a segment without length.
int acmdBsubsetSegCorner(const tagRPT3 seg1[2], const tagRPT3 seg2[2], tagRPT3* p1, tagRPT3* p2);
// The point where the lines through two segments cross: 1 with it, 0 when they do not meet.
int acmdLineLineCross3d(const tagRPT3 line1[2], const tagRPT3 line2[2], tagRPT3* out);
class B_CFormString;
// The length label of a long flexible duct's preview: the length ("%.0fL", whole units) written
// above and left of the cursor at (x, y) in the host's string attribute 3, in the standard
// attribute of drawing zid.
void acmdBsubsetLengthLabel(B_CFormString* label, int16_t zid, double x, double y, double length);
// The check of a long flexible duct over its path after pick `pickAt` was given: BCD_TAKE_NEXT when
// the path is no longer than the length on the bar (and for any other member); otherwise the
// pick goes back with the corner picks it made, the path goes on at the level of its last point
// (into the level table from that point's pick on, and onto the bar) and BCD_ASK_AGAIN.
int32_t acmdBsubsetFlexLength(ACC_CBsubset1* o, int pickAt);
// 1 when the part is a standard duct (its classification of standard shape, rectangular or
// round) other than figure numbers 21900 and 21901: such a part takes the vertex values of a
// member it meets.
int acmdBsubsetStdDuct(const ACC_CBsubset1* o);
// Clears the path's work record: its connections, corners and views (a new path starts).
void acmdBsubsetWorkInit();

struct BGB_CSheet;
// Picks in a section view cut from a plan that is open place the member in that plan: the plan's
// sheet of the section sheet's name (else its first sheet), null when the drawing is a plan view
// or a section without its plan; and a point picked there, in the plan, on the section's cut line
// at the height the section shows it at (1; 0 and nothing written outside such a section).
BGB_CSheet* acmdBsubsetPlanSheet(int16_t zid);
int acmdBsubsetSectToPlanPt(int16_t zid, const tagRPT& pick, tagRPT3* out);
// A 3-D point of drawing `zid` in the plan: a point of a section of an open plan (in the
// section's frame) carried into the plan it was cut from, any other copied as it is; 1. The same
// for every point of a form (its attribute kept).
int acmdBsubsetSectToPlanPt(int16_t zid, const tagRPT3& point, tagRPT3* out);
class B_CFormVctPt;
int acmdBsubsetSectToPlanPoly(int16_t zid, const B_CFormVctPt& form, B_CFormVctPt* out);
// When the path was picked in a section of an open plan (`pickZid`), its points as given are
// carried into the plan and become the object's position points, in order; 1 done, 0 for a path
// picked in a plan (whose points are the plan's already).
int acmdBsubsetPathToPosPt(ACC_CBsubset1* o, int16_t pickZid);

struct B_FigNode;
// The sizes of a member's connection ports (at most four) for its member values: width and height
// of a rectangular duct, the diameter or the nominal size in `sizes`, the gas and the liquid size
// of a refrigerant line in `gas` and `liquid`; 1 with the port count and whether the ports take
// two sizes, are a pipe's or a refrigerant line's, 0 for a member without ports.
int acmdBsubsetGetPortSizes(B_FigNode* node, int16_t sizes[4][2], double gas[4], double liquid[4], int* ports,
                            int* twoSizes, int* pipe, int* refrigerant);
