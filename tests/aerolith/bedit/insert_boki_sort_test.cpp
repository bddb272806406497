// The sorting of a cut member's annotations before an insertion: which stay on the member, which
// are released to go with the side pieces, the pass chosen and the kinds the link redraw may draw
// again. Each case annotates a fresh duct with texts of given kinds in given groups; levels are
// set by hand on the groups the host gives (this host stacks none). Released annotations are the
// ones left in the groups, to be hung on the side pieces.
#include "part_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ACD/AcmdBziSounyuBoki.h"
#include "codekit.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

struct Text {
  uint8_t kind, group;
  bool released;   // left in the groups for the side pieces
};

struct Case {
  const char* name;
  std::vector<uint8_t> listedKinds;   // the drawing's six annotation kinds
  uint8_t mode;                       // the annotation mode byte
  std::vector<int8_t> levels;         // levels set on the groups, in group order
  std::vector<Text> texts;
  int fullPass, keptListed;
  std::string keep;                   // the keep table, kinds 1 to 6
  uint8_t modeDuring;                 // the mode byte after the sorting
};

const Case kCases[] = {
    {"kinds not listed: full pass, the usage symbol released, the size stays", {}, 1, {},
     {{3, 0, false}, {2, 0, true}}, 1, 0, "111111", 1},
    {"kinds listed: partial pass, the same split", {2, 3}, 1, {},
     {{3, 0, false}, {2, 0, true}}, 0, 0, "111111", 1},
    {"annotation mode off: full pass, everything released", {2, 3}, 0, {},
     {{3, 0, true}, {2, 0, true}}, 1, 0, "111111", 0},
    {"mode 2: kinds the member does not carry are not drawn again", {3}, 2, {},
     {{3, 0, false}}, 0, 0, "001000", 2},
    {"one levelled group in mode 1: it stays, its lost kind is not drawn again", {3}, 1, {1},
     {{3, 0, false}}, 0, 0, "110111", 1},
    {"two levelled groups: full pass, all released, the mode held off", {3}, 1, {1, 1},
     {{3, 0, true}, {3, 1, true}}, 1, 0, "110111", 0},
    {"a levelled group of listed kinds beside an unlisted kind: kept to be drawn again", {3}, 1, {1, 0},
     {{3, 0, false}, {1, 1, false}}, 1, 1, "110111", 1},
};

class BokiSort : public PartDrawing {
 protected:
  B_FigNode* text(B_FigNode* member, uint8_t kind, uint8_t group, double x) {
    tagACD_TextPlaceParm place;
    place.kind = kind;
    place.group = group;
    place.x = x;
    place.y = 500;
    place.member = member;
    std::snprintf(place.text, sizeof place.text, "T%d", kind);
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &place, 1);
  }
};

TEST_F(BokiSort, StaysOrReleasedByPassKindAndLevel) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(shoki, nullptr);
  double y = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::memset(shoki->bokiKinds, 0, sizeof shoki->bokiKinds);
    for (size_t i = 0; i < c.listedKinds.size(); ++i) shoki->bokiKinds[i] = c.listedKinds[i];
    shoki->general.bokiMode = c.mode;
    B_FigNode* d = duct({0, y, 0}, {4000, y, 0});
    y += 2000;
    ASSERT_NE(d, nullptr);
    std::vector<B_FigNode*> made;
    for (size_t i = 0; i < c.texts.size(); ++i) made.push_back(text(d, c.texts[i].kind, c.texts[i].group, 500.0 * (i + 1)));
    tagACD_BziSounyuBoki s;
    ASSERT_EQ(zboBokiGetGroup(d, &s.groups), static_cast<int>(c.levels.empty() ? 1 : c.levels.size()));
    for (size_t g = 0; g < c.levels.size(); ++g) s.groups[g].flag = c.levels[g];
    acmdBziSounyuBokiSortGroups(&s, d, shoki);
    EXPECT_EQ(s.fullPass, c.fullPass);
    EXPECT_EQ(s.keptListed, c.keptListed);
    std::string keep;
    for (uint8_t k : s.keep) keep += char('0' + k);
    EXPECT_EQ(keep, c.keep);
    for (size_t i = 0; i < made.size(); ++i) {
      bool handed = false;
      for (const tagZBO_BokiGroup& g : s.groups)
        handed = handed || std::find(g.texts.begin(), g.texts.end(), made[i]) != g.texts.end();
      EXPECT_EQ(handed, c.texts[i].released) << "text " << i;
      EXPECT_EQ(bfigIsAlive(made[i]), 1) << "text " << i;   // the sorting deletes nothing
    }
    EXPECT_EQ(shoki->general.bokiMode, c.modeDuring);
    // The member goes: the released annotations that no piece took go with it, the others stay.
    bobjDelete(d, 0);
    acmdBziSounyuBokiRestore(&s, shoki);
    EXPECT_EQ(shoki->general.bokiMode, c.mode);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(bfigIsAlive(made[i]) == 1, !c.texts[i].released) << "text " << i;
  }
}

// The leader groups: a member whose leader leads to one of its annotations makes the full pass
// run even with every kind listed.
TEST_F(BokiSort, ALeaderGroupMakesTheFullPass) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  std::memset(shoki->bokiKinds, 0, sizeof shoki->bokiKinds);
  shoki->bokiKinds[0] = 3;
  shoki->general.bokiMode = 1;
  B_FigNode* d = duct({0, 0, 0}, {4000, 0, 0});
  B_FigNode* t = text(d, 3, 0, 1000);
  ASSERT_NE(t, nullptr);
  tagACD_BziSounyuBoki plain;
  acmdBziSounyuBokiSort(&plain, d, shoki);
  EXPECT_EQ(plain.hasLeads, 0);
  EXPECT_EQ(plain.fullPass, 0);
  // A leader from the duct bent at the text's point.
  B_FigNode* lead = hs::test::makeFigure(sheet, 0x60150);
  hs::test::setPoints(lead, {{1000, 0, 0}, {1000, 500, 0}, {1500, 500, 0}});
  bfigSetConnect(d, ZBO_LEAD_FIRST, lead);
  ZBO_CBokiLeadMap leads;
  EXPECT_EQ(zboBokiLeadGetGroup(d, &leads), 1);
  tagACD_BziSounyuBoki led;
  acmdBziSounyuBokiSort(&led, d, shoki);
  EXPECT_EQ(led.hasLeads, 1);
  EXPECT_EQ(led.fullPass, 1);
  EXPECT_TRUE(bfigIsAlive(t) == 1);   // a size text of a group without a level stays
}

}  // namespace
