// The line of a free connection port and the port-kind mapping of the port dialog.
#include <gtest/gtest.h>

#include <sstream>

#include "ACD_CConnectAttrDlg.h"
#include "AcmdConnect.h"
#include "bform.h"
#include "bgb_danmen.h"
#include "figstore.h"
#include "bgbsys.h"
#include "drawing_view.h"
#include "route_session.h"

namespace {

// The line is 100 long and starts on the side away from the second point, which gives a direction
// but no length: 3000 away or 5 away, the start is 100 back. For (30, 40) the direction is (0.6,
// 0.8), so the start is (-60, -80). Up and down run along z, from 2700 up to 2800 or from 2900
// down to it.
TEST(ConnectPort, LineEndsAtTheFirstPoint) {
  const struct {
    const char* what;
    tagRPT3 first, second;
    int upDown;
    tagRPT3 start;
  } cases[] = {
      {"facing +x, 3000 away", {1000, 500, 0}, {4000, 500, 0}, 0, {900, 500, 2800}},
      {"facing -y, 5 away", {0, 0, 0}, {0, -5, 0}, 0, {0, 100, 2800}},
      {"facing along 3-4-5", {0, 0, 0}, {30, 40, 0}, 0, {-60, -80, 2800}},
      {"up, the second point ignored", {10, 20, 0}, {10, 20, 0}, 1, {10, 20, 2700}},
      {"down", {10, 20, 0}, {500, 20, 0}, -1, {10, 20, 2900}},
  };
  for (const auto& c : cases) {
    tagRPT3 s{}, e{};
    ASSERT_TRUE(acmdConnFreePortLine(c.first, c.second, c.upDown, 2800, &s, &e)) << c.what;
    EXPECT_DOUBLE_EQ(e.x, c.first.x) << c.what;
    EXPECT_DOUBLE_EQ(e.y, c.first.y) << c.what;
    EXPECT_DOUBLE_EQ(e.z, 2800) << c.what;
    EXPECT_NEAR(s.x, c.start.x, 1e-9) << c.what;
    EXPECT_NEAR(s.y, c.start.y, 1e-9) << c.what;
    EXPECT_NEAR(s.z, c.start.z, 1e-9) << c.what;
  }
  tagRPT3 s{}, e{};
  // Equal points fail only when the line lies flat; the "up" case above also has equal points and
  // succeeds, since it does not need the second one.
  EXPECT_FALSE(acmdConnFreePortLine({5, 5, 0}, {5, 5, 0}, 0, 0, &s, &e)) << "no direction";
}

TEST(ConnectPort, KindToRecordKind) {
  // Each pair is a dialog kind and its record kind. Kinds 2 and 3, pipe and drain, share record
  // kind 0, so the record kind alone cannot give the dialog kind back; the usage has to tell them
  // apart. Values outside the list still get an answer: -1 gives 5 and 7 gives 3.
  const int cases[][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 0}, {4, 4}, {-1, 5}, {7, 3}};
  for (const auto& c : cases) EXPECT_EQ(acdPortKindToAttrKind(c[0]), c[1]) << c[0];
}

TEST(ConnectPort, UseTables) {
  tagACD_PortUseRow pipe[ACD_PORT_PIPE_USES], duct[ACD_PORT_DUCT_USES], reib, drain;
  // Fills both arrays in full, so they must be declared with the two size constants. The position
  // in a table is not the use code: pipe row 11 holds code 17 and row 20 holds 29.
  acdInitPortUseTables(pipe, duct, &reib, &drain);
  EXPECT_EQ(pipe[0].code, 254);
  EXPECT_EQ(pipe[11].code, 17);
  EXPECT_EQ(pipe[20].code, 29);
  EXPECT_EQ(duct[5].code, 5);
  EXPECT_EQ(duct[7].code, 255);
  EXPECT_EQ(reib.code, 21);
  EXPECT_EQ(drain.code, 24);
}

}  // namespace

namespace {

// The same rule as for a free port, 100 long and ending at the port's level: toward +y the start
// lies at y -100, and pointing up it lies at 2000 - 100 = 1900.
TEST(ConnectPort, LineOnAPartFacesTheSecondPoint) {
  const struct {
    const char* what;
    int upDown;
    tagRPT3 p2, start;
  } cases[] = {
      {"toward +y", 0, {0, 5000, 0}, {0, -100, 2000}},
      {"up", 1, {0, 0, 0}, {0, 0, 1900}},
      {"down", -1, {0, 0, 0}, {0, 0, 2100}},
  };
  for (const auto& c : cases) {
    tagRPT3 s{}, e{};
    ASSERT_TRUE(acmdConnPortLine(c.upDown, {0, 0, 0}, c.p2, 2000, nullptr, &s, &e)) << c.what;
    EXPECT_NEAR(e.z, 2000, 1e-9) << c.what;
    EXPECT_NEAR(s.x, c.start.x, 1e-9) << c.what;
    EXPECT_NEAR(s.y, c.start.y, 1e-9) << c.what;
    EXPECT_NEAR(s.z, c.start.z, 1e-9) << c.what;
  }
  tagRPT3 s{}, e{};
  EXPECT_FALSE(acmdConnPortLine(0, {5, 5, 0}, {5, 5, 0}, 0, nullptr, &s, &e));
  // The two points differ here, so it is the state 2 that is refused and not a missing direction.
  EXPECT_FALSE(acmdConnPortLine(2, {5, 5, 0}, {9, 5, 0}, 0, nullptr, &s, &e)) << "no such state";
}

}  // namespace

namespace {

// Sections differ in which plan coordinate carries the height. Front and oblique ones read y, so
// 2950 comes straight through; the right side reads x with its sign turned, so -2700 becomes 2700.
TEST(ConnectPort, LevelFromASection) {
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(1, {3500, 2950, 0}, nullptr), 2950) << "front: the height";
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(5, {10, -40, 0}, nullptr), -40) << "oblique: the height";
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(4, {-2700, 10, 0}, nullptr), 2700) << "right side: across, negated";
}

// The depth of a point picked in a section's plan is its depth in the section's frame: the
// plan's -y in a front section, its x in a right-side one, its way toward the viewer in one along
// a line (here from the origin up the plan's y, looking toward +x).
TEST(ConnectPort, DepthFromThePlan) {
  struct Case {
    int kind;
    // Just the section along a line needs its two points; the front and right-side cases leave
    // them at zero.
    tagRPT p2, p3;
    tagRPT3 at;
    double depth;
    const char* what;
  } cases[] = {
      {1, {0, 0}, {0, 0}, {3500, 350, 0}, -350, "front"},
      {2, {0, 0}, {0, 0}, {700, 3500, 0}, 700, "right side"},
      {3, {0, 100}, {100, 50}, {-250, 800, 0}, -250, "along a line"},
  };
  for (const Case& c : cases) {
    tagBGB_Danmen d;
    d.kind = c.kind;
    d.p2 = c.p2;
    d.p3 = c.p3;
    // Has to follow the kind and the points, because the section's axis is worked out from them
    // and the depth is then measured in that frame.
    bgbDanmenSetAxis(&d);
    EXPECT_NEAR(acmdConnDepthFromPick(&d, c.at, nullptr), c.depth, 1e-9) << c.what;
  }
  // Without a section the depth is 0 whatever point was picked.
  EXPECT_DOUBLE_EQ(acmdConnDepthFromPick(nullptr, {1, 2, 0}, nullptr), 0) << "no section";
}

}  // namespace

namespace {

TEST(ConnectPort, OffsetAndVectorAlongALine) {
  // The line is 50 long with direction (0.6, 0.8), and an offset is the part of the way from
  // reference to point that runs along it. From (3, 4) to (30, 40) that is 27 × 0.6 + 36 × 0.8 =
  // 45; for (-40, 30) the two parts cancel to 0.
  const tagRLINE diag{{0, 0}, {30, 40}};
  EXPECT_NEAR(acmdConnLineOffset(diag, {0, 0}, {30, 40}), 50, 1e-9);
  EXPECT_NEAR(acmdConnLineOffset(diag, {3, 4}, {30, 40}), 45, 1e-9) << "measured from the reference";
  EXPECT_NEAR(acmdConnLineOffset(diag, {0, 0}, {-40, 30}), 0, 1e-9) << "across the line";
  // A line of no length gives 0 instead of dividing by its length.
  EXPECT_NEAR(acmdConnLineOffset({{1, 1}, {1, 1}}, {0, 0}, {5, 5}), 0, 1e-9) << "no direction";
  const tagRPT v = acmdConnVectorAlong(diag, 100);
  EXPECT_NEAR(v.x, 60, 1e-9);
  EXPECT_NEAR(v.y, 80, 1e-9);
}

TEST(ConnectPort, TextMarkAtOffsetWithItsJustification) {
  B_CFormString t;
  acdMakeTextForm(&t, 0, "Ｕｐ", {1000, 2000, 0}, {50, 50}, 1);
  EXPECT_EQ(t.text, "Ｕｐ");
  // The offset is added to the mark's point, 1000 + 50, and the justification passed last is kept
  // in bits 16 to 19 of the flags.
  EXPECT_DOUBLE_EQ(t.str.x, 1050);
  EXPECT_DOUBLE_EQ(t.str.y, 2050);
  EXPECT_EQ((t.str.flags >> 16) & 0xF, 1u);
  EXPECT_DOUBLE_EQ(t.str.height, 0);
}

class ConnectSession : public RouteSessionTest {};

// The height of a mark's text: string attribute 3's height on paper at the view's scale.
TEST_F(ConnectSession, TextHeightFollowsTheAttributeAndTheScale) {
  std::ostringstream err;
  // The script makes a drawing first, as the lines below need a current view and its scale.
  ASSERT_TRUE(session->runText("new", "load aerolith\nnew\n", err)) << err.str();
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  ASSERT_NE(zum, nullptr);
  // The string attributes are shared by the whole process, so the old value is kept and put back
  // at the end; otherwise later tests would see the height 2.5.
  const tagB_STRING kept = BGB_sCSys.word.GetStringAttr(3);
  tagB_STRING attr = kept;
  attr.height = 2.5;
  BGB_sCSys.word.SetStringAttr(3, attr);
  zum->scaleDen = 100;
  EXPECT_DOUBLE_EQ(acdTextHeight(zum->zid), 250);
  zum->scaleDen = 30;
  EXPECT_DOUBLE_EQ(acdTextHeight(zum->zid), 75);
  // An id that belongs to no view has no scale, so the paper height comes back as it is.
  EXPECT_DOUBLE_EQ(acdTextHeight(int16_t(zum->zid + 999)), 2.5);
  BGB_sCSys.word.SetStringAttr(3, kept);
}


// With the toggle key the rubber band shows the up mark with "Ｕｐ" beside the first point, then
// the down mark with "Ｄｎ"; a third toggle gives the arrow back, which carries no text.
TEST_F(ConnectSession, DirectionMarkTexts) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("free", "load aerolith\nnew\nrun connect\nkey enter\npoint 2000 0\n", err)) << err.str();
  // A reference to the live list, not a copy: clearing the previews empties it, and each toggle's
  // new text appears in it.
  auto& texts = hs::test::previewTexts();
  const struct {
    const char* text;   // null: no text drawn with the mark
  } steps[] = {{"Ｕｐ"}, {"Ｄｎ"}, {nullptr}};
  for (const auto& st : steps) {
    hs::test::clearPreviews();
    // The event switches the direction, and the move after it makes the rubber band draw again at
    // the new state.
    ASSERT_TRUE(session->runText("toggle", "event 0x80000\nmove 2300 0\n", err)) << err.str();
    if (!st.text) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, st.text);
    // The text stands 50 right of and above the first point (2000, 0); it does not follow the
    // cursor, which is at 2300.
    EXPECT_DOUBLE_EQ(texts.back().str.x, 2050);
    EXPECT_DOUBLE_EQ(texts.back().str.y, 50);
  }
  ASSERT_TRUE(session->runText("end", "key escape\nkey escape\n", err)) << err.str();
}

TEST_F(ConnectSession, ViewNamesByKind) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("new", "load aerolith\nnew\n", err)) << err.str();
  BGB_CZum* z = bgbZidToPtr(BGB_sCSys.curZid);
  ASSERT_TRUE(z);
  // A file extension is removed before the view's suffix is added, but a dot in a folder name is
  // not one: "data.v2" stays whole.
  const struct {
    const char* base;
    int type;
    const char* name;
  } cases[] = {
      {"図面1", 0, "図面1（平面）"},
      {"図面1", 1, "図面1（正面断面）"},
      {"設備.kzm", 2, "設備（右側面断面）"},
      {"C:\\data.v2\\plan", 3, "C:\\data.v2\\plan（任意方向断面）"},
  };
  for (const auto& c : cases) {
    acmdConnSetViewName(z, c.base, c.type);
    EXPECT_STREQ(z->GetZumenName(), c.name) << c.base;
  }
  acmdConnSetViewName(z, "x", 4);
  // The expected name is the one the last pass of the loop left behind, so this check depends on
  // the order of the cases.
  EXPECT_STREQ(z->GetZumenName(), cases[3].name) << "no such type: the name stays";
}

}  // namespace
