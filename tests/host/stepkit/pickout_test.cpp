// The pick-out: the figures under a picked point, nearest first, by what each figure shows of
// itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bsel.h"
#include "framekit.h"
#include "part_drawing.h"
#include "part_view.h"
#include "partengine.h"
#include "stepkit.h"

namespace {

class PickOut : public PartDrawing {
 protected:
  // A 400 x 300 elbow between the lines that meet at the corner, made by the part engine.
  B_FigNode* elbow(tagRPT3 corner, tagRPT3 a, tagRPT3 b) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD91L00", corner, {a, b, {corner.x, corner.y, corner.z + 1}});
    sizes(&attr, 400, 300, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  std::vector<B_FigNode*> hits(double x, double y) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BCLB_CPickOut2 out(1);
    std::vector<B_FigNode*> found;
    if (!out.Set(zum->zid, 10, tagRPT{x, y})) return found;
    tagBCLB_PickFig hit;
    while (out.Get(&hit, 0) && (found.empty() || hit.fig != found.front())) found.push_back(hit.fig);
    return found;
  }
};

// A duct up to an elbow and one on from it: the elbow's shape ends where the ducts meet it, so a
// pick on the centre line of either duct, however near the elbow, is that duct and never the
// elbow (whose points run on along both legs).
TEST_F(PickOut, ADuctBeyondABendIsPickedOnItsCentreLineNotTheBend) {
  B_FigNode* bend = elbow({5000, 0, 2650}, {0, 0, 2650}, {5000, 3000, 2650});
  ASSERT_TRUE(bend);
  const hs::test::PartView v = hs::test::partOf(bend);
  ASSERT_EQ(v.ports.size(), 2u);
  auto along = [](const hs::test::PartPortView& p, double d) {
    return tagRPT3{p.pt.x + p.dir.x * d, p.pt.y + p.dir.y * d, p.pt.z};
  };
  const hs::test::PartPortView &in = v.ports[0], &out = v.ports[1];
  B_FigNode* before = duct(along(in, 4000), in.pt);
  B_FigNode* after = duct(out.pt, along(out, 3000));
  ASSERT_TRUE(before && after);
  struct Case {
    const char* what;
    tagRPT3 at;
    B_FigNode* first;
  } cases[] = {
      {"the duct after the bend, mid-way", along(out, 1500), after},
      {"the duct after the bend, next to it", along(out, 20), after},
      {"the duct before the bend, mid-way", along(in, 2000), before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<B_FigNode*> found = hits(c.at.x, c.at.y);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), c.first);
    for (B_FigNode* f : found) EXPECT_NE(f, bend);
  }
  // On the bend's own centre line, half-way round: the bend.
  const hs::test::PartFormView& centre = v.outline.back();
  ASSERT_FALSE(centre.pts.empty());
  const tagRPT3 mid = centre.pts[centre.pts.size() / 2];
  const std::vector<B_FigNode*> found = hits(mid.x, mid.y);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), bend);
}

}  // namespace
