// "connect": connection ports drawn freely and edited.
#pragma once
#include "figstore.h"
#include "forms.h"
#include "zfg_reibai.h"
#include <string>
#include "geomtypes.h"
#include "stepkit.h"

int acmdConnStepFree(tagBCD_IF_Item* item);
int acmdConnStepEdit(tagBCD_IF_Item* item);
// The line of a free port: it ends at the first point (at the level) and starts 100 back along
// the direction from the first point to the second, or 100 below (up, 1) or above (down, -1)
// it. False when the direction is not given (the points are one in plan and the state is 0).
bool acmdConnFreePortLine(const tagRPT3& first, const tagRPT3& second, int upDown, double level, tagRPT3* start,
                          tagRPT3* end);
int acmdConnStepOnPart(tagBCD_IF_Item* item);
// Step 504's port line at the part: it ends at the first point at the level and faces the second
// point (up: straight up, down: straight down), 100 long at the part's sheet scale. False when
// the direction is not given.
bool acmdConnPortLine(int upDown, const tagRPT3& p1, const tagRPT3& p2, double level, B_FigNode* part,
                      tagRPT3* start, tagRPT3* end);
// The section code of a view: 0 plan, 1 front section, 2 section along a line of constant y,
// 3 along a line of constant x, 4 right-side section, 5 oblique section; -1 for none.
int acmdConnSectionCode(BGB_CZum* view);
// The section view linked to the part's plan (at offset 0, the lowest code first) and the part's
// figure in it, the part highlighted; without one, a section view opened for it (front, right
// side or along the coordinate angle, with level lines) that step 504 closes again when it is
// done. For a part drawn in a section, the section's plan (a plan view opened for it when the
// section has none) and the part's figure there, code 0. 0 when no view can be had or the part
// gives no figure there.
int acmdConnOpenLevelView(B_FigNode* part, int16_t* zid, B_FigNode** figure, int* code);
// The depth of a point picked in the plan of a section (the level view of a part drawn in the
// section): the point's depth in the section's frame, at the scale of the level figure's sheet.
struct tagBGB_Danmen;
double acmdConnDepthFromPick(const tagBGB_Danmen* section, const tagRPT3& at, B_FigNode* levelFig);
// Closes the section view that step 504 opened for the level (the part's plan forgets it) and
// gives the focus back to the part's view; nothing when the step opened none.
void acmdConnRestoreViews();
// The level of a point picked in the level view of that code: its height there (a right-side
// section counts across the other way), at the scale of the level figure's sheet.
double acmdConnLevelFromPick(int code, const tagRPT3& at, B_FigNode* levelFig);
// The figure a figure's link names in another view (a plan figure's copy in a section), or null.
B_FigNode* acmdConnLinkedFigure(B_FigNode* figure, BGB_CZum* view);

// Pick conditions of the steps: the drawing elements a free port is drawn about (501), a port or
// an equipment part whose port is not taken (502; a taken one shows 0x5004003B), a live
// equipment part (504). The selection callbacks return 0; the checks 1 to accept.
int acmdConnSelCondFigures(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdConnCheckFigureKind(B_FigNode* f, void* element);
int acmdConnSelCondPortOrEquip(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdConnCheckPortOrEquip(B_FigNode* f, void* element);
int acmdConnCheckEquip(B_FigNode* f, void* element);
// Rubber bands: the direction mark of step 501's and step 504's second point (an arrow to the
// cursor, or the up or down mark with "Ｕｐ" / "Ｄｎ"), and the level guide of step 504's pick in
// the level view (a segment from the guide's base point to the cursor's foot on it). Return 0.
int32_t acmdConnRubberFree(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdConnRubberOnPart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int32_t acmdConnRubberLevel(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// The section data of a figure's view: its section code, the cutting line (its first point for
// codes 1 and 4; the whole line and the viewing point for 2, 3 and 5) and the figure's reference
// point.
struct tagACD_ConnViewSection {
  int code = -1;
  tagRLINE cut{};
  tagRPT eye{};
  tagRPT ref{};
};
// 1 read, 0 when the figure or its view is missing.
int acmdConnViewSection(B_FigNode* figure, tagACD_ConnViewSection* out);
// The coordinate of a point along a line's direction, measured from the reference point.
double acmdConnLineOffset(const tagRLINE& line, const tagRPT& ref, const tagRPT& p);
// The vector of that length along the segment's direction (0 for a segment without length).
tagRPT acmdConnVectorAlong(const tagRLINE& seg, double length);
// The guide of the level pick in the level view: along the level axis over the part figure's
// extent there, a tenth longer at each end, through the first point's position across it (its
// base point, at the middle of the extent). 0 without a level view or figure.
int acmdConnLevelGuide(tagBCD_WIZD_Save* rec, tagRLINE* guide, tagRPT* base);
// The foot of a point on the guide's line. 0 without a guide.
int acmdConnNearestOnGuide(tagBCD_WIZD_Save* rec, const tagRPT& p, tagRPT* foot);
// Zooms the window of a view to a figure's outline there, with half its size as margin; 1 done,
// 0 without the view, the figure or its outline. `clamped` (may be null) tells whether the area
// had to be held within the window's range.
int acmdConnZoomToArea(B_FigNode* figure, int16_t zid, int* clamped);

// The creation record of a port figure (kind 1344, creation kind 5): the standard attributes and
// the two points of its line (start, then the port's end) and its attribute record.
struct tagACD_ConnectPortRec {
  tagACD_ConnectPortRec();
  tagACD_ConnectPortRec(const tagACD_ConnectPortRec&) = delete;
  tagACD_ConnectPortRec& operator=(const tagACD_ConnectPortRec&) = delete;
  // The line from start to end at the view's current attributes, and the record.
  void Set(BGB_CZum* view, const tagRPT3& start, const tagRPT3& end, const ZOB_CConnectAttrParm& rec);
  // The port on the sheet; null when it cannot be made.
  B_FigNode* Create(BGB_CSheet* sheet, int flag);
  B_CFormVctPt form;
  ZOB_CConnectAttrParm attr;
};
// Names a view after its kind: the name (without a file extension) followed by "（", the kind
// word of the type (0 "平面", 1 "正面断面", 2 "右側面断面", 3 "任意方向断面") and "）".
void acmdConnSetViewName(BGB_CZum* view, const std::string& base, int type);
// The part's own figure in a view: the one its link names, else the one the part makes there
// (projected into a section with `section` set, back into a plan without). 1 with the figure
// (null when the part is dead or made none), 0 when the part refused.
int acmdConnNodeInView(int16_t zid, int section, B_FigNode* part, B_FigNode** figure);
// A new view for the level made from a source view: with `link` a section of the source plan
// (type 1 front, 2 right side, 3 along the line from `line` to `p2`, looking toward `p3`) at the
// offset, linked to the plan, with level lines at offset 0; without, a plan (type 0) of the
// source section. Named after its kind, its paper of the source's size placed for the type. Null
// when no view can be made.
BGB_CZum* acmdConnCreateSectionView(BGB_CZum* source, int link, int type, double offset, const tagRPT& line,
                                    const tagRPT& p2, const tagRPT& p3);
