// The steel command "steel": its module state (the steel setting remembered between runs, the
// current base point, rotation and swap flag, the placement bar, the placed-member and
// end-snap lists), the bar's opening and closing, the member geometry and the steps.
#pragma once
#include <cstdint>
#include <vector>
#include "ACD_SteelRec.h"
#include "geomtypes.h"
#include "stepkit.h"
#include "win32/win32.h"

class ACD_SteelDlg;
class B_CListForm;
struct BGB_CSheet;
struct tagACD_BziCreateParm;

// ---- module state --------------------------------------------------------------------------------
struct tagACD_SteelState {
  tagACD_SteelSetting setting;        // the command's steel setting
  int32_t basePoint = 0, rotation = 0, swap = 0;   // current ones while members are placed
  int32_t snapState = 0;              // saved state of the bar's snap check box
  int16_t savedSnapMode = 0;          // the host's snap mode when the placement step started
  ACD_SteelDlg* bar = nullptr;        // the open placement bar
  int32_t barOpen = 0;
  RECT barRect{0, 0, 0, 0};           // where the host places the bar
  std::vector<tagACD_SteelPlaceRec> placed;
  std::vector<tagACD_SteelEndPick> ends;
  // The placement step's own state.
  double startLevel = 0;              // start level of the next member (FL)
  BGB_CSheet* sheet = nullptr;        // the sheet being drawn on
  double rho = 1;                     // its scale ratio
  int32_t planKind = 0;               // 2: a section drawing
  int32_t skip = 0;                   // input that opened the attribute pick
  int32_t finishOnly = 0;             // end without creating
  int32_t unusable = 0;               // the pointer gives no member
  int32_t join = 0;                   // join found by the preview
  tagRPT3 stepStart{0, 0, 0};         // start of the member being drawn
  tagRPT3 prevNew[3]{};               // the previous member's points as the join leaves them
  int32_t removePrev = 0;
  int32_t levelKnown = 0;             // the chain's level came from a placed member
  int32_t chainBase = 2, chainRotation = 0, chainSwap = 0;   // as the chain started
  double chainLevel = 0;
};
tagACD_SteelState& acmdSteelState();
// The load-time contents of the setting: kind 0, base point 2, code "DSNTKOZIL0".
void acmdSteelResetState();
// The drag callback of the placement step's end point (input 2): on every pointer move, the
// member a click would place and how it meets the member placed before it. 0.
int acmdSteelPlaceDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

void acmdSteelOpenBar();
void acmdSteelTakeBarValues();
int acmdSteelBarExists();
void acmdSteelCloseBar();

// The settings read from a placed member: its steel setting, then the orientation angles,
// half-extents, the ratio used and its vector points.
struct tagACD_SteelMemberSet : tagACD_SteelSetting {
  double planAngle = 0, elevation = 0;
  double e1 = 0, e2 = 0, rho = 1;
  int32_t count = 0;
  tagRPT3 pts[20]{};
  tagACD_SteelMemberSet() : tagACD_SteelSetting{} {}
};
int acmdSteelReadMember(B_FigNode* node, double rho, tagACD_SteelMemberSet* out);
// Rebuilds (preview 0) or previews (1) the selected members with new settings; members that
// fail go to `failed`. -1 when no selected member is alive.
int acmdSteelEditApply(std::vector<B_FigNode*>* list, const tagACD_SteelSetting& n, int preview,
                       std::vector<B_FigNode*>* failed);
// The edit bar's settings changed: the preview follows them.
void acmdSteelEditBarChanged();
int acmdSteelEditStep(tagBCD_IF_Item* item);      // 505
int acmdSteelStretchStep(tagBCD_IF_Item* item);   // 507
// The selected steel stretched from base to dest over the regions (the first region holding a
// point of a figure decides); preview 1 draws it only. 0 done, -1 failure.
int acmdSteelStretch(const tagRPT3& base, const tagRPT3& dest, const std::vector<tagRAREA>* regions, int preview);

// ---- steps ------------------------------------------------------------------------------------
int acmdSteelPlaceStep(tagBCD_IF_Item* item);     // 503
// The ends of steel members at a start pick (the end-snap list); -1 when the pick lies on a corner
// of a member's outline.
int acmdSteelFindMemberEnd(int16_t zid, const tagRPT3& pick, double aperture);
int acmdSteelChainSubset(tagBCD_IF_Item* item);   // 504
int acmdSteelLineupStep(tagBCD_IF_Item* item);    // 508
int acmdSteelCornerStep(tagBCD_IF_Item* item);    // 506
// The corner of two members with the way chosen (0 the first runs through, 1 the second, 2 a
// mitre): into `preview` (their plan faces), or, without one, the members changed (or deleted
// when nothing would be left of one). 1 on success.
int acmdSteelCornerJoinWay(B_FigNode* first, B_FigNode* second, int way, B_CListForm* preview);
int acmdSteelCornerJoin(B_FigNode* first, B_FigNode* second, B_CListForm* preview);
int acmdSteelCornerMitreOk(B_FigNode* first, B_FigNode* second);
// Taking the last placed member back (the back callback of the end-point input).
int acmdSteelBackOne(int16_t phase, tagBCD_WIZD_Save* rec);

// ---- geometry -----------------------------------------------------------------------------------
// Direction class of a plan direction against the coordinate angle: 1 at 0, 2 at 90, 3 at 180,
// 4 at 270 degrees, else 0.
int acmdSteelDirClass(const tagRPT3& from, const tagRPT3& to, double coordAngle);
// -1 when P and Q differ in plan, else the class of the run.
int acmdSteelRunClass(const tagRPT3& P, const tagRPT3& Q, const tagRSEG3& run, double coordAngle);
// -1 when G and H differ in plan, else the class of A->B (B->A when prevSide is set).
int acmdSteelPrevRunClass(const tagRPT3& A, const tagRPT3& B, const tagRPT3& G, const tagRPT3& H, int prevSide,
                          double coordAngle);
// The two edge lines of a member at offset d (type 0, 1 or 2; order flag 0 or 1).
void acmdSteelEdgeLines(double d, const tagRPT3& A, const tagRPT3& B, const tagRPT3& K, int type, int order,
                        tagRSEG3* line1, tagRSEG3* line2);
// Side flag, base point and rotation of a placed member seen from an end (0 first, 1 second).
void acmdSteelOrientationOfMember(int kind, const tagRPT3& s, const tagRPT3& e, const tagRPT3& k, int endIndex,
                                  int* side, int* basePoint, int* rotation);
// Moves the picked line P1-P2 onto the base-point line of the section (extents e1, e2).
void acmdSteelBaseLineOffset(int kind, double e1, double e2, int basePoint, int rotation, double coordAngle,
                             tagRPT3* P1, tagRPT3* P2);
// Base point, rotation and side of a member that continues one with base point bp, rotation r
// and side sf; 0 when P1 and P2 differ in plan, else 1.
int acmdSteelContinueTable(int flag, const tagRPT3& P1, const tagRPT3& P2, int k, int bp, int r, int sf,
                           int* newBase, int* newRotation, int* newSide);
// The three vector points of a member from the axis points (first, second) as the creation
// makes them: the orientation point for the swap flag and rotation.
tagRPT3 acmdSteelOrientationPoint(const tagRPT3& first, const tagRPT3& second, int swap, int rotation,
                                  double coordAngle);
// Fills a placed-member record from a steel figure.
void acmdSteelFillPlacedRecord(B_FigNode* fig, tagACD_SteelPlaceRec* rec, int side, int basePoint, int rotation,
                               int kind, const int32_t* values, double s);
// Builds a member from two points: mode 1 creates it (and appends its record), 0 adds its
// forms to `forms`, 2 only fills `out`. The new figure in mode 1.
B_FigNode* acmdSteelMakeMember(BGB_CSheet* sheet, const tagRPT3& start, const tagRPT3& end, const char* code,
                               const int32_t* values, int swap, int basePoint, int rotation, int mode,
                               B_CListForm* forms, tagRPT3 out[3]);

// The member's forms from the part engine (the record's code upper-cased): every outline figure
// entered into `forms` (when given), the axis points as they went in copied to `out` (when
// given), then the record's points replaced by the member's points as the engine worked them out
// and its length set to the distance between its axis ends. 0 when the engine refuses the code
// or a form is missing.
int acmdSteelBuildForms(BGB_CSheet* sheet, tagACD_BziCreateParm* rec, B_CListForm* forms, tagRPT3 out[3]);

// The start of a new run on a previous vertical member (axis S-E): the run (copied to `out`)
// starts where it leaves the member's outline in plan (the outline the part engine drew at the
// member's start; the farthest crossing along the run). -1 when S and E differ in plan or the
// member has no outline, else 0 (`out` unchanged when no edge meets the run).
int acmdSteelClipAtPrevious(B_FigNode* prevNode, const tagRPT3& S, const tagRPT3& E, const tagRSEG3& run,
                            tagRSEG3* out);

// Moves the segment's end so that p2 = p1 + f * (p2 - p1), in place; f = -1 reverses the
// segment about its start. The segment itself is returned.
tagRSEG3* acdSegScaleAboutStart(tagRSEG3* seg, int f);

// Distance helpers of the support steel (shared with aerolith's steel services).
void acmdSteelClear3Points(tagRPT3 pts[3]);
void acmdSteelPointBeyondEnd(const tagRSEG3& seg, double d, tagRPT3* out);
void acmdSteelPointBeyondMovedEnd(const tagRPT3& v, const tagRSEG3& seg, double d, tagRPT3* out);
