// "slchang" step 501 with "梁巻き", through the host's session engine: the beam wrap that replaces
// a stretch is drawn as the stretch's member was (its colour, line type and line width, its member
// colours and line widths), not as the straights outside it are.
#include <gtest/gtest.h>

#include "figattrchange.h"
#include "figstore.h"
#include "level_session.h"
#include "member_msgs.h"
#include "drawing_view.h"

namespace {

// A rectangular run of 400 x 300 drawn by "route" along x from 0 to 5460, divided into the
// straights 1 (to 1820), 3 (to 3640) and 5.
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 1\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 5460 0\npoint 5460 0\nkey escape\nkey escape\nexpect idle\n";

constexpr ZBA_LineWidth kWidths{{35, 25, 18, 13, 50}};
constexpr ZBA_Color kColours{{5, 6, 7, 8, 9}};

class LevelWrapLook : public LevelSession {
 protected:
  // The run, the middle straight drawn in colour 5, line type 2, width 35 with its own member
  // colours and widths, the first straight in colour 3.
  void draw() {
    ASSERT_TRUE(run(kRun));
    zum = hs::test::drawing();
    B_FigNode* middle = bfigNode(zum, 3);
    ASSERT_TRUE(middle);
    ASSERT_NEAR(hs::test::port(middle, 0).pos.x, 1820, 1e-6);
    ASSERT_NEAR(hs::test::port(middle, 1).pos.x, 3640, 1e-6);
    look(middle, 5, 2, 35);
    ZBA_LineWidth widths = kWidths;
    ZBA_Color colours = kColours;
    ASSERT_EQ(write(middle, BZA_LINE_WIDTH, &widths), 0);
    ASSERT_EQ(write(middle, BZA_COLOR, &colours), 0);
    look(bfigNode(zum, 1), 3, 0, 0);
  }
  static void look(B_FigNode* n, uint32_t colour, int32_t type, int32_t width) {
    BFG_AttrChange c;
    c.flags = BFG_ATTR_COLOR | BFG_ATTR_LINE_TYPE | BFG_ATTR_LINE_WIDTH;
    c.attr.color = colour;
    c.attr.lineType = type;
    c.attr.lineWidth = width;
    ASSERT_EQ(bobjSend(n, FIG_MSG_SET_ATTR, &c), 0);
  }
  static int write(B_FigNode* n, int16_t group, void* block) {
    int32_t flag = 1;
    ZFG_BziAttrQuery w;
    w.code = group;
    w.count = 1;
    w.flags = &flag;
    w.data = block;
    const int r = bobjSend(n, ZFG_MSG_ATTR_WRITE, &w);
    w.data = nullptr;
    return r;
  }
  B_FigNode* wrap() const {
    for (BFG_CWalkTop walk(zum); walk.Current(); walk.Next())
      if (hs::test::codeOf(walk.Current()) == "DDCTD01HAL") return walk.Current();
    return nullptr;
  }
  // The wrap's look against the middle straight's.
  void expectMiddleLook(B_FigNode* w) {
    EXPECT_EQ(hs::test::colourOf(w), 5u);
    EXPECT_EQ(hs::test::lineTypeOf(w), 2);
    EXPECT_EQ(hs::test::lineWidthOf(w), 35);
    ZFG_BziAttrQuery q;
    q.code = BZA_LINE_WIDTH;
    bobjSend(w, ZFG_MSG_ATTR_QUERY, &q);
    EXPECT_EQ(q.count, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q.lineWidth[i], kWidths.width[i]) << i;
    zfigBziAttrQueryFree(&q);
    q.code = BZA_COLOR;
    bobjSend(w, ZFG_MSG_ATTR_QUERY, &q);
    EXPECT_EQ(q.count, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q.color[i], kColours.color[i]) << i;
    zfigBziAttrQueryFree(&q);
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(LevelWrapLook, AWholeStraightWrappedKeepsItsLook) {
  draw();
  // The middle straight picked at both its ends, up by 500.
  ASSERT_TRUE(run("run slchang 501\npick 3\ndialog 4184 set 3190 \"#3\"\ndialog 4184 press 3192\n"
                  "dialog 4184 set 1072 500\ndialog 4184 ok\npick 3 3640 0\nkey escape\nexpect idle\n"));
  B_FigNode* w = wrap();
  ASSERT_TRUE(w);
  EXPECT_EQ(hs::test::port(w, 0).partner, 1u);
  expectMiddleLook(w);
}

TEST_F(LevelWrapLook, AStretchCutFromAStraightKeepsItsLook) {
  draw();
  // Picks inside the middle straight at 2200 and 3200 cut it; the piece between them is wrapped.
  ASSERT_TRUE(run("run slchang 501\npick 2200 200\ndialog 4184 set 3190 \"#3\"\ndialog 4184 press 3192\n"
                  "dialog 4184 set 1072 500\ndialog 4184 ok\npick 3200 200\nkey escape\nexpect idle\n"));
  B_FigNode* w = wrap();
  ASSERT_TRUE(w);
  expectMiddleLook(w);
}

}  // namespace
