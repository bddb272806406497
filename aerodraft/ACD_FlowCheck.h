// The flow check of the flow command: the flows of a run of straight members, the balance test
// of branch fittings (their red copies on the sheet "流量エラー") and the check of a whole drawing.
#pragma once
#include <vector>
#include "ACD_FlowSizeMas.h"
#include "figstore.h"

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
