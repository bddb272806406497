// The red copies of the flow check on their sheet: a fitting's copy is found there after an undo
// and once the drawing was saved and opened, and finding it looks at that sheet's figures only, so
// that a plan of many figures costs the lookup nothing.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "ACD_FlowCheck.h"
#include "ACD_FlowSizeMas.h"
#include "drawing_maker.h"
#include "part_drawing.h"
#include "temp_folder.h"

namespace {

// The processor time of this thread: what the work itself takes, however busy the machine is.
double seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class FlowErrorCopy : public PartDrawing {};

TEST_F(FlowErrorCopy, FoundOnItsSheetAcrossUndoAndSaveOpen) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 2500}, {3000, 0, 2500}, 50);
  B_FigNode* other = part("PIPEPSGP", {0, 2000, 2500}, {3000, 2000, 2500}, 50);
  ASSERT_TRUE(pipe && other);
  BGB_CSheet* errors = acmdFlowCreateSheet(zum, FLOW_SHEET_ERROR, 0);
  ASSERT_TRUE(errors);
  B_FigNode* copy = acmdFlowCopyInColour(errors, pipe, 1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(acmdFlowFindErrorCopy(errors, pipe), copy);
  EXPECT_EQ(acmdFlowFindErrorCopy(errors, other), nullptr);
  EXPECT_EQ(acmdFlowFindErrorCopy(nullptr, pipe), nullptr);
  burPartition();

  // Deleted, then brought back by the undo.
  ASSERT_EQ(bobjDelete(copy, 0), 0);
  burPartition();
  EXPECT_EQ(acmdFlowFindErrorCopy(errors, pipe), nullptr);
  ASSERT_EQ(BLI_CNotePilot(zum).Undo(), 1);
  EXPECT_EQ(acmdFlowFindErrorCopy(errors, pipe), copy);

  // Saved and opened: the copy of the opened drawing, and none for the other pipe.
  TempFolder dir("flow_error_copy");
  std::string err;
  ASSERT_TRUE(hs::test::saveDrawing(dir.file("flow.drw"), &err)) << err;
  ASSERT_TRUE(hs::test::openDrawing(dir.file("flow.drw"), &err)) << err;
  zum = hs::test::drawing();
  ASSERT_TRUE(zum);
  BGB_CSheet* opened = acmdFlowGetSheet(zum, FLOW_SHEET_ERROR);
  ASSERT_TRUE(opened);
  B_FigNode* pipeNow = bfigNode(zum, pipe->id);
  B_FigNode* otherNow = bfigNode(zum, other->id);
  ASSERT_TRUE(pipeNow && otherNow);
  B_FigNode* found = acmdFlowFindErrorCopy(opened, pipeNow);
  ASSERT_TRUE(found);
  EXPECT_EQ(bfigGetNodeSheet(found), opened);
  EXPECT_EQ(acmdFlowFindErrorCopy(opened, otherNow), nullptr);
  // The copy is removed by the clean-up of the sheet, and the plan's pipes stay.
  acmdFlowDeleteGrpFigFromErrorSheet(zum);
  EXPECT_EQ(acmdFlowFindErrorCopy(opened, pipeNow), nullptr);
  EXPECT_TRUE(bfigIsAlive(pipeNow) && bfigIsAlive(otherNow));
}

TEST_F(FlowErrorCopy, ALookupCostsWhatTheErrorSheetHoldsNotThePlan) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 2500}, {3000, 0, 2500}, 50);
  ASSERT_TRUE(pipe);
  for (int i = 0; i < 20000; ++i) figure();
  BGB_CSheet* errors = acmdFlowCreateSheet(zum, FLOW_SHEET_ERROR, 0);
  B_FigNode* copy = acmdFlowCopyInColour(errors, pipe, 1);
  ASSERT_TRUE(copy);
  // One walk of the plan's figures, as the yardstick.
  const double w0 = seconds();
  size_t count = 0;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) count += bfigIsAlive(n) == 1;
  const double oneWalk = seconds() - w0;
  ASSERT_GT(count, 20000u);
  // Fifty lookups take less than that one walk: none of them walks the plan.
  const double l0 = seconds();
  for (int i = 0; i < 50; ++i) ASSERT_EQ(acmdFlowFindErrorCopy(errors, pipe), copy);
  const double lookups = seconds() - l0;
  EXPECT_LT(lookups, oneWalk) << "50 lookups " << lookups << " s, one walk " << oneWalk << " s";
}

}  // namespace
