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
