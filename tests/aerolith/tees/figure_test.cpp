// Part figures by code: the preview every creator builds from the part engine's answer, moved
// into place as asked, read against the placement the caller gave and the part the engine makes.
#include "../fittings/fit_fixture.h"
#include "ACC_RecInit.h"
#include "AcmdRootSub.h"
#include "drawing_view.h"
#include "AcmdRootContext.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

class PartFigures : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    acmdRootContext = ctx;
    accInitSettingsParm(&rec);
    accBziAttrRecInit(&attr);
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
  }
  void TearDown() override { routeContextAtLoad(); }
  void place(const char* code, std::vector<tagRPT3> pts, uint16_t s = 50) {
    std::memset(rec.code, 0, sizeof(rec.code));
    std::memcpy(rec.code, code, std::strlen(code));
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    for (tagRPT3& p : rec.pts) p = {0, 0, 0};
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    for (auto& p : attr.wh) p[0] = p[1] = 400;
    for (auto& d : attr.dia) d = s;
    for (auto& p : attr.pipe) p = s;
  }
  // The same part outlined where the engine puts it (no move).
  tagACD_BziCreateParm unmoved(B_CListForm* l) {
    tagACD_BziCreateParm r = rec;
    tagACD_BziAttrRec a = attr;
    r.attr = &a;
    EXPECT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &r, l, 2, 0), 1);
    return r;
  }
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
};

// Alignment 0 moves only the two rectangular 45-degree elbows, so that the part's origin lies
// on the base point the caller gave; the figures move with it in plan. The second run is given
// whole and does not start at the base point, so the part's origin (the corner of the two runs)
// lies 100 beside it.
TEST_F(PartFigures, AlignmentZeroMovesOnlyTheRectangular45DegreeElbowsByTheirOrigin) {
  const tagRPT3 base{900, 0, 0}, corner{1000, 0, 0};
  for (const char* code : {"DDCTD41L00", "DDCTD91L00"}) {
    SCOPED_TRACE(code);
    const bool half = code[5] == '4';
    place(code, {base, {0, 0, 0}, corner, half ? tagRPT3{2000, 1000, 0} : tagRPT3{1000, 1000, 0}});
    B_CListForm before, after;
    const tagACD_BziCreateParm ref = unmoved(&before);
    ASSERT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &after, 0, ACD_RUN_RECT), 1);
    const tagRPT3 d = half ? base.Sub(ref.start) : tagRPT3{0, 0, 0};
    if (half) {
      EXPECT_LT(dist(ref.start, corner), 1e-9);   // the engine answers about the corner
      EXPECT_GT(d.Length(), 1.0);
    }
    EXPECT_LT(dist(rec.start, ref.start.Add(d)), 1e-9);
    EXPECT_LT(dist(rec.pts[0], ref.pts[0].Add(d)), 1e-9);
    const auto p0 = points(before), p1 = points(after);
    ASSERT_EQ(p0.size(), p1.size());
    for (size_t i = 0; i < p0.size(); ++i) EXPECT_LT(dist(p1[i], p0[i].Add({d.x, d.y, 0})), 1e-9);
  }
  EXPECT_TRUE(hs::test::figures(zum).empty());
}

// Alignment 1: the part's end 1 (direction flag set) or its last end (flag clear) lands on the
// parameter's end 1 or end 2; ducts move in plan only, pipes in all three coordinates.
TEST_F(PartFigures, AlignmentOneMovesTheAlignedEndOntoTheParameter) {
  struct Case {
    const char* code;
    uint8_t runKind, forward;
    bool height;
  };
  const Case cases[] = {{"JNEJT91L00", ACD_RUN_PIPE, 0, true},  {"JNEJT91L00", ACD_RUN_DRAIN, 1, true},
                        {"DSPID91S00", ACD_RUN_ROUND, 0, false}, {"DSPID91S00", ACD_RUN_ROUND, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " forward " << int(c.forward));
    state.runForward = c.forward;
    // A second run that climbs: the engine's end 2 lies below the parameter's end 2.
    place(c.code, {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 300}}, 100);
    B_CListForm before, after;
    const tagACD_BziCreateParm ref = unmoved(&before);
    const tagRPT3 target = c.forward ? rec.pts[0] : rec.pts[1];
    const tagRPT3 part = c.forward ? ref.pts[0] : ref.pts[1];
    ASSERT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &after, 1, c.runKind), 1);
    const tagRPT3 got = c.forward ? rec.pts[0] : rec.pts[1];
    EXPECT_NEAR(got.x, target.x, 1e-9);
    EXPECT_NEAR(got.y, target.y, 1e-9);
    EXPECT_NEAR(got.z, c.height ? target.z : part.z, 1e-9);
    // The figures moved by the same plan vector.
    const tagRPT3 d = target.Sub(part);
    const auto p0 = points(before), p1 = points(after);
    ASSERT_EQ(p0.size(), p1.size());
    for (size_t i = 0; i < p0.size(); ++i) EXPECT_LT(dist(p1[i], p0[i].Add({d.x, d.y, 0})), 1e-9);
  }
}

// The length is measured from the base point to end 1 for parts whose kind flags say so (caps),
// else between end 1 and end 2; the sizes of the run kind's group come back.
TEST_F(PartFigures, LengthAndEndSizes) {
  place("JNEJT01CO0", {{0, 0, 0}, {100, 0, 0}}, 40);
  B_CListForm l;
  ASSERT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &l, 2, ACD_RUN_PIPE), 1);
  EXPECT_NEAR(rec.length, dist(rec.start, rec.pts[0]), 1e-9);
  EXPECT_GT(rec.length, 1);
  place("JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}}, 400);
  ASSERT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &l, 2, ACD_RUN_PIPE), 1);
  EXPECT_NEAR(rec.length, dist(rec.pts[0], rec.pts[1]), 1e-9);
  EXPECT_EQ(attr.pipe[0], 150);   // screwed elbows are made up to 150
  EXPECT_EQ(attr.dia[0], 400);    // another group stays
}

TEST_F(PartFigures, AnUnknownCodeChangesNothing) {
  place("JNEJT99L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}});
  const tagACD_BziCreateParm before = rec;
  const tagACD_BziAttrRec attrBefore = attr;
  B_CListForm l;
  EXPECT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &l, 1, ACD_RUN_PIPE), 0);
  EXPECT_EQ(l.GetEntryNum(), 0u);
  EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
  EXPECT_EQ(std::memcmp(&attrBefore, &attr, sizeof attr), 0);
  EXPECT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, nullptr, 1, ACD_RUN_PIPE), 0);
}

// The pipe variant aligns the end its argument names (3: end 1 or end 2 by the direction flag)
// in all three coordinates; other run kinds than 3 are refused before anything is asked.
TEST_F(PartFigures, PipeVariantAlignsTheNamedEnd) {
  struct Case {
    uint8_t end, forward;
    size_t slot;   // parameter point slot that is aligned
  };
  const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 1}, {3, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "end " << int(c.end) << " forward " << int(c.forward));
    state.runForward = c.forward;
    place("JNEJT92LFR", {{500, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {500, 800, 50}});
    if (c.end == 3) place("JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 200}});
    const tagRPT3 target = c.slot == 0 ? rec.start : rec.pts[c.slot - 1];
    B_CListForm l;
    ASSERT_EQ(acmdRouteGetPipePartFigure(acmdRootContext, &rec, &l, 1, ACD_RUN_DRAIN, c.end), 1);
    EXPECT_GT(l.GetEntryNum(), 0u);
    EXPECT_LT(dist(rec.pts[c.slot - 1], target), 1e-9);
  }
  place("JNEJT92LFR", {{500, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {500, 800, 0}});
  EXPECT_EQ(acmdRouteGetPipePartFigure(acmdRootContext, &rec, nullptr, 1, ACD_RUN_DRAIN, 0),
            1);   // no list: walked only
  EXPECT_EQ(acmdRouteGetPipePartFigure(acmdRootContext, &rec, nullptr, 1, ACD_RUN_PIPE, 0), 0);
  EXPECT_EQ(acmdRouteGetPipePartFigure(acmdRootContext, &rec, nullptr, 1, ACD_RUN_DRAIN, 4), 0);
  EXPECT_TRUE(hs::test::figures(zum).empty());
}

}  // namespace
