// "sleb": sleeves and boxes where duct and pipe runs pass through building elements. The choice
// records that the settings sheet edits, the crossing record of one place where a run member
// passes a wall, the section rule that sizes a sleeve there and the engine that places it.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "geomtypes.h"

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;
struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
class B_CFormVctPt;

// One sleeve choice: which sleeve part and how big (the panel's record and one per run kind of the
// settings sheet).
struct tagACD_SlebSpec {
  int32_t shape;        // 0 "角" (rectangular), 1 "丸" (round)
  int32_t cls;          // row of the shape's class list
  int32_t clearance;    // "ふかし" in mm
  uint8_t followRun;    // 1: the size follows the run's own section ("直管サイズに依存")
  int32_t width;        // W, or the diameter A of round sleeves
  int32_t height;       // H
  int32_t clearance2;   // second copy of the clearance
  int32_t annotate;     // 1: "傍記付加"
  char partCode[11];    // the sleeve part's code
  uint8_t flag13;       // bit 13 of the part's flag word (a box)
  uint8_t flag14;       // bit 14 of the part's flag word (a round sleeve)
  uint8_t category;     // 1 when the part's category byte is 1, 3, 4, 5, 6 or 7 (a casing)
  int16_t kindCode;     // kind code of the sleeve part
};

// Run kinds of the sheet's four records, in their order.
enum : int16_t {
  ACD_SLEB_RECT = 0x0000,
  ACD_SLEB_ROUND = 0x1000,
  ACD_SLEB_PIPE = 0x2000,
  ACD_SLEB_REFR = 0x7000,
  ACD_SLEB_TWIN = 0x3000,   // a refrigerant pair along a polyline (a bent member)
};

// The placement steps call the sleeve choice their sleeve setting: one record under both names.
using tagACD_SlebSetting = tagACD_SlebSpec;

// The four records of the settings sheet (rectangular duct, round duct, pipe, refrigerant
// pipe); kept for the life of the library.
extern tagACD_SlebSpec acmdSlebSheetSpecs[4];
// The run kinds present in the selection (the sheet shows one page per kind present).
extern uint8_t acmdSlebKindPresent[4];
// Index of a run kind in the four records, -1 for another kind.
int acmdSlebKindIndex(int16_t runKind);

// The flag bytes, category and kind code of the choice's part from the part tables.
void acmdSlebDeriveSpec(tagACD_SlebSpec* choice);
// The part codes of the class lists: shape 0 rows 0..3, shape 1 rows 0..6 ("" outside).
const char* acmdSlebClassCode(int shape, int cls);
const char* acmdSlebClassName(int shape, int cls);
int acmdSlebClassCount(int shape);

// One joint of the crossing's run member as the member's connection list gives it.
struct tagACD_SlebJoint {
  int32_t id = 0;          // figure number of the joined member (found with bfigNode in the run's drawing)
  int16_t hisPoint = -1;   // the joined member's end that the joint holds
  int16_t ownPoint = -1;   // the run member's own end
  int16_t tap = -1;        // the run member's port at the joint
  uint8_t skip = 0;        // 1: the joint is not followed (it crosses to another sheet)
};

// One item of a run's section table as the sleeve reads it, from the run's end records (group
// 1290 for ducts, 1291 for pipes, 1302 for a refrigerant or bent member) with the sleeve choice
// applied: a duct item's W and H as the member holds them (its orientation 2: held height first,
// W and H exchanged), a pipe item's size in `w` (a refrigerant end's greater diameter, rounded
// up), and the no-size mark.
struct tagACD_SlebSection {
  int16_t w = 0;
  int16_t h = 0;
  uint8_t orient = 0;
  uint8_t noSize = 0;
  // W and H as the section lies: exchanged when the item is held height first.
  int16_t W() const { return orient == 2 ? h : w; }
  int16_t H() const { return orient == 2 ? w : h; }
};

// One place where a run member passes a building element.
struct tagACD_SlebCross {
  B_FigNode* run = nullptr;        // the run member
  BGB_CSheet* sheet = nullptr;     // its sheet
  B_FigNode* element = nullptr;    // the element passed
  int16_t runKind = 0;             // 0x0000, 0x1000, 0x2000, 0x7000
  tagRLINE faceLine{};             // plan line of the face the run enters by
  tagRPT3 p0{}, p1{};              // the member's axis ends
  tagRPT3 entry{}, exit{};         // where the run enters and leaves the element
  tagRPT3 entrySaved{}, exitSaved{};
  double secW = 0, secH = 0;       // the run's section 0 (W and H, or the size twice), choice applied
  uint8_t secOrient = 0;           // 2: W and H exchanged for the section
  int32_t sectionCount = 0;        // the run's section table (one item per end), choice applied
  std::vector<tagACD_SlebSection> sections;
  uint8_t runAttr = 0;             // the run's drawing representation (1 single line, 2 double line)
  uint8_t endCrossing = 0;
  uint8_t reversed = 0;            // 1: entry to exit runs against the member's direction
  int32_t sizeA = 0, sizeB = 0;    // the sleeve's computed cross dimensions
  double length = 0;               // the sleeve's length (1.0 when zero)
  B_FigNode* sleeve = nullptr;     // the sleeve placed here
  uint8_t levelsGiven = 0;         // 1: the search set both face levels itself (vertical crossings)
  uint8_t facesGiven = 0;          // 1: the search set both face points
  tagRPT3 polyPts[2]{};            // the crossing segment of a bent member (runs 0x3000 and 0x7000)
  uint8_t fixedExit = 0;           // 1: the exit stays as the search built it (no exit adjustment)
  std::vector<tagACD_SlebJoint> joints;   // the run member's joints (read by the section rule)
  tagRPT3 sidePoint{};             // the segment start moved across the segment in plan
  // The seating of a sleeve in the run (acmdSlebSeatSleeve): the run member, then the straight
  // pieces of its run a sleeve end reaches onto; 1 once the sleeve was moved back off a fitting.
  std::vector<B_FigNode*> runPieces;
  uint8_t moved = 0;
};

// The crossing's section table read from its run member and overridden by the choice (a fixed
// sleeve writes its own sizes into every item), with section 0 as the sizing reads it into secW,
// secH and secOrient, and the run's drawing representation into runAttr. 0 when the member
// answers no section table (the run field is cleared).
int acmdSlebReadSections(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice);
// Whether a box sleeve's pairs go width first (1) or height first (0): width first unless the
// run is a rectangular duct held height first and the sleeve does not stand (its axis P0-P1
// level, or its point 2 (for part type 1218 its point 4) off P0's (P1's) level).
uint8_t acmdSlebWidthFirst(const tagACD_SlebCross& cross, const tagACD_SlebSpec& choice, const std::vector<tagRPT3>& points);
// A crossing made empty (every field zero, no run, no sleeve).
void acmdSlebCrossInit(tagACD_SlebCross* cross);
// The crossing's run member read in: its sheet, axis ends and section 0; 0 for a dead member.
int acmdSlebCrossFill(tagACD_SlebCross* cross);
// The two side faces of a wall or beam in plan; 0 when the element has none.
int acmdSlebElementFaces(B_FigNode* element, tagRLINE* a, tagRLINE* b);

// One straight member of a run, with its two end points.
struct tagACD_SlebRunMember {
  B_FigNode* node = nullptr;
  int32_t word = 0;                // always 0
  tagRPT3 end0{}, end1{};
};
// A run: the longest chain of plain straight members joined end to end.
struct tagACD_SlebRun {
  int32_t count = 0;
  std::vector<tagACD_SlebRunMember> members;   // in run order
  int32_t vertical = 0;            // 1: the start member stands vertical
  uint16_t kind = 0;               // 0x0000, 0x1000, 0x2000, 0x3000 or 0x7000
  tagRPT3 start{}, end{};          // the outer ends of the first and the last member
};
void acmdSlebRunInit(tagACD_SlebRun* run);
// The runs collected by the last collector, and the map from member to the run holding it.
std::vector<tagACD_SlebRun>& acmdSlebRunList();
std::map<B_FigNode*, int>& acmdSlebMemberMap();
// Walks the run through the start member in both directions (entering each member in the member
// map under the index): the number of members, 0 when none was taken, -1 for a null start, a
// start that is no plain straight member or a member that cannot be read.
int acmdSlebWalkRun(B_FigNode* start, tagACD_SlebRun* run, int index);
// The runs of the figures (the selection of the step): each figure a sleeve may serve brings its
// run once; sets the run-kind flags. The number of runs.
int acmdSlebRunsFromSelection(const std::vector<B_FigNode*>& figures);

// Element classes of the crossing search: 0 walls, 1 arc walls, 2 beams of section form 0, 3 of
// forms 8 to 11, 4 of forms 12 to 15, 5 kind 521, 6 kind 520, 7 slabs and ceilings.
constexpr int ACD_SLEB_CLASSES = 8;
// Sorts the building elements of the figure's drawing into the class lists; each switch takes a
// group (walls1 517, walls2 518, beams 519, others521, others520, flat 522 and, with ceilings
// too, 523). The number taken.
int acmdSlebCollectElements(B_FigNode* anyFigure, int walls1, int walls2, int beams, int others521, int others520,
                            int flat, int ceilings);
const std::vector<B_FigNode*>& acmdSlebElementList(int cls);
// 1 when b stands off the vertical line through a (the two differ in plan), 0 when on it, -1 when
// the line cannot be made.
int acmdSlebPlanApart(const tagRPT3& a, const tagRPT3& b);
// Whether three points stand in one vertical plane: when P0 and P1 differ in plan, the plane
// through the vertical line at P0 and through P2 is tested with P1; otherwise the plane through
// the vertical line at P0 and through P1 with P2. 1 in the plane, 0 not, -1 no plane (the points
// give none).
int acmdSlebSameVerticalPlane(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2);
// 1 when the 3-D segment meets neither the line through (x, 0, z) along the y axis nor the line
// through (0, y, z) along the x axis, else 0.
int acmdSlebSegMissesAxes(const tagRVCT3& seg, double x, double y, double z);
// How the 3-D segment meets the element (the element's segment code: -1 it misses, 1 passes
// through, 2 lies inside, 3 starts inside and leaves, 4 comes in and ends inside).
int acmdSlebElemSegCode(const tagRPT3& s, const tagRPT3& e, B_FigNode* element);
// The live elements of class `cls` the segment meets: selector 1 keeps those it passes through
// (codes 1, 7 to 9), 0 every other code; the set is emptied first. Their number.
int acmdSlebElemsCrossing(const tagRPT3& s, const tagRPT3& e, std::map<B_FigNode*, int>* set, int cls, int selector);
// The level of face 0 (face 1) from the centre line of the crossing's member.
void acmdSlebEntryLevel(tagACD_SlebCross* cross);
void acmdSlebExitLevel(tagACD_SlebCross* cross);
// The crossing builders' names of the three services above: the element's code for a segment,
// the elements of a class a segment meets, and the two face levels.
inline int acmdSlebClassifySegment(const tagRPT3& s, const tagRPT3& e, B_FigNode* element) {
  return acmdSlebElemSegCode(s, e, element);
}
inline int acmdSlebElementsNearRun(const tagRPT3& s, const tagRPT3& e, std::map<B_FigNode*, int>* set, int cls,
                                   int selector) {
  return acmdSlebElemsCrossing(s, e, set, cls, selector);
}
inline void acmdSlebCrossLevelSide0(tagACD_SlebCross* cross) { acmdSlebEntryLevel(cross); }
inline void acmdSlebCrossLevelSide1(tagACD_SlebCross* cross) { acmdSlebExitLevel(cross); }
// Segment k of a bent member's form as a 3-D segment; 0 when the form has no such segment.
int acmdSlebPolySegment(B_FigNode* member, int k, tagRPT3* s, tagRPT3* e);
// Segment b of a bent member of n vertices as it runs straight: the segment from vertex b to
// b + 1, its start moved toward its end by the stretch the bend at vertex b takes (b > 0) and its
// end toward its start by that of the bend at vertex b + 1 (b < n - 2): tan((180 - theta) / 2)
// times the bend value of the drawing's settings at the sheet's display scale, in sheet units.
// 0 (out the plain segment) for a member that has no bends (no bend radius), 1 otherwise.
int acmdSlebPolySegStraight(B_FigNode* member, int b, int n, tagRVCT3* out);
// The crossing builders: the candidates of one run (or one segment of a bent member) with the
// elements of the set, appended to `out`; the number appended. `shape` is the outline form of
// walls and beams (0, 1 or 2).
int acmdSlebCrossRunWall(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set, int shape,
                         std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossRunArcWall(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                            std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossRunSlab(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                         std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossRunLevels(const tagACD_SlebRun& run, const std::map<B_FigNode*, int>& set,
                           std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossSegBeam(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                         const std::map<B_FigNode*, int>& set, int shape, std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossSegArcWall(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                            const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossSegSlab(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                         const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out);
int acmdSlebCrossSegLevels(const tagACD_SlebRun& run, const tagRPT3& s, const tagRPT3& e,
                           const std::map<B_FigNode*, int>& set, std::vector<tagACD_SlebCross>* out);
// Step 502's search: every crossing of the collected runs with the collected elements, into
// `out` (emptied first). Their number.
int acmdSlebSelectionCrossings(std::vector<tagACD_SlebCross>* out);

// The sleeves of the drawing (part figures whose kind code is a box or a sleeve). With `near`,
// only those whose extent comes within reach of that plan box are looked at (the drawing's index
// names them): the placement asks only whether a sleeve already stands between a crossing's two
// points, and a large drawing holds many members beside few sleeves.
std::vector<B_FigNode*> acmdSlebCollectSleeves(B_FigNode* anyFigure, const tagRAREA* near = nullptr);
// The section rule: whether a sleeve belongs at the crossing and its sizes (entry and exit made
// square to the face, the length, sizeA and sizeB); 0 when not, also where one of `sleeves`
// already stands between the same two points.
int acmdSlebSection(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice, const std::vector<B_FigNode*>& sleeves);
// The size check of a candidate in the placement loop: the section rule against the sleeve set
// of the placement under way (the sleeves of the drawing near the crossings, and each sleeve
// placed since).
int acmdSlebCanPlace(tagACD_SlebCross* cross, const tagACD_SlebSetting& setting);
// The straight member of the crossing's run kind that now holds the point: it becomes the
// crossing's run (its axis too); 0 when none does.
int acmdSlebFindMember(const tagRPT3& entry, tagACD_SlebCross* cross);
// The round sleeve's size across a run of size d (drawing length) at the crossing squared to
// its face; 0 when the run's axis misses the face line.
int acmdSlebRoundSize(const tagACD_SlebCross& cross, double d, double ratio, double* size);
// The box's width and height around a run of section w x h; 0 when a side line misses the face.
int acmdSlebBoxSize(const tagACD_SlebCross& cross, double w, double h, double ratio, double* width, double* height);
// Point k of the crossing's run member: of a bent member the crossing's own segment (polyPts),
// else point k of the member's axis. Returns out.
tagRPT3* acmdSlebFormPoint(tagRPT3* out, const tagACD_SlebCross& cross, int k);
// The vertex of the points nearest to a plan point: a vertex the point stands on that repeats at
// the next index (a vertical pair) first, else the segment whose foot is nearest (its start index,
// plus the foot's segment parameter truncated). 0 when no foot can be found.
int acmdSlebNearestVertex(const std::vector<tagRPT3>& pts, const tagRPT& point, int* out);
// The exit point taken onto the run's axis through the entry at the plan distance of (x, y), held
// at the member's end where the sleeve may not pass the joint there (a fitting, equipment, a
// member of another kind for the sleeve's kind, or the inner vertex of a bent member).
void acmdSlebExitPoint(const tagACD_SlebCross& cross, const tagACD_SlebSpec& choice, double x, double y, tagRPT3* out);
// The sleeve's span: the exit adjusted (unless fixed), the length and the direction against the
// member's; 0 when entry and exit coincide (a bent member's end crossing excepted).
int acmdSlebSpan(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice);
// The limit of one computed dimension (mm) by the choice.
void acmdSlebClampSize(double* size, const tagACD_SlebSpec& choice);
// Makes the crossing square to its face: the entry the foot of the midpoint on the face line,
// the exit on the normal through it, both at the mean height, and the length.
void acmdSlebSquareToFace(tagACD_SlebCross* cross, double ratio);

// The building element under a pick of step 501: a wall picked on one of its faces, or a plain
// line (a wall drawn as lines).
struct tagACD_SlebElemPick {
  uint8_t cls = 0;             // 2 a wall picked on a face, 3 a slab or ceiling picked on an
                               // edge, 1 a line figure, 0 nothing
  uint8_t side = 0;            // a slab: 0 the edge at its form point 0 was picked, 1 at point 1
  B_FigNode* element = nullptr;
  tagRLINE faceLine{};         // the face picked
  tagRPT inward{0, 0};         // unit plan direction from that face into the wall
  double angle = 0;            // plan direction of the face (degrees)
  double thickness = 0;
};
// 1 when b lies on the vertical line through a (a wall's start at the bottom under its start at
// the top), 0 when not, -1 when the line cannot be made.
int acmdSlebWallEdgeCheck(const tagRPT3& a, const tagRPT3& b);
// The ply check of a slab or ceiling picked for step 501, on its form points 0, 2 and 3: 1 when
// they do not stand in one vertical plane (the outline has an area in plan), 0 when they do, -1
// when they give no plane. Below 1 the element is not taken.
int acmdSlebPlyEdgeCheck(const tagRPT3& p0, const tagRPT3& p2, const tagRPT3& p3);
// The wall of the drawing whose face passes within `aperture` of the point (the nearest), else
// the nearest line figure there (a segment, level or upright line, polyline: the piece picked);
// 1 when one was found.
int acmdSlebPickElements(BGB_CZum* zum, const tagRPT& pick, double aperture, tagACD_SlebElemPick* out);
// The four edges of a picked area: the rectangle's corners (x1, y1), (x1, y2), (x2, y2), (x2, y1)
// turned by the angle about the first, the edges from the corner at the first point on; 0 when no
// corner lies there.
int acmdSlebPickedCorners(const tagRAREA& rect, double angle, const tagRPT& first, tagRLINE edges[4]);
// The angle of an area along a picked line: the line's direction in the window's coordinates
// folded to (-90, 90], then as the angle between 0 and 90 its edges make with the axes.
double acmdSlebAreaAngle(double coordAngle, double elementAngle);
// The four edges of the picked area, L1 from the first pick's corner: for a wall the stretch of
// the picked face between the two picks (L1), across the wall (L2), the other face back (L3) and
// across again (L4); along a picked line the rectangle of the two picks turned with the line;
// without an element the rectangle of the two picks. 0 for an empty area.
int acmdSlebRegionEdges(const tagACD_SlebElemPick& pick, const tagRPT& first, const tagRPT& second, tagRLINE edges[4]);
// Whether the panel's choice serves a run of the kind (boxes serve ducts, casings of category 1
// also round ducts and pipes; round sleeves round ducts and pipes).
int acmdSlebPanelRunFilter(int16_t runKind, const tagACD_SlebSpec& choice);
// Step 501's collector: the runs of the members in the picked area (edges L1 to L4) that the
// panel's choice serves, each once; a riser only where it stands inside the area. The number of
// runs, -1 for an empty area.
int acmdSlebRunsInRegion(BGB_CZum* zum, const tagRLINE edges[4], const tagACD_SlebSpec& choice);
// A run laid out for the crossing search as numbered edges: one edge per member (its id the
// member's place in the run, its two end points).
struct tagACD_SlebEdge {
  int32_t id = 0;
  tagRPT3 start{}, end{};
};
struct tagACD_SlebPiece {
  int32_t count = 0;                     // edges held
  std::vector<tagACD_SlebEdge> edges;
  int32_t word = 0;
  int16_t half = 0;
  tagRPT3 pts[2]{};
};
// The piece made empty (no edges, every field zero). Returns the piece.
tagACD_SlebPiece* acmdSlebPieceInit(tagACD_SlebPiece* piece);
// The ids of the piece's edges whose plan segment (3-D segment) holds the point, at most two (two
// members meet at a joint; a third would be a member lying on another): their number.
constexpr int ACD_SLEB_EDGES_AT = 2;
int acmdSlebEdgesAt2d(const tagACD_SlebPiece& piece, const tagRPT& at, int32_t ids[ACD_SLEB_EDGES_AT]);
int acmdSlebEdgesAt3d(const tagACD_SlebPiece& piece, const tagRPT3& at, int32_t ids[ACD_SLEB_EDGES_AT]);
// The members of the run whose plan segment (3-D segment) holds the point, at most two, by the
// edge tests above on the run's piece: their number.
int acmdSlebMembersAtPoint(const tagACD_SlebRun& run, const tagRPT& at,
                           const tagACD_SlebRunMember* out[ACD_SLEB_EDGES_AT]);
int acmdSlebMembersAtPoint3(const tagACD_SlebRun& run, const tagRPT3& at,
                            const tagACD_SlebRunMember* out[ACD_SLEB_EDGES_AT]);
// Step 501's search over the collected runs: a level run enters the area by an edge and leaves by
// the opposite one (the way nearer to the first pick), on the member that holds the entry; a
// riser passes the slabs and ceilings it meets, or with none gets one place at its upper end; a
// refrigerant line its crossing nearest to the first pick. The number of crossings.
int acmdSlebPickCrossings(const tagRLINE edges[4], const tagRPT& first, std::vector<tagACD_SlebCross>* out);
// The run kind of a straight member a sleeve may serve (0x0000, 0x1000, 0x2000, 0x7000); 0 when
// the figure is none.
int acmdSlebRunFilter(B_FigNode* n, void*, int16_t* kind);
// Step 502's pick filter: the runs the member check below accepts.
int acmdSlebPickFilter(B_FigNode* n, void*);
// Step 502's member check: a run member the filter above accepts on a sheet of a plan drawing
// (sections and plain drawings take no sleeves by selection); the kind into `kind` and its flag of
// acmdSlebKindPresent set. `settings` are the four records of the sheet.
int acmdSlebCheckSelMember(B_FigNode* n, const tagACD_SlebSetting* settings, int16_t* kind);
// The per-figure selection check of step 502: the member check with the sheet's four records.
int acmdSlebSelCheck(B_FigNode* n, void*);
// Step 502's wizard callbacks: the selection conditions of a fresh pick (part figures of both
// kinds through the pick filter, the condition locked) and the selection's end refused while
// the step starts or resumes.
int acmdSlebSelectStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdSlebPhaseStatus(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The same two callbacks as the step's record names them.
inline int acmdSlebSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return acmdSlebSelectStart(item, rec); }
inline int acmdSlebStayOnReentry(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  return acmdSlebPhaseStatus(item, rec);
}
// As above for the picked area of step 501, which also takes the refrigerant pairs laid along a
// polyline (kind 0x3000).
int acmdSlebCheckPickMember(B_FigNode* n, int16_t* kind);

// A member joined to a run and the port by which it joins there (negative: none).
struct tagACD_SleebBaseCnctInfo {
  B_FigNode* node = nullptr;
  int16_t tap = -1;
};
// Before a real sleeve part (part types 1218, 1524 and 22001) takes the place of a length of a
// straight run member: the members joined to the run member and their ports at the joints,
// appended to the list, so that their joints can be made again once the sleeve stands. Nothing
// for a null run or while the host rejoins (system type word 2).
void acmdSlebKeepJoints(B_FigNode* run, const char* partCode, std::vector<tagACD_SleebBaseCnctInfo>* list);
// The placement steps' name of the joint keeper: the connections of the crossed member noted.
inline void acmdSlebNoteConnections(B_FigNode* run, const char* partCode, std::vector<tagACD_SleebBaseCnctInfo>* list) {
  acmdSlebKeepJoints(run, partCode, list);
}

// The sleeve's axis at the crossing: from the entry to the exit for a casing round the run (a
// bent member's too); for a sleeve that stands in the run, towards the member's end the run
// leaves the element by; at an end crossing, towards the lower end of the member or one member
// length beyond its upper end.
void acmdSlebAxis(const tagACD_SlebCross& cross, const tagACD_SlebSpec& choice, tagRPT3 points[2]);
// Point 1 of the outline put at the sleeve's length from point 0 along their line (a length of 0
// counts as 1); a point 1 already there stays as it is.
void acmdSlebOutlineLength(const tagACD_SlebCross& cross, B_CFormVctPt* outline, double length);

// The sleeve's outline as the part engine gives it for the part code: its base outline asked of
// the part's class (the views request, view `mode`), then the outline of the sleeve made from it
// with the sizes (a box: W, H, W, H; a round sleeve: eight pipe sizes) and the length, on the run
// member's sheet and in its figure kind. 1 when the part engine answered both, else 0 (the
// outline as it then stands). The orientation of the duct builder is not read.
int acmdSlebDuctOutline(B_FigNode* run, const char* code, uint8_t mode, const uint16_t sizes[4], uint8_t runAttr,
                        uint8_t orientation, B_CFormVctPt* outline, double length);
int acmdSlebPipeOutline(B_FigNode* run, const char* code, uint8_t mode, const uint16_t sizes[8], uint8_t runAttr,
                        B_CFormVctPt* outline, double length);
// The outline turned about p0 so that the direction from p0 to p2 becomes that to p1 (opposite
// directions: about the line p0-p3, or without p3 about a line square to p0-p1). 1; 0 when no
// turn axis can be found (the outline untouched).
int acmdSlebTurnOutline(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, const tagRPT3* p3,
                        B_CFormVctPt* outline);
// The outline rolled about the sleeve's axis p0-p1 so that the outline point q, seen along the
// axis, points along the reference direction from a to b. 1; 0 when the plane square to the axis
// cannot be made (the outline untouched).
int acmdSlebRollOutline(const tagRPT3& a, const tagRPT3& b, const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& q,
                        B_CFormVctPt* outline);

// The last stage of a placement: the sleeve's annotation and, for a sleeve that stands in the run
// (a choice of category 0, made where the run was cut to make room for it), its joints to the
// pieces on either side. 1.
int acmdSlebRejoinRun(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice);
// How a sleeve in the run sits on it, before the run is cut for it: the run pieces start with the
// run member; a sleeve end beyond the member's end on one side lies on the straight of the run's
// kind joined there (that straight joins the run pieces) or beyond a joint to a fitting (a member
// of another kind or no straight, or no member): then the sleeve is moved back along the run so
// that its end meets the joint, once (the crossing's entry and exit move, `moved` is set), and is
// seated again. A sleeve blocked on both sides stays where it is.
void acmdSlebSeatSleeve(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice);

// Writes into a placed sleeve's record the clearance (mm on each side) it was sized with round
// the run; 1 when the sleeve took it.
int acmdSlebKeepClearance(B_FigNode* sleeve, int32_t clearance);
// Creates the sleeve part at the crossing; 1 when made (the crossing's sleeve set).
int acmdSlebPlaceSleeve(tagACD_SlebCross* cross, const tagACD_SlebSpec& choice);

// The colour, outline and hatch widths and hatch pitch (to a tenth) of a placed sleeve.
struct tagACD_SlebStdAttr;
tagACD_SlebStdAttr acmdSlebReadStdAttr(B_FigNode* sleeve);
// A placed sleeve or box (the selection check of step 503).
int acmdSlebIsSleeveFigure(B_FigNode* figure, void* unused);
// The sleeves of the selection; 1 when there is at least one.
int acmdSlebGetSelectedSleeves(std::vector<B_FigNode*>* out);
// The sleeve made again with the record's colour, widths and pitch; 1 done, 0 refused.
int acmdSlebApplyStdAttr(B_FigNode* sleeve, const tagACD_SlebStdAttr& attr);

// The annotation of a placed sleeve when the choice asks for it: its size beside it, across its axis.
void acmdSlebAnnotate(B_FigNode* sleeve, const tagACD_SlebSpec& choice);

// The settings sheet over the four records: 1 after OK, 0 when no kind is present or cancelled.
int acmdSlebEditSpecs(tagACD_SlebSpec specs[4]);
// Step 502's name of the sheet ("配置スリーブ選択").
inline int acmdSlebSelectSheet(tagACD_SlebSetting settings[4]) { return acmdSlebEditSpecs(settings); }

// The placement panel of step 501 (kept for one run of the command; its choice survives it):
// whether it exists; made for the current window with the last choice written in; the panel
// choice written into it or read from it (the part data of the choice taken again); saved and
// destroyed.
int acmdSlebPanelExists();
// The drag callback of step 501's second point: the rubber band of the stretch being picked.
int acmdSlebRubberBand(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
void acmdSlebCreatePanel();
void acmdSlebSpecToPanel();
void acmdSlebSpecFromPanel();
void acmdSlebDestroyPanel();
// Step 501's names: the panel read into the pick setting (with its part's flag bytes and
// category); the panel closed (its values kept in the pick setting, window and object gone).
inline void acmdSlebReadPanel() { acmdSlebSpecFromPanel(); }
inline void acmdSlebClosePanel() { acmdSlebDestroyPanel(); }
