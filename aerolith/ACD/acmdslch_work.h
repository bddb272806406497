// "slchang" step 501: the work record that the step, its pick callbacks and its settings dialog
// share for one level change of a stretch, from the first pick to the change itself.
#pragma once
#include <cstdint>

#include "acmdslch_rise.h"
#include "geomtypes.h"

struct B_FigNode;
class ACD_SLCHG;

struct tagACD_SlchWork {
  B_FigNode* member1 = nullptr;   // the first member picked; after a cut, its piece inside the stretch
  B_FigNode* member2 = nullptr;   // the last member picked (member1 when picked twice); likewise
  int16_t kindCode = 0;           // kind code of the first member (0xFFFF a component)
  int32_t cut1 = 0, cut2 = 0;     // the stretch is cut at the first / second spot
  tagRLINE cutLine1{}, cutLine2{};   // the cut lines across the picked members, shown while waiting
  int16_t cutOwnNo1 = -1, cutOwnNo2 = -1;   // the cut piece's own port toward the outer piece
  uint8_t reconnect1 = 0, reconnect2 = 0;   // a cut joint re-seated and waiting for its reconnection
  int16_t cutHisNo1 = -1, cutHisNo2 = -1;   // the outer piece's port at the re-seated cut joint
  int32_t valueEditable = 1;      // the dialog's value may be changed (a level pick sets it)
  int32_t pickPriority = 1;       // "指示位置優先"
  int16_t baseCode = 0;           // 0 centre, 1 top, 2 bottom
  int16_t runKindCode = 0;        // kind code of the top member of the chain (the panel's)
  double value = 0;               // the floor level entered (display units)
  double refLevel = 0;            // the first member's level at the base as the panel shows it
  int16_t sizeH = 0, sizeW = 0;   // section height and width the dialog shows
  int32_t tubeKind = 0;           // refrigerant tube class of the first member
  int16_t fittingKind = 0;        // 0 "９０返し", 1 "４５返し", 2 "Ｓカーブ", 3 "梁巻き"
  int32_t showAnnotation = 0;     // "傍記を表示"
  int32_t roundBase = 0;          // a round-duct run holding a rectangular duct offers the base
  int32_t notLevel = 0;           // the stretch rises or falls between the picks
  tagRPT3 levelPoint{0, 0, 0};    // the level point of the first pick, or the reference point
  ACD_SLCHG* panel = nullptr;     // the panel of this run
  int32_t firstPickDone = 0;      // the first pick took its spot
  tagRPT pickPoint1{0, 0}, pickPoint2{0, 0};   // the two spots picked (snapped)
  int16_t tapNo1 = -1;            // the end of the first member whose frame the first spot is on
  int16_t runNo1 = -1, runNo2 = -1;   // the first member's port toward the last, the last's toward the first
  B_FigNode* cutPartner1 = nullptr;   // the outer pieces beyond the cuts
  B_FigNode* cutPartner2 = nullptr;
  // The straights linked in line beyond the outer pieces (at the end nearer each pick), with
  // their number of joints before the change: a joint they lose or gain is told after it.
  B_FigNode* tipNode1 = nullptr;
  B_FigNode* tipNode2 = nullptr;
  int32_t tipCount1 = 0, tipCount2 = 0;
  double measuredMove = 0;        // the move amount (display units): measured by two points, or typed
  double refCentre = 0;           // the centre level at the reference point (display units)
  tagACD_SlchRiseChoice rise;     // where the rises and drops at the end members go
};
