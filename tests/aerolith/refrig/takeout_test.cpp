// The branch take-out on a refrigerant pipe, on a stand-in drawing: the fitting of each branch
// division, the outlet chosen by the cursor, a sloped stretch refused, and the branch kit that
// falls back to the system's own kit with its message once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ACC_ReibaiBunki.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "parts_library.h"
#include "part_drawing.h"
#include "part_record.h"
#include "refrig_pipe.h"
#include "temp_folder.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

class TakeOut : public PartDrawing {
 protected:
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return refrigPipe(zum, sheet, s, e); }
  ZGB_CReibai& settings() { return ZGB_sCSys.GetShoki(zum)->reibai; }
  std::vector<std::string> keyed() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(std::to_string(e.code) + ":" + e.text);
    hs::clearEvents();
    return out;
  }
  static std::string code(B_FigNode* n) {
    char buf[16] = {};
    zfigBziGetBziCode(n, buf);
    return buf;
  }
};

TEST_F(TakeOut, TheBranchDivisionChoosesTheTee) {
  const struct {
    uint8_t division;
    const char* code;
  } cases[] = {{1, "ZCU1T92S00"}, {0, "ZCU1T92L00"}, {3, "ZCU1T92L00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.division));
    hs::resetAll();
    SetUp();
    settings().SetBunkiKbn(c.division);
    B_FigNode* p = pipe({0, 0, 2650}, {4000, 0, 2650});
    ACC_CReibaiBunki t;
    ASSERT_EQ(t.SetPipe(p, {1500, 300, 0}, 0), 0);
    EXPECT_GT(t.form.GetEntryNum(), 0u);   // the preview outline, nothing made yet
    EXPECT_EQ(hs::test::figures(zum).size(), 1u);
    ASSERT_EQ(t.Rebuild(), 0);
    ASSERT_NE(t.created, nullptr);
    EXPECT_EQ(code(t.created), c.code);
    // The tee stands on the pipe at the pick's foot; the pipe is cut at its two run ports.
    EXPECT_EQ(hs::test::axisOf(t.created).at(0).x, 1500);
    EXPECT_EQ(hs::test::axisOf(t.created).at(0).y, 0);
    EXPECT_EQ(hs::test::figures(zum).size(), 3u);
  }
}

TEST_F(TakeOut, TheOutletNearestTheCursorIsChosenTheLowerOnATie) {
  B_FigNode* p = pipe({0, 0, 2650}, {4000, 0, 2650});
  ACC_CReibaiBunki t;
  ASSERT_EQ(t.SetPipe(p, {2000, 0, 0}, 0), 0);
  tagRVCT3 o{};
  ASSERT_EQ(t.Track({2000, -900, 0}, &o, 0), 0);
  EXPECT_EQ(t.outlet, 1);
  EXPECT_LT(o.e.y, 0);
  ASSERT_EQ(t.Track({2000, 900, 0}, &o, 0), 0);
  EXPECT_EQ(t.outlet, 0);
  EXPECT_GT(o.e.y, 0);
  // On the pipe's axis both outlets are as far: the lower number stays, the third never wins.
  ASSERT_EQ(t.Track({3000, 0, 0}, &o, 0), 0);
  EXPECT_EQ(t.outlet, 0);
  t.outletLocked = 1;
  ASSERT_EQ(t.Track({2000, -900, 0}, &o, 0), 0);
  EXPECT_EQ(t.outlet, 0);
}

TEST_F(TakeOut, ASlopedStretchTakesNoBranch) {
  B_FigNode* p = pipe({0, 0, 2650}, {4000, 0, 2000});
  ACC_CReibaiBunki t;
  EXPECT_EQ(t.SetPipe(p, {2000, 0, 0}, 0), -1);
  EXPECT_EQ(t.pipe, nullptr);
}

TEST_F(TakeOut, AMissingKitFallsBackToTheSystemsKitWithItsMessageOnce) {
  TempFolder data("reibai_kit");
  ASSERT_FALSE(data.path.empty());
  std::filesystem::create_directories(data.path + "/SUBSET");
  parts_library::writeComponents(data.path + "/SUBSET/REIBAIBK.NCP", {{"REIBAI-BK1", -150, -100, 150, 100, 60}},
                                 {{"REIBAI-BK1", -150, 0, 0, -1, 0, 0, 4, "JREI", 15.88, 9.52},
                                  {"REIBAI-BK1", 0, 100, 0, 0, 1, 0, 4, "JREI", 15.88, 9.52},
                                  {"REIBAI-BK1", 0, -100, 0, 0, -1, 0, 4, "JREI", 15.88, 9.52},
                                  {"REIBAI-BK1", 150, 0, 0, 1, 0, 0, 4, "JREI", 15.88, 9.52}});
  BGB_sCSys.pathData.SetDirs(data.path + "/", data.path + "/");
  settings().SetBunkiKbn(2);
  settings().SetBunkInfo("BK-99", "NOLIB");
  B_FigNode* p = pipe({0, 0, 2650}, {4000, 0, 2650});
  hs::clearEvents();
  ACC_CReibaiBunki t;
  ASSERT_EQ(t.SetPipe(p, {2000, 0, 0}, 0), 0);
  tagRVCT3 o{};
  t.Track({2000, -900, 0}, &o, 0);
  const std::string missing = std::to_string(ACC_MSG_REIBAI_KIT) + ":" + ACC_REIBAI_KIT_MISSING;
  EXPECT_EQ(keyed(), std::vector<std::string>{missing});
  ASSERT_EQ(t.Rebuild(), 0);
  EXPECT_TRUE(keyed().empty());
  ASSERT_NE(t.created, nullptr);
  EXPECT_EQ(hs::test::codeOf(t.created), "REIBAI-BK1");
  // The outlet the cursor chose is the kit's branch port below the pipe.
  EXPECT_EQ(o.e.x, 2000);
  EXPECT_EQ(o.e.y, -100);
  // Without the system's kit either, nothing is built and the other message is shown.
  std::filesystem::remove(data.path + "/SUBSET/REIBAIBK.NCP");
  B_FigNode* q = pipe({0, 5000, 2650}, {4000, 5000, 2650});
  ACC_CReibaiBunki none;
  EXPECT_EQ(none.SetPipe(q, {2000, 5000, 0}, 0), -1);
  EXPECT_EQ(keyed(), std::vector<std::string>{std::to_string(ACC_MSG_REIBAI_KIT) + ":" + ACC_REIBAI_NO_TAKEOUT});
}

}  // namespace
