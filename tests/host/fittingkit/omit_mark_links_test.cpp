// The members a bulk omission symbol stands for: read, written back without one of them (the
// symbol keeps its band), refused when the list would be left empty, and the symbol told before
// it goes; figures that are no symbol refuse the three messages.
#include <gtest/gtest.h>

#include <vector>

#include "figstore.h"
#include "forms.h"
#include "part_drawing.h"
#include "zom_omitend.h"
#include "zomt_marklink.h"

namespace {

class OmitMarkLinks : public PartDrawing {
 protected:
  B_FigNode* symbol(const std::vector<B_FigNode*>& members) {
    std::vector<tagZOB_OmitSub> subs;
    for (B_FigNode* m : members) subs.push_back({m, 0, 1, 0, {}});
    tagACD_OmitSymbolCreate rec;
    rec.members = subs.data();
    rec.count = static_cast<int32_t>(subs.size());
    rec.cutStart = {3000, 0};
    rec.cutEnd = {4500, 0};
    return bobjCreate(sheet, ZOM_KIND_OMIT_SYMBOL, ZOM_CREATE_OMIT_SYMBOL, &rec, 1);
  }
  static std::vector<int32_t> ids(B_FigNode* s) {
    Z_COmitGetLinkAttr links;
    links.Add(999);   // emptied by the reply
    EXPECT_EQ(bobjSend(s, ZOM_MSG_MARK_LINKS, &links), 0);
    std::vector<int32_t> out;
    for (int i = 0; i < links.GetSize(); ++i) out.push_back(links[i].id);
    return out;
  }
};

TEST_F(OmitMarkLinks, TheSymbolsMembersAreReadAndWrittenBack) {
  B_FigNode* a = duct({0, 0, 0}, {5000, 0, 0});
  B_FigNode* b = duct({0, 1000, 0}, {5000, 1000, 0});
  ASSERT_TRUE(a && b);
  B_FigNode* s = symbol({a, b});
  ASSERT_TRUE(s);
  EXPECT_EQ(ids(s), (std::vector<int32_t>{static_cast<int32_t>(a->id), static_cast<int32_t>(b->id)}));
  B_CFormVctPt band;
  ASSERT_EQ(bobjGetForm(s, &band), 1);
  const std::vector<tagRPT3> before = band.Points();

  Z_COmitGetLinkAttr rest;
  rest.Add(static_cast<int32_t>(b->id));
  rest.Add(424242);   // no figure of the drawing: dropped
  EXPECT_EQ(bobjSend(s, ZOM_MSG_MARK_SET_LINKS, &rest), 0);
  EXPECT_EQ(ids(s), (std::vector<int32_t>{static_cast<int32_t>(b->id)}));
  ASSERT_EQ(bobjGetForm(s, &band), 1);
  ASSERT_EQ(band.Points().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(band.Points()[i].x, before[i].x, 1e-9);

  // A list with no live member is refused and the symbol keeps its last one.
  Z_COmitGetLinkAttr none;
  none.Add(424242);
  EXPECT_EQ(bobjSend(s, ZOM_MSG_MARK_SET_LINKS, &none), FIG_MSG_REFUSED);
  EXPECT_EQ(ids(s), (std::vector<int32_t>{static_cast<int32_t>(b->id)}));
  EXPECT_EQ(bobjSend(s, ZOM_MSG_MARK_RELEASED, nullptr), 0);

  // A member is no mark.
  Z_COmitGetLinkAttr links;
  EXPECT_EQ(bobjSend(a, ZOM_MSG_MARK_LINKS, &links), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(a, ZOM_MSG_MARK_SET_LINKS, &rest), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(a, ZOM_MSG_MARK_RELEASED, nullptr), FIG_MSG_REFUSED);
}

TEST(OmitMarkLinkList, RemoveTakesEveryEntryOfTheMember) {
  Z_COmitGetLinkAttr l;
  for (int32_t id : {3, 5, 3, 7}) l.Add(id);
  EXPECT_EQ(l.Remove(3), 2);
  EXPECT_EQ(l.Remove(9), 0);
  ASSERT_EQ(l.GetSize(), 2);
  EXPECT_EQ(l[0].id, 5);
  EXPECT_EQ(l[1].id, 7);
}

}  // namespace
