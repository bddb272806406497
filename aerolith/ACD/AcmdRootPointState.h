// The route point step's share of the route state: choices, counters, sizes, slopes, levels and
// geometry of the run being drawn.
//
// Owner: the route command's point-input step (AcmdRootPoint.cpp and its splits AcmdRootPoint_*.cpp) and the
// member connection of step 504 (AcmdRouteConnect*.cpp); they set the fields at the start of a run
// and between its segments. The segment dispatcher, the end builders and the re-layout read them
// and write back the fields noted below (the re-layout's fields are listed in Acmdrolb_Relayout.h).
// Invariants:
// - kindVariant stays in range between runs (first and second below 3, third below 2, fourth
//   below 5); the point step puts it back in range when a run starts;
// - the three slopes' slopeCount is -1 (none chosen) until a step writes a slope;
// - pieceArray is the run's point list: allocated by the point step for one run, freed by it, and
//   kept when a new drawing clears the rest of the state;
// - pendingTee is -1 while no tee of the run waits for its branch.
#pragma once
#include <cstdint>
#include "AcmdRouteSizeRec.h"
#include "bliCAEAR.h"
#include "figstore.h"
#include "geomtypes.h"

// The point step's fields of the route state.
struct tagACD_RootPointState {
  int32_t startMarker;
  B_FigNode* startMember;
  int32_t variantLow;
  tagACD_RouteSize startSize;
  tagRVCT3 lastSeg;
  uint8_t patternKeyFlag;
  uint8_t patternCounter;
  uint8_t levelFromSecond;
  uint8_t variantHigh;
  uint8_t routeMode;          // 0 none pending, 8 level trial, ...
  uint8_t lastPassOk;
  uint8_t offsetAt45;
  uint8_t runStart;
  tagRVCT3 upAxis;            // vertical reference of every creator; the engine's reference segment
  B_FigNode* curStraight;     // last straight piece made or rebuilt at the run's end; the
                              // end-connection builders and the rectangular handlers keep the
                              // joint member they rebuilt (or the end's member) here too
  uint8_t memberTracking[2];  // set by the dispatcher while the run meets a member (the first for a
                              // round or pipe run); cleared by the point step, the member
                              // connection and the tracking callback at each run and segment
  uint8_t kindVariant[4];   // 2, 2, 0, 0 at load
  uint8_t connectKind;
  uint8_t kindAllowed[4];
  uint8_t flexMode;           // 1 while the panel's connection mode is flexible connection
  B_CAEAR<tagRPT3>* pieceArray;
  char flexCode[15];
  uint8_t offsetPatternSeen;
  uint8_t reverseLayout;      // 1 while the re-layout lays the run the other way
  uint8_t prepSuppress;
  uint8_t pipeEndToggle[2];
  uint8_t altArmed;
  uint8_t altSide, altSideMirror;
  int32_t altDone;
  int32_t altRequest;
  int32_t sameLevel;
  int32_t sizeChanged;
  int32_t levelChanged;
  int32_t swapFlag;
  int16_t curSize[2];
  int16_t rememberedSize[2];
  int16_t createdSize[2];
  double trialLevel;
  double newLevel;
  double pickLevel;
  struct Slope {
    int32_t slopeCount;       // -1 none chosen (the ends' own slopes), 0 none, 1 up, 2 down: a
                              // positive count means that slopeValue applies
    int16_t den;
    double slopeValue;
  } usedSlope, panelSlope, sectionSlope;
  int32_t slopeOverride;
  int32_t transitionRefresh;
  int16_t pendingTee;         // -1 at load
};
