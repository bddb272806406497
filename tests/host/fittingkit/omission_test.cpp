// Omission marks kept on members: the links a member answers (0xC0052F45), writing them
// (0x80052F44), applying a group of links to a member (zomtSubOmitHide), and the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstring>

#include "bzicreate.h"
#include "fittingkit_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zomt.h"

namespace {

class Omission : public PartDrawing {
 protected:
  // Two joined round-duct pieces along x (0-3000, 3000-6000) and a duct crossing the first at
  // x = 1000, 400 wide.
  void SetUp() override {
    PartDrawing::SetUp();
    a = part("DSPID01STT", {0, 0, 2800}, {3000, 0, 2800}, 250);
    b = part("DSPID01STT", {3000, 0, 2800}, {6000, 0, 2800}, 250);
    cross = duct({1000, -2000, 3300}, {1000, 2000, 3300}, 400, 300);
    ASSERT_TRUE(a && b && cross);
  }
  static std::vector<tagZOB_COmitLinkOmit> links(B_FigNode* n) {
    Z_COmitBziGetLinkAttr l;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, &l), 0);
    std::vector<tagZOB_COmitLinkOmit> v;
    for (int i = 0; i < l.GetSize(); ++i) v.push_back(l[i]);
    return v;
  }
  B_FigNode *a = nullptr, *b = nullptr, *cross = nullptr;
};

TEST_F(Omission, AMarkIsTheStretchUnderThePartner) {
  EXPECT_TRUE(links(a).empty());
  ASSERT_EQ(hs::fit::addOmissionMark(a, cross), 1);
  EXPECT_EQ(hs::fit::addOmissionMark(a, cross), 0);   // once per partner
  EXPECT_EQ(hs::fit::addOmissionMark(b, cross), 0);   // b does not pass under it
  EXPECT_EQ(hs::fit::addOmissionMark(a, a), 0);
  const auto l = links(a);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].partner, int32_t(cross->id));
  EXPECT_EQ(l[0].hidden, 1);
  // The duct's 400 across the pipe at right angles: 800 to 1200 of the pipe's axis.
  EXPECT_NEAR(l[0].from.x, 800, 1e-9);
  EXPECT_NEAR(l[0].to.x, 1200, 1e-9);
  EXPECT_NEAR(l[0].from.z, 2800, 1e-9);
}

TEST_F(Omission, TheListIsReadWrittenAndRefusedForOtherFigures) {
  Z_COmitBziGetLinkAttr l;
  tagZOB_COmitLinkOmit one;
  one.partner = int32_t(cross->id);
  one.from = {10, 0, 0};
  l.Add(one);
  const struct {
    B_FigNode* node;
    uint32_t msg;
    Z_COmitBziGetLinkAttr* list;
    int answer;
  } cases[] = {
      {a, ZFG_MSG_OMIT_LINK_WRITE, &l, 0},
      {a, ZFG_MSG_OMIT_LINK_ATTR, nullptr, FIG_MSG_REFUSED},
      {a, ZFG_MSG_OMIT_LINK_WRITE, nullptr, FIG_MSG_REFUSED},
      {hs::fig::createFigure(sheet, FIG_KIND_TEXT), ZFG_MSG_OMIT_LINK_ATTR, &l, FIG_MSG_REFUSED},
      {hs::fig::createFigure(sheet, FIG_KIND_TEXT), ZFG_MSG_OMIT_LINK_WRITE, &l, FIG_MSG_REFUSED},
  };
  for (const auto& c : cases) EXPECT_EQ(bobjSend(c.node, c.msg, c.list), c.answer) << std::hex << c.msg;
  auto got = links(a);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].from.x, 10);   // as written
  Z_COmitBziGetLinkAttr none;
  EXPECT_EQ(bobjSend(a, ZFG_MSG_OMIT_LINK_WRITE, &none), 0);
  EXPECT_TRUE(links(a).empty());
  BFG_AttrInfo info;
  EXPECT_EQ(bfigAttr(a, ZOMT_ALT_LINKS, &info), nullptr);
}

// A group read from one piece of a run applied to others: each takes the omissions whose
// partner crosses it, measured on its own axis.
TEST_F(Omission, AGroupIsAppliedWhereItsPartnerCrossesTheMember) {
  ASSERT_EQ(hs::fit::addOmissionMark(a, cross), 1);
  Z_COmitBziGetLinkAttr group;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_OMIT_LINK_ATTR, &group), 0);
  // A piece laid over the first one's first half, and the other piece.
  B_FigNode* half = part("DSPID01STT", {0, 0, 2800}, {1500, 0, 2800}, 250);
  ASSERT_NE(half, nullptr);
  const struct {
    B_FigNode* node;
    size_t links;
    double from, to;
  } cases[] = {{half, 1, 800, 1200}, {b, 0, 0, 0}, {a, 1, 800, 1200}};
  // b carries a copy of a's mark (as a piece laid from a copy of a would): it goes.
  ASSERT_EQ(bobjSend(b, ZFG_MSG_OMIT_LINK_WRITE, &group), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(zomtSubOmitHide(c.node, &group, 0, 0), 1);
    const auto l = links(c.node);
    ASSERT_EQ(l.size(), c.links) << c.node->id;
    if (!l.empty()) {
      EXPECT_NEAR(l[0].from.x, c.from, 1e-9);
      EXPECT_NEAR(l[0].to.x, c.to, 1e-9);
    }
  }
  EXPECT_EQ(zomtSubOmitHide(a, nullptr, 0, 0), 0);
}

// A flexible duct is measured along its path: the stretch lies on the leg the partner crosses,
// not on the line between its two ends.
TEST_F(Omission, AFlexibleDuctIsMeasuredOnTheLegUnderThePartner) {
  tagACD_BziAttrRec attr{};
  for (auto& d : attr.dia) d = 200;
  attr.sysKind = 3;
  tagACD_BziCreateParm rec{};
  std::memcpy(rec.code, "DFLXDFL001", 10);
  rec.segCount = 2;
  rec.start = {0, 0, 2800};
  rec.pts[0] = {2000, 0, 2800};
  rec.pts[1] = {2000, 3000, 2800};
  rec.pts[2] = {2000, 3000, 2801};
  rec.attr = &attr;
  B_FigNode* flex = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(flex, nullptr);
  // The crossing duct at x = 1000 meets the first leg; one along y = 1500 the second.
  B_FigNode* across = duct({1000, 1500, 3300}, {3000, 1500, 3300}, 400, 300);
  ASSERT_NE(across, nullptr);
  const struct {
    B_FigNode* partner;
    tagRPT3 from, to;
  } cases[] = {{cross, {800, 0, 2800}, {1200, 0, 2800}}, {across, {2000, 1300, 2800}, {2000, 1700, 2800}}};
  for (const auto& c : cases) ASSERT_EQ(hs::fit::addOmissionMark(flex, c.partner), 1) << c.partner->id;
  const auto l = links(flex);
  ASSERT_EQ(l.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(l[i].partner, int32_t(cases[i].partner->id));
    EXPECT_NEAR(l[i].from.Sub(cases[i].from).Length(), 0, 1e-6) << i;
    EXPECT_NEAR(l[i].to.Sub(cases[i].to).Length(), 0, 1e-6) << i;
  }
}

TEST_F(Omission, MarksGoIntoTheFileAndTheJson) {
  ASSERT_EQ(hs::fit::addOmissionMark(a, cross), 1);
  const uint32_t id = a->id, partner = cross->id;
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  ASSERT_TRUE(j["figures"][0].contains("omissions"));
  EXPECT_EQ(j["figures"][0]["omissions"][0]["partner"], partner);
  EXPECT_EQ(j["figures"][0]["omissions"][0]["from"][0], 800);
  EXPECT_FALSE(j["figures"][1].contains("omissions"));
  TempFolder dir("omission");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("marks.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("marks.db"), &err)) << err;
  B_FigNode* again = bfigNode(hs::fig::currentDrawing(), id);
  ASSERT_NE(again, nullptr);
  const auto l = links(again);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].partner, int32_t(partner));
  EXPECT_NEAR(l[0].to.x, 1200, 1e-9);
}

}  // namespace
