// The re-layout's share of the route state: the geometry, flags and counters of its attempts.
//
// Owner: the re-layout engine (Acmdrolb_Relayout*.cpp). The point step and the member connection
// clear the pending corrections and the two inclined-plane flags when a run or a segment starts.
// portConfirm and machineRoomValue are only read: no step sets them yet, so they stay 0. Invariants:
// - pendingA..pendingD are the corrections a failed attempt prepares for the next one; while one is
//   set a failed attempt does not advance the pattern, and an attempt that fails with its own
//   pending correction drops it;
// - relayoutPts is the rise line only while pendingA is set; pendingDCorrection only while pendingD
//   is set (the attempt clears it otherwise);
// - relayoutWidth is -1 between layouts.
// The fields' roles as the engine uses them are listed in Acmdrolb_Relayout.h.
#pragma once
#include <cstdint>
#include "bliCAEAR.h"
#include "geomtypes.h"

// The re-layout's fields of the route state.
struct tagACD_RouteRelayoutState {
  uint8_t relayoutFlag;
  int32_t pattern;
  tagRPT3 relayoutPts[2];     // the rise line to the end's member (pendingA)
  uint8_t relayoutKind;
  uint8_t pendingA;           // 1: the next attempt lays the rise line relayoutPts first
  uint8_t pendingB;           // 1: the next attempt starts from the remembered special point
  uint8_t riseBridge;         // 1 while the pending rise (pendingA) is a gap that a rise
                              // socket or an S-bend takes up: the next attempt lays that fitting
  tagRPT3 moveVec;            // the remembered special point (moveVec, relayoutPt) and its value
  tagRPT3 relayoutPt;
  double specialValue;
  uint8_t pendingC;           // 1: the far end's equipment was re-levelled for the next attempt
  uint8_t pendingD;           // 1: the next attempt applies the 45-degree correction below
  double pendingDCorrection[2];
  tagRPT3 secondPlaneVector;  // the inclined work plane's second vector (the ends' side axis)
  uint8_t inclinedPlane;
  uint8_t inclinedPlane2;
  uint8_t faceRec[2][32];
  // Kept by the re-layout of the run being drawn (the pattern, the variant counters and the
  // pending corrections of its attempts live in the re-layout fields above).
  uint8_t legCase;            // the side-end leg's case (0 none, 1 to 5), read by the re-layout
  uint8_t portConfirm;        // 1 after the user confirmed the connection at an equipment port
  uint8_t forcedOffset;       // 1 makes the next attempt lay the ends as an offset
  uint8_t legInProgress[2];   // set while the legs of an attempt are built
  int32_t socketDone;         // 1 when the collinear fallback joined the ends with a socket
  int16_t relayoutWidth;      // the working size's width during a layout, -1 between layouts
  uint8_t machineRoomValue;   // non-zero when the machine-room rise may re-level the far end
  // The scratch point list of one re-layout: created by its entry, which lends it to the segment
  // builder as the run's point list while the engine works (the builder notes its junction points
  // there, not in the run's own list), and destroyed when the entry returns; null otherwise.
  B_CAEAR<tagRPT3>* scratchPoints;
};
