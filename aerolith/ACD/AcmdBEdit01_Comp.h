// Component insertion of "bedit": a figure of a part file (a valve unit, a temporary space, a
// fan) fitted onto the picked member and drawn into its run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

// Loads the figure of the name from the part file of the mode ("YSS00001.NCP" for the valve
// units, "ASS00001.NCP" for the others) in the common-data folder of the current equipment; 1
// done, 0 when the file or the figure is missing.
int acmdBziCompLoad(int mode, const char* figName);
int acmdBziCompLoaded();
// A figure of a part file whose figures are one part of the part engine alone (a member piece
// whose code the part tables hold) is that part: its code into `out` and 1; else 0 (`out`
// empty). The insertion makes such a part from its code, as a part chosen by its code.
int acmdBziCompPartCode(char* out, size_t size);
// Fits the loaded figure onto the member at the pick with its first pair of ports that suits the
// member and shows it there; 0 when no pair fits (the member keeps as it was).
int acmdBziCompPick(B_FigNode* member, BGB_CSheet* sheet, const tagRPT& pick);
// The next pair of ports (after the last the first again), and the next base point the figure
// is held by; 1 when the figure fits that way.
int acmdBziCompNextCandidate();
int acmdBziCompMoveBase();
int acmdBziCompCandidate();
// The size bar of a temporary space or fan: when the user changed its sizes, the figure takes
// them and is fitted onto the member again; 1 refitted, 0 nothing changed, -1 it fits no more.
int acmdBziCompTakeBar();
void acmdBziCompTempDelete();
// Draws the fitted figure into the member's sheet: the run is cut at its ports and joined to it;
// it takes the member's groups. The new component, null when it could not be drawn.
B_FigNode* acmdBziCompCreate();
// While the step is suspended the figure and its bar are not shown; resumed on the same member
// they show again where they were.
void acmdBziCompSuspend();
void acmdBziCompResume();
// Forgets the fit (the loaded figure stays).
void acmdBziCompReset();

// The alternate attributes a member reads back, copied: `target` made empty, then given
// what `source` holds. The target.
class BOB_CAltAttrParm;
struct B_FigAttrPaint;
BOB_CAltAttrParm* acmdAltAttrCopy(BOB_CAltAttrParm* target, const BOB_CAltAttrParm& source);
// A record of the member's paint alone, for the component drawn in its place: the paint when its
// pen is given (its flag word's first bit), else no paint. The target.
BOB_CAltAttrParm* acmdPaintAttrPick(BOB_CAltAttrParm* target, const B_FigAttrPaint& paint);

// The pieces of a valve unit set into a member's run: every member piece of the component (in
// child order) takes the member's line width, line type and colour (`look`, as the member's form
// reads), and the member's five line widths, five colours and body paint as the work state last
// read them (acmdBziSounyuTakeMemberAttr), and goes into `out`. Outside design mode a straight pipe piece at each of the
// component's first two ports whose neighbours (its own joints and the member joined at that
// port) have no flange gets a mating flange there, the straight beyond giving way; the flanges
// go into `out` too. 1 when the component has two ports at least, 0 when fewer (the pieces
// were still given the look and listed).
// With the member's insulation (`hoon`, may be null) every straight piece is insulated as the
// member is: one insulation of its thickness and print flag over the piece's length.
class B_CFormVctPt;
class Z_CBzi;
struct tagZ_FigAttrBzi_HoonInfo;
int acmdBziCompPieceAttr(B_FigNode* comp, uint8_t memberOpt, std::vector<B_FigNode*>* out, const B_CFormVctPt& look,
                         const tagZ_FigAttrBzi_HoonInfo* hoon = nullptr);
// 1 when a joint of the member leads to a flanged part: a part of a pair type counts only when it
// does not lead straight back to the member (its first joint is not the member).
int acmdBziHasFlangedNeighbour(B_FigNode* member);
// 1 when the part's kind number (the search record's, byte 16) is one of the pair types 20033
// and 20073.
int acmdBziIsPairType(Z_CBzi part);

// The pieces and marks of a component that its ports carry along: with two ports at least, the
// line through the first two is its port line; each member piece (in child order, none flagged
// hidden) that stands off that line, or is of the kind laid again with the ports (8256), goes to
// the work state's compPieceList, each annotation child to compMarkList. 1 with two ports, 0
// with fewer (both lists left empty).
int acmdCompCollectParts(B_FigNode* comp);
// Lays the collected pieces and marks of a component (acmdCompCollectParts) again mirrored
// about the line through the two ports of the candidate, so that what stood on one side of the
// run stands on the other; the joint family does not switch by size meanwhile. 1 done, 0 for a
// figure that is no air-conditioning component or a candidate of ports it has not.
struct tagACC_SbsPortPair;
int acmdCompPortsReset(B_FigNode* comp, const tagACC_SbsPortPair& cand);
// The request of the pair canvases of a fan: made empty (no component, no canvases), and its
// lists let go of.
struct tagACL_PairCanvas;
tagACL_PairCanvas* acmdCanvasPairInit(tagACL_PairCanvas* rec);
tagACL_PairCanvas* acmdCanvasPairFree(tagACL_PairCanvas* rec);
