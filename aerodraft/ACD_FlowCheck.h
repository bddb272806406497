// The flow check of the flow command: the flows of a run of straight members, the balance test
// of branch fittings (their red copies on the sheet "流量エラー") and the check of a whole drawing.
#pragma once
#include <vector>
#include "ACD_FlowSizeMas.h"
#include "figstore.h"
#include "mfc/afxstr.h"

// The port flows of a member (negative: no flow given); false when the member keeps none.
bool acmdFlowReadValues(B_FigNode* member, std::vector<double>* values);
// Writes one flow per port; false when the member refused them.
bool acmdFlowWriteValues(B_FigNode* member, const std::vector<double>& values);

// The balance rule of a branch fitting: over the given (not negative) port flows, the largest
// differs from the sum of the others by more than `tolerance` percent of the largest. A fitting
// whose largest flow is 0 is never in error; a difference equal to the tolerance passes.
bool acmdFlowIsUnbalanced(const std::vector<double>& values, double tolerance);

// A straight member that takes a flow input (a straight piece of the pipe family), and a branch
// fitting whose port flows are tested (a pipe part with three ports or more).
bool acmdFlowIsRunMember(B_FigNode* node);
// A live member of the product's member kind that belongs to the pipe family.
bool acmdFlowIsPipeMember(B_FigNode* node);
// The route colourer: copies figures onto a result sheet in a highlight colour. A duct or pipe
// member becomes its outline (one area for each outline polygon, painted in the fill colour and
// outlined in the line colour, or in the member's own colour while the member attribute is kept;
// grouped, and an identical outline on the sheet before goes); any other figure a copy in the
// line colour. Built on the stack for one colouring pass; a sheet it was not given but owns, and a
// temporary drawing its user opened for it, go with it.
class ACD_VRXCol {
 public:
  ACD_VRXCol() = default;
  ~ACD_VRXCol();
  ACD_VRXCol(const ACD_VRXCol&) = delete;
  ACD_VRXCol& operator=(const ACD_VRXCol&) = delete;
  void SetSheet(BGB_CSheet* target);
  void SetKeepAttr(int flag) { keepAttr = flag; }
  void SetColors(uint32_t fillColour, uint32_t lineColour);
  // The colours are given and a target sheet is there (and a temporary drawing when one is needed).
  int IsReady() const;
  // Both colours set to the colour and, when ready, the figure copied: the copy, null none.
  B_FigNode* ColorFigure(B_FigNode* figure, uint32_t colour);

  CString name;                 // not read by the flow command
  uint32_t fill = 0;            // colour of painted areas (a colour word)
  uint32_t line = 0;            // colour of lines and outlines
  int16_t tempZid = 0;          // a temporary drawing opened by the user, 0 none
  BGB_CSheet* sheet = nullptr;  // the sheet that receives the copies
  int colorsSet = 0;
  int needsDrawing = 0;
  int ownsSheet = 1;
  int keepAttr = 0;             // outlines keep the member's own colour
};

// Copies the figure onto the sheet in the framekit standard colour of that number: a duct or pipe
// member as its outline (one area for each outline polygon, outlined in the member's own colour,
// painted in the colour, grouped; an identical outline there before goes), any other figure as a
// copy in that colour. The copy, or null when nothing was copied.
B_FigNode* acmdFlowCopyInColour(BGB_CSheet* sheet, B_FigNode* figure, int colourNo);
bool acmdFlowIsCheckedFitting(B_FigNode* node);
// A fitting whose sizes follow the pipes it joins: a pipe part of two ports that is not straight
// (an elbow, a socket, a reducer).
bool acmdFlowIsFollowingFitting(B_FigNode* node);

// The run of a picked straight member: the two-ended members reached from both of its ends up to
// the next branch fitting or dead end (the picked one first), and the branch fittings where the
// run ends with the port at which it enters each.
struct tagACD_FlowRunEnd {
  B_FigNode* fitting;
  int port;
};
void acmdFlowCollectRun(B_FigNode* picked, std::vector<B_FigNode*>* run, std::vector<tagACD_FlowRunEnd>* ends);

// A branch fitting that a pipe-size change touches and its red copy on the sheet "流量エラー"
// (the copy goes once the fitting's sizes changed).
struct tagBunkiErrorNodeInfo {
  B_FigNode* fitting;
  B_FigNode* copy;
};

// The red copy of a fitting on the error sheet (an outline group drawn as the fitting's outline,
// or a copy of the same part code standing at the same place), or null.
B_FigNode* acmdFlowFindErrorCopy(BGB_CSheet* errorSheet, B_FigNode* fitting);

// Tests each fitting: one in error is copied in red onto the sheet "流量エラー" of the current
// drawing (made when missing; an older copy of the fitting there is replaced); the red copy of one
// that balances is removed. 1.
ADFT_EXPORT int acmdFlowDisplayFlowCheckResult(std::vector<B_FigNode*> fittings, double tolerance);
// The check of a whole drawing: every branch fitting of the product's members is tested anew
// (the error sheet's copies are made again) when `check` is non-zero. 0 when checking with a
// tolerance not above 0, else 1.
ADFT_EXPORT int acmdFlowCreateBokiFigAndCheckFlow(BGB_CZum* zum, int check, double tolerance);
