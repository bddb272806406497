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

// ---- equipment in the isometric drawing ---------------------------------------------------------
#include <vector>

#include "geomtypes.h"
#include "zfg_aisome.h"

struct B_FigNode;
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
// Converts every primitive below the figure (groups walked in turn) into its isometric on the
// walk's sheet: points, segments and lines, polylines, circles and arcs as elliptic arcs, and
// texts as the closed outlines of their characters. 1 done, 0 when a figure could not be made.
int acdAisomeWalkForms(B_FigNode* node, const AcdAisomeWalk& walk, int depth = 0);
