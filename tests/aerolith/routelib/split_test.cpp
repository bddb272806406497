// Standard-length pieces of a straight run, as the part engine cuts them.
#include <cstring>

#include "Acmdrolb.h"
#include "part_drawing.h"
#include "drawing_view.h"

namespace {

using Split = PartDrawing;

// The request keeps the attr pointer, not a copy, so the caller's record must outlive the returned
// value. The record is also filled in here.
tagACD_BziCreateParm straight(const char* code, double length, BGB_CSheet* sheet, tagACD_BziAttrRec* attr) {
  tagACD_BziCreateParm p{};
  p.unsetMarker = 255;
  std::strncpy(p.code, code, 12);
  p.segCount = 1;
  p.start = {0, 0, 0};
  p.pts[0] = {length, 0, 0};
  p.pts[1] = {0, 0, 1};
  p.sheet = sheet;
  p.zum = sheet->zum;
  p.attr = attr;
  // Pipe and rectangular sizes are both set, so one helper serves the pipe codes and the duct
  // code.
  for (auto& w : attr->pipe) w = 50;
  for (auto& p : attr->wh) p[0] = 400, p[1] = 300;
  attr->sysKind = 0;
  return p;
}

// Copies the elements out, so the result no longer depends on the array.
std::vector<double> lengths(const B_CAEAR<double>& a) {
  return std::vector<double>(a.data, a.data + a.GetSize());
}

TEST_F(Split, FullPiecesThenTheRest) {
  tagACD_BziAttrRec attr{};
  B_CAEAR<double> out(10, 10);
  // The engine's longest "PIPEPVPD" piece is 4,000.
  struct Case {
    const char* code;
    double span;
    std::vector<double> want;
  } cases[] = {{"pipepvpd", 10000, {4000, 4000, 2000}},
               {"PIPEPVPD", 3000, {3000}},
               {"PIPEPVPD", 8000, {4000, 4000}},     // the last full piece is the rest
               {"PIPEPVPD", 8000.0004, {4000, 4000.0004}},
               {"DDCTD01STT", 13000, {6000, 6000, 1000}}};
  for (const auto& c : cases) {
    // A leftover 123 would make the count one too high and fail the size check.
    out.Add(123.0);   // emptied first
    EXPECT_EQ(acmdRouteSplitStandardLengths(straight(c.code, c.span, sheet, &attr), &out, 0x480), 1);
    std::vector<double> got = lengths(out);
    // The loop below indexes got by position, so a wrong count has to end the test first.
    ASSERT_EQ(got.size(), c.want.size()) << c.code << " " << c.span;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-6) << c.code << " " << c.span;
  }
  EXPECT_EQ(hs::test::figures(zum).size(), 0u);   // nothing was created
}

TEST_F(Split, AnExistingMemberAlongANewLine) {
  B_FigNode* p = part("PIPEPVPD", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0, 4);
  ASSERT_NE(p, nullptr);
  B_CAEAR<double> out(10, 10);
  // The pieces follow the 9000 line passed in, not the member's own length of 1000: 4000, 4000 and
  // 1000.
  EXPECT_EQ(acmdRouteSplitMemberLengths(p, {{0, 500, 0}, {9000, 500, 0}}, &out), 1);
  std::vector<double> got = lengths(out);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[0], 4000, 1e-6);
  EXPECT_NEAR(got[2], 1000, 1e-6);
}

}  // namespace
