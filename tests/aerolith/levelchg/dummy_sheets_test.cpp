// The clean-up of dummy connection figures after a level change on a drawing of many sheets: each
// sheet looks at its own figures, so the clean-up of every sheet costs about one pass over the
// drawing and not one pass for each sheet; what goes is the same after an undo brought it back.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "ACD/acmdslch.h"
#include "drawing_maker.h"
#include "figstore.h"
#include "figure_maker.h"
#include "host_test.h"

namespace {

// The processor time of this thread: what the work itself takes, however busy the machine is.
double seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class DummySheets : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
  }
  static B_FigNode* dummy(BGB_CSheet* sheet, const std::string& name) {
    B_FigNode* f = hs::test::makeFigure(sheet, FIG_KIND_COMPONENT);
    BFG_AttrInfo info;
    info.length = static_cast<uint32_t>(name.size() + 1);
    info.kind = 0;
    bfigAltAttrAdd(f, &info, name.c_str());
    return f;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(DummySheets, EverySheetInAboutOnePassOverTheDrawing) {
  const std::vector<std::string> names = acmdSlchDummyNames();
  std::vector<BGB_CSheet*> sheets = {hs::test::sheetsOf(zum).front()};
  for (int i = 2; i <= 8; ++i) sheets.push_back(hs::test::addSheet(zum, std::to_string(i)));
  for (BGB_CSheet* s : sheets) ASSERT_TRUE(s);
  for (int i = 0; i < 30000; ++i) hs::test::makeFigure(sheets.front(), FIG_KIND_MEMBER);
  std::vector<B_FigNode*> dummies;
  for (size_t i = 0; i < sheets.size(); ++i) dummies.push_back(dummy(sheets[i], names[i % names.size()]));
  burPartition();

  // One pass over the drawing's figures, as the yardstick.
  const double w0 = seconds();
  size_t count = 0;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) count += (n->kind & 0xFFFF) == FIG_KIND_COMPONENT;
  const double onePass = seconds() - w0;
  ASSERT_EQ(count, sheets.size());

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const double t0 = seconds();
    EXPECT_EQ(acmdSlchDeleteDummiesAll(names, zum), 1);
    const double all = seconds() - t0;
    for (B_FigNode* d : dummies) EXPECT_EQ(bfigIsAlive(d), 0);
    // Eight sheets, one of them holding the plan: a pass for each sheet would take eight.
    EXPECT_LT(all, 4 * onePass) << "clean-up " << all << " s, one pass " << onePass << " s";
    burPartition();
    // The undo brings the dummies back, and the next clean-up takes them again.
    ASSERT_EQ(BLI_CNotePilot(zum).Undo(), 1);
    for (B_FigNode* d : dummies) EXPECT_EQ(bfigIsAlive(d), 1);
  }
}

}  // namespace
