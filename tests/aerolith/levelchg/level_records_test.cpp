// The level change's kept drawing settings and its dummy connection names and clean-up.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD/acmdslch.h"
#include "codekit.h"
#include "figstore.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// Checks three helpers of the level change against a fresh drawing that the fixture makes for each
// test. The dummy connection names come first, as a list that the clean-up tests then pass on to
// the delete calls. The settings test writes the drawing's own annotation fields, lets a keeper
// override them and expects the old values back. The clean-up tests put components on two sheets
// and tell by whether each node is still alive which ones a call removed.
class LevelRecords : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(LevelRecords, TheDummyNamesAreSixVariantsOfTheCode) {
  const std::vector<std::string> names = acmdSlchDummyNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], "A0SS0%SETUZOKUDUMMY");
  for (size_t i = 0; i < names.size(); ++i) {
    // Only the second character differs between the names: index 0 gives "A0SS0%SETUZOKUDUMMY" and
    // index 5 gives "A5SS0%SETUZOKUDUMMY".
    EXPECT_EQ(names[i][1], char('0' + i));
    EXPECT_EQ(names[i].substr(2), std::string(acmdSlchDummyCode()).substr(2));
  }
  EXPECT_EQ(acmdSlchDummyNames(), names);
  // Filled again, a list holds the six names once.
  std::vector<std::string> again = names;
  acmdSlchDummyNamesFill(&again);
  EXPECT_EQ(again, names);
}

TEST_F(LevelRecords, TheAnnotationSettingsAreKeptAndGivenBack) {
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(s, nullptr);
  const struct {
    const char* what;
    uint8_t place, draw;
    int annotations;
    uint8_t placeDuring, drawDuring;
  } cases[] = {
      {"shown, both off", 0, 0, 1, 1, 1},
      {"shown, placed as 2", 2, 0, 1, 2, 1},
      {"not shown", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    s->general.bokiMode = c.place;
    s->general.bokiOn = c.draw;
    ACD_CSlchShokiKeep keep;
    keep.Keep(zum, c.annotations);
    EXPECT_EQ(s->general.bokiMode, c.placeDuring) << c.what;
    EXPECT_EQ(s->general.bokiOn, c.drawDuring) << c.what;
    keep.Restore();
    EXPECT_EQ(s->general.bokiMode, c.place) << c.what;
    EXPECT_EQ(s->general.bokiOn, c.draw) << c.what;
  }
  // Without a drawing nothing is kept and nothing is written back.
  ACD_CSlchShokiKeep none;
  none.Keep(nullptr, 1);
  // Written after Keep, so a Restore that put back any other value would show up as something
  // other than 7.
  s->general.bokiOn = 7;
  none.Restore();
  EXPECT_EQ(s->general.bokiOn, 7);
}

TEST_F(LevelRecords, ADrawingWithoutFiguresLosesNothing) {
  EXPECT_EQ(acmdSlchDeleteDummiesAll(acmdSlchDummyNames(), zum), 1);
  EXPECT_EQ(acmdSlchDeleteDummiesAll(acmdSlchDummyNames(), nullptr), 1);
}

// Components carrying a dummy connection name that join no two figures go, each once, on every
// sheet of the drawing; other components stay.
TEST_F(LevelRecords, DummiesJoiningNothingGoOnEverySheet) {
  ASSERT_FALSE(hs::test::sheetsOf(zum).empty());
  BGB_CSheet* first = hs::test::sheetsOf(zum).front();
  BGB_CSheet* second = hs::test::addSheet(zum, "2");
  ASSERT_NE(second, nullptr);
  auto named = [](BGB_CSheet* sheet, const char* text) {
    B_FigNode* f = hs::test::makeFigure(sheet, FIG_KIND_COMPONENT);
    if (text) {
      BFG_AttrInfo info;
      // The length counts the terminating null, so the stored text stays a complete C string.
      info.length = static_cast<uint32_t>(std::strlen(text) + 1);
      info.kind = 0;
      bfigAltAttrAdd(f, &info, text);
    }
    return f;
  };
  const std::vector<std::string> names = acmdSlchDummyNames();
  B_FigNode* dummy1 = named(first, names[0].c_str());
  // The first and last variants are used, one on each sheet, so a match on the unchanged code
  // alone would leave this one alive.
  B_FigNode* dummy2 = named(second, names[5].c_str());
  B_FigNode* other = named(first, "A0SS0%OTHER");
  B_FigNode* plain = named(second, nullptr);
  EXPECT_EQ(acmdFindName(names, names[3].c_str()), 1);
  EXPECT_EQ(acmdFindName(names, "A0SS0%OTHER"), 0);
  EXPECT_EQ(acmdFindName(names, nullptr), 0);
  // One sheet: only its dummy goes.
  EXPECT_EQ(acmdSlchDeleteDummies(names, second), 1);
  EXPECT_EQ(bfigIsAlive(dummy2), 0);
  // The name matches here too, so its survival shows that the call keeps to the sheet given.
  EXPECT_EQ(bfigIsAlive(dummy1), 1);
  EXPECT_EQ(acmdSlchDeleteDummiesAll(names, zum), 1);
  EXPECT_EQ(bfigIsAlive(dummy1), 0);
  EXPECT_EQ(bfigIsAlive(other), 1);
  EXPECT_EQ(bfigIsAlive(plain), 1);
  EXPECT_EQ(acmdSlchDeleteDummies(names, nullptr), 1);
}

}  // namespace
