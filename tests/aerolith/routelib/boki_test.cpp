// Route library: the size annotation of new straight members and the reconnection of saved
// annotation groups onto a rebuilt member.
#include "part_drawing.h"

#include "Acmdrolb.h"
#include "aclLinkChknBziBokiDraw.h"
#include "codekit.h"
#include "member_msgs.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "framekit.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

// Tests hang annotations on ducts laid in the fixture's drawing `zum` and read them back from the
// member, so an expected count speaks of what is tied to that member, not of all the text on the
// sheet.
class Boki : public PartDrawing {
 protected:
  // Built anew at each call, so the count follows annotations added, deleted or moved to another
  // member since the last one.
  int annotations(B_FigNode* m) { return Z_CBokiBziCone(m).GetCnt(); }
  // A straight duct drawn single-line (the members that get a size annotation).
  B_FigNode* single(tagRPT3 s, tagRPT3 e) {
    B_FigNode* d = duct(s, e);
    if (!d) return nullptr;
    ZBA_Route r{};
    // The whole record is read before one field is changed and put back, so the other route values
    // stay as duct() made them.
    bzaRead(hs::test::attrGroup(d, BZA_ROUTE), &r);
    r.lineForm = 1;
    put(d, BZA_ROUTE, r);
    return d;
  }
  // This is the drawing's own settings block, not a copy: what a test changes through it holds for
  // the later calls on the same drawing.
  ZGB_CShoki* shoki() { return ZGB_sCSys.GetShoki(zum); }
};

TEST_F(Boki, SizeAnnotationNeedsRoomALevelStraightAndTheSetting) {
  zum->scaleDen = 50;   // room: 20 x 50 = 1000 in plan
  struct Case {
    tagRPT3 s, e;
    int want;
  } cases[] = {
      {{0, 0, 0}, {1000, 0, 0}, 1},       // exactly the room
      {{0, 500, 0}, {999, 500, 0}, 0},    // one short
      {{0, 1000, 0}, {0, 1000, 3000}, 0}, // vertical
  };
  for (const auto& c : cases) {
    B_FigNode* d = single(c.s, c.e);
    ASSERT_NE(d, nullptr);
    tagRVCT3 line{c.s, c.e};
    acmdUpdateMemberBoki(d, &line, 0, 0);
    EXPECT_EQ(annotations(d), c.want) << c.e.x << "," << c.e.z;
    // The count check above does not stop the test on failure, so the annotation is fetched only
    // when there is one.
    if (c.want && annotations(d)) {
      B_FigNode* t = Z_CBokiBziCone(d).GetCone(0);
      EXPECT_EQ(hs::test::textOf(t), "400x300");
      EXPECT_NEAR(hs::test::axisOf(t)[0].x, 500, 1e-9);   // the plan midpoint
    }
  }
  // A member drawn double-line gets none.
  B_FigNode* twin = duct({0, 2000, 0}, {4000, 2000, 0});
  ZBA_Route r{};
  bzaRead(hs::test::attrGroup(twin, BZA_ROUTE), &r);
  // At 4000 long and level, this duct has four times the room needed, which leaves the line form
  // as the one reason for no annotation.
  r.lineForm = 2;
  put(twin, BZA_ROUTE, r);
  tagRVCT3 twinLine{{0, 2000, 0}, {4000, 2000, 0}};
  acmdUpdateMemberBoki(twin, &twinLine, 0, 0);
  EXPECT_EQ(annotations(twin), 0);
  // The drawing's automatic annotation off: nothing.
  B_FigNode* d = single({0, 3000, 0}, {4000, 3000, 0});
  // Switched off last, because the setting holds for the whole drawing and would keep the cases
  // above from getting their annotation.
  shoki()->general.bokiOn = 0;
  tagRVCT3 line{{0, 3000, 0}, {4000, 3000, 0}};
  acmdUpdateMemberBoki(d, &line, 0, 0);
  EXPECT_EQ(annotations(d), 0);
}

// The size annotation takes the drawing's annotation text settings: of their own (size type 0)
// the characters set there, by a word pattern that pattern's; not the host's default format.
TEST_F(Boki, SizeAnnotationTakesTheDrawingsTextSettings) {
  zum->scaleDen = 50;
  struct Case {
    uint32_t sizeType;
    // Expected only for size type 0; the row of type 1 leaves them zero, since its values are read
    // from the word pattern below.
    double height, width, spacing;
  } cases[] = {{0, 4.5, 4, 0.5}, {1, 0, 0, 0}};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeType);
    ZGB_CBoki_String_Attr a(static_cast<const ZGB_CShoki*>(shoki()));
    a.SetSzType(c.sizeType);
    // The same measures are stored for both size types, so type 1 shows that they are passed over
    // when a pattern is chosen.
    a.SetHeight(4.5);
    a.SetWidth(4);
    a.SetColuSpc(0.5);
    // Until this call the values stand only in the local `a`; it has to come before the annotation
    // is made.
    zgbStoreBokiText(shoki(), a);
    B_FigNode* d = single({0, y, 0}, {2000, y, 0});
    ASSERT_NE(d, nullptr);
    tagRVCT3 line{{0, y, 0}, {2000, y, 0}};
    // The line has already taken the old y, so this moves only the next case's duct, 1000 further
    // on.
    y += 1000;
    acmdUpdateMemberBoki(d, &line, 0, 0);
    ASSERT_EQ(annotations(d), 1);
    B_FigNode* text = Z_CBokiBziCone(d).GetCone(0);
    ASSERT_NE(text, nullptr);
    ZBO_TextFormat f;
    ASSERT_EQ(bobjSend(text, ZBO_MSG_TEXT_FORMAT, &f), 0);
    EXPECT_EQ(f.pattern, c.sizeType);
    const tagB_STRING w = BGB_sCSys.word.GetStringAttr(1);
    EXPECT_DOUBLE_EQ(f.height, c.sizeType ? w.height : c.height);
    EXPECT_DOUBLE_EQ(f.width, c.sizeType ? w.width : c.width);
    EXPECT_DOUBLE_EQ(f.spacing, c.sizeType ? w.spacing : c.spacing);
  }
}

TEST_F(Boki, SixteenAnnotationsAreTheLimit) {
  B_FigNode* d = single({0, 0, 0}, {5000, 0, 0});
  tagRVCT3 line{{0, 0, 0}, {5000, 0, 0}};
  // Each call with a last argument of 1 adds another annotation to the same member until it has
  // 16; the last four of the 20 add nothing.
  for (int i = 0; i < 20; ++i) acmdUpdateMemberBoki(d, &line, 0, 1);
  EXPECT_EQ(annotations(d), 16);
}

TEST_F(Boki, AnnotationsAreCountedByTheirItem) {
  B_FigNode* d = single({0, 0, 0}, {5000, 0, 0});
  tagRVCT3 line{{0, 0, 0}, {5000, 0, 0}};
  // Filled with 9 so that the zeros checked next prove the counts are cleared even for a member
  // without annotations.
  int counts[ACL_BOKI_COUNTS] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(aclBokiGetNum(d, counts), 0);
  for (int k = 0; k < ACL_BOKI_COUNTS; ++k) EXPECT_EQ(counts[k], 0);
  acmdUpdateMemberBoki(d, &line, 0, 1);
  acmdUpdateMemberBoki(d, &line, 0, 1);
  ASSERT_EQ(annotations(d), 2);
  ZBO_BokiRec r{};
  ASSERT_TRUE(zboBokiRecord(Z_CBokiBziCone(d).GetCone(0), &r));
  EXPECT_EQ(aclBokiGetNum(d, counts), 2);
  // The record's kind is the index into the counts; with the sum of 2 checked below, nothing can
  // have been counted under another kind.
  EXPECT_EQ(counts[r.kind], 2) << "both are " << int(r.kind) << " annotations";
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5] + counts[6], 2);
  bobjDelete(Z_CBokiBziCone(d).GetCone(0), 0);
  EXPECT_EQ(aclBokiGetNum(d, counts), 1) << "a deleted annotation is not counted";
  EXPECT_EQ(aclBokiGetNum(nullptr, counts), 0);
  // The flexible member's redraw leaves a straight alone.
  EXPECT_EQ(acmdDeleteMemberAndBoki(d, 0, nullptr, nullptr, nullptr, 0, 1), 0);
  EXPECT_EQ(annotations(d), 1);
}

TEST_F(Boki, AFlexibleMembersSegmentsKeepOneAnnotationEachWhenDrawnAgain) {
  // A flexible duct of three level segments of 2000, 1000 and 2000, drawn single-line.
  std::vector<tagRPT3> v{{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {4000, 1000, 0}};
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  // A copy, not a reference, because the first point is erased from the list on the next line.
  const tagRPT3 start = v.front();
  v.erase(v.begin());
  // The list given to partRecord ends with an extra point 1 above the duct's end, as for the other
  // parts, and this is no corner of the route.
  v.push_back({v.back().x, v.back().y, v.back().z + 1});
  partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", start, v);
  // Four points less the start, plus the extra one, make four again; less one gives the three
  // segments.
  rec.segCount = static_cast<int>(v.size()) - 1;
  sizes(&attr, 200, 0, 3, 0);
  B_FigNode* flex = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(flex);
  ZBA_Route r{};
  bzaRead(hs::test::attrGroup(flex, BZA_ROUTE), &r);
  r.lineForm = 1;
  put(flex, BZA_ROUTE, r);
  ASSERT_EQ(acmdDeleteMemberAndBoki(flex, 0, nullptr, nullptr, nullptr, 0, 1), 1);
  // The number is not fixed here, as the test sets no scale; what matters is that the second
  // redraw gives the same.
  const int first = annotations(flex);
  ASSERT_GT(first, 0);
  ASSERT_EQ(acmdDeleteMemberAndBoki(flex, 0, nullptr, nullptr, nullptr, 0, 1), 1);
  EXPECT_EQ(annotations(flex), first) << "each segment's annotation is made anew, not once more";
  int counts[ACL_BOKI_COUNTS];
  EXPECT_EQ(aclBokiGetNum(flex, counts), first);
}

TEST_F(Boki, SavedGroupsHangOnTheRebuiltMember) {
  B_FigNode* oldMember = single({0, 0, 0}, {5000, 0, 0});
  // Laid on the same line as the old member, as a rebuilt one would be.
  B_FigNode* rebuilt = single({0, 0, 0}, {5000, 0, 0});
  tagRVCT3 line{{0, 0, 0}, {5000, 0, 0}};
  acmdUpdateMemberBoki(oldMember, &line, 0, 1);
  acmdUpdateMemberBoki(oldMember, &line, 0, 1);
  ASSERT_EQ(annotations(oldMember), 2);
  std::vector<tagZBO_BokiGroup> groups(1);
  groups[0].flag = 1;
  // The group holds the annotation figures themselves, so they must be picked up while they still
  // hang on the old member.
  groups[0].texts = {Z_CBokiBziCone(oldMember).GetCone(0), Z_CBokiBziCone(oldMember).GetCone(1)};
  ZBO_CBokiLeadReConnect re;
  // The call moves the two figures over rather than copying them, and empties the caller's list.
  acmdReconnectBokiLeads(shoki(), rebuilt, nullptr, &groups, 1, 0, &re, nullptr);
  EXPECT_TRUE(groups.empty());
  EXPECT_EQ(annotations(rebuilt), 2);
  EXPECT_EQ(annotations(oldMember), 0);
  // A null group list reconnects nothing, but the member's linked annotations are still
  // checked, with the buffer only when the data flag is set.
  acmdReconnectBokiLeads(shoki(), oldMember, nullptr, nullptr, 1, 0, &re, nullptr);
  EXPECT_EQ(annotations(oldMember), 0);
  char buffer[8] = {};
  acmdReconnectBokiLeads(shoki(), oldMember, nullptr, nullptr, 1, 1, &re, buffer);
  std::vector<std::string> checks;
  // The log keeps the order of the calls, so the three checks expected are the rebuilt member's,
  // then the old member's without and with the buffer.
  for (const hs::Event& e : hs::events())
    if (e.text == "aclLinkChknBziBokiDraw") checks.push_back(std::to_string(e.code) + " " + e.detail);
  // Read from the settings so that the expected text follows whatever the drawing has.
  std::string show = std::to_string(shoki()->general.bokiOn);
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[0], std::to_string(rebuilt->id) + " show " + show + " mode 0");
  EXPECT_EQ(checks[1], std::to_string(oldMember->id) + " show " + show + " mode 0");
  EXPECT_EQ(checks[2], std::to_string(oldMember->id) + " show " + show + " mode 0 data");
}

}  // namespace
