// "froute": several ducts or pipes drawn side by side in one pass. The routes form a list (kind,
// usage, size and spacing to the next route); the first is the reference route, and every other
// route runs parallel to it at the summed spacings. This header holds the route record, the list
// and spacing operations, the corner classes and the run builder the step drives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
class B_CListForm;
struct BGB_CSheet;
struct BGB_CZum;
struct tagACD_RootContext;

// One route of the list.
struct tagACD_FRutRoute {
  double addRise = 0;          // extra height added to a rise or drop
  int32_t kind = 1;            // 0 rectangular duct, 1 round duct, 2 pipe, 3 threaded drain pipe
  int32_t usage = 0;           // row of the duct usage table (kinds 0, 1) or the pipe usage table
  double axisOffset = 0;       // height of the route's axis above the floor level
  double size1 = 0;            // W, D or the nominal size A
  double size2 = 0;            // H of a rectangular duct, else 0
  double spacing = 0;          // to the next route, paper millimetres
  int32_t order = 0;           // number of routes in the list when it was taken from a member
  std::vector<tagRPT3> vertex; // far end of each segment as laid out
  std::vector<tagRPT3> ends;   // current end of the run after each accepted point
  std::vector<tagRPT3> legs;   // where the last straight piece of the run begins
  std::vector<B_FigNode*> members;
};
using ACD_FRutList = std::vector<tagACD_FRutRoute>;

// The names the list shows for the four kinds ("角ダクト", "丸ダクト", "配管", "ドレネジ"); null for
// another kind.
const char* accFRutKindName(int32_t kind);
// Size family and system kind of a route kind; other kinds leave both alone.
void accFRutKindCodes(int32_t kind, int32_t* sizeFamily, int32_t* sysKind);
// Usage categories whose elbows take the basic radius byte: low byte 0, 1, 24 or 28.
bool acmdFRutIsBasicKind(int32_t category);
// 1 when the two plan points coincide within the host's tolerance.
int acmdLineIsPoint(const tagRPT pts[2]);

// ---- list operations (on the given list; the side and order flags they toggle are passed in)
// Reverses the list; each gap stays between the same two routes; toggles both flags.
void accFRutReverseRoutes(ACD_FRutList& list, int32_t* sideFlag, int32_t* orderFlag);
// Orders routes taken from member ends by their side distance from the reference route (its
// first leg point to its first end point, divided by the drawing's scale value `scale`) and turns
// the distances into spacings; the list is reversed (toggling both flags) when that brings the
// reference route first again.
void accFRutSortByDistance(ACD_FRutList& list, double scale, int32_t* sideFlag, int32_t* orderFlag);
// Puts the routes back in acquisition order (0, 1, 2 ...), stopping at the first missing number.
void accFRutRestoreOrder(ACD_FRutList& list);
// Removes the last entry of every route's point and member lists, when the reference route has
// a vertex point.
void accFRutPopLastPoints(ACD_FRutList& list);
// Empties every route's point and member lists.
void accFRutClearSavedPoints(ACD_FRutList& list);

// ---- the spacing list: ascending values with no two equal at two decimals
// The index of a spacing (rounded to hundredths), inserted in order when new.
int32_t accFRutSpacingIndex(std::vector<double>& values, double spacing);

// ---- corners
enum class ACD_FRutCorner : uint8_t { Straight, Right, Half, Reversal, Any, Refused };
// The class of a corner by the angle at the corner (degrees, counter-clockwise from the
// incoming leg's back direction to the new segment; 180 goes straight on), taken to millionths of
// a degree.
ACD_FRutCorner accFRutClassifyAngle(double angle);

// ---- the run builder. The state it works on is the command's.
struct tagACD_FRutBuild {
  // The context the route creators work on, made at the command's entry (never null once the
  // builder is handed on): the route state, none of the route command's run record or panel.
  tagACD_RootContext* ctx = nullptr;
  BGB_CSheet* sheet = nullptr;
  ACD_FRutList* routes = nullptr;
  int32_t sideFlag = 0;
  double scale = 1.0;          // the drawing's scale value: paper millimetres to model units
  int32_t levelStep = 0;       // -1 drop, 0 level, +1 rise: the next build changes height
  double defaultRise = 0;      // the drawing's level pitch at the sheet's scale
};
// Lays the straight pieces of every route along the first segment of the reference route
// (offset per route). With a form list only the outlines are added. 1 built, 0 failed.
int accFRutLayStart(tagACD_FRutBuild& b, tagRPT from, tagRPT to, B_CListForm* preview);
// Extends every route to a new point of the reference route with the corner fitting its class
// needs. The new point may be snapped (right-angle corners). 0 built, -1 failed.
int accFRutAddCorner(tagACD_FRutBuild& b, tagRPT* to, B_CListForm* preview);
// One route's corner (route i of the list) from its incoming leg `in` (its last leg point to its
// corner, at its height) to its new point: a plain corner with the elbow of the class, or none
// going straight on or back (the last straight laid again), and a rise corner of two stacked
// 90-degree elbows that takes the route up or down by the level step. With a form list only the
// outlines are added. 0 built, -1 failed.
int accFRutCornerElbow(tagACD_FRutBuild& b, size_t i, ACD_FRutCorner cls, const tagRVCT3& in, tagRPT3 p,
                       B_CListForm* preview);
int accFRutCornerRise(tagACD_FRutBuild& b, size_t i, const tagRVCT3& in, tagRPT3 p, B_CListForm* preview);
// The corner built with a preview first; a failed preview shows the corner message. 0 built,
// -1 refused.
int accFRutBuildCorner(tagACD_FRutBuild& b, tagRPT to);
// Undoes the drawing's last undo unit (a beep when there is none).
void accFRutUndoLast(BGB_CZum* zum);
// Continues routes taken along straight members: each member gets a 90-degree tee where the
// sideways-moved segment crosses it (the member cut round the tee), and a straight from the
// tee's branch to the moved segment's end. `to` is the reference route's new point, already
// square to its member. With a form list only the outlines are added. 0 built, -1 failed.
int accFRutContinueRuns(tagACD_FRutBuild& b, tagRPT to, B_CListForm* preview);
// The continuation previewed first; a failed preview shows the continuation message. 0 built,
// -1 refused.
int accFRutBuildContinue(tagACD_FRutBuild& b, tagRPT to);
