// Small helpers that live with the slope command and serve the rise/drop symbol command and the
// duct end command too: the initialisers of the request records they hand to the drawing
// database or keep between their steps. They hold no state.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;
struct tagBFG_JointNodesReq;
struct tagZFG_PieceCreateRec;

// The work record of the duct end command: a number and a second number (-1 while unset), the
// member it concerns, a word, two words, four flag bytes and four points.
struct tagACD_DdcWork {
  int16_t number = -1;
  int32_t number2 = -1;
  B_FigNode* member = nullptr;
  int16_t word = 0;
  int32_t words[2] = {0, 0};
  uint8_t flags[4] = {0, 0, 0, 0};
  tagRPT3 points[4];
};

// The node list the duct end command keeps: two words and the nodes.
struct tagACD_DdcNodeArray {
  int32_t word = 0;
  int32_t word2 = 1;
  CArray<B_FigNode*> nodes;
};

// Numbers unset (-1), member none, every other field 0 and every point at the origin.
void acmdDdcWorkInit(tagACD_DdcWork* rec);
// The joint-nodes request (bfg_jointnodes.h) made empty: no members, ports 0, word 0, no nodes.
void acmdNodeArrayRecInit(tagBFG_JointNodesReq* rec);
// The node list made empty: first word 0, second word 1.
void acmdNodeArrayParmInit(tagACD_DdcNodeArray* rec);
// The piece-creation record (zfg_bridgepiece.h) made empty: every field 0, every real 0.0.
void acmdWorkRecClear(tagZFG_PieceCreateRec* rec);
