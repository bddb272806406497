// Which free tap of a unit a refrigerant run takes: copper taps before pipe taps, the refrigerant
// usage before taps of no usage before any other (with the drawing's usage check), the nearest
// within a pass and the greater tap number on equal distance; joined taps and duct taps never.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AcmdReib.h"
#include "codekit.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

struct Tap {
  const char* family;   // "JREI" copper refrigerant, "PIPE" pipe, "DSPI" round duct
  double x, y;
  int16_t usage;        // -1: the port figure carries no usage
  bool joined = false;
};

class TapChoice : public PartDrawing {
 protected:
  B_FigNode* unit(const std::vector<Tap>& taps) {
    B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
    std::vector<hs::test::PortView> ports;
    for (const Tap& t : taps) {
      hs::test::PortView p;
      p.pos = {t.x, t.y, 2650};
      p.dir = {1, 0, 0};
      p.family = std::string(t.family, 4);
      if (t.joined) p.partner = u->id, p.partnerPort = 0, p.joint = 2;
      ports.push_back(p);
    }
    hs::test::setPorts(u, ports);
    hs::test::setPoints(u, {{0, 0, 2650}});
    for (const Tap& t : taps) {
      B_FigNode* port = hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
      if (t.usage < 0) continue;
      ZFG_PortClass cls;
      cls.cls = 4;
      cls.usage = t.usage;
      hs::test::setAttrGroup(port, ZFG_PORT_CLASS_GROUP, bzaBlock(cls));
    }
    return u;
  }
  void usageCheck(bool on) {
    ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
    shoki->general.usageLock = 0;
    shoki->general.usageFromMember = on ? 1 : 0;
  }
};

TEST_F(TapChoice, PassesTakeCopperAndTheRefrigerantUsageFirst) {
  const struct {
    const char* what;
    bool check;
    std::vector<Tap> taps;
    int expected;
  } cases[] = {
      {"copper before a nearer pipe tap of the refrigerant usage", false,
       {{"PIPE", 300, 0, 21}, {"JREI", 800, 0, 3}}, 1},
      {"a tap without usage stands the copper test", false, {{"PIPE", 300, 0, -1}, {"JREI", 800, 0, 3}}, 0},
      {"without the check a pipe tap only when no copper one", false, {{"PIPE", 300, 0, 3}}, 0},
      {"the refrigerant usage on a pipe tap before copper of another", true,
       {{"JREI", 300, 0, 3}, {"PIPE", 800, 0, 21}}, 1},
      {"copper of the refrigerant usage first", true,
       {{"PIPE", 300, 0, 21}, {"JREI", 900, 0, 21}}, 1},
      {"the refrigerant usage before no usage", true,
       {{"JREI", 300, 0, 254}, {"PIPE", 800, 0, 21}}, 1},
      {"copper of no usage before a nearer pipe tap of no usage", true,
       {{"JREI", 300, 0, 3}, {"PIPE", 800, 0, 254}, {"JREI", 1500, 0, 254}}, 2},
      {"a pipe tap of no usage before copper of another usage", true,
       {{"JREI", 300, 0, 3}, {"PIPE", 800, 0, 254}}, 1},
      {"copper of another usage before a nearer pipe tap of another", true,
       {{"PIPE", 300, 0, 3}, {"JREI", 800, 0, 5}}, 1},
      {"any tap last", true, {{"PIPE", 300, 0, 3}}, 0},
      {"joined and duct taps are never taken", false,
       {{"JREI", 100, 0, -1, true}, {"DSPI", 200, 0, -1}, {"JREI", 900, 0, -1}}, 2},
      {"nearest within a pass", false, {{"JREI", 900, 0, -1}, {"JREI", 400, 0, -1}}, 1},
      {"the greater tap number on equal distance", false, {{"JREI", 0, 500, -1}, {"JREI", 0, -500, -1}}, 1},
      {"none free", false, {{"JREI", 100, 0, -1, true}, {"DSPI", 200, 0, -1}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    usageCheck(c.check);
    B_FigNode* u = unit(c.taps);
    ZFG_PortEntry got{};
    EXPECT_EQ(acmdReibChooseTap(u, tagRPT{0, 0}, c.check, &got), c.expected);
    if (c.expected >= 0) {
      EXPECT_DOUBLE_EQ(got.point.x, c.taps[size_t(c.expected)].x);
      EXPECT_DOUBLE_EQ(got.point.y, c.taps[size_t(c.expected)].y);
      // The route command's tap choice starts at the same tap.
      EXPECT_EQ(acmdReibaiUnitTap(u, {0, 0, 0}, 0, nullptr), c.expected);
    }
    bobjDelete(u, 0);
  }
}

TEST_F(TapChoice, FurtherChoicesGoRoundTheOtherTapsNearestFirst) {
  usageCheck(true);
  // The refrigerant tap is taken first though it lies farthest; then the others nearest first.
  B_FigNode* u = unit({{"JREI", 900, 0, 254}, {"JREI", 300, 0, 3}, {"JREI", 1200, 0, 21}});
  EXPECT_EQ(acmdReibaiUnitTap(u, {0, 0, 0}, 0, nullptr), 2);
  EXPECT_EQ(acmdReibaiUnitTap(u, {0, 0, 0}, 1, nullptr), 1);
  EXPECT_EQ(acmdReibaiUnitTap(u, {0, 0, 0}, 2, nullptr), 0);
  EXPECT_EQ(acmdReibaiUnitTap(u, {0, 0, 0}, 3, nullptr), 2);
  EXPECT_EQ(acmdReibTapUsage(u, 1), 3);
}

}  // namespace
