// The omission marks a committed segment covers: the member at the run's end is hidden for each
// omission-link group of the straights linked in line with it; a preview hides nothing.
#include "dispatch_fixture.h"

#include <string>

#include "win32/win32_internal.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class OmitMarks : public Dispatcher {
 protected:
  // The hide calls recorded since the log was cleared, by figure.
  std::vector<std::string> hides() {
    std::vector<std::string> r;
    for (const hs::Event& e : hs::events())
      if (e.kind == "omission") r.push_back(e.detail.substr(0, e.detail.find(' ')));
    return r;
  }
  // The straights of the drawing lying on the x axis (the first leg of the run).
  int straightsOnFirstLeg() {
    int n = 0;
    for (B_FigNode* f : parts()) {
      const auto& p = hs::test::portsOf(f);
      n += p.size() == 2 && std::fabs(p[0].pos.y) < 1 && std::fabs(p[1].pos.y) < 1;
    }
    return n;
  }
};

TEST_F(OmitMarks, CommitHidesTheEndMemberOncePerLinkedStraight) {
  start(ACD_RUN_ROUND, size(200), {0, 0});
  fix({5000, 0});
  const int pieces = straightsOnFirstLeg();
  ASSERT_GE(pieces, 2) << "the first leg is laid in standard lengths" << dumpParts();
  B_FigNode* atEnd = end().node;
  ASSERT_NE(atEnd, nullptr);
  hs::clearEvents();
  dispatch({5000, 3000}, ACD_BUILD_PREVIEW);
  EXPECT_TRUE(hides().empty());
  dispatch({5000, 3000}, ACD_BUILD_COMMIT);
  const std::vector<std::string> h = hides();
  EXPECT_EQ(h.size(), size_t(pieces - 1)) << dumpParts();
  for (const std::string& fig : h) EXPECT_EQ(fig, "fig#" + std::to_string(atEnd->id));
}

// A run that starts free has no member at its end: nothing to hide.
TEST_F(OmitMarks, AFreeStartHidesNothing) {
  start(ACD_RUN_ROUND, size(200), {0, 0});
  hs::clearEvents();
  fix({3000, 0});
  EXPECT_TRUE(hides().empty());
}

}  // namespace
