// The work record of the route member-connection step.
#pragma once
#include <cstdint>
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

class B_CListForm;

// Work record of the member-connection step.
struct tagACD_RouteWork {
  double refPoint[2];
  intptr_t tempDisp1;
  B_CListForm* list1;
  intptr_t tempDisp2;
  B_CListForm* list2;
  uint8_t inputByte;
  uint8_t startByte;
  tagACD_RootMember member1;
  uint8_t member1Kind;
  tagACD_RootMember member2;
  uint8_t member2Kind;
  uint8_t hostKind;
  int16_t hostUsage;
  uint8_t stepKind;
  int16_t stepUsage;
  tagACD_RouteSize curSize;
  uint8_t sizeChanged;
  int32_t panelOpened;
  int32_t panelRunKind;       // -1 at load
  struct SizeSlot {
    int16_t sizes[6];         // width, height, two round-duct slots, two pipe slots
    double refr[4];           // gas, liquid, gas of sub-kind 16, liquid of sub-kind 17
  } slot1, slot2;
};

extern tagACD_RouteWork acmdRouteWork;

// Initialiser (run once at load; a test may run it again).
void acmdRouteWorkInit(tagACD_RouteWork* w);

// Save and restore of the host's current sizes (slot 1 and slot 2 of the work record).
void acmdRouteSaveSizes();
void acmdRouteSaveSizes2();
void acmdRouteRestoreSizes();
void acmdRouteRestoreSizes2();
