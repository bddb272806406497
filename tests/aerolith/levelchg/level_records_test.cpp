// The level change's kept drawing settings and its dummy connection names and clean-up.
#include <gtest/gtest.h>

#include "ACD/acmdslch.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

class LevelRecords : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(LevelRecords, TheDummyNamesAreSixVariantsOfTheCode) {
  const std::vector<std::string> names = acmdSlchDummyNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], "A0SS0%SETUZOKUDUMMY");
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i][1], char('0' + i));
    EXPECT_EQ(names[i].substr(2), std::string(acmdSlchDummyCode()).substr(2));
  }
  EXPECT_EQ(acmdSlchDummyNames(), names);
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
  s->general.bokiOn = 7;
  none.Restore();
  EXPECT_EQ(s->general.bokiOn, 7);
}

TEST_F(LevelRecords, ADrawingWithoutFiguresLosesNothing) {
  EXPECT_EQ(acmdSlchDeleteDummiesAll(acmdSlchDummyNames(), zum), 1);
  EXPECT_EQ(acmdSlchDeleteDummiesAll(acmdSlchDummyNames(), nullptr), 1);
}

}  // namespace
