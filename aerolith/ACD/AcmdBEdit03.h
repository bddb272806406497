// The slide move of "bedit" (step 503): a picked member slides along its own axis; the members
// joined at its ends are stretched or shortened to meet it again, swallowed ones are deleted and
// a gap that no neighbour can close is filled with a new straight.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "member_msgs.h"

struct B_FigNode;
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
  uint8_t baseIndex = 0;
  uint8_t baseCount = 1;
  tagRVCT3 moveSeg{};
};

struct tagACD_BMvSlideWork {
  uint8_t current = 0;
  uint8_t count = 0;
  tagACD_BMvSlideCand cand[2];
  tagRPT3 dest{};
};

tagACD_BMvSlideWork& acmdBMvSlideWorkRecord();

// 0 a candidate was built, -2 none or dead node or a vertical axis, -1 not movable. `pick` is the
// picked plan point that chooses the base point (none: base point 0).
int acmdBMvSlideCollect(B_FigNode* node, const tagRPT* pick);
// The destination for a picked plan point: its nearest point on the current move segment.
int acmdBMvSlideDestination(tagACD_BMvSlideWork* work, const tagRPT* pick);
// Works out the items' moved joints and re-form members; `trial` 0 also deletes the neighbours
// the move swallows.
void acmdBMvSlideCommit(tagACD_BMvSlideWork* work, uint8_t trial);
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

int acmdBMvStep503(tagBCD_IF_Item* item);
int acmdBMvSelCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvPickMember503(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBMvSlideDragCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
