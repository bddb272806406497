// The drivers of the drawing command library: the step number from the event at 1600, the
// analysis under the build's step base, and the reports at each driver's three sites.
#include <gtest/gtest.h>
#include <vector>
#include "ACMDSRCMR.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

#if defined(ADFT_SANITARY)
constexpr int16_t kFirst = 601;
constexpr int16_t kOther = 501;   // the other build's first step
#else
constexpr int16_t kFirst = 501;
constexpr int16_t kOther = 601;
#endif

std::vector<uint32_t> diagErrors() {
  std::vector<uint32_t> out;
  for (const auto& e : hs::events())
    if (e.kind == "diag" && e.detail == "error") out.push_back(uint32_t(e.code));
  return out;
}

class DraftDriver : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    saved = adftSteps_unit;
  }
  void TearDown() override {
    adftSteps_unit = saved;
    HostTest::TearDown();
  }
  tagACMD_CmdSteps saved{};
};

// The unit command (four steps, sites 0x5A, 0x63, 0x6B) carries no step of this library's own
// subsystems, so its table can be filled here without touching a built command.
int g_calls = 0;
int g_result = 1;
int unitStep(tagBCD_IF_Item*) {
  ++g_calls;
  return g_result;
}

TEST_F(DraftDriver, TheRequestedStepIsTakenAt1600AndAnalysedUnderTheBuildsBase) {
  const uint32_t base =
      (adftSteps_unit.source ? *adftSteps_unit.source : LDE_CSourceInfo(ADFT_SEARCH_SOURCE)).base();
  for (int k = 0; k < 4; ++k) adftSteps_unit.funcs[k] = unitStep;
  struct Case {
    int16_t requested;
    int handlerResult;
    int expected;
    std::vector<uint32_t> reports;
  };
  const Case cases[] = {
      {int16_t(kFirst + 1), 1, 1, {}},
      {int16_t(kFirst + 3), 1, 1, {}},
      {int16_t(kFirst + 3), 0, 0, {base | 0x6B}},      // the step failed
      {int16_t(kFirst + 4), 1, 0, {base | 0x5A}},      // past the command's four steps
      {kOther, 1, 0, {base | 0x5A}},                   // the other build's numbering
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    hs::resetAll();
    g_calls = 0;
    g_result = c.handlerResult;
    adftSteps_unit.stepNo = 0;
    tagBCD_IF_Item item{};
    item.counter = 1600;
    item.reqStep = c.requested;
    EXPECT_EQ(acmdUnitDriver(&item), c.expected);
    EXPECT_EQ(adftSteps_unit.stepNo, c.requested);
    EXPECT_EQ(item.counter, 1601);
    EXPECT_EQ(diagErrors(), c.reports);
  }
}

TEST_F(DraftDriver, AMatrixRefusalKeepsTheReasonAndResetsTheStatus) {
  const uint32_t base =
      (adftSteps_unit.source ? *adftSteps_unit.source : LDE_CSourceInfo(ADFT_SEARCH_SOURCE)).base();
  for (int k = 0; k < 4; ++k) adftSteps_unit.funcs[k] = unitStep;
  g_calls = 0;
  adftSteps_unit.status = 7;
  adftSteps_unit.stepNo = kFirst;
  hs::wizard::refuseMatrix(0x4711);
  tagBCD_IF_Item item{};
  item.counter = 1100;
  EXPECT_EQ(acmdUnitDriver(&item), 0);
  EXPECT_EQ(item.error, 0x4711);
  EXPECT_EQ(item.counter, 1101);
  EXPECT_EQ(adftSteps_unit.status, 1);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(diagErrors(), (std::vector<uint32_t>{base | 0x63}));
}

TEST_F(DraftDriver, AStepNotBuiltYetTellsTheHost) {
  for (int k = 0; k < 4; ++k) adftSteps_unit.funcs[k] = nullptr;
  tagBCD_IF_Item item{};
  item.counter = 1600;
  item.reqStep = kFirst;
  EXPECT_EQ(acmdUnitDriver(&item), 0);
  EXPECT_EQ(DWORD(item.error), DWORD(ERROR_CALL_NOT_IMPLEMENTED));
}

// The step a run asks for is the run's own: a step that an earlier run left in the command's
// slot does not answer for a step number the command does not have.
TEST_F(DraftDriver, OnlyAStepOfTheCommandIsReportedAsNotBuilt) {
  namespace wz = hs::wizard;
  if (!wz::hasLookup()) wz::addLookup("draft", reinterpret_cast<BCD_SearchFunc>(&ADFT_SEARCH_EXPORT));
  for (int k = 0; k < 4; ++k) adftSteps_unit.funcs[k] = nullptr;
  struct Case {
    int16_t step;
    bool notBuilt;   // the report names the step as not built yet
  };
  // A step of the command first, then steps it does not have, then the first step again.
  const Case cases[] = {{int16_t(kFirst + 1), true}, {kOther, false}, {int16_t(kFirst + 4), false}, {kFirst, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    wz::takeErrors();
    EXPECT_FALSE(wz::start("unit " + std::to_string(c.step)));
    const std::vector<std::string> errors = wz::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string step = "(step " + std::to_string(c.step) + ")";
    EXPECT_NE(errors[0].find(step), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("not built yet") != std::string::npos, c.notBuilt) << errors[0];
    wz::end();
  }
}

}  // namespace
