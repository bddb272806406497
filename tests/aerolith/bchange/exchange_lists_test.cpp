// The lists of the part exchange dialog: the exchange search of the part tables, the rows the
// joint-kind and shape lists are given (and the rows left out), the vertical-duct pairs and the
// band test of the through-duct search.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "acd_bchg.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "partindex.h"
#include "route_session.h"
#include "zmfmaster.h"

namespace {

tagZ_BziSrchData recordOf(const char* code) {
  Z_CBziSrch s;
  EXPECT_TRUE(s.GetBziSrchData(code)) << code;
  return s.Data();
}

std::vector<std::string> codesOf(ZbaSupportBzi& search) {
  std::vector<std::string> out;
  for (int p = search.AgrreFirst(); p >= 0; p = search.AgrreNext()) out.emplace_back(search.GetBziCode(p));
  return out;
}

bool holds(const std::vector<std::string>& v, const std::string& c) {
  for (const std::string& s : v)
    if (s == c) return true;
  return false;
}

TEST(ExchangeSearch, JointKindsShareTheGroupAndCodeTypeOfTheCodeWhichComesFirst) {
  ZbaSupportBzi search;
  acdSetSrchCondFromCode(search, "DDCTD91L00");
  const std::vector<std::string> found = codesOf(search);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0], "DDCTD91L00");
  // Every rectangular-duct fitting of two ends is offered; no straight, round duct or tee.
  EXPECT_TRUE(holds(found, "DDCTD41L00"));
  EXPECT_TRUE(holds(found, "DDCTD01SCT"));
  EXPECT_FALSE(holds(found, "DDCTD01STT"));
  EXPECT_FALSE(holds(found, "DSPID91S00"));
  EXPECT_FALSE(holds(found, "DDCTD92L00"));
  const tagZ_BziSrchData own = recordOf("DDCTD91L00");
  for (const std::string& c : found) {
    const tagZ_BziSrchData d = recordOf(c.c_str());
    EXPECT_EQ(d.subId & 0xF000, own.subId & 0xF000) << c;
    EXPECT_EQ(d.ends, own.ends) << c;
    EXPECT_EQ(d.flags & BZI_FLAG_STRAIGHT, 0u) << c;
  }
  // The type name of a position is the part's joint kind.
  EXPECT_STREQ(search.GetTypeName(search.GetAgrreBziCodePos("DDCTD01SCT")), "DDCT");
}

TEST(ExchangeSearch, ShapesOfTheSameGroupKeepToTheTypeAndAllKindsTakeEveryType) {
  ZbaSupportBzi same, all;
  acdSetSrchCondKind(same, "DDCTD91L00", true);
  acdSetSrchCondKind(all, "DDCTD91L00", false);
  const std::vector<std::string> s = codesOf(same), a = codesOf(all);
  const tagZ_BziSrchData own = recordOf("DDCTD91L00");
  for (const std::string& c : s) {
    EXPECT_EQ(recordOf(c.c_str()).generator, own.generator) << c;
    EXPECT_TRUE(holds(a, c)) << c;
  }
  EXPECT_TRUE(holds(s, "DDCTD41L00"));
  EXPECT_FALSE(holds(s, "DDCTD01SCT"));
  // All kinds: every part of the joint kind, straights and canvas joints too.
  EXPECT_TRUE(holds(a, "DDCTD01SCT"));
  EXPECT_TRUE(holds(a, "DDCTD01STT"));
  EXPECT_TRUE(holds(a, "DDCTD01CVS"));
  for (const std::string& c : a) EXPECT_EQ(std::string(recordOf(c.c_str()).family, 4), "DDCT") << c;
  // A row maps back to the row-th position not among the skipped ones.
  ASSERT_GE(a.size(), 3u);
  const std::vector<int> skipped = {all.GetAgrreBziCodePos(a[1].c_str())};
  EXPECT_STREQ(all.GetBziCode(all.GetAgrreCondIndx(1, skipped)), a[2].c_str());
  EXPECT_EQ(all.GetAgrreCondIndx(static_cast<int>(a.size()) - 1, skipped), -1);
}

TEST(ExchangeSearch, VerticalDuctCodesAreKnownByTheirPairsAndTheAnswerIsKept) {
  const struct {
    const char* code;
    int upDn;
  } cases[] = {{"DDCTD02STV", 1}, {"DDCTD02ST6", 1}, {"DDCTD92LUP", 1}, {"DDCTD92LU6", 1},
               {"DDCTD92WRU", 1}, {"DDCTD92WR6", 1}, {"DDCTD92WLU", 1}, {"DDCTD92WL6", 1},
               {"DDCTD92L00", 0}, {"DDCTD01STT", 0}, {"", 0}};
  for (const auto& c : cases) {
    int32_t state = -1;
    EXPECT_EQ(acdIsUpDnDuctCode(c.code, &state), c.upDn) << c.code;
    EXPECT_EQ(state, c.upDn) << c.code;
    // Asked again the cached answer stands, whatever the code.
    EXPECT_EQ(acdIsUpDnDuctCode(c.upDn ? "DDCTD01STT" : "DDCTD02STV", &state), c.upDn) << c.code;
  }
}

TEST(ExchangeSearch, SleeveEdgesHoldOutsideOrOnTheDuctsBandOnly) {
  // The duct's band: x 0..1000, y -200..200 (a duct 400 wide along x).
  const tagRPT a1{0, 0}, a2{1000, 0};
  const struct {
    double y;       // the sleeve's line
    double width;   // the sleeve's size across
    bool holds;
  } cases[] = {
      {0, 500, true},      // wider than the duct: both edges outside the band
      {0, 400, true},      // as wide: both edges on the band's edges
      {0, 399.99, false},  // narrower: both edges inside
      {50, 300, false},    // the upper edge on the band's, the lower inside
      {-50, 300, false},   // the lower edge on the band's, the upper inside
      {300, 100, true},    // beside the band: nothing of it inside
  };
  for (const auto& c : cases) {
    const tagRPT b1{200, c.y}, b2{800, c.y};
    EXPECT_EQ(acdSleeveEdgesOnBand(a1, a2, b1, b2, 400, c.width), c.holds) << c.y << " " << c.width;
  }
  // Edges beyond the band's length stand clear of it.
  EXPECT_TRUE(acdSleeveEdgesOnBand(a1, a2, {1200, 0}, {1800, 0}, 400, 300));
}

class ExchangeDialog : public RouteSessionTest {};

// A rectangular duct run with a turn: its elbow is the member the dialog is opened for.
const char* kElbowRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 3000\npoint 3000 3000\nkey escape\nkey escape\n"
    "dialog 4121 set 12320 \"#3\"\ndialog 4121 set 2008 \"#1\"\ndialog 4121 set 3642 0\ndialog 4121 ok\n";

int rowWithCode(ADL_CDialog& dlg, int id, const std::string& code) {
  for (int r = 0; r < dlg.ComboCount(id); ++r)
    if (dlg.ComboItemText(id, r).rfind(code + " ", 0) == 0) return r;
  return -1;
}

TEST_F(ExchangeDialog, AllKindsLeaveOutTheStraightsOfADuctFittingAndARowGivesItsOwnPart) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", kElbowRun, err)) << err.str();
  B_FigNode* elbow = hs::test::figureWithCode("DDCTD91L00");
  ASSERT_NE(elbow, nullptr);
  ACD_BCHG dlg(hs::app::mainFrame());
  dlg.m_pMember = elbow;
  std::strcpy(dlg.m_szCode, "DDCTD91L00");
  ASSERT_TRUE(dlg.Create(ACD_BCHG_TEMPLATE, hs::app::mainFrame()));
  // The same group: the elbows of the joint kind, the member's own row selected.
  const int own = rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD91L00");
  EXPECT_EQ(dlg.ComboGetCurSel(IDC_BCHG_SHAPE), own);
  EXPECT_GE(rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD41L00"), 0);
  EXPECT_EQ(rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD01SCT"), -1);
  // All kinds: every part of the joint kind but the straight; the canvas joint once.
  dlg.UserClick(IDC_BCHG_ALL_KINDS);
  EXPECT_EQ(rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD01STT"), -1);
  EXPECT_GE(rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD01CVS"), 0);
  EXPECT_GE(rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTD01SCT"), 0);
  const int anyAngle = rowWithCode(dlg, IDC_BCHG_SHAPE, "DDCTDX1L00");
  ASSERT_GE(anyAngle, 0);
  int rows = 0;
  for (int r = 0; r < dlg.ComboCount(IDC_BCHG_SHAPE); ++r) rows += dlg.ComboItemText(IDC_BCHG_SHAPE, r).rfind("DDCTD01CVS", 0) == 0;
  EXPECT_EQ(rows, 1);
  // The joint-kind list: one row per joint kind, the elbow's own selected.
  EXPECT_EQ(dlg.ComboItemText(IDC_BCHG_JOINT_KIND, dlg.ComboGetCurSel(IDC_BCHG_JOINT_KIND)), "DDCT");
  // A row after the left-out ones gives its own part (made in the elbow's place).
  dlg.UserSelect(IDC_BCHG_SHAPE, anyAngle);
  EXPECT_EQ(dlg.ComboGetCurSel(IDC_BCHG_SHAPE), anyAngle);
  dlg.UserClick(IDOK);
  EXPECT_STREQ(dlg.m_szCode, "DDCTDX1L00");
  if (dlg.HasWindow()) dlg.DestroyWindow();
}

}  // namespace
