// Handlers of round ducts and pipes that the dispatcher calls, declared as their own header will
// declare them (until it is in the tree, the stand-ins of AcmdRouteDispatch_Pending.cpp answer).
#pragma once
#include <cstdint>
#include "AcmdRootRec.h"
#include "geomtypes.h"

// A forward declaration is enough here, since the prototypes below only pass the form by pointer.
class B_CListForm;

// Unlike acmdRouteEndStraight, this takes no creator context. The dispatcher's int32_t relayout is
// narrowed to its low byte here, so 256 would arrive as 0.
void acmdRouteEndTurnAtLevel(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal, const tagRPT* picked,
                             double level, uint8_t segClass, B_CListForm* form, uint8_t runKind, int runFlag,
                             int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                             uint8_t relayout, uint8_t side, B_CListForm* altForm, int firstCall);
// turnSide sits between runFlag and createMode, and all three are integers, so swapped arguments
// still compile.
void acmdRouteEndTurn45(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal, const tagRPT* picked, double level,
                        uint8_t segClass, B_CListForm* form, uint8_t runKind, int runFlag, int turnSide,
                        int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize, uint8_t relayout,
                        uint8_t side, B_CListForm* altForm, int firstCall);
// Same parameter types in the same order as acmdRouteEndTurn45: the compiler won't notice if one
// is called in place of the other.
void acmdRouteEndTurnAny(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal, const tagRPT* picked, double level,
                         uint8_t segClass, B_CListForm* form, uint8_t runKind, int runFlag, int turnSide,
                         int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize, uint8_t relayout,
                         uint8_t side, B_CListForm* altForm, int firstCall);
// Takes neither a run kind nor a segment class, and relayout is a full int, not the byte the turn
// handlers get.
void acmdRouteFaceTakeOff(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* up, const tagRPT* picked, double height,
                          B_CListForm* form, int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                          int relayout, uint8_t side, int unused);
// Two size records go in, endSize early and runSize after end; both are non-const pointers of one
// type, so their order needs care at the call.
void acmdRouteBuildRunSub(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* axis, const tagRPT* pickedPoint,
                          tagACD_RouteSize* endSize, uint8_t runKind, int runFlag, B_CListForm* form, uint8_t legMode,
                          double level, uint8_t segClass, int32_t createMode, uint8_t* continues,
                          uint8_t* joinedDirectly, uint8_t relayout, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                          uint8_t side, B_CListForm* altForm, int pairSet);
