// The fit work record of the subset steps on a run drawn by "route": a placed fan box fitted
// onto the duct at a pick (its two ports on the duct's axis, the pick's foot midway between
// them), the candidates taken modulo their count, and the run cut round the box once it stands
// there, both pieces joined to its ports.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_SbsFitWork.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "library_fixture.h"
#include "part_drawing.h"
#include "session.h"
#include "temp_folder.h"
#include "zco_compdisp.h"
#include "zfg_hgroup.h"
#include "drawing_view.h"

namespace {

class SubsetFitWorkRun : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(folder.path.empty());
    subset_fixture::write(folder.path);
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    // The fan box (ports 400 x 300 at -500 and +500 along its x) placed away from the run, then a
    // duct 400 x 300 along x from 0 to 6000 in one straight.
    std::ostringstream err;
    ASSERT_TRUE(session->runText("draw",
                                 "load aerolith\n"
                                 "dialog 4105 set 601 FAN-01\n"
                                 "dialog 4105 ok\n"
                                 "run subset 502\n"
                                 "key enter\n"
                                 "move 3000 3000\n"
                                 "point 3000 3000\n"
                                 "key enter\n"
                                 "key escape\n"
                                 "set divideStraight 0\n"
                                 "run route\n"
                                 "panel 1039 \"#0\"\n"
                                 "panel 1031 400\n"
                                 "panel 1032 300\n"
                                 "point 0 0\n"
                                 "move 6000 0\n"
                                 "point 6000 0\n"
                                 "key escape\n"
                                 "key escape\n",
                                 err))
        << err.str();
    for (B_FigNode* f : hs::test::figures(hs::test::drawing())) {
      if (bfigHandleID(f) == 0x50120) box = f;
      if (bfigHandleID(f) == 0x500) duct = f;
    }
    ASSERT_NE(box, nullptr);
    ASSERT_NE(duct, nullptr);
    ductLevel = hs::test::axisOf(duct).at(0).z;
    axisY = hs::test::axisOf(duct).at(0).y;
    w.Init();
  }
  void TearDown() override {
    w.Release();
    session.reset();
    PartDrawing::TearDown();
  }
  // The box's base point as its outline gives it.
  tagRPT boxOrigin() const {
    B_CFormVctPt form;
    EXPECT_TRUE(bobjGetForm(box, &form));
    const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                           {form.GetPt(2).x, form.GetPt(2).y}};
    tagBCO_DisposInfo info;
    EXPECT_EQ(bcompDispositionInfo(pts, &info), 1);
    return info.origin;
  }
  TempFolder folder{"fitwork"};
  std::unique_ptr<hs::app::Session> session;
  B_FigNode* box = nullptr;
  B_FigNode* duct = nullptr;
  double ductLevel = 0;
  double axisY = 0;   // the duct's axis, half its width off the line drawn
  tagACC_SbsFitWork w;
};

TEST_F(SubsetFitWorkRun, CandidatePlacesThePortsOnTheAxisAroundThePick) {
  ASSERT_EQ(w.SetTarget(0, 0, nullptr, 0, duct, box, tagRPT{2000, 320}), 1);
  ASSERT_EQ(w.candidates.GetSize(), 2u);   // the pair in both orders
  struct Case {
    uint32_t index;
    double angle;
  } cases[] = {{0, 0}, {1, 180}, {2, 0}, {5, 180}};
  for (const Case& c : cases) {
    ASSERT_EQ(w.Apply(c.index), 1) << c.index;
    tagRPT at;
    double angle = -1;
    ASSERT_EQ(w.GetPlacement(&at, &angle), 1);
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.index;
    // The box is symmetric about its base point: the base comes on the foot of the pick.
    EXPECT_NEAR(at.x, 2000, 1e-6) << c.index;
    EXPECT_NEAR(at.y, axisY, 1e-6) << c.index;
    // The run's far ends and the two ports in the run's direction.
    tagRPT seg[4];
    std::memcpy(seg, w.result, sizeof seg);
    const double want[4] = {0, 1500, 2500, 6000};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(seg[i].x, want[i], 1e-6) << c.index << " " << i;
      EXPECT_NEAR(seg[i].y, axisY, 1e-6);
    }
  }
  // The ports were lifted to the axis of the duct.
  for (const hs::test::PortView& p : hs::test::portsOf(box)) EXPECT_NEAR(p.pos.z, ductLevel, 1e-6);
}

TEST_F(SubsetFitWorkRun, ReconnectCutsTheRunRoundTheBoxAndJoinsIt) {
  ASSERT_EQ(w.SetTarget(0, 0, nullptr, 0, duct, box, tagRPT{2000, 150}), 1);
  ASSERT_EQ(w.Apply(0), 1);
  tagRPT at;
  double angle = 0;
  ASSERT_EQ(w.GetPlacement(&at, &angle), 1);
  const tagRPT from = boxOrigin();
  tagRPT3 move{at.x - from.x, at.y - from.y, 0};
  bobjSend(box, ZCO_MSG_MOVE, &move);
  ASSERT_EQ(w.Reconnect(nullptr), 1);
  EXPECT_EQ(w.member, nullptr);   // cleared
  const std::vector<hs::test::PortView>& ports = hs::test::portsOf(box);
  ASSERT_EQ(ports.size(), 2u);
  std::vector<B_FigNode*> pieces;
  for (B_FigNode* f : hs::test::figures(hs::test::drawing()))
    if (bfigHandleID(f) == 0x500) pieces.push_back(f);
  ASSERT_EQ(pieces.size(), 2u);
  // The duct from 0 to the box's first port and from its second port to 6000, each joined to it.
  const double ends[2][2] = {{0, 1500}, {2500, 6000}};
  for (int i = 0; i < 2; ++i) {
    const hs::test::FigureView dView = hs::test::view(pieces[size_t(i)]);
    const hs::test::FigureView* d = &dView;
    double lo = std::min(d->points[0].x, d->points[1].x), hi = std::max(d->points[0].x, d->points[1].x);
    const int k = lo < 1000 ? 0 : 1;
    EXPECT_NEAR(lo, ends[k][0], 1e-6);
    EXPECT_NEAR(hi, ends[k][1], 1e-6);
    const hs::test::PortView& port = ports[size_t(k)];
    EXPECT_NEAR(port.pos.x, ends[k][k == 0 ? 1 : 0], 1e-6);
    EXPECT_EQ(port.partner, pieces[size_t(i)]->id) << k;
  }
  // The pieces and the box in one hidden group.
  BFG_AttrInfo info;
  const void* group = bfigAttr(box, ZFG_ALT_HGROUP, &info);
  ASSERT_NE(group, nullptr);
  const std::vector<uint8_t> want(static_cast<const uint8_t*>(group), static_cast<const uint8_t*>(group) + 4);
  for (B_FigNode* piece : pieces) {
    const void* g = bfigAttr(piece, ZFG_ALT_HGROUP, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(g), static_cast<const uint8_t*>(g) + 4), want);
  }
}

TEST_F(SubsetFitWorkRun, PickTakesTheDuctUnderThePointOnly) {
  tagACC_SbsPickRec rec;
  rec.zid = BGB_sCSys.curZid;
  rec.part = box;
  rec.point = tagRPT{4000, 3000};   // nothing there but empty paper
  EXPECT_EQ(w.Pick(rec), 0);
  EXPECT_EQ(w.member, nullptr);
  EXPECT_EQ(w.candidates.GetSize(), 0u);
  rec.point = tagRPT{4000, 205};   // within the pick aperture of the axis
  ASSERT_EQ(w.Pick(rec), 1);
  EXPECT_EQ(w.member, duct);
  EXPECT_EQ(w.part, box);
  EXPECT_EQ(w.candidates.GetSize(), 2u);
  // A duct of another size under the point fails the fit: nothing is taken, the record stays
  // cleared.
  std::ostringstream err;
  ASSERT_TRUE(session->runText("other",
                               "run route\n"
                               "panel 1039 \"#0\"\n"
                               "panel 1031 500\n"
                               "panel 1032 300\n"
                               "point 0 -3000\n"
                               "move 6000 -3000\n"
                               "point 6000 -3000\n"
                               "key escape\n"
                               "key escape\n",
                               err))
      << err.str();
  B_FigNode* wide = nullptr;
  for (B_FigNode* f : hs::test::figures(hs::test::drawing()))
    if (bfigHandleID(f) == 0x500 && f != duct) wide = f;
  ASSERT_NE(wide, nullptr);
  rec.point = tagRPT{4000, hs::test::axisOf(wide).at(0).y + 5};
  EXPECT_EQ(w.Pick(rec), 0);
  EXPECT_EQ(w.member, nullptr);
  EXPECT_EQ(w.part, nullptr);
  EXPECT_EQ(w.candidates.GetSize(), 0u);
  EXPECT_EQ(w.SetTarget(0, 0, nullptr, 0, wide, box, rec.point), 0);
  // A member that is not a straight run member takes nothing.
  EXPECT_EQ(w.SetTarget(0, 0, nullptr, 0, box, box, tagRPT{0, 0}), 0);
  EXPECT_EQ(w.member, nullptr);
}

}  // namespace
