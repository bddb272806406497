// The part engine's refusal hook: only the n-th request from the call is refused, with the
// record's failure code, and the count starts again at each call (0: none refused).
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "part_refusal.h"

namespace {

class PartRefusal : public PartDrawing {};

TEST_F(PartRefusal, OnlyTheNthPartAskedForIsRefused) {
  const struct {
    int n;
    std::vector<bool> made;   // for four requests in turn
  } cases[] = {{0, {true, true, true, true}}, {1, {false, true, true, true}}, {3, {true, true, false, true}}};
  for (const auto& c : cases) {
    hs::fit::refusePartAfter(c.n);
    for (size_t i = 0; i < c.made.size(); ++i) {
      tagACD_BziCreateParm rec;
      tagACD_BziAttrRec attr;
      const double x = 1000.0 * double(i);
      partRecord(&rec, &attr, zum, sheet, "DDCTD01STT", {x, 0, 0}, {{x + 500, 0, 0}, {x, 0, 1}});
      sizes(&attr, 400, 300, 2, 0);
      B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
      EXPECT_EQ(n != nullptr, c.made[i]) << "refusing the " << c.n << "th, request " << i + 1;
      if (!n) { EXPECT_EQ(rec.failure, BZI_CREATE_NOT_MADE); }
    }
  }
}

}  // namespace
