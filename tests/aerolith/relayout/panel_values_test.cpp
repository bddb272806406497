// The route panel's level and sizes from a picked member, on a panel opened in the host's
// command bar, and the chain walk of a pick outside machine-room mode.
#include "relayout_fixture.h"
#include "ACD_ROT1.h"
#include "AcmdRootSub.h"
#include "framekit.h"
#include "hostapp.h"
#include "member_msgs.h"
#include "win32/win32.h"
#include "part_record.h"

namespace {

class PanelValues : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    acmdRouteCreatePanel();
    panel = acmdRoutePanel();
    ASSERT_TRUE(panel->Create(ACD_ROT1_TEMPLATE, hs::app::mainFrame()));
    panel->runKind = 0;
    panel->levelRef = 0;
    panel->width = 400;
    panel->height = 200;
  }
  void TearDown() override {
    acmdRouteDestroyPanel();
    RelayoutTest::TearDown();
  }
  tagACD_RootMember end(B_FigNode* n, uint8_t kind, tagACD_RouteSize s, double z) {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = n;
    e.sheet = sheet;
    e.seg = {{0, 0, z}, {1000, 0, z}};
    e.figAxis = e.seg;
    e.runKind = kind;
    e.size = s;
    return e;
  }
  ACD_ROT1* panel = nullptr;
};

TEST_F(PanelValues, LevelAndSizesByPickType) {
  B_FigNode* duct = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300);
  B_FigNode* round = straightOf("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 500, 3, false);
  struct Case {
    const char* what;
    int pickType, mode;
    bool roundEnd;
    int panelRef;
    uint8_t align;
    double z;
    int16_t s1, s2;
    double expect;
  };
  const Case cases[] = {
      // A round member's side with a rectangular panel and tops aligned: the run's centre lies
      // (500 - 200) / 2 above the member's centre.
      {"side of a round member, tops aligned", 3, 0, true, 0, 1, 1000, 500, 0, 1150},
      {"side of a round member, bottoms aligned", 3, 0, true, 0, 2, 1000, 500, 0, 850},
      {"side, the panel's top reference", 3, 0, true, 1, 0, 1000, 500, 0, 1100},
      {"end of a member, compute only: its height as it is", 4, 2, false, 1, 0, 1234, 400, 300, 1234},
      {"end of a member, top reference", 4, 0, false, 1, 0, 1000, 400, 300, 1100},
      {"fitting, top reference: half the height, fraction dropped", 5, 0, false, 1, 0, 1000, 400, 301, 1150},
      {"fitting, bottom reference", 5, 0, false, 2, 0, 1000, 400, 301, 850},
      {"nothing picked: the current level", 0, 0, false, 0, 0, 0, 0, 0, 2500},
      {"nothing picked, top reference", 0, 0, false, 1, 0, 0, 0, 0, 2600},
      // A boxed member on top of which the run sits: the duct's top 150 plus the run's height.
      {"on a member, centre reference", 11, 0, false, 0, 0, 0, 400, 300, 10 + 150 + 100},
      {"on a member, top reference", 11, 0, false, 1, 0, 0, 400, 300, 10 + 150 + 200},
      {"on a member, bottom reference", 11, 0, false, 2, 0, 0, 400, 300, 10 + 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel->levelRef = c.panelRef;
    panel->height = 200;
    AGB_sCSys.levelRef = c.align;
    AGB_sCSys.block.fl[0] = 2500;
    tagACD_RootMember e = end(c.roundEnd ? round : duct, c.roundEnd ? 1 : 0, size(c.s1, c.s2), c.z);
    double level = -1;
    panel->level = -1;
    acmdRoutePanelFromMember(c.pickType, c.mode, &e, panel, &level, 10);
    EXPECT_DOUBLE_EQ(level, c.expect);
    if (c.mode == 2) EXPECT_EQ(panel->level, -1);
    else EXPECT_DOUBLE_EQ(panel->level, c.expect);
  }
}

TEST_F(PanelValues, SizesTakenOver) {
  B_FigNode* duct = rectDuct({0, 0, 0}, {1000, 0, 0}, 600, 250);
  tagACD_RootMember e = end(duct, 0, size(600, 250), 0);
  double level = 0;
  acmdRoutePanelFromMember(3, 0, &e, panel, &level, 0);
  EXPECT_EQ(panel->width, 600);
  EXPECT_EQ(panel->height, 250);
  // At a member's end the panel's sizes become the end's new sizes.
  panel->width = 350;
  panel->height = 150;
  acmdRoutePanelFromMember(4, 2, &e, panel, &level, 0);
  EXPECT_EQ(e.runSize.size1, 350);
  EXPECT_EQ(e.runSize.size2, 150);
}

TEST_F(PanelValues, PickedMemberOutsideMachineRoomModeStays) {
  B_FigNode* duct = rectDuct({0, 0, 0}, {1000, 0, 0});
  tagZFG_BziGetSizeParm q;
  q.node = duct;
  q.pt = {500, 0};
  const tagZFG_BziGetSizeParm kept = q;
  int16_t code = 2;
  EXPECT_EQ(acmdRouteReadPickedMember(&q, &code), 0);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(q.node, kept.node);
  EXPECT_EQ(q.pt.x, kept.pt.x);
  EXPECT_EQ(acmdSupportHangLength(nullptr), 0);
  tagACD_RootMember e = end(duct, 0, size(400, 300), 0);
  EXPECT_EQ(acmdSupportHangLength(&e), 0);   // not a support
}

// The level a run takes from a hanger support: its bar's end for a hung support and the bracket,
// its leg's far end for a support standing on a frame; a channel whose leg rises from its bar
// adds the height of its section (100 when made without sizes), an angle adds nothing.
TEST_F(PanelValues, HangerSupportLevels) {
  auto hanger = [&](const char* code, double legZ, uint16_t w, uint16_t h) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, {0, 0, 2800}, {{600, 0, 2800}, {0, 0, legZ}, {0, 1, 2800}});
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = w, p[1] = h;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  const struct {
    const char* code;
    double legZ;
    uint16_t w, h;
    double want;
  } cases[] = {
      {"DSNTSIJIC0", 3600, 75, 150, 2950},
      {"DSNTSIJIC0", 2000, 75, 150, 2800},   // the leg goes down: the channel's top is not added
      {"dsntukekc0", 3600, 0, 0, 3700},
      {"DSNTUKEKC0", 2000, 75, 150, 2000},
      {"DSNTSIJIL0", 3600, 75, 150, 2800},
      {"DSNTUKEKL0", 3600, 75, 150, 3600},
      {"DSNTBRKTL0", 3600, 75, 150, 2800},
  };
  for (const auto& c : cases) {
    B_FigNode* n = hanger(c.code, c.legZ, c.w, c.h);
    ASSERT_TRUE(n) << c.code;
    tagACD_RootMember e = end(n, 0, size(400, 300), 2800);
    e.further = {0, 0, c.legZ};
    EXPECT_DOUBLE_EQ(acmdSupportHangLength(&e), c.want) << c.code << " " << c.legZ;
  }
}

// The plan rectangle a channel hanger takes around its bar for the slope offset: half its section
// width to each side of the bar (the bar along x from (1000, 0) to (1600, 0), a section 80 wide);
// a hanger of angle steel, a bar without plan length or no support give none.
TEST_F(PanelValues, ChannelHangerFootprint) {
  auto hanger = [&](const char* code, tagRPT3 bar, tagRPT3 end) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, bar, {end, {bar.x, bar.y, bar.z + 800}, {bar.x, bar.y + 1, bar.z}});
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = 80, p[1] = 150;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  const tagRPT3 bar{1000, 0, 2800}, far{1600, 0, 2800};
  auto record = [&](B_FigNode* n) {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = n;
    e.sheet = sheet;
    e.seg = {far, bar};
    e.seg2 = {bar, far};
    e.further = {bar.x, bar.y, bar.z + 800};
    return e;
  };
  B_FigNode* channel = hanger("DSNTSIJIC0", bar, far);
  ASSERT_TRUE(channel);
  tagACD_RootMember e = record(channel);
  tagRPT c[4];
  ASSERT_TRUE(acmdSupportFootprint(&e, c));
  // From the bar's end at (1000, 0) to its other end at (1600, 0), 40 to either side, the left
  // side (turned a quarter counter-clockwise from the bar) first.
  const double want[4][2] = {{1000, 40}, {1600, 40}, {1000, -40}, {1600, -40}};
  std::vector<std::pair<double, double>> got, expected;
  for (int i = 0; i < 4; ++i) got.push_back({c[i].x, c[i].y}), expected.push_back({want[i][0], want[i][1]});
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << i;
  }
  // The ends at other heights: the rectangle runs from the bar's end to the further point, which
  // stands above it: no plan length.
  e.seg2.e.z = 2000;
  EXPECT_FALSE(acmdSupportFootprint(&e, c));
  tagACD_RootMember angle = record(hanger("DSNTSIJIL0", {0, 3000, 2800}, {600, 3000, 2800}));
  EXPECT_FALSE(acmdSupportFootprint(&angle, c));
  EXPECT_FALSE(acmdSupportFootprint(nullptr, c));
  tagACD_RootMember none = record(nullptr);
  EXPECT_FALSE(acmdSupportFootprint(&none, c));
}

}  // namespace
