// Temporary text displays: shown on a drawing with their texts and places, gone once deleted,
// refused without a drawing or a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdsptemptext.h"
#include "figstore_internal.h"
#include "host_test.h"
#include "temptext_internal.h"

namespace {

B_CFormString label(const char* text, double x, double y, uint32_t align) {
  B_CFormString s(text);
  s.str.x = x;
  s.str.y = y;
  // The alignment code sits from bit 16 up, so 8 is stored as 0x80000; the assignment also
  // replaces whatever other flags the form had.
  s.str.flags = align << 16;
  return s;
}

using TempText = HostTest;

TEST_F(TempText, TextsAreShownUntilTheDisplayIsDeleted) {
  const int16_t zid = hs::fig::currentDrawing()->zid;
  const B_CFormString two[] = {label("1", 10, 20, 8), label("2", -5, 0, 4)};
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  BDP_HTEMP a = bdspTempText(zid, &info, two, 2);
  // Handle 1 stands for no display, so a real handle has to be greater, and a later display gets a
  // greater one than an earlier display.
  ASSERT_GT(a, BDP_HTEMP(1));
  BDP_HTEMP b = bdspTempText(zid, nullptr, &two[1], 1);
  ASSERT_GT(b, a);
  const std::vector<B_CFormString> shownA = hs::fig::tempTexts(a);
  ASSERT_EQ(shownA.size(), 2u);
  EXPECT_EQ(shownA[0].text, "1");
  EXPECT_EQ(shownA[0].str.x, 10);
  EXPECT_EQ(shownA[0].str.y, 20);
  EXPECT_EQ((shownA[0].str.flags >> 16) & 0xF, 8u);
  EXPECT_EQ(shownA[1].text, "2");
  // Counts texts, not displays: two under a and one under b.
  EXPECT_EQ(hs::fig::liveTempTexts().size(), 3u);
  const hs::fig::TempDisplay& shown = hs::fig::tempDisplays().back();
  EXPECT_EQ(shown.handle, b);
  // The second display was made without a BDP_CTempInf, which leaves its colour 0.
  EXPECT_EQ(shown.color, 0u);
  for (const hs::fig::TempDisplay& t : hs::fig::tempDisplays())
    if (t.handle == a) { EXPECT_EQ(t.color, 0x7F100012u); }
  // bdspTempDel overwrites the handle passed to it with 1, so a copy is kept to look the deleted
  // display up afterwards.
  const BDP_HTEMP deleted = a;
  ASSERT_EQ(bdspTempDel(&a), 1);
  EXPECT_EQ(a, BDP_HTEMP(1));
  EXPECT_TRUE(hs::fig::tempTexts(deleted).empty());
  // Deleting a takes both its texts; the "2" that remains is b's, made from the same form.
  const std::vector<B_CFormString> left = hs::fig::liveTempTexts();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].text, "2");
  ASSERT_EQ(bdspTempDel(&b), 1);
  EXPECT_TRUE(hs::fig::liveTempTexts().empty());
}

TEST_F(TempText, NoDrawingOrNoTextShowsNothing) {
  const B_CFormString one[] = {label("1", 0, 0, 4)};
  const int16_t zid = hs::fig::currentDrawing()->zid;
  struct Case {
    int16_t zid;
    const B_CFormString* texts;
    // Each case spoils one argument only: the drawing number, the text pointer, then the count.
    int count;
  } cases[] = {{int16_t(zid + 40), one, 1}, {zid, nullptr, 1}, {zid, one, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(bdspTempText(c.zid, nullptr, c.texts, c.count), BDP_HTEMP(1));
    EXPECT_TRUE(hs::fig::liveTempTexts().empty());
  }
}

}  // namespace
