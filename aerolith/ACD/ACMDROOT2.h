// The checks that a picked member is a movable section (a horizontal piece of a run), and for a
// flexible duct which of its sections was meant. Every check answers 0 when the member can be
// moved, 1 when it cannot.
#pragma once
#include <cstdint>
#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

uint8_t acmdRouteMoveCheckMember(B_FigNode* node);
uint8_t acmdRouteMoveFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section);
uint8_t acmdRouteMoveFindFlexSection3d(B_FigNode* node, const tagRPT3* pick, int16_t* section);
uint8_t acmdRouteSpaceCheckMember(B_FigNode* node);
uint8_t acmdRouteSpaceFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section);
// A further run of the spacing change against the base run: 0 when it is movable and parallel.
uint8_t acmdRouteSpaceCheckRun(B_FigNode* base, int16_t baseSection, B_FigNode* node, const tagRPT* pick,
                               int16_t* section);

// The boxes and sleeves of every sheet of the member's drawing drawn at the scale of the member's
// own sheet, which the move keeps joined to the runs it moves (emptied first); 1.
int acmdRouteMoveSheetMembers(B_FigNode* member, CArray<B_FigNode*>* list);

struct tagBCD_IF_Item;
struct tagBCD_WIZD_Save;

// Selection conditions of the member picks of the route editing steps: duct and pipe members.
int acmdSelCondMembers(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Rubber band of the second point of a measurement: from the last picked point to the mouse.
int acmdRubberFromLastPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

// Route step 502: one horizontal section of a run is picked and moved to a picked destination,
// the members at its two ends following.
int acmdRouteMoveStep(tagBCD_IF_Item* item);
int acmdRouteMovePickFilter(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdRouteMovePreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// Asks both neighbours of the picked section how they follow; fills the end patterns.
int acmdRouteMovePrepareEnds();

// What the step keeps between its events.
struct tagACD_RouteMovePanelState {
  int32_t pattern = 0;      // 0 along the slope, 1 level keeping slopes, 2 level keeping end levels
  int32_t switchEnd = 0;    // with pattern 0: 0 the start end's slope, 1 the end end's
  B_FigNode* member = nullptr;
  uint8_t startSlope = 0, endSlope = 0;
  uint8_t startKeepFl = 0, endKeepFl = 0;
  tagRPT3 startVector, endVector;
};
extern tagACD_RouteMovePanelState acmdRouteMoveState;
class ACC_CRouteMove;
ACC_CRouteMove& acmdRouteMoveRecord();
