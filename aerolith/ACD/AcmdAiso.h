// "aisome", the isometric drawing, and the isometric dimension helpers that the dimensioning
// commands share.
#pragma once
#include <cstdint>

// The figure kind of a member of a host application kind: 1280 for 5 (air-conditioning), 1536 for 6
// (sanitary), 1152 for 4, else 0.
int16_t acdAppKindToFigKind(int32_t appKind);

// A length typed in the view's units as a length of the current drawing: the length itself when
// the current drawing's first sheet does not scale by view; else the length times the drawing's
// second scale value and the sheet's own first scale value (the drawing's first when the sheet
// has none of its own).
double acdApplyViewScale(double length);

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CZum;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// The layer of a drawing that a layer key names, into `out` (answered).
#include "bgbwick.h"
BGB_CIfLayerSysData& acdLayerSysDataOfZum(BGB_CZum* zum, BGB_CIfLayerSysData& out, BGB_LayerKey key);
// The current layer of a drawing, or its first layer when the current one is undefined (never a
// layer the drawing does not define, while it defines any).
BGB_CIfLayer acdLayerOfZum(BGB_CZum* zum);

// ---- the paged figure list ---------------------------------------------------------------------
// Figures kept in pages of 256 entries (1024 bytes on the host's 32-bit layout); the first ten
// pages are held inline, from the eleventh on the page table lives on the heap and grows by one
// pointer with every new page. Entry i lies in page i / 256 at slot i mod 256.
struct tagACD_FigPageList {
  B_FigNode*** table = nullptr;       // the heap page table (null while at most ten pages are used)
  int32_t count = 0;
  B_FigNode** pages[10] = {};
  tagACD_FigPageList() = default;
  tagACD_FigPageList(const tagACD_FigPageList&) = delete;
  tagACD_FigPageList& operator=(const tagACD_FigPageList&) = delete;
  ~tagACD_FigPageList();
};
// Appends a figure (a new page whenever the count is a multiple of 256): 1, or 0 when no page
// could be had.
int acdFigPageListAdd(tagACD_FigPageList* list, B_FigNode* fig);
// The address of entry i; null outside the list.
B_FigNode** acdFigPageListAt(tagACD_FigPageList* list, int32_t i);
// Gives back every page and the heap table; the list is empty afterwards.
void acdFigPageListClear(tagACD_FigPageList* list);
void acdFigPageListFree(tagACD_FigPageList* list);

// ---- comparators of 3-D points (the host's length tolerance) ---------------------------------
int acdIsoDimLessX(const tagRPT3* a, const tagRPT3* b);
int acdIsoDimLessY(const tagRPT3* a, const tagRPT3* b);
int acdIsoDimLessZ(const tagRPT3* a, const tagRPT3* b);
int acdIsoDimGreaterX(const tagRPT3* a, const tagRPT3* b);
int acdIsoDimGreaterY(const tagRPT3* a, const tagRPT3* b);
int acdIsoDimGreaterZ(const tagRPT3* a, const tagRPT3* b);

// ---- step 501: the isometric drawing ---------------------------------------------------------
// Pick filters: the figures the isometric is made of (equipment, and members that are not
// isometric members themselves), and the isometric members this command made.
int acmdAisomeConvertFilter(B_FigNode* node, void* element);
int acmdAisomeMemberFilter(B_FigNode* node, void* element);
// The selection conditions of the first input (members, parts and equipment through the filter)
// and its selection check: 0 when something is selected, else ask again (-1 when the selection
// cannot be read).
int acmdAisomeConvertPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeConvertPickCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Stepping back from an input: from the picking (the picked figures selected again), from the
// placement (also the isometric made from them removed) and from the bar (the isometric removed).
int acmdAisomePickBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomePointBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeBarBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The frame of the isometric that follows the cursor at the placement: the rectangle round the
// drawn corners of the picked figures' box, with the base point on the cursor.
int acmdAisomePreviewStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDragPreview(tagBCD_WIZD_Save* rec);
// A model point drawn as the isometric draws it: scaled about the base point, turned about the
// vertical through it by (rotation - 45) when the view is turned, projected (the isometric matrix
// when both angles are given, else point by point); its z is 0.
tagRPT3 acdAisomeDrawCorner(const tagRPT3& p, const tagRPT3& base, double right, double left, double rotation,
                            double sx, double sy, double sz);
// The conversion of the picked figures onto the target drawing with the placement point: 1, or
// -1 when a figure could not be made (nothing of the run is kept; the wizard record's error word
// is 0x2103FFFF).
int acdAisomeConvert(int16_t zid, tagBCD_WIZD_Save* rec, double x, double y);

// ---- step 502: dimensions of an isometric drawing --------------------------------------------
// A vertex of an isometric member: where it lies in the model and where it is drawn.
struct tagACD_IsoDimPoint {
  tagRPT3 model;
  tagRPT3 iso;
};
// An extension direction, in the model and as drawn.
struct tagACD_IsoDimDir {
  tagRPT3 model;
  tagRPT3 iso;
};
// The vertex of the member drawn at the picked point: 1 and the point, 0 when none is there.
int acdIsoDimPointOfVertex(B_FigNode* member, const tagRPT* picked, tagACD_IsoDimPoint* out);
// Pick checks of the first vertex, the second one and the reference member (which gives the
// extension direction R).
int acmdAisomeDimCheckFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimCheckSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimCheckRef(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Selection conditions of the inputs (the first, a fresh one, the reference member's), the
// clearing of the reference-skipped flag and the back callback of the further vertices.
int acmdAisomeDimPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimPickCondNew(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimPickCondRef(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimClearRef(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdAisomeDimBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Directions A and B of the first two points: across the base line in plan and upright, or the
// plan axes when the two points stand one above the other; drawn in the member's view.
void acdIsoDimDirections(B_FigNode* member);
// A further vertex: on the first member's sheet, neither a listed vertex nor on the extension
// line of one. 1 added.
int acdIsoDimAddPoint(tagBCD_WIZD_Save* rec);
// The placement moved so that P1 lies on the point.
void acdIsoDimMoveBase(const tagRPT& to);
// The host's input-mode word set (bgb_inputmode.h) and the setting announced (notification 14).
// The dimension step asks for vertices with 40 (the click caught on the vertex of the member
// picked) and for the reference member and the further points with 56.
void acdSetSysInputMode(int16_t mode);
enum : int16_t { ACD_INPUT_MODE_VERTEX = 40, ACD_INPUT_MODE_FURTHER = 56 };
// The points in their order along the base line (by height when it stands upright, else by the
// axis its plan direction runs nearest to); fewer than three stay as they are.
#include <vector>
std::vector<tagACD_IsoDimPoint> acdIsoDimSortPoints(std::vector<tagACD_IsoDimPoint> points);
// The model length between the feet of two model points on the base line; 0 without one.
double acdIsoDimSpan(const tagRPT3& a, const tagRPT3& b);

// ---- equipment in the isometric drawing ---------------------------------------------------------
#include "zfg_aisome.h"

struct BGB_CSheet;
struct BGB_CZum;

// The line type of a box edge that lies between two faces turned away from the viewer, and the
// figure kind of a circle or arc drawn isometrically (an elliptic arc, as the points along it).
constexpr int32_t ACD_AISOME_HIDDEN_LINE = 97;
constexpr uint32_t ACD_AISOME_ELLIPTIC_ARC = 88;

// The drawn point of a model point under the view (turned, scaled, projected), before the move
// by the view's offset.
tagRPT acdAisomeProject(const tagZFG_AisomeCreateParm& view, const tagRPT3& p);
// The side a face turns to the viewer, from its apex and two points as drawn: 1 towards, -1 away,
// 0 when the face shows as a line (a side shorter than the tolerance).
int acdIsoFaceSide(double ax, double ay, double x1, double y1, double x2, double y2, int* out);
// The sides of the six faces of a box of eight corners (c0-c3 one face, c4-c7 the opposite one,
// c(i+4) over c(i)); order 0 for equipment boxes, 1 for member boxes.
void acdAisomeProjectBox(const tagRPT3 corners[8], const tagZFG_AisomeCreateParm& view, int sides[6], int order);
// The box of a piece of equipment (corner A and its neighbours P1, P2 and P3 as the part engine
// gives them) drawn as edges onto the target sheet, appended to `made`; the face its plan figure
// lies on (the characters "0" to "5") gives the angles for the plan figure, the height of the
// reference point above that face and the target point (the face's centre as drawn). 0 when an
// edge could not be made.
int acdAisomeComponentBox(B_FigNode* equipment, const tagZFG_AisomeCreateParm& view, BGB_CSheet* target,
                          const tagRPT3 box[4], char face, const tagRPT3& reference, double* right, double* left,
                          tagRPT3* targetPoint, double* height, std::vector<B_FigNode*>* made);

// The section box of a member drawn by its outline (a steel section): its extents across the axis
// and above and below it, read from the outline of two level copies of the member, the second
// turned a quarter about its axis, drawn as edges onto the target sheet and appended to `made`
// (an edge that shows as a point is left out). Gives the height above the axis and the drawn
// centre of the box's upper face. 0 when the member gives no outline or an edge could not be made.
int acdAisomeConvertSpecial(B_FigNode* member, const tagZFG_AisomeCreateParm& view, BGB_CSheet* target,
                            const BGB_CZum* targetZum, double* height, tagRPT3* targetPoint,
                            std::vector<B_FigNode*>* made);

// One walk of a plan figure: the view, the angles used for it, the elevation the figure lies at,
// the target sheet and the list the new figures go to.
struct AcdAisomeWalk {
  tagZFG_AisomeCreateParm view;
  double right = 30, left = 30;
  double elevation = 0;
  BGB_CSheet* sheet = nullptr;
  std::vector<B_FigNode*>* made = nullptr;
};
// The converters of one primitive each: a point, a segment (also a horizontal or vertical line),
// a polyline, and a circle, arc, ellipse or elliptic arc (drawn as an elliptic arc, by the affine
// map of the figure's plane onto the sheet). 1 done, 0 when the figure could not be made.
class B_CFormVctPt;
int acdAisomeConvertPoint(const AcdAisomeWalk& walk, const B_CFormVctPt& form);
int acdAisomeConvertSeg(const AcdAisomeWalk& walk, const B_CFormVctPt& form);
int acdAisomeConvertPoly(const AcdAisomeWalk& walk, const B_CFormVctPt& form);
int acdAisomeConvertArc(const AcdAisomeWalk& walk, const B_CFormVctPt& form);
// A text as the outlines of its characters, each converted as a polyline in the text's
// attributes with a solid line; true also when there is nothing to draw.
bool acdAisomeConvertString(B_FigNode* text, const AcdAisomeWalk& walk);
// An elliptic arc in plan: centre, semi-axes, axis angle (degrees), the end of the first axis and
// the arc's two end points (equal for a whole ellipse).
struct tagACD_EllipseArc {
  tagRPT centre{};
  double semiA = 0, semiB = 0, angle = 0;
  tagRPT axisEnd{}, start{}, end{};
};
// A circle (centre, a point on it) or an arc (centre, start, end) as an elliptic arc: both
// semi-axes the radius, axis angle 0, the axis end at centre + (radius, 0), the circle's ends at
// the axis end. 0 for another kind.
int acdArcToEllipseAttr(uint32_t kind, const std::vector<tagRPT3>& points, tagACD_EllipseArc* out);
// The points of an elliptic arc (counter-clockwise from its start) through a planar matrix: the
// drawn form of kind 88. 1 done, 0 for an arc without extent.
struct tagRMATX;
int acdArcToEllipseForm(const tagACD_EllipseArc& arc, const tagRMATX& m, std::vector<tagRPT3>* out);
// Converts every primitive below the figure (groups walked in turn) into its isometric on the
// walk's sheet: points, segments and lines, polylines, circles and arcs as elliptic arcs, and
// texts as the closed outlines of their characters. 1 done, 0 when a figure could not be made.
int acdAisomeWalkForms(B_FigNode* node, const AcdAisomeWalk& walk, int depth = 0);
