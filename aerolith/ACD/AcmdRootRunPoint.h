// The point-input step's share of the route run record.
#pragma once
#include <cstdint>
#include "AcmdRootMember.h"
#include "AcmdRouteTempObj.h"
#include "figstore.h"
#include "geomtypes.h"

class B_CListForm;

struct tagACD_RootRunPoint {
  int32_t panelOpen;
  int32_t runKindKept;        // -1 none
  int32_t levelRefKept;       // -1 none
  double stdLength;           // standard length of the last straight run
  double memberLevel;
  uint8_t straightCont;       // the run continues the straight piece it starts on
  uint8_t secondCreator;
  tagRVCT3 startSeg;
  tagRPT3 orient;
  B_FigNode* firstMemberNode;
  B_FigNode* trackNode;
  tagRVCT3 curSeg;
  int32_t counterWord;
  B_FigNode* rebuiltJoint;
  intptr_t tempDisp1;
  B_CListForm* list1;
  uint8_t choiceKey;
  tagACD_RootMember member[4];
  B_FigNode* machineRoomNode;
  B_FigNode* retryNode;
  B_FigNode* retryNodeCopy;
  int32_t classWord;
  uint8_t bendClass;          // 0 level, 1/2 45 degrees, 3/4 other, 5/6 vertical
  uint8_t levelDir;           // 0 rising, 1 falling, 2 none
  uint8_t altStep;            // 0..2
  int32_t prevPlanKind;
  double trialPts[2];
  intptr_t tempDisp2;
  B_CListForm* list2;
  uint8_t startTaken;
  uint8_t levelKeep;
  uint8_t dispatcherByte;
  int32_t active;
  int16_t syncZid;
  tagRPT3 curPoint;
  int16_t runZid;
  int16_t secondZid;
  double startLevel;
  int16_t startSize[2];
  int32_t moved;
  int16_t dryRun;
  int32_t hiddenSection;
  ACD_CRouteTempObj* groups[2];   // deleted and cleared after every dispatch
  int32_t supportWords[2];
  uint8_t supportBytes[6];    // 1 each at load
  int32_t supportFlagWord;
  int32_t cancelFlags[2];
  double savedPick[2];
  double holdBase[2];
  double pickLevel;
  int32_t startCodeKept;
  int32_t machineRoomLevel, machineRoomSupport;
};
