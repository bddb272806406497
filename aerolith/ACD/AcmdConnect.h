// "connect": connection ports drawn freely and edited.
#pragma once
#include "figstore.h"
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
bool acmdConnPartPortLine(int upDown, const tagRPT3& p1, const tagRPT3& p2, double level, B_FigNode* part,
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
