// The sections of a flexible duct and the moves of its vertices: the sections in order between
// the vertices, an inner vertex moved with both sections beside it following, an end vertex
// taking the duct's port along (its join kept only where the partner still meets it), and the
// requests the engine refuses with the duct unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "zfg_flexsect.h"
#include "zob_records.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class FlexSection : public PartDrawing {
 protected:
  B_FigNode* make(const char* code, tagRPT3 start, std::vector<tagRPT3> pts) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, start, pts);
    sizes(&attr, 200, 0, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A round straight along x up to (0, 0) and a flexible duct from there through (1000, 0) and
  // (1000, 1000) to (2000, 1000), joined to the straight.
  void SetUp() override {
    PartDrawing::SetUp();
    straight = make("DSPID01STT", {-1000, 0, 0}, {{0, 0, 0}, {-1000, 0, 1}});
    flex = make("DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 1000, 1}});
    ASSERT_TRUE(straight && flex);
    zfigSetBziSetugoInfo(flex, 0, 0, nullptr, nullptr);
    ASSERT_EQ(port(flex, 0).partner, straight->id);
  }
  static const FigPort& port(B_FigNode* n, size_t i) { return hs::fig::data(n)->ports.at(i); }
  static std::vector<tagRPT3> sections(B_FigNode* n, int* answer) {
    ZOB_BziGetFlexKukanInfo info;
    *answer = bobjSend(n, ZFG_MSG_FLEX_SECTIONS, &info);
    std::vector<tagRPT3> out;
    for (INT_PTR i = 0; i < info.sections.GetSize(); ++i) {
      EXPECT_EQ(info.sections[i].id, i);
      if (i == 0) out.push_back(info.sections[i].start);
      out.push_back(info.sections[i].end);
    }
    if (*answer == 0) { EXPECT_EQ(info.words[3], info.sections.GetSize()); }
    return out;
  }
  static bool same(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-6; }
  B_FigNode *straight = nullptr, *flex = nullptr;
};

TEST_F(FlexSection, SectionsRunBetweenTheVerticesInOrder) {
  int answer = -1;
  const std::vector<tagRPT3> v = sections(flex, &answer);
  ASSERT_EQ(answer, 0);
  const std::vector<tagRPT3> want{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}};
  ASSERT_EQ(v.size(), want.size());
  for (size_t i = 0; i < v.size(); ++i) EXPECT_TRUE(same(v[i], want[i])) << i;
  // A straight has no sections to give.
  EXPECT_EQ(sections(straight, &answer).size(), 0u);
  EXPECT_EQ(answer, FIG_MSG_REFUSED);
}

TEST_F(FlexSection, AVertexMovesWithItsSectionsAndAnEndTakesThePortAlong) {
  struct Case {
    const char* what;
    int index;
    tagRPT3 oldPt, newPt;
    uint8_t moveVertex;
    int answer;
    bool joined;   // the duct's start still joined to the straight afterwards
  };
  const Case cases[] = {
      {"inner vertex", 1, {1000, 0, 0}, {1500, 0, 0}, 1, 0, true},
      {"last vertex", 3, {2000, 1000, 0}, {2000, 1500, 0}, 1, 0, true},
      {"start vertex along the straight's line, where it no longer meets it", 0, {0, 0, 0}, {0, 500, 0}, 1, 0, false},
      {"start vertex back onto the straight's end", 0, {0, 0, 0}, {0, 0, 0}, 1, 0, true},
      {"no such vertex", 4, {2000, 1000, 0}, {2000, 0, 0}, 1, FIG_MSG_REFUSED, true},
      {"old point that is not the vertex's", 1, {1000, 5, 0}, {1500, 0, 0}, 1, FIG_MSG_REFUSED, true},
      {"request without the move byte", 1, {1000, 0, 0}, {1500, 0, 0}, 0, FIG_MSG_REFUSED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int answer = -1;
    std::vector<tagRPT3> want = sections(flex, &answer);
    tagACC_NodeListParm r;
    r.index = c.index;
    r.neighbour = c.index == 0 ? 1 : c.index - 1;
    r.oldPt = c.oldPt;
    r.newPt = c.newPt;
    r.moveVertex = c.moveVertex;
    EXPECT_EQ(bobjSend(flex, ZFG_MSG_FLEX_VERTEX, &r), c.answer);
    if (c.answer == 0) want[static_cast<size_t>(c.index)] = c.newPt;
    const std::vector<tagRPT3> got = sections(flex, &answer);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(same(got[i], want[i])) << i;
    EXPECT_TRUE(same(port(flex, 0).pos, got.front()));
    EXPECT_TRUE(same(port(flex, 1).pos, got.back()));
    EXPECT_EQ(port(flex, 0).partner == straight->id, c.joined);
    EXPECT_EQ(port(straight, 1).partner == flex->id, c.joined);
  }
}

}  // namespace

namespace {

// A duct whose first two sections lie along one line from (0, 0) through (1000, 0) to (2500, 0),
// then turns up to (2500, 1000) and on along x to (4000, 1000): three runs, the first of two
// sections. Each section carries its run's number, and a run is found from any of its sections
// (with its id given, only when it is the section's).
TEST_F(FlexSection, SectionsAlongOneLineFormOneRun) {
  B_FigNode* duct = make("DFLXDFL001", {0, 5000, 0},
                         {{1000, 5000, 0}, {2500, 5000, 0}, {2500, 6000, 0}, {4000, 6000, 0}, {4000, 6000, 1}});
  ASSERT_TRUE(duct);
  ZOB_BziGetFlexKukanInfo info;
  ASSERT_EQ(bobjSend(duct, ZFG_MSG_FLEX_SECTIONS, &info), 0);
  ASSERT_EQ(info.sections.GetSize(), 4);
  const int32_t runOf[4] = {0, 0, 1, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(info.sections[i].word, runOf[i]) << i;
  struct Case {
    int32_t section, runGiven;
    int answer;
    int16_t first, last;
    tagRPT3 p1, p2;
  };
  const Case cases[] = {
      {0, -1, 1, 0, 2, {0, 5000, 0}, {2500, 5000, 0}},
      {1, -1, 1, 0, 2, {0, 5000, 0}, {2500, 5000, 0}},
      {1, 0, 1, 0, 2, {0, 5000, 0}, {2500, 5000, 0}},
      {2, -1, 1, 2, 3, {2500, 5000, 0}, {2500, 6000, 0}},
      {3, 2, 1, 3, 4, {2500, 6000, 0}, {4000, 6000, 0}},
      {3, 1, 0, -1, -1, {}, {}},   // the run given is not the section's
      {7, -1, 0, -1, -1, {}, {}},  // no such section
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ZOB_GetFlexKeito run;
    run.end0.id1 = c.section;
    run.end0.id2 = c.runGiven;
    ASSERT_EQ(info.GetKeito(&run), c.answer);
    if (!c.answer) {
      EXPECT_EQ(run.end0.w1, -1);
      continue;
    }
    EXPECT_EQ(run.end0.id2, runOf[c.section]);
    EXPECT_EQ(run.end0.w1, c.first);
    EXPECT_EQ(run.end0.w2, c.last);
    EXPECT_TRUE(same(run.end0.p1, c.p1));
    EXPECT_TRUE(same(run.end0.p2, c.p2));
  }
}

}  // namespace
