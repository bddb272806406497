// What a dimension ties together: its link records name the member at each point (a straight
// before the fitting it is joined to), and its move by regions takes what it links along: a
// straight along the move is stretched, a figure across it carried with whatever is joined on,
// up to the next straight along the move, which gives way. The preview draws the dimension with
// its points where the parameter puts them. Checked on a leg along y, an elbow at (0, 2000) and
// a section along x to (1000, 2000), against the points the parts were made at.
#include <gtest/gtest.h>

#include <cmath>

#include "bob_dimlink.h"
#include "geomkit.h"
#include "figstore_internal.h"
#include "figure_maker.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "zdm_dimfollow.h"

namespace {

class DimFollow : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT91L00", {0, 2000, 1000}, {{0, 0, 1000}, {1000, 2000, 1000}});
    sizes(&attr, 50, 0, 0, 0);
    elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(elbow, nullptr);
    legJoint = hs::fig::data(elbow)->ports[0].pos;
    joint = hs::fig::data(elbow)->ports[1].pos;
    leg = part("PIPEPSGP", {0, 0, 1000}, legJoint, 50, 0, 0);
    section = part("PIPEPSGP", joint, {1000, 2000, 1000}, 50, 0, 0);
    ASSERT_TRUE(leg && section);
    for (B_FigNode* n : hs::fig::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(elbow)->ports[1].partner, section->id);
    ASSERT_EQ(hs::fig::data(elbow)->ports[0].partner, leg->id);
  }
  // An offset dimension of the points, its line through `at` along `dir`.
  B_FigNode* dimension(std::vector<tagRPT> pts, tagRPT at, tagRPT dir) {
    return hs::test::makeOffsetDimension(sheet, pts, at, dir);
  }
  // The dimension's points in the square about `at` moved by v.
  int move(B_FigNode* dim, tagRPT at, tagRPT v, uint32_t code = BOB_MSG_PARAMETRIC_MOVE) {
    CArray<B_CEntRegion> regions;
    const tagRPT c[4] = {{at.x - 1, at.y - 1}, {at.x + 1, at.y - 1}, {at.x + 1, at.y + 1}, {at.x - 1, at.y + 1}};
    B_CEntRegion r;
    r.Set(4, c);
    regions.Add(r);
    BOB_CParametrParm parm(&regions, nullptr);
    LFG_CMtrans scope;
    lmtransSetMove(&v, 0);
    return bobjSend(dim, code, &parm);
  }
  static void expectAt(const tagRPT3& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
  }
  tagRPT dimPoint(B_FigNode* dim, int i) {
    tagRPT p{};
    EXPECT_EQ(bobjDimPoint(dim, i, &p), 1);
    return p;
  }
  const FigPort& port(B_FigNode* f, int i) { return hs::fig::data(f)->ports[size_t(i)]; }
  B_FigNode *elbow = nullptr, *leg = nullptr, *section = nullptr;
  tagRPT3 joint{}, legJoint{};
};

TEST_F(DimFollow, LinkRecordsNameTheMemberAtEachPoint) {
  B_FigNode* dim = dimension({{joint.x, joint.y}, {1000, 2000}, {600, 2500}}, {0, 3000}, {1, 0});
  ASSERT_NE(dim, nullptr);
  ZDM_CUnionDimAttrList links;
  ASSERT_EQ(bobjSend(dim, BOB_MSG_DIM_UNION, &links), 0);
  ASSERT_EQ(links.GetSize(), 3);
  // at the joint the straight is taken before the elbow; the open end is the section's too
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(links[i].kind, 1);
    EXPECT_EQ(links[i].linked, 1);
    EXPECT_EQ(links[i].count, 1);
    EXPECT_EQ(links[i].link, i);
    EXPECT_EQ(links[i].FigureId(), int32_t(section->id));
  }
  EXPECT_EQ(links[2].kind, 0);
  EXPECT_EQ(links[2].FigureId(), 0);
}

// Each case moves one dimension point; the parts end where the move puts them.
TEST_F(DimFollow, TheMoveStretchesAlongAndCarriesAcross) {
  const double sectionLength = 1000 - joint.x;
  struct Case {
    const char* name;
    tagRPT point, v;
    tagRPT3 sectionStart, sectionEnd, legStart, legEnd, elbowJoint;
  };
  const Case cases[] = {
      // the open end of the section along x: only the section is stretched
      {"open end along", {1000, 2000}, {500, 0}, joint, {1500, 2000, 0}, {0, 0, 0}, legJoint, joint},
      // the section's joined start along x: the elbow and the leg (across the move) are carried
      {"joined end along", {joint.x, joint.y}, {-300, 0}, {joint.x - 300, joint.y, 0}, {1000, 2000, 0},
       {-300, 0, 0}, {legJoint.x - 300, legJoint.y, 0}, {joint.x - 300, joint.y, 0}},
      // the open end across (along y): the section and the elbow are carried, the leg along y gives way
      {"open end across", {1000, 2000}, {0, 400}, {joint.x, joint.y + 400, 0}, {1000, 2400, 0}, {0, 0, 0},
       {legJoint.x, legJoint.y + 400, 0}, {joint.x, joint.y + 400, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    B_FigNode* dim = dimension({{0, 0}, k.point}, {0, 3000}, {1, 0});
    ASSERT_NE(dim, nullptr);
    ASSERT_EQ(move(dim, k.point, k.v), 0);
    expectAt(port(section, 0).pos, k.sectionStart.x, k.sectionStart.y);
    expectAt(port(section, 1).pos, k.sectionEnd.x, k.sectionEnd.y);
    expectAt(port(leg, 0).pos, k.legStart.x, k.legStart.y);
    expectAt(port(leg, 1).pos, k.legEnd.x, k.legEnd.y);
    expectAt(port(elbow, 1).pos, k.elbowJoint.x, k.elbowJoint.y);
    // joined again where they meet
    EXPECT_EQ(port(elbow, 1).partner, section->id);
    EXPECT_EQ(port(elbow, 0).partner, leg->id);
    // the moved point goes along; the first point (the leg's start) goes with the leg
    const tagRPT p = dimPoint(dim, 1);
    EXPECT_NEAR(p.x, k.point.x + k.v.x, 1e-6);
    EXPECT_NEAR(p.y, k.point.y + k.v.y, 1e-6);
    const tagRPT q = dimPoint(dim, 0);
    EXPECT_NEAR(q.x, k.legStart.x, 1e-6);
    EXPECT_NEAR(q.y, k.legStart.y, 1e-6);
  }
  EXPECT_GT(sectionLength, 0);
}

TEST_F(DimFollow, RefusedMovesChangeNothing) {
  B_FigNode* dim = dimension({{0, 0}, {1000, 2000}}, {0, 3000}, {1, 0});
  ASSERT_NE(dim, nullptr);
  const tagRPT3 end = port(section, 1).pos;
  struct Case {
    const char* name;
    tagRPT at, v;
  };
  const Case cases[] = {
      {"no point in the region", {500, 500}, {100, 0}},
      {"the section would lose its length", {1000, 2000}, {joint.x - 1000, 0}},
      {"beyond its other end", {1000, 2000}, {-2000, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(move(dim, k.at, k.v), FIG_MSG_REFUSED);
    expectAt(port(section, 1).pos, end.x, end.y);
    EXPECT_NEAR(dimPoint(dim, 1).x, 1000, 1e-9);
  }
  // the level-keeping move does the same as the plain one here (heights stay)
  EXPECT_EQ(move(dim, {1000, 2000}, {250, 0}, BOB_MSG_PARAMETRIC_MOVE_LEVEL), 0);
  expectAt(port(section, 1).pos, 1250, 2000);
  EXPECT_NEAR(port(section, 1).pos.z, end.z, 1e-9);
}

TEST_F(DimFollow, ThePreviewDrawsTheDimensionWithItsPointsMoved) {
  B_FigNode* dim = dimension({{0, 0}, {1000, 2000}}, {0, 3000}, {1, 0});
  ASSERT_NE(dim, nullptr);
  CArray<B_CEntRegion> regions;
  const tagRPT c[4] = {{999, 1999}, {1001, 1999}, {1001, 2001}, {999, 2001}};
  B_CEntRegion r;
  r.Set(4, c);
  regions.Add(r);
  B_CListForm list;
  BOB_CParametrParm parm(&regions, &list);
  {
    LFG_CMtrans scope;
    const tagRPT v{400, 0};
    lmtransSetMove(&v, 0);
    ASSERT_EQ(bobjSend(dim, BOB_MSG_PARAMETRIC_PREVIEW, &parm), 0);
  }
  ASSERT_GT(list.GetEntryNum(), 2u);
  // the dimension line from the first foot to the moved point's foot, the extension line of the
  // moved point from it to its foot
  const std::vector<tagRPT3> line = list.GetFirstNode()->form->Points();
  ASSERT_EQ(line.size(), 2u);
  expectAt(line[0], 0, 3000);
  expectAt(line[1], 1400, 3000);
  const std::vector<tagRPT3> ext = list.GetNextNode(list.GetNextNode(list.GetFirstNode()))->form->Points();
  expectAt(ext[0], 1400, 2000);
  expectAt(ext[1], 1400, 3000);
  // the figure stays; a parameter that moves nothing previews nothing
  EXPECT_NEAR(dimPoint(dim, 1).x, 1000, 1e-9);
  CArray<B_CEntRegion> none;
  BOB_CParametrParm still(&none, &list);
  EXPECT_EQ(bobjSend(dim, BOB_MSG_PARAMETRIC_PREVIEW, &still), FIG_MSG_REFUSED);
}

}  // namespace
