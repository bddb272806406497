// Branch path planning and the branch builder of route step 506. For every target a 3-D path is
// planned from the target to the source run's centre line along the panel's pattern; the builder
// turns the paths into straights, elbows and the take-off tee on the run, as outlines for the
// preview or as members in the drawing, with the same geometry either way.
#pragma once
#include <cstdint>
#include <vector>
#include "ACD_Bun3.h"
#include "forms.h"

struct tagACD_RouteSize;
struct tagACD_RootContext;

class ACD_CBunkiSrcRun;
class ACD_CBunkiDlg;
class ACD_CBkPattern;

// The path from the target to the run for one target; false when none can be planned.
bool acdBunkiTargetPlan(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                        int32_t* riseIndex);
int acdBunkiPathBuild(tagACD_BunkiTarget* t, ACD_CBunkiDlg* panel, tagACD_BunkiPort* element, B_CFormVctPt* path,
                      int32_t* riseIndex);

// Signed distance of the port's lead point from the equipment's reference axis (axis 0 along
// the run, 1 across it), which sizes the pattern; 0 (and a distance of 0) when it cannot be told.
int acdBunkiPortOffset(tagACD_BunkiTarget* t, B_FigNode* portNode, int axis, double* out);
// The heights of a planned path and the rise or drop the pattern asks for; the index of the
// path point after which the height change lies goes to riseIndex.
int acdBunkiPathHeights(tagACD_BunkiTarget* t, const ACD_CBkPattern& pattern, const tagACD_BunkiPort& element,
                        double startHeight, B_CFormVctPt* path, int32_t* riseIndex);

class ACD_CBunkiBuilder {
 public:
  int32_t failed = 0;                 // 1 when a joint of some path was not made
  BGB_CSheet* sheet = nullptr;
  ZGB_CShoki* shoki = nullptr;
  uint8_t settingKind = 255;
  uint8_t recordKind = 255;           // the kind the run itself gives
  // The run's usage and its system kind, taken at set-up: an earlier branch of the pass may cut
  // the picked straight, whose part then answers nothing.
  int16_t usage = -1;
  uint8_t usageGroup = 255;
  int16_t runW = 0, runH = 0, runD = 0, runPipe = 0;   // the run's sizes (acdBunkiRunSizes)
  ACD_CBunkiSrcRun* run = nullptr;
  ACD_CBunkiDlg* panel = nullptr;
  // The context the route creators build the paths on: the step's, handed at set-up.
  tagACD_RootContext* ctx = nullptr;
  std::vector<B_CFormVctPt> paths;
  std::vector<tagACD_BunkiPort> elements;
  std::vector<int32_t> riseIndices;
  // While a preview pass outlines one path: 1 when a later path of the pass meets its tee from
  // the other side (the tee is then shown by that path, as the cross it becomes), 2 when this
  // path is that later one.
  int32_t crossPreview = 0;
};

void acdBunkiBuilderReset(ACD_CBunkiBuilder* b);
// Needs the run's live member and the panel; 0 when the builder cannot be prepared. The builder
// keeps the context and builds every path on it.
int acdBunkiBuilderSetup(ACD_CBunkiBuilder* b, tagACD_RootContext& ctx, ACD_CBunkiSrcRun* run, ACD_CBunkiDlg* panel);
// The setting kind of the path to the element: the panel's branch-duct kind when one is chosen,
// a round branch from a rectangular duct to a round port, else the run's own kind.
int acdBunkiBuilderPreparePath(ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element);
int acdBunkiBuilderAdd(ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element, const B_CFormVctPt& path, int32_t index);
// The branch's sizes: the panel's for a free target.
void acdBunkiBuilderSizes(const ACD_CBunkiBuilder* b, const tagACD_BunkiPort& element, int16_t* w, int16_t* h,
                          int16_t* d, int16_t* pipe);
// The sizes of the pieces by the setting kind (the pipe size, the width and height, or the
// diameter): source 0 the run's own, source 1 the branch's for the element. 0 when the size
// is not usable (none, or a rectangle without a height).
int acdBunkiBuilderSetSizes(const ACD_CBunkiBuilder* b, int source, const tagACD_BunkiPort& element,
                            tagACD_RouteSize* out);
// The part class word of a setting kind: 8192 pipe, 0 rectangular duct, 4096 round duct, 0xFFFF
// any other.
uint16_t acdBunkiBuilderKindCode(uint8_t settingKind);
// Outlines of every path into the list (paths that cannot be drawn whole into the second list).
int acdBunkiBuilderPreview(ACD_CBunkiBuilder* b, B_CListForm* list, B_CListForm* fallback);
// In output mode, measures each path's branch length and keeps its outline for the length checks;
// then pairs the paths.
int acdBunkiBuilderOutputPass(ACD_CBunkiBuilder* b);
// Whether path c meets path a's end from the other side: both end at one point, their last legs
// upright, one rising to it and the other dropping.
bool acdBunkiPathPair(const B_CFormVctPt& a, const B_CFormVctPt& c);
// Reorders the paths: the first later path that meets a path from the other side moves up to
// just before it; elements and rise/drop indices follow their paths.
int acdBunkiBuilderPairPaths(ACD_CBunkiBuilder* b);
// Creates every path that can be drawn whole; a path with a joint that cannot be made is left
// out and the failure flag set.
int acdBunkiBuilderCreate(ACD_CBunkiBuilder* b);
// The representation the builder asks of each piece of its paths: 1 single line
// or 2 double line where the drawing's display-scale table fixes the form of the builder's
// setting kind at the sheet's scale; else 0, the part engine drawing the piece by its size at
// the scale. The same answer "route" gives its own pieces, so one piece is drawn alike by both.
uint8_t acdBunkiBuilderDrawStyle(const ACD_CBunkiBuilder* b);
// The length of a transition the builder lays between the run's size `from` and the branch's
// `to` (drawing units, before the sheet's scale ratio): a rectangular-to-round transition
// (`transition` 1) or a change of size within one kind. Taken from the drawing's settings (the
// lengths of transitions, or the taper angle, with the display scale's allowance) by the route
// library's own rule, so that the route and the branch give one transition one length.
double acdBunkiBuilderTransitionLength(const ACD_CBunkiBuilder* b, const tagACD_RouteSize& from,
                                       const tagACD_RouteSize& to, int transition);
// The part code (up to 12 characters, into `code`, which holds 13) that the part tables give a
// fitting class (0x2900, 0x2400 or 0x2F00: the elbow of a right angle, of 45 degrees, of any other
// angle) for the builder's setting kind, the run's usage and the settings. 0 (an empty code) when
// they give none.
int acdBunkiBuilderPartCode(const ACD_CBunkiBuilder* b, char* code, int16_t fittingClass);
// The branch's one straight piece where the panel chooses a flexible branch duct: the duct of the
// panel's code (at the diameter given) from the take-off's port through the path's corners, in
// reverse order, to the target; outlined into the list, or made and joined (a long flexible duct
// takes the panel's length when that is no shorter than its path). 0 when it cannot be made.
int acdBunkiBuilderStraight(ACD_CBunkiBuilder* b, B_CListForm* list, int mode, const B_CFormVctPt& path,
                            const tagRPT3& port, int16_t diameter);
// One path, outlined into the list (mode 1) or created (mode 0); 0 when a joint cannot be made
// (in creation mode nothing is then created for the path).
int acdBunkiBuildPath(ACD_CBunkiBuilder* b, B_CListForm* list, int mode, const B_CFormVctPt& path,
                      const tagACD_BunkiPort& element);
