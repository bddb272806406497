// A member's form as it reads back, moved and handed back with the reshape message (0x50001),
// makes the same member at the moved place: every fitting reads its own form back as the points
// it is made from, whatever order its creator gave them in. The part creator outlines a member
// laid on such a form (in its own part, or another code or size) without changing anything.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forms.h"
#include "member_msgs.h"
#include "member_outlines.h"
#include "member_routemove.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "partengine.h"
#include "zfg_reibai.h"

namespace {

double dist3(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

class ReshapeReadBack : public PartDrawing {
 protected:
  B_FigNode* made(const char* code, tagRPT3 start, const std::vector<tagRPT3>& pts, uint16_t w, uint16_t h) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, start, pts);
    sizes(&attr, w, h, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static std::vector<tagRPT3> formOf(B_FigNode* n) {
    B_CFormVctPt f;
    return bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
  }
  static int reshape(B_FigNode* n, const std::vector<tagRPT3>& pts) { return newForm(n, pts); }
};

TEST_F(ReshapeReadBack, AMovedFormMakesTheSameFittingThere) {
  struct Case {
    const char* what;
    const char* code;
    tagRPT3 start;
    std::vector<tagRPT3> pts;   // after the start, the orientation point last
    uint16_t w, h;
    bool runFromEnd;   // its first run given from its own first end (as a run is laid up to it)
  } cases[] = {
      {"round socket", "DSPID01SCT", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 200, 0, false},
      {"round collar", "DSPID01CAL", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 200, 0, false},
      {"rectangular elbow", "DDCTD91L00", {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}}, 400, 300, false},
      {"rectangular elbow from its end", "DDCTD91L00", {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}}, 400, 300, true},
      {"rectangular elbow from points inside its legs", "DDCTD91L00", {2000, 0, 0},
       {{1800, 0, 0}, {2000, 100, 0}, {2000, 300, 0}}, 400, 300, false},
      {"rectangular 45-degree elbow", "DDCTD41L00", {2000, 0, 0}, {{0, 0, 0}, {4000, 2000, 0}}, 400, 300, false},
      {"rectangular 45-degree elbow from its end", "DDCTD41L00", {2000, 0, 0}, {{0, 0, 0}, {4000, 2000, 0}}, 400, 300,
       true},
      {"round elbow", "DSPID91S00", {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}}, 200, 0, false},
      {"round elbow from its end", "DSPID91S00", {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}}, 200, 0, true},
      {"pipe valve", "ZVCAS2H01F", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 100, 0, false},
  };
  const tagRPT3 by{350, -120, 40};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = made(c.code, c.start, c.pts, c.w, c.h);
    ASSERT_TRUE(n);
    if (c.runFromEnd) {
      std::vector<tagRPT3> pts = c.pts;
      pts[0] = hs::fig::data(n)->ports[0].pos;
      bobjDelete(n, 0);
      n = made(c.code, c.start, pts, c.w, c.h);
      ASSERT_TRUE(n);
    }
    const std::vector<tagRPT3> before = formOf(n);
    ASSERT_GE(before.size(), 2u);
    const std::vector<FigPort> portsBefore = hs::fig::data(n)->ports;
    std::vector<tagRPT3> moved = before;
    for (tagRPT3& p : moved) p = {p.x + by.x, p.y + by.y, p.z + by.z};
    ASSERT_EQ(reshape(n, moved), 0);
    // It reads back as the form it was given, its ends moved by as much and sized as before.
    const std::vector<tagRPT3> after = formOf(n);
    ASSERT_EQ(after.size(), moved.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_NEAR(after[i].x, moved[i].x, 1e-6) << i;
      EXPECT_NEAR(after[i].y, moved[i].y, 1e-6) << i;
      EXPECT_NEAR(after[i].z, moved[i].z, 1e-6) << i;
    }
    const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
    ASSERT_EQ(ports.size(), portsBefore.size());
    for (size_t i = 0; i < ports.size(); ++i) {
      EXPECT_NEAR(ports[i].pos.x, portsBefore[i].pos.x + by.x, 1e-6) << "port " << i;
      EXPECT_NEAR(ports[i].pos.y, portsBefore[i].pos.y + by.y, 1e-6) << "port " << i;
      EXPECT_NEAR(ports[i].pos.z, portsBefore[i].pos.z + by.z, 1e-6) << "port " << i;
      EXPECT_DOUBLE_EQ(ports[i].size[0], portsBefore[i].size[0]) << "port " << i;
    }
    bobjDelete(n, 0);
  }
}

// The points a creator hands in its own order still make the part (a socket from the end before
// its joint, an elbow from its corner).
TEST_F(ReshapeReadBack, TheCreatorsOrderStillMakesThePart) {
  B_FigNode* socket = made("DSPID01SCT", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 200, 0);
  B_FigNode* elbow = made("DDCTD91L00", {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}}, 400, 300);
  ASSERT_TRUE(socket && elbow);
  const tagRPT3 s0 = hs::fig::data(socket)->ports[0].pos;
  EXPECT_EQ(reshape(socket, {{500, 0, 0}, {1500, 0, 0}, {500, 0, 1}}), 0);
  EXPECT_NEAR(hs::fig::data(socket)->ports[0].pos.x, s0.x + 500, 1e-6);
  EXPECT_EQ(reshape(elbow, {{2000, 500, 0}, {0, 500, 0}, {2000, 2500, 0}}), 0);
  EXPECT_NEAR(hs::fig::data(elbow)->ports[1].pos.x, 2000, 1e-6);
  EXPECT_GT(hs::fig::data(elbow)->ports[1].pos.y, 500);
}

// The outline taken from a member on a new form (and in another size) is the outline the member
// has once it is made so; the member itself stays as it was. A figure that is no part gives none.
TEST_F(ReshapeReadBack, TheOutlineFromAMemberIsWhatItBecomes) {
  struct Case {
    const char* what;
    const char* code;
    tagRPT3 start;
    std::vector<tagRPT3> pts;
    uint16_t size;
    int16_t newSize;   // 0: its own
  } cases[] = {
      {"a straight lengthened", "PIPEPSGP", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 50, 0},
      {"a valve in another size", "ZVLVGF10OF", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 100, 50},
      {"a round socket moved", "DSPID01SCT", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, c.start, c.pts);
    sizes(&attr, c.size, 0, c.size > 100 ? 2 : 0, 0);
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(n);
    std::vector<tagRPT3> to = formOf(n);
    if (std::string(c.code) == "PIPEPSGP") to[1] = {1600, 0, 0};
    for (tagRPT3& p : to) p = {p.x + 200, p.y + 50, p.z};
    const std::vector<tagRPT3> before = formOf(n);
    ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, nullptr, nullptr);
    B_CFormVctPt form;
    for (const tagRPT3& p : to) form.Add(p);
    const int16_t sz[4] = {c.newSize, c.newSize, c.newSize, c.newSize};
    ASSERT_EQ(creator.SetCreateParmFromNode(n, &form, sheet, 255, nullptr, sz), 1);
    ASSERT_EQ(creator.PreBziCreate(), 0);
    B_CListForm list;
    ASSERT_EQ(creator.GetFig(&list), 1);
    std::vector<std::vector<tagRPT3>> shown;
    for (const B_CListForm::Node* f = list.GetFirstNode(); f; f = list.GetNextNode(f)) shown.push_back(f->form->Points());
    const std::vector<tagRPT3> ends = creator.GetPreEnds();
    // Nothing changed yet.
    EXPECT_EQ(formOf(n).size(), before.size());
    EXPECT_NEAR(formOf(n)[0].x, before[0].x, 1e-9);
    // Made so, the member has that outline and those ends.
    tagZOB_BziRemakePrm r;
    for (int k = 0; k < 4; ++k) r.sizes[k] = sz[k];
    r.pointCount = static_cast<int32_t>(to.size());
    for (size_t i = 0; i < to.size(); ++i) r.points[i] = to[i];
    if (std::string(c.code) == "DSPID01SCT") ASSERT_EQ(reshape(n, to), 0);
    else ASSERT_EQ(bobjSend(n, ZFG_MSG_REMAKE, &r), 0);
    std::vector<std::vector<tagRPT3>> made;
    hs::test::addOutline(n, &made);
    hs::test::expectSameForms(made, shown);
    const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
    ASSERT_EQ(ends.size(), ports.size());
    for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(dist3(ends[i], ports[i].pos), 0, 1e-6) << i;
    bobjDelete(n, 0);
  }
  B_FigNode* line = hs::fig::createFigure(sheet, 56);
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, nullptr, nullptr);
  B_CFormVctPt form;
  form.Add({0, 0, 0});
  form.Add({1000, 0, 0});
  EXPECT_EQ(creator.SetCreateParmFromNode(line, &form, sheet, 255), 0);
  EXPECT_NE(creator.PreBziCreate(), 0);
}

}  // namespace
