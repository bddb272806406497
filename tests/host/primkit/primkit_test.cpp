// Memory streams with structured save and load, and path texts shortened for a caption.
#include <gtest/gtest.h>
#include "primkit.h"
#include "win32/win32_internal.h"

namespace {

TEST(PrimStream, LoadReturnsWhatSaveWroteInOrder) {
  B_CMemoryStream out;
  B_CStreamStructSave save(out);
  EXPECT_TRUE(bstreamSave(save, 0xDEADBEEFu));
  EXPECT_TRUE(bstreamSave(save, CString("1階 storey")));
  EXPECT_TRUE(bstreamSave(save, CString("")));
  EXPECT_TRUE(bstreamSave(save, 7u));
  EXPECT_EQ(out.n(), 4u + 4 + 10 + 4 + 4);
  B_CMemoryStream in(out.p(), out.n());
  B_CStreamStructLoad load(in);
  uint32_t a = 0, d = 0;
  CString b, c = "x";
  EXPECT_TRUE(bstreamLoad(load, a));
  EXPECT_TRUE(bstreamLoad(load, b));
  EXPECT_TRUE(bstreamLoad(load, c));
  EXPECT_TRUE(bstreamLoad(load, d));
  EXPECT_EQ(a, 0xDEADBEEFu);
  EXPECT_EQ(b, "1階 storey");
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(d, 7u);
  EXPECT_FALSE(bstreamLoad(load, d));   // nothing left
  EXPECT_EQ(d, 7u);
}

TEST(PrimStream, TruncatedOrLyingLengthsAreRefused) {
  const unsigned char lying[] = {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'};   // a text "of" 2 GB
  B_CMemoryStream in(lying, sizeof lying);
  B_CStreamStructLoad load(in);
  CString t = "kept";
  EXPECT_FALSE(bstreamLoad(load, t));
  EXPECT_EQ(t, "kept");
  const unsigned char two[] = {1, 2};
  B_CMemoryStream shortStream(two, sizeof two);
  B_CStreamStructLoad shortLoad(shortStream);
  uint32_t v = 5;
  EXPECT_FALSE(bstreamLoad(shortLoad, v));
  EXPECT_EQ(v, 5u);
}

TEST(PrimPath, PathPartGivesWayToFitTheWindow) {
  HWND w = hs::createWindow("STATIC", "", 0, nullptr, 0);
  ASSERT_NE(w, nullptr);
  MoveWindow(w, 0, 0, 40 * BLIB_CHAR_WIDTH, 20, FALSE);
  const char* text = "Import: C:\\data\\projects\\tower\\models\\floor.ifc";
  const CString cut = blibPathCut(text, w, 8, 1);
  EXPECT_LE(cut.GetLength(), 40);
  EXPECT_EQ(cut, "Import: C:\\data\\...\\models\\floor.ifc");
  EXPECT_EQ(blibPathCut("short.ifc", w, 0, 1), "short.ifc");
  EXPECT_EQ(blibPathCut(text, w, 8, 0), text);   // mode 0 leaves it whole
  DestroyWindow(w);
}

}  // namespace

namespace {

TEST(PrimSegment, FatWidensAboutTheStartAlongTheSegment) {
  // A segment from (10, 10) up to (10, 30) widened by 100 each way about its start.
  const B_CSeg wide = B_CSeg({10, 10}, {10, 30}).Fat(100);
  EXPECT_NEAR(wide.s.x, 10, 1e-9);
  EXPECT_NEAR(wide.s.y, -90, 1e-9);
  EXPECT_NEAR(wide.e.y, 110, 1e-9);
  const B_CSeg none = B_CSeg({3, 4}, {3, 4}).Fat(50);
  EXPECT_EQ(none.s.x, 3);
  EXPECT_EQ(none.e.y, 4);
}

TEST(PrimSegment, ParalMovesSquareToTheSegmentBySide) {
  struct Case {
    tagRPT s, e;
    double d;
    tagRPT ws, we;
  } cases[] = {
      {{0, 0}, {10, 0}, 2, {0, 2}, {10, 2}},       // left of a segment to the right: up
      {{0, 0}, {10, 0}, -2, {0, -2}, {10, -2}},    // a negative distance: to its right
      {{1, 1}, {1, 5}, 3, {-2, 1}, {-2, 5}},       // left of a segment going up: towards -x
      {{3, 4}, {3, 4}, 7, {3, 4}, {3, 4}},         // no length: it stays
  };
  for (const Case& c : cases) {
    const B_CSeg moved = B_CSeg(c.s, c.e).Paral(c.d);
    EXPECT_NEAR(moved.s.x, c.ws.x, 1e-9) << c.d;
    EXPECT_NEAR(moved.s.y, c.ws.y, 1e-9) << c.d;
    EXPECT_NEAR(moved.e.x, c.we.x, 1e-9) << c.d;
    EXPECT_NEAR(moved.e.y, c.we.y, 1e-9) << c.d;
  }
}

}  // namespace
