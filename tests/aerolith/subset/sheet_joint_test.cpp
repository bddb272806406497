// The joints of a straight to figures of other sheets: noted before the straight is replaced,
// made again afterwards with the member that takes its place; left alone where they still
// hold; kept while the drawing is gone.
#include <gtest/gtest.h>

#include <map>

#include "zfg_setugo.h"

#include "ACC_SheetJoint.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "part_drawing.h"

namespace {

class SheetJoints : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    other = hs::test::addSheet(zum, "2");
  }
  B_FigNode* ductOn(BGB_CSheet* on, tagRPT3 s, tagRPT3 e) {
    BGB_CSheet* keep = sheet;
    sheet = on;
    B_FigNode* n = duct(s, e);
    sheet = keep;
    return n;
  }
  static uint32_t partnerOf(B_FigNode* n, size_t port) { return hs::test::port(n, port).partner; }
  BGB_CSheet* other = nullptr;
};

TEST_F(SheetJoints, AJointToAnotherSheetIsMadeAgainWithTheReplacingMember) {
  ASSERT_NE(other, nullptr);
  B_FigNode* a = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* b = ductOn(other, {3000, 0, 0}, {6000, 0, 0});
  B_FigNode* c = duct({-3000, 0, 0}, {0, 0, 0});   // on the straight's own sheet: not noted
  ASSERT_TRUE(a && b && c);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  ASSERT_EQ(partnerOf(b, 0), a->id);
  ASSERT_EQ(partnerOf(c, 1), a->id);
  tagACD_SheetJointMap map;
  acmdSheetJointMapInit(&map);
  ASSERT_EQ(acmdSheetJointCollect(&map, a), 1);
  ASSERT_EQ(map.joints.size(), 1u);
  EXPECT_EQ(map.joints.begin()->first, int32_t(b->id));
  EXPECT_EQ(map.joints.begin()->second, 0);
  // The straight replaced by a new one in its place: the other sheet's member joins it again.
  ASSERT_EQ(bobjDelete(a, 0), 0);
  B_FigNode* a2 = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(partnerOf(b, 0), 0u);
  acmdSheetJointRestore(&map);
  EXPECT_EQ(partnerOf(b, 0), a2->id);
  EXPECT_EQ(partnerOf(c, 1), 0u);   // not noted, not touched
  EXPECT_TRUE(map.joints.empty());
}

TEST_F(SheetJoints, NothingIsNotedForAFittingAndAGoneDrawingKeepsTheMap) {
  B_FigNode* f = part("DDCTD01SCT", {0, 0, 0}, {100, 0, 0}, 400, 300);
  tagACD_SheetJointMap map;
  acmdSheetJointMapInit(&map);
  EXPECT_EQ(acmdSheetJointCollect(&map, f), 0);
  EXPECT_EQ(acmdSheetJointCollect(&map, nullptr), 0);
  // A map of a drawing that is gone is not restored and keeps its entries.
  map.zid = 777;
  map.joints[5] = 1;
  acmdSheetJointRestore(&map);
  EXPECT_EQ(map.joints.size(), 1u);
}

// The joint reader gives every joint of a member in its own order, with the joined member, its
// end and the sheet flag; a member without joints and a dead one give none.
TEST_F(SheetJoints, TheJointReaderGivesEveryJointOfAMember) {
  B_FigNode* a = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* b = ductOn(other, {3000, 0, 0}, {6000, 0, 0});
  B_FigNode* c = duct({-3000, 0, 0}, {0, 0, 0});
  B_FigNode* lone = duct({0, 5000, 0}, {3000, 5000, 0});
  ASSERT_TRUE(a && b && c && lone);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  ZOB_CBziSetugoList list;
  ASSERT_EQ(list.Read(a), 2);
  std::map<uint32_t, std::pair<int, int>> got;   // joined member: its end, sheet flag
  for (int i = 0; i < list.GetRealNum(); ++i)
    got[uint32_t(list.GetRealData(i)->id)] = {list.GetRealData(i)->hisEnd, list.GetRealData(i)->sheetFlag};
  EXPECT_EQ(got[b->id], std::make_pair(0, 1));
  EXPECT_EQ(got[c->id], std::make_pair(1, 0));
  EXPECT_EQ(list.GetRealData(2), nullptr);
  EXPECT_EQ(list.GetShCnDataArr().size(), 2u);
  EXPECT_EQ(list.Read(lone), 0);
  ASSERT_EQ(bobjDelete(c, 0), 0);
  EXPECT_EQ(list.Read(c), 0);
  EXPECT_EQ(list.Read(nullptr), 0);
}

}  // namespace
