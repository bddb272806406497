// The static-pressure trace of "seiatu": picks resolved to members, the recognised duct system,
// the rows of each pick, the hand-off to the calculation program, taking a pick back and the
// last-row state that later picks and the single-row step read.
#pragma once
#include <cstdint>
#include <vector>

#include "formprops.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CZum;

// Kinds of a traced segment.
enum : int32_t {
  SEIATU_OTHER = 0,      // another duct part
  SEIATU_STRAIGHT = 1,   // a straight duct
  SEIATU_KIND2 = 2,      // a duct part the part engine names (query 0xC00527A2)
  SEIATU_OUTLET = 3,     // an air outlet
  SEIATU_FREE = 4,       // no figure: a free point or a free run
};

// One traced member or free-run piece.
struct SeiatuSegment {
  int32_t kind = SEIATU_FREE;
  tagRPT point{};
  B_FigNode* member = nullptr;
  B_FigNode* highlight = nullptr;
  ZTPB_CIfKeitoData rows;
};
using SeiatuSegments = std::vector<SeiatuSegment>;

// One pick of the trace.
struct SeiatuPick {
  B_FigNode* figure = nullptr;
  tagRPT point{};
  B_FigNode* marker = nullptr;
  SeiatuSegments segments;
};
using SeiatuPicks = std::vector<SeiatuPick>;

// The command's state: the trace's picks and recognised system, its window, and the last row.
struct SeiatuState {
  SeiatuPicks picks;
  SeiatuPicks system;
  int16_t window = 0;
  int32_t straightFlag = 0;   // the last row sent is a straight-duct row
  int32_t shape = 1;          // its duct shape: 1 rectangular, 2 round
};
extern SeiatuState acmdSeiatuState;

// The duct member or air outlet under a point of the window, or null.
B_FigNode* acmdSeiatuPickMember(BGB_CZum* window, uint16_t aperture, tagRPT point);
int acmdSeiatuIsTarget(B_FigNode* figure);
int acmdSeiatuMemberKind(B_FigNode* figure);
// The tap of a duct member nearest to the point (-1 for other figures).
int16_t acmdSeiatuNearestTap(B_FigNode* figure, tagRPT point);
// The distance along a straight duct from its end `tap` (0 or 1) to the point's section.
int acmdSeiatuStraightDistance(B_FigNode* figure, tagRPT point, int16_t tap, double* out);
// The members of the system that holds `member`, in chain order; false when it cannot be read.
bool acmdSeiatuRecognise(B_FigNode* member, SeiatuPick& system);

// The members from the previous segment's member to the current one along their connections, in
// order (the current entry a copy of the current segment): 1 found, 0 empty, -1 chain failure.
int acmdSeiatuBuildPath(const SeiatuSegment& previous, const SeiatuSegment& current, SeiatuSegments& path);
// The member's own port whose connection leads to a member of the path, -1 none (the last wins).
int16_t acmdSeiatuTapTowardPath(B_FigNode* figure, const SeiatuSegments& path);
// The member's ports toward its previous and next neighbours on the path; 1 when both exist.
int acmdSeiatuPathTaps(B_FigNode* figure, const SeiatuSegments& path, int* toPrevious, int* toNext);

int acmdSeiatuPickFirst(BGB_CZum* window, uint16_t aperture, tagRPT point);
// 1 rows sent and the trace goes on, 0 the trace ends here, -1 the pick is refused.
int acmdSeiatuPickNext(BGB_CZum* window, uint16_t aperture, tagRPT point);
// The rows of a free run from the previous point to this one, by the last-row state.
void acmdSeiatuFreeRunRows(const SeiatuSegment& prev, tagRPT point, SeiatuSegment& run);

int acmdSeiatuSendRows(ZTPB_CIfKeitoData& rows);
int acmdSeiatuSendSegments(const SeiatuSegments& segments);
int acmdSeiatuRowCount(const SeiatuPick& pick);
int acmdSeiatuListHasMember(const SeiatuPicks& list, B_FigNode* member);
// Takes the last pick back: its rows leave the program.
void acmdSeiatuTakeBack();
// The straight flag and shape from the last row of the trace.
void acmdSeiatuRefreshLastRow();
// Empties the trace's lists.
void acmdSeiatuClear();

// ---- the recognition sheet and its highlight figures (AcmdSei2.cpp) ------------------------------
struct BGB_CSheet;
class B_CForm;

// Colours of the highlights: the recognised system, and the rows sent (or shown by step 504).
constexpr uint32_t SEIATU_COLOR_SYSTEM = 0xFFFF80;
constexpr uint32_t SEIATU_COLOR_SENT = 0x4080FF;
// Modes of marking a pick: shown, restored.
constexpr uint32_t SEIATU_MARK_SHOW = 0x10001;
constexpr uint32_t SEIATU_MARK_RESTORE = 0x10000;

// The recognition sheet "静圧-認識色" in the window's active sheet group, or null.
BGB_CSheet* acmdSeiatuFindSheet(uint16_t window);
// The sheet, made when missing; null when the window is gone or it cannot be made.
BGB_CSheet* acmdSeiatuCreateSheet(uint16_t window);
void acmdSeiatuDeleteSheet(uint16_t window);
// Shows (SEIATU_MARK_SHOW) or restores the pick's figure in the host's highlight, or its point marker.
void acmdSeiatuMarkPick(SeiatuPick& pick, uint32_t mode);
// The highlight figure of a member segment on the recognition sheet, from its first row.
void acmdSeiatuDrawSegment(uint16_t window, SeiatuSegment& segment, uint32_t colour);
void acmdSeiatuDrawPick(uint16_t window, SeiatuPick& pick, uint32_t colour);
void acmdSeiatuErasePick(uint16_t window, SeiatuPick& pick);
void acmdSeiatuEraseList(uint16_t window, SeiatuPicks& list);
// The section lines of a straight duct by a row's taps and lengths: their number (0 to 2), and
// the tap the lengths are measured from.
int acmdSeiatuStraightCuts(B_FigNode* member, const ZTPB_CIfFormData& row, tagRSEG cuts[2], int16_t* reference);
// The outline (a closed polygon form) cut to the part between the section lines.
void acmdSeiatuClipOutline(B_CForm& outline, const tagRSEG cuts[2], int count, B_FigNode* member, int16_t reference);
