// The services the equipment commands share: the host's model index of the line outlets of the
// auto-placement bar at each threshold of its skipped lengths, and a length on paper on an
// unscaled and on a scaled sheet.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD/AcmdEquipShare.h"
#include "bgb_colorlayer.h"
#include "bob_altattr.h"
#include "figstore.h"
#include "framekit.h"
#include "drawing_view.h"
#include "host_test.h"
#include "figure_maker.h"

namespace {

TEST(EquipShare, LineOutletModelIndexSkipsTheLengthsTheBarDoesNotList) {
  struct Case {
    int kind, index, want;
  } cases[] = {{4, 0, 0},   {4, 3, 3},   {4, 4, 8},   {4, 7, 11},  {4, 8, 16},  {4, 27, 35},
               {5, 0, 0},   {5, 12, 12}, {5, 13, 26}, {5, 25, 38}, {5, 26, 52}, {5, 90, 116},
               {0, 5, 0},   {6, 30, 0}};
  for (const Case& c : cases) EXPECT_EQ(acdLineOutletKataban(c.kind, c.index), c.want) << c.kind << " " << c.index;
}

class EquipShareSheet : public HostTest {};

TEST_F(EquipShareSheet, APaperLengthIsScaledOnlyOnAScaledSheet) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_sCSys.curZid = zum->zid;
  EXPECT_DOUBLE_EQ(acdAkiToDrawLength(200), 200);
  zum->firstSheet->flagA = true;
  zum->scale1 = 2;
  zum->scale2 = 3;
  EXPECT_DOUBLE_EQ(acdAkiToDrawLength(200), 1200);
}

TEST_F(EquipShareSheet, TheNextNodeWalksAPartsChildrenAndStopsAtTheEnd) {
  BGB_CZum* zum = hs::test::drawing();
  B_FigNode* part = hs::test::makeFigure(zum->firstSheet, 0x50120);
  B_FigNode* a = hs::test::makeFigure(zum->firstSheet, 0x540, part);
  B_FigNode* b = hs::test::makeFigure(zum->firstSheet, 0x540, part);
  B_FigNode* c = hs::test::makeFigure(zum->firstSheet, 0x540, part);
  EXPECT_EQ(acdNextFigNode(a), b);
  EXPECT_EQ(acdNextFigNode(b), c);
  EXPECT_EQ(acdNextFigNode(c), nullptr);      // the last child: null, never the end marker
  EXPECT_EQ(acdNextFigNode(part), nullptr);   // a top-level figure has no child list
  EXPECT_EQ(acdNextFigNode(nullptr), nullptr);
  // a deleted child is passed over
  ASSERT_EQ(bobjDelete(b, 0), 0);
  EXPECT_EQ(acdNextFigNode(a), c);
}

TEST(EquipShare, RecordsOfFortyEightBytesAreClearedAndCopiedWhole) {
  unsigned char a[50], b[50];
  for (int i = 0; i < 50; ++i) a[i] = static_cast<unsigned char>(i + 1), b[i] = 0xEE;
  EXPECT_EQ(acdCopyRec48(b, a), b);
  EXPECT_EQ(std::memcmp(a, b, 48), 0);
  EXPECT_EQ(b[48], 0xEE);   // only the record's 48 bytes
  unsigned char before[50];
  std::memcpy(before, a, 50);
  EXPECT_EQ(acdCopyRec48(a, a), a);   // onto itself: untouched
  EXPECT_EQ(std::memcmp(a, before, 50), 0);
  EXPECT_EQ(acdClearRecord48(a), a);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(a[i], 0) << i;
  EXPECT_EQ(a[48], 49);
}

// A string attribute is given only by a record whose select byte is set: a null record and one
// whose select byte is 0 (even behind a valid pointer) leave the parameter without one.
TEST(EquipShare, AStringAttributeIsKeptOnlyWhenItsSelectByteIsSet) {
  B_CFigAttrString rec;
  rec.select = 2;
  rec.colour = 7;
  rec.lineType = 3;
  rec.marginH = 1.5;
  BOB_CAltAttrParm parm;
  EXPECT_FALSE(parm.HasString());
  acdSetFigAttrString(&parm, &rec);
  ASSERT_TRUE(parm.HasString());
  EXPECT_EQ(parm.stringSource, &rec);
  EXPECT_EQ(parm.stringAttr.colour, 7u);
  EXPECT_EQ(parm.stringAttr.marginH, 1.5);
  const BOB_CAltAttrParm copy(parm);   // a copy gives its own copy of the attribute
  EXPECT_EQ(copy.stringSource, &copy.stringAttr);
  rec.select = 0;
  acdSetFigAttrString(&parm, &rec);
  EXPECT_FALSE(parm.HasString());
  EXPECT_EQ(parm.stringAttr.colour, 0u);
  acdSetFigAttrString(&parm, &rec);
  rec.select = 2;
  acdSetFigAttrString(&parm, &rec);
  acdSetFigAttrString(&parm, nullptr);
  EXPECT_FALSE(parm.HasString());
  EXPECT_EQ(parm.stringAttr.lineType, 0);
}

// A text takes the user's string attribute with its own colour and line type; the figure answers
// it back, and a record without one takes it away again.
TEST_F(EquipShareSheet, ATextKeepsTheStringAttributeItWasGiven) {
  BGB_CZum* zum = hs::test::drawing();
  B_FigNode* text = hs::test::makeFigure(zum->firstSheet, 0x70);
  B_CStdAttr attr(0x70);
  attr.color = 5;
  attr.lineType = 2;
  ASSERT_EQ(acdTextTakeUserStringAttr(text, attr), 0);
  BOB_CAltAttrParm back;
  ASSERT_EQ(bobjSend(text, BOB_MSG_ALT_ATTR_GET, &back), 0);
  ASSERT_TRUE(back.HasString());
  EXPECT_EQ(back.stringAttr.select, 2);
  EXPECT_EQ(back.stringAttr.colour, 5u);
  EXPECT_EQ(back.stringAttr.lineType, 2);
  const B_CFigAttrString user = BGB_CSys_UserSet::GetStringAttr();
  EXPECT_EQ(back.stringAttr.marginH, user.marginH);
  EXPECT_EQ(back.stringAttr.marginV, user.marginV);
  const BOB_CAltAttrParm none;
  ASSERT_EQ(bobjSend(text, BOB_MSG_ALT_ATTR_PUT, const_cast<BOB_CAltAttrParm*>(&none)), 0);
  BOB_CAltAttrParm again;
  ASSERT_EQ(bobjSend(text, BOB_MSG_ALT_ATTR_GET, &again), 0);
  EXPECT_FALSE(again.HasString());
  EXPECT_NE(acdTextTakeUserStringAttr(nullptr, attr), 0);
}

}  // namespace
