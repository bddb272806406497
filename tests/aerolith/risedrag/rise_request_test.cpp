// The rise drag asked by the host's 3-D view: the request names the flexible duct of
// drag.session, a point at its rise and a vector; "bedit 503" then takes no input, moves the rise
// by the vector along the line of the two level runs (no farther than its range) and answers in
// the request record.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
#include "figstore.h"
#include "session.h"
#include "syskit.h"
#include "drawing_view.h"

namespace {

class RiseRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(RISEDRAG_SESSION_DIR "/drag.session");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t at = text.find("run bedit 503");
    ASSERT_NE(at, std::string::npos);
    session = std::make_unique<hs::app::Session>();
    std::ostringstream err;
    ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
    zum = hs::test::drawing();
  }
  void TearDown() override {
    CCD_sCThreeDGbl.Clear();
    session.reset();
  }
  B_FigNode* duct() { return bfigNode(zum, 12); }
  std::unique_ptr<hs::app::Session> session;
  BGB_CZum* zum = nullptr;
};

TEST_F(RiseRequest, TheRiseGoesByTheVectorWithinItsRange) {
  struct Case {
    tagRPT3 dir;
    double distance;
    double riseX;
  } cases[] = {{{1, 0, 0}, 400, 3400}, {{-1, 0, 0}, 900, 2500}, {{1, 0, 0}, 5000, 4800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.riseX);
    const std::vector<tagRPT3> before = accFigPoints(duct());
    ASSERT_GE(before.size(), 4u);
    CCD_sCThreeDGbl.Clear();
    CCD_sCThreeDGbl.mode = 1;
    CCD_sCThreeDGbl.member = duct();
    CCD_sCThreeDGbl.point = before[1];   // at the rise
    CCD_sCThreeDGbl.direction = c.dir;
    CCD_sCThreeDGbl.distance = c.distance;
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", "run bedit 503\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n", err))
        << err.str();
    EXPECT_EQ(CCD_sCThreeDGbl.result, 2);
    EXPECT_EQ(CCD_sCThreeDGbl.resultNode, duct());
    const std::vector<tagRPT3> after = accFigPoints(duct());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_DOUBLE_EQ(after[1].x, c.riseX);
    EXPECT_DOUBLE_EQ(after[2].x, c.riseX);
    // The rise keeps its heights; the runs' far ends stay.
    EXPECT_DOUBLE_EQ(after[1].z, before[1].z);
    EXPECT_DOUBLE_EQ(after[2].z, before[2].z);
    EXPECT_DOUBLE_EQ(after[0].x, 1000);
    EXPECT_DOUBLE_EQ(after[3].x, 5000);
  }
}

}  // namespace

namespace {

// Asked at a point of its level run, away from the rise, the duct has no rise to move and, held
// between its sockets, no slide either: the request fails with its message and nothing moves.
TEST_F(RiseRequest, AwayFromTheRiseTheRequestFails) {
  const std::vector<tagRPT3> before = accFigPoints(duct());
  CCD_sCThreeDGbl.Clear();
  CCD_sCThreeDGbl.mode = 1;
  CCD_sCThreeDGbl.member = duct();
  CCD_sCThreeDGbl.point = {2000, 0, before[0].z};
  CCD_sCThreeDGbl.direction = {1, 0, 0};
  CCD_sCThreeDGbl.distance = 400;
  std::ostringstream err;
  ASSERT_TRUE(session->runText("run", "run bedit 503\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n", err))
      << err.str();
  EXPECT_EQ(CCD_sCThreeDGbl.result, 1);
  EXPECT_EQ(CCD_sCThreeDGbl.message, "*移動できないパターンです。");
  const std::vector<tagRPT3> after = accFigPoints(duct());
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_DOUBLE_EQ(after[i].x, before[i].x) << i;
}

}  // namespace
