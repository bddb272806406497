// The slide move of "bedit" (step 503): a picked member slides along its own axis; the members
// joined at its ends are stretched or shortened to meet it again, swallowed ones are deleted and
// a gap that no neighbour can close is filled with a new straight.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "member_msgs.h"

class ZOB_CVectChangeInfo;

struct B_FigNode;
struct BGB_CSheet;
struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

constexpr int ACD_BMV_MAX_ITEMS = 18;
constexpr int ACD_BMV_MAX_BASES = 7;

// A joint between the moving set and a fixed neighbour, with what the commit works out for it.
struct tagACD_BMvSlideItem {
  B_FigNode* member = nullptr;   // member of the moving set at the joint
  int16_t jointCtr = 0;          // the member's connection number at the joint
  tagRPT3 joint{};               // joint point
  tagRPT3 dirPt{};               // point that gives the joint its direction (end line dirPt -> joint)
  B_FigNode* neighbour = nullptr;   // the figure joined there when the move began
  // Commit results.
  tagRVCT3 movedSeg{};           // joint point before and after the move
  B_FigNode* reform = nullptr;   // neighbour re-formed at this joint (none: nothing to re-form)
  int16_t reformVertex = 0;      // its vertex at the joint (0 its first)
  uint8_t side = 0;              // 0 the neighbour shortens, 1 it lengthens
  tagRVCT3 gapSeg{};             // new extent of the re-form member, or the gap to fill
  // What the collection copies in: the member's port at the joint, its kind, how it gives way.
  ZFG_PortEntry jointData{};     // the member's port at the joint (its connection and partner)
  uint16_t subKind = 0;          // the member's kind code (0 for a unit's port)
  uint8_t flexState = 0;         // 0 rigid, 1 a bent flexible member, 2 a straight one
};

// One way the member can slide.
struct tagACD_BMvSlideCand {
  int32_t itemCount = 0;
  std::vector<B_FigNode*> listA[ACD_BMV_MAX_ITEMS];   // stretchable neighbours beyond each item
  std::vector<int16_t> listB[ACD_BMV_MAX_ITEMS];      // their connection numbers at the walk's entry
  std::vector<B_FigNode*> moving;                     // moving set, the picked member first
  tagACD_BMvSlideItem items[ACD_BMV_MAX_ITEMS];
  tagRPT3 base[ACD_BMV_MAX_BASES]{};
  tagRPT3 source[ACD_BMV_MAX_BASES]{};
  double carried[ACD_BMV_MAX_BASES]{};   // per base point: the length of the small parts beyond it
  uint8_t baseIndex = 0;
  uint8_t baseCount = 1;
  tagRVCT3 moveSeg{};
  // A move across the axis (a unit carried sideways with the runs at its ports): the line given.
  uint8_t givenLine = 0;
  tagRVCT3 moveLine{};
};

struct tagACD_BMvSlideWork {
  uint8_t current = 0;
  uint8_t count = 0;
  tagACD_BMvSlideCand cand[2];
  tagRPT3 dest{};
};

tagACD_BMvSlideWork& acmdBMvSlideWorkRecord();

constexpr int ACD_BMV_MAX_ENDS = 7;
constexpr int ACD_BMV_MAX_RUNS = 6;

// One run walked from an end of the picked member: the members in line beyond it up to the first
// where the run turns or branches (the run's last), and that member's ports.
struct tagACD_BMvRunRec {
  uint8_t visited = 0;
  uint8_t group = 0;
  B_FigNode* first = nullptr;          // the first member of the run (none: nothing joined)
  uint16_t subKind = 0;
  std::vector<B_FigNode*> members;     // rigid members of the run, in walk order
  int32_t portCount = 0;
  int32_t arrival = -1;                // the last member's port the walk came in by
  uint8_t flex = 0;                    // the run ends in a flexible member
  uint8_t flexState = 0;               // 1 bent, 2 straight
  B_FigNode* last = nullptr;           // the member whose ports follow
  std::vector<ZFG_PortEntry> ports;    // the last member's ports
  std::vector<uint8_t> open;           // per port: 1 the run goes on or ends there, 0 small parts only
};

// The analysis of the picked member: its ends, their lines and groups, the extra points the base
// points come from, and the runs walked beyond its ends.
struct tagACD_BMvPickEnds {
  B_FigNode* node = nullptr;
  uint16_t subKind = 0;                // 0 for a unit
  std::vector<ZFG_PortEntry> ports;    // the member's joined ports (a unit's connected ports)
  int32_t endCount = 0;
  struct End {
    tagRVCT3 line{};                   // end line, pointing out of the member
    uint8_t connected = 0;             // the end leads on to a real member
    uint8_t riser = 0;                 // its line is upright in plan
    uint8_t group = 0;                 // direction group (1 ...)
    B_FigNode* member = nullptr;       // where the end is re-joined: the member, or the last small part
    ZFG_PortEntry outer{};             // ... and its port there
    std::vector<B_FigNode*> chain;     // the small parts beyond the end
  } ends[ACD_BMV_MAX_ENDS];
  tagRPT3 extra[ACD_BMV_MAX_ENDS]{};   // the first form point, then one per end of the member
  double carriedLen[ACD_BMV_MAX_ENDS]{};
  int32_t extraCount = 0;
  std::vector<B_FigNode*> deadChains;  // small parts closing ends that lead nowhere
  uint8_t cross = 0;                   // a unit may move across its axis along `crossLine`
  tagRVCT3 crossLine{};
  tagACD_BMvRunRec runs[ACD_BMV_MAX_RUNS];
};

// The collection's stages (the picked member's analysis, its direction groups, the candidates).
// The analysis of the last pick.
tagACD_BMvPickEnds& acmdBMvPickEnds();
// Empties an array of ACD_BMV_MAX_RUNS run records.
void acmdBMvRunRecsReset(tagACD_BMvRunRec* recs);
// The analysis of a picked duct or pipe member / unit: 0, or -1 when it cannot slide (no kind,
// a joint to a figure of another sheet, no joined port, more than six ports joined).
int acmdBMvPickEndsOfMember(B_FigNode* node, tagACD_BMvPickEnds* pe);
int acmdBMvPickEndsOfComponent(B_FigNode* node, tagACD_BMvPickEnds* pe);
// Marks the ends that lead on to a real member; the number marked.
int acmdBMvMarkConnectedEnds(tagACD_BMvPickEnds* pe);
// A small part that travels with what it is fixed to (flanges, caps, plugs, sockets and the
// part-table kinds set into runs that way).
bool acmdBMvIsMarkedPart(B_FigNode* member);
// Reset, end analysis and connected ends: 0, else nonzero (the member cannot slide).
int acmdBMvSlideAnalyzePick(B_FigNode* node);
// The run beyond end `end` of `member` into recs[end]; `fromRiser` the walk starts at an open
// port of a riser run (port `port` of the run's last member). 0, -1 the walk cannot be made.
int acmdBMvWalkRun(uint8_t fromRiser, B_FigNode* member, int end, int port, tagACD_BMvRunRec* recs);
// Every connected end's run: 0, -1 one cannot be walked.
int acmdBMvWalkEnds(B_FigNode* node, tagACD_BMvRunRec* recs);
// Direction groups and candidates: 0, -1 not movable, -2 only an upright way.
int acmdBMvGroupEnds(B_FigNode* node);
// Which direction groups may move (every other group's runs leave only ports along it): 0 when one
// may, -2 none and an upright one was met, -1 none.
int acmdBMvCheckGroupMoves();
// Whether a unit may also move across its axis with the runs at its ports: 0 (the cross line is
// set), -1 not.
int acmdBMvCheckComponentCross();
int acmdBMvBuildAxisCandidate(B_FigNode* node);
int acmdBMvBuildGroupCandidates(B_FigNode* node);
int acmdBMvBuildComponentCandidates(B_FigNode* node);
// Items of candidate `cand` from `firstItem` on: type 0 an end of the picked member (end index
// `index`), 1 the open ports of the run walked from end `index` (port `port`, -1 every open one);
// the number of items filled.
int acmdBMvFillItems(int type, B_FigNode* member, int index, int port, int cand, int firstItem,
                     tagACD_BMvSlideWork* work, tagACD_BMvPickEnds* pe);
// Carries every item out across the small parts fixed beyond it (they join the moving set).
void acmdBMvExtendItems(BGB_CSheet* sheet, tagACD_BMvSlideWork* work);
// Three points as one record for the three-point angle test: the angle at the middle point
// between the legs to the two others (180: the three lie on one line).
struct tagACD_BMvTriple {
  tagRPT3 p[3];
};
tagACD_BMvTriple acmdBMvTriplePoints(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c);
double acmdBMvTripleAngle(const tagACD_BMvTriple& t);

// 0 a candidate was built, -2 none or dead node or a vertical axis, -1 not movable. `pick` is the
// picked plan point that chooses the base point (none: base point 0).
int acmdBMvSlideCollect(B_FigNode* node, const tagRPT* pick);
// The destination for a picked plan point: its nearest point on the current move segment.
int acmdBMvSlideDestination(tagACD_BMvSlideWork* work, const tagRPT* pick);
// Works out the items' moved joints and re-form members; `trial` 0 also deletes the neighbours
// the move swallows, each first storing the attributes of its ends into a new record of `kept`
// when a list is given (AcmdBEdit03_Keep.h).
class ACD_BMoveKeepAtrList;
void acmdBMvSlideCommit(tagACD_BMvSlideWork* work, uint8_t trial, ACD_BMoveKeepAtrList* kept = nullptr);
// Moves the moving set by the move vector.
int acmdBMvMoveFigures(tagACD_BMvSlideWork* work);
// Re-forms the neighbours on one side (0, 1) and fills gaps; with `outline` nothing changes and
// the outlines of the re-formed neighbours and of the straights that would fill a gap go to `form`.
class B_CListForm;
int acmdBMvRejoinSide(tagACD_BMvSlideWork* work, int side, uint8_t outline, B_CListForm* form);
// The slide asked by the 3-D view: the member moved by `distance` (sheet units) along `direction`
// in plan; fills the record with the candidate nearest the direction and the destination. 1 when
// the record holds a slide move. A flexible duct asked at a point near its rise (`at`, plan)
// has the rise moved by the vector instead (the rise drag's state holds it), within its range.
int acmdBMvSlideByVector(B_FigNode* node, const tagRPT3& direction, double distance, tagACD_BMvSlideWork* work,
                         const tagRPT* at = nullptr);
int acmdBMvSlideWorkFree();
// The small parts (flanges, caps, plugs) joined beyond a member's end, outward, into `chain`: 1
// when they lead on to a real member (or none are there and a member is joined), 0 when the end
// leads to nothing beyond them.
int acmdBMvCarriedChain(B_FigNode* from, const ZFG_PortEntry& end, std::vector<B_FigNode*>* chain);
// The far end of the stretchable straights beyond an item's joint (in line with it); they go into
// the item's lists.
tagRPT3 acmdBMvItemFarLimit(B_FigNode* member, const ZFG_PortEntry& port, std::vector<B_FigNode*>& listA,
                            std::vector<int16_t>& listB);
// The point changes that bring a flexible member's joint end to the moved joint of an item of
// the candidate: mode 0 the item's own member (to the item's moved joint point), 1 the item's
// re-form neighbour (to the end of the item's gap segment). The member's points are edited in
// its own order into `change` (its form: the new points, the orientation point last; its
// records: the edits): the joint point changed, the old joint point kept as a vertex when the
// joint leaves the line of the first stretch, a first vertex the move reaches removed, and the
// vertex beside the joint removed when it comes to lie on the line of its neighbours. 1 made, 0
// for a member that is no flexible one or does not end at the joint.
int acmdBMvFlexReform(int mode, tagACD_BMvSlideWork* work, tagACD_BMvSlideCand* cand, int item,
                      ZOB_CVectChangeInfo* change);
// The line clipped to the area of the drawing `zid`: its plan line's two crossings with the
// border of the drawing's paper area replace its ends (the crossing nearer the start in plan
// replaces the start), each at the height the 3-D line has there. A line that does not cross
// the border twice (no drawing, no plan length, a line past a corner) comes back unchanged. 1
// when it was clipped, 0 when not.
int acmdBMvClipLineToSheet(int16_t zid, const tagRVCT3* line, tagRVCT3* out);
// A candidate's move segment bounded by the area of the drawing that holds `member`: an end
// beyond the area's border is brought back to the border (an end inside stays, so a nearer
// bound holds); nothing changes when the segment's first base point does not lie inside the
// area (a member drawn on the paper's border or beyond it keeps its whole range).
void acmdBMvClipMoveSegToSheet(tagACD_BMvSlideCand* c, B_FigNode* member);
// The preview of a slide move for a cursor point: the drag image at the destination, the moved
// members and re-formed neighbours as a rubber band. 1.
int acmdBMvSlidePreview(int16_t zid, tagACD_BMvSlideWork* work, const tagRPT& point);
// Adds the outline a member is drawn with (its part outline, a unit's figures), moved by `by`,
// to the list, one entry per line of it; the number of entries added (0: none to draw).
int acmdBMvOutlineMoved(B_FigNode* member, const tagRPT3& by, B_CListForm* list);
// The same, every point taken through the 4 x 4 placement matrix (rows of x, y, z).
int acmdBMvOutlinePlaced(B_FigNode* member, const double m[16], B_CListForm* list);
// Joins again everything a final commit touched (moved members, re-formed neighbours, the
// straights laid into gaps).
void acmdBMvSlideJoinAll(tagACD_BMvSlideWork* work);

// A flexible member's points read from the joint at its last end: its axis points up to the
// larger of its two end centre numbers, in reverse order; the number written (0: none).
class B_CFormVctPt;
int acmdBMvFlexPointsFromJoint(B_FigNode* member, const B_CFormVctPt& form, B_CFormVctPt* out);
int acmdBMvStep503(tagBCD_IF_Item* item);
// 1 when the slide move of the last pick can go more than one way (the choice key switches).
int acmdBMvHasTwoCandidates();
int acmdBMvSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvPickMember503(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The slide move's pick filter: 0 takes the member (its drag started), BCD_CB_REFUSE refuses it.
int acmdBMvSlidePickFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvSlideDragCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
