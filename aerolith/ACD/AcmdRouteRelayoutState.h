// The re-layout's share of the route state: the geometry, flags and counters of its attempts.
#pragma once
#include <cstdint>
#include "geomtypes.h"

// The re-layout's fields of the route state.
struct tagACD_RouteRelayoutState {
  uint8_t relayoutFlag;
  int32_t relayoutWord;
  tagRPT3 relayoutPts[2];
  uint8_t relayoutKind;
  uint8_t relayoutBytes[2];
  uint8_t riseBridge;         // 1 while the pending rise (relayoutBytes[0]) is a gap that a rise
                              // socket or an S-bend takes up: the next attempt lays that fitting
  tagRPT3 moveVec;
  tagRPT3 relayoutPt;
  double relayoutD;
  uint8_t relayoutB[2];
  double relayoutD2[2];
  tagRPT3 relayoutPts2[2];
  uint8_t slopeLock;
  uint8_t faceFlag;
  uint8_t faceRec[2][32];
  double relayoutD3[2];
  uint8_t relayoutByte;
  // Kept by the re-layout of the run being drawn (the pattern, the variant counters and the
  // pending corrections of its attempts live in the re-layout fields above).
  uint8_t legCase;            // the side-end leg's case (0 none, 1 to 5), read by the re-layout
  uint8_t portConfirm;        // 1 after the user confirmed the connection at an equipment port
  uint8_t forcedOffset;       // 1 makes the next attempt lay the ends as an offset
  uint8_t legInProgress[2];   // set while the legs of an attempt are built
  int32_t socketDone;         // 1 when the collinear fallback joined the ends with a socket
  int16_t relayoutWidth;      // the working size's width during a layout, -1 between layouts
  uint8_t pipeLinkValue;      // pipe-link value of a start beside a member (machine-room mode)
  uint8_t machineRoomValue;   // non-zero when the machine-room rise may re-level the far end
};
