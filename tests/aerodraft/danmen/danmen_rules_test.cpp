// The rules of the section rebuild with numbers: the section drawing's name, sheet angles, the
// reference point, the links and placement groups carried over, the level lines and the plan's
// grid lines in a new section, and the view switching panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACD_Danmen.h"
#include "ACD_DanmenKirikaeDlg.h"
#include "bgbwick.h"
#include "bpg_placegroup.h"
#include "bsel.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "win32/bitmap_internal.h"
#include "win32/ctlimage.h"

namespace {

// The helpers build drawings by hand and read them back as plain values, so each rule is tested on
// its own function without running a whole section switch.
class DanmenRules : public HostTest {
 protected:
  // Each figure has the same two points, because the link and group tests tell figures apart by
  // their id and never look at the shape.
  static B_FigNode* line(BGB_CZum* zum) {
    B_CFormVctPt f;
    f.Add({0, 0, 0});
    f.Add({100, 0, 0});
    return bobjCreate(zum->firstSheet, 56, 5, &f, 1);
  }
  // The key serves twice: as the attribute's kind and as part of the tag. Key 258 gives the tag
  // 0xFFFEFF + 258 = 0x1000001, key 259 gives 0x1000002.
  static void link(B_FigNode* f, uint32_t key, int32_t figure) {
    tagBGB_LinkAttr a;
    a.figure = figure;
    a.tag = int32_t(0xFFFEFF + key);
    BFG_AttrInfo info;
    info.kind = key;
    info.length = sizeof a;
    bfigAltAttrAdd(f, &info, &a);
  }
  // Copies just the first four bytes of the attribute, where the linked figure's number is
  // expected. -1 means that the figure has no attribute under this key, so it must not be used as
  // a figure number in these tests.
  static int32_t linkOf(B_FigNode* f, uint32_t key) {
    BFG_AttrInfo info;
    const void* a = bfigAttr(f, key, &info);
    if (!a) return -1;
    int32_t v = 0;
    std::memcpy(&v, a, sizeof v);
    return v;
  }
  // The grid-line figures of a drawing: their tag, and where they stand (x of a vertical line,
  // y of a horizontal one).
  struct Line {
    std::string tag;
    bool vertical;
    double at;
  };
  // Keeps the order in which the drawing lists its figures, and the tests compare by index, so a
  // change in creation order fails them too. A line is vertical when both ends have exactly the
  // same x; otherwise the y of its first end is recorded. Figures without a grid-line record are
  // passed over.
  static std::vector<Line> lines(BGB_CZum* zum) {
    std::vector<Line> out;
    for (B_FigNode* f : hs::test::figures(zum)) {
      B_CFormWick r;
      if (!bwickGetRecord(f, &r)) continue;
      tagRPT3 a, b;
      r.Ends(a, b);
      out.push_back({r.tag.GetString(), a.x == b.x, a.x == b.x ? a.x : a.y});
    }
    return out;
  }
  // Makes an empty drawing that merely carries the section's data. No cut is run, so the grid
  // lines later found in it come from the function under test.
  static BGB_CZum* section(int32_t kind, tagRAREA paper, tagRPT p1 = {}, tagRPT p2 = {}, tagRPT p3 = {}) {
    BGB_CZum* n = hs::test::addDrawing();
    n->SetPaperArea(paper, false);
    tagBGB_Danmen d;
    d.kind = kind;
    d.p1 = p1;
    d.p2 = p2;
    d.p3 = p3;
    n->side.SetKindOfPlan(BGB_PLAN_SECTION);
    n->side.SetDanmenInf(&d);
    return n;
  }
};

TEST_F(DanmenRules, TheNameTellsTheSectionKind) {
  struct Case {
    const char* title;
    const char* path;
    int32_t kind;
    const char* name;
  };
  // An empty path keeps the title whole, even with a dot in it; with a path, the text from the
  // last dot on is dropped. Kind 4 has no word of its own and leaves the brackets empty.
  const Case cases[] = {
      {"図面1", "", 1, "図面1（正面断面）"},
      {"plan.drw", "", 2, "plan.drw（右側面断面）"},            // no file: the whole title
      {"plan.drw", "drawings/plan.drw", 3, "plan（任意方向断面）"},
      {"a.b.drw", "drawings/a.b.drw", 0, "a.b（平面）"},           // cut at the last dot
      {"plan", "drawings/plan", 1, "plan（正面断面）"},            // a title without a dot stays whole
      {"plan", "", 4, "plan（）"},
  };
  for (const Case& c : cases) EXPECT_EQ(acmdDanmenZumenName(c.title, c.path, c.kind), c.name) << c.title;
}

TEST_F(DanmenRules, SheetAnglesComeIntoOneTurn) {
  // The result lies from 0 up to but not including 360, so 360 itself becomes 0. One correction is
  // not enough: -720.5 needs three turns added, -720.5 + 1080 = 359.5.
  const double cases[][2] = {{-30, 330}, {400, 40}, {0, 0}, {360, 0}, {359.5, 359.5}, {-360, 0}, {-720.5, 359.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(acmdDanmenNormalAngle(c[0]), c[1]) << c[0];
}

TEST_F(DanmenRules, TheReferencePointFollowsTheSectionKind) {
  struct Case {
    int32_t kind;
    tagRPT p1, p2;
    tagRPT expect;   // for the window centre (10, 20) and the mean depth 5
  };
  // For kind 3 the centre's x is measured along the direction from p1 to p2 and the depth to the
  // right of it. With the direction (0, 1) that is 10 * (0, 1) + 5 * (1, 0) = (5, 10). The
  // position of p1 is not added: from (1, 0) to (0, 0) the answer is (-10, 5), not (-9, 5).
  const Case cases[] = {
      {1, {}, {}, {10, -5}},
      {2, {}, {}, {5, 20}},   // the window's vertical centre
      {3, {0, 0}, {1, 0}, {10, -5}},
      {3, {0, 0}, {0, 1}, {5, 10}},
      {3, {1, 0}, {0, 0}, {-10, 5}},
      {0, {}, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    tagBGB_Danmen d;
    d.kind = c.kind;
    d.p1 = c.p1;
    d.p2 = c.p2;
    const tagRPT r = acmdDanmenRefPoint(d, 10, 20, 5);
    EXPECT_NEAR(r.x, c.expect.x, 1e-9) << c.kind;
    EXPECT_NEAR(r.y, c.expect.y, 1e-9) << c.kind;
  }
}

TEST_F(DanmenRules, LinksGoFromThePlanToTheNewFiguresAndBack) {
  BGB_CZum* plan = hs::test::drawing();
  BGB_CZum* n = hs::test::addDrawing();
  BGB_CConnctZumCtl(plan).CreateConnectInf(n);   // the plan's key for the new section: 258
  // Plan figures 1, 2, 3; new figures 1, 2; old section figures 7, 8 linked to plan 1 and 2.
  B_FigNode* p1 = line(plan);
  B_FigNode* p2 = line(plan);
  B_FigNode* p3 = line(plan);
  B_FigNode* n1 = line(n);
  B_FigNode* n2 = line(n);
  ASSERT_TRUE(p1 && p2 && p3 && n1 && n2);
  // p1 is left without a link on purpose, so relinking has to add one there, while p2 and p3 start
  // with one.
  link(p2, 258, 2);     // names its new figure already
  link(p3, 258, 99);    // has no counterpart in the new section
  link(n1, 258, 11);    // new figures name work figures 11, 12
  link(n2, 259, 12);
  // m1 leads from old section figures to plan figures, m2 from work figures to old section
  // figures, m3 from work figures to new ones. For n1: its link 11 gives 7 through m2, and 7 gives
  // p1 through m1, so n1 gets p1's id; m3 turns 11 into n1 for the link back from p1.
  const ACD_DanmenLinkMap m1{{7, uint16_t(p1->id)}, {8, uint16_t(p2->id)}};
  const ACD_DanmenLinkMap m2{{11, 7}, {12, 8}};
  const ACD_DanmenLinkMap m3{{11, uint16_t(n1->id)}, {12, uint16_t(n2->id)}};
  acmdDanmenRelink(m1, m2, m3, plan, n);
  EXPECT_EQ(linkOf(n1, 258), int32_t(p1->id));
  // The number is replaced under the key it was found at: n2 keeps 259 and does not move to 258.
  EXPECT_EQ(linkOf(n2, 259), int32_t(p2->id));
  EXPECT_EQ(linkOf(p1, 258), int32_t(n1->id));
  EXPECT_EQ(linkOf(p2, 258), int32_t(n2->id));
  // A plan link that the maps do not reach stays as it was; relinking does not clear it.
  EXPECT_EQ(linkOf(p3, 258), 99);
  // The lowest link of a figure is the one its drawing's map keeps.
  link(n2, 258, 5);
  // n2 now has two links, 258 to figure 5 and 259 to p2, whose id is 2. The answer 5 shows that
  // the lowest key decides, not the lowest figure number.
  EXPECT_EQ(acmdDanmenCollectLinks(n).at(uint16_t(n2->id)), 5);
  // Without a plan nothing stays linked.
  acmdDanmenDropLinks(n);
  EXPECT_TRUE(acmdDanmenCollectLinks(n).empty());
}

TEST_F(DanmenRules, NewFiguresTakeThePlacementGroupsOfTheFiguresTheyCameFrom) {
  BGB_CZum* old = hs::test::drawing();
  B_FigNode* a = line(old);
  B_FigNode* b = line(old);
  B_FigNode* c = line(old);
  ASSERT_EQ(bpgPlaceGroupAttrSet(a, "架台"), 1);
  // b joins the group of a, while c stays outside, so the map below has two entries for three
  // figures.
  ASSERT_EQ(bpgPlaceGroupAttrAdd(a, b), 1);
  const ACD_DanmenGroupMap g = acmdDanmenCollectGroups(old);
  EXPECT_EQ(g.size(), 2u);
  BGB_CZum* n = hs::test::addDrawing();
  B_FigNode* na = line(n);
  B_FigNode* nb = line(n);
  B_FigNode* nc = line(n);
  // Work figures 21, 22, 23 came from a, b, c and went to na, nb, nc.
  const ACD_DanmenLinkMap m2{{21, uint16_t(a->id)}, {22, uint16_t(b->id)}, {23, uint16_t(c->id)}};
  const ACD_DanmenLinkMap m3{{21, uint16_t(na->id)}, {22, uint16_t(nb->id)}, {23, uint16_t(nc->id)}};
  acmdDanmenRestoreGroups(m2, m3, g, n);
  B_PlaceGroupElem ea, eb, ec;
  ASSERT_TRUE(bpgPlaceGroupAttrGet(na, &ea));
  ASSERT_TRUE(bpgPlaceGroupAttrGet(nb, &eb));
  // The new ids are compared with each other and not with the old drawing's: what has to survive
  // is that the two figures belong together, and the group's name.
  EXPECT_EQ(ea.id, eb.id);
  EXPECT_STREQ(ea.name, "架台");
  EXPECT_FALSE(bpgPlaceGroupAttrGet(nc, &ec));
}

TEST_F(DanmenRules, LevelLinesStandEveryThousandAcrossThePaper) {
  struct Case {
    const char* name;
    int32_t kind;
    tagRAREA paper;
    std::vector<Line> expect;
  };
  // The expected order is part of the rule: zero first, then outward in the positive direction of
  // the sheet, then the negative one. Paper edges count, as -1000 and 3000 show. On a right side
  // section the level is minus x, so x from -1500 to 2000 gives level -2000 at x = 2000 and level
  // 1000 at x = -1000.
  const Case cases[] = {
      {"a paper of less than 1000 about 0: the zero line only", 1, {-400, -400, 400, 400}, {{"0", false, 0}}},
      {"front: horizontal lines up the sheet", 1, {0, -1000, 100, 2500},
       {{"0", false, 0}, {"1000", false, 1000}, {"2000", false, 2000}, {"-1000", false, -1000}}},
      {"right side: vertical lines, negative to the right", 2, {-1500, 0, 2000, 100},
       {{"0", true, 0}, {"-1000", true, 1000}, {"-2000", true, 2000}, {"1000", true, -1000}}},
      {"a paper above 0 skips the lines below it", 3, {0, 1500, 100, 3000}, {{"2000", false, 2000}, {"3000", false, 3000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BGB_CZum* n = section(c.kind, c.paper);
    ASSERT_EQ(acmdDanmenLevelLines(n, c.kind), 1);
    const std::vector<Line> got = lines(n);
    ASSERT_EQ(got.size(), c.expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].tag, c.expect[i].tag);
      EXPECT_EQ(got[i].vertical, c.expect[i].vertical);
      EXPECT_DOUBLE_EQ(got[i].at, c.expect[i].at);
    }
  }
}

TEST_F(DanmenRules, ThePlansGridLinesStandWhereTheCutCrossesThem) {
  BGB_CZum* plan = hs::test::drawing();
  // For a vertical line v0 is its x and v1 to v2 its range in y; for a horizontal one v0 is its y
  // and the range is in x. A slanted one holds the x and y of both ends. A failed assertion in
  // here leaves the lambda, not the test.
  auto grid = [&](const char* tag, int16_t form, double v0, double v1, double v2, double v3 = 0) {
    B_CFormWick w;
    w.form = form;
    w.v[0] = v0;
    w.v[1] = v1;
    w.v[2] = v2;
    w.v[3] = v3;
    w.tagged = true;
    w.tag = tag;
    w.tagPos = 1;
    ASSERT_TRUE(bobjCreate(plan->firstSheet, BWICK_KIND, BWICK_MODE, &w, 1));
  };
  grid("X1", BWICK_FORM_VERT, 1000, -5000, 5000);
  grid("X2", BWICK_FORM_VERT, 4000, -5000, 5000);
  grid("Y1", BWICK_FORM_HORZ, 2000, -5000, 5000);
  grid("X9", BWICK_FORM_VERT, 9000, 3000, 5000);   // ends before the cut at y = 0
  grid("S1", BWICK_FORM_SEG, 0, -1000, 2000, 1000);   // slanted: crosses y = 0 at x = 1000, x = 2000 at y = 1000
  struct Case {
    const char* name;
    int32_t kind;
    tagRPT p1, p2, p3;
    std::vector<Line> expect;
  };
  // p3 tells the side for kind 3: the cut along y = 0 gives X1 at -1000 with p3 below it and at
  // 1000 with p3 above. Kind 3 also demands a real crossing, so X9 is missing there though the
  // front cut takes it. Touching counts: Y1 ends at x = 5000, exactly on the left view's cut.
  const Case cases[] = {
      {"front cut along y = 0: every vertical line, not the parallel one; the slanted one where it crosses", 1,
       {0, 0}, {}, {}, {{"X1", true, 1000}, {"X2", true, 4000}, {"X9", true, 9000}, {"S1", true, 1000}}},
      {"right side cut along x = 2000: the horizontal line at its y, the slanted one where it crosses", 2,
       {2000, 0}, {}, {}, {{"Y1", false, 2000}, {"S1", false, 1000}}},
      {"back view: the lines across it that it crosses, seen from behind", 3, {0, 0}, {1, 0}, {0, -1},
       {{"X1", true, -1000}, {"X2", true, -4000}, {"S1", true, -1000}}},
      {"left view: the horizontal line at minus its y, the lines along the cut not at all", 3, {5000, -1},
       {5000, 1}, {5001, 0}, {{"Y1", true, -2000}}},
      {"a cut outside the plan's paper counts as far as it goes", 3, {-90000, 0}, {-89999, 0}, {-89999.5, 1},
       {{"X1", true, 1000}, {"X2", true, 4000}, {"S1", true, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BGB_CZum* n = section(c.kind, {-10000, -10000, 10000, 10000}, c.p1, c.p2, c.p3);
    B_CForm cut;
    ASSERT_EQ(acmdDanmenCutLine(plan, c.kind, c.p1, c.p2, &cut), 1);
    ASSERT_EQ(acmdDanmenSelectWicks(plan, cut), 1);
    // These are the numbers the panel's GetChoice returns: 1 right, 2 back, 4 front. Both the back
    // and the left view cases go in with 2.
    const uint8_t choice = c.kind == 1 ? 4 : c.kind == 2 ? 1 : 2;
    ASSERT_EQ(acmdDanmenCopyWicks(plan, cut, n, c.kind, acmdDanmenViewerSide(*n->side.GetDanmenInf()), choice), 1);
    // The plan serves each case in turn, so the selection is freed before the next cut makes its
    // own.
    bselExecSelFreeAll();
    const std::vector<Line> got = lines(n);
    ASSERT_EQ(got.size(), c.expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].tag, c.expect[i].tag);
      EXPECT_EQ(got[i].vertical, c.expect[i].vertical);
      EXPECT_NEAR(got[i].at, c.expect[i].at, 1e-9);
    }
  }
}

TEST_F(DanmenRules, ThePanelsControlsShowThePluginsBitmapsOnItsBackground) {
  ACD_DanmenKirikaeDlg dlg;
  // The side is set before Create, since the arrows are expected to show it as soon as the window
  // exists. With 1 the right arrow has bitmap 4442 in place of 5001.
  dlg.m_nCurDir = 1;
  ASSERT_TRUE(dlg.Create(ACD_DANMEN_KIRIKAE_TEMPLATE, hs::app::mainFrame()));
  auto shown = [&](int id, UINT message) {
    return reinterpret_cast<HBITMAP>(::SendDlgItemMessageA(dlg.m_hWnd, id, message, IMAGE_BITMAP, 0));
  };
  // The bitmaps come from the plug-in's own resources, though the current resource module is
  // the host's.
  const HBITMAP picture = shown(IDC_DANMEN_PICTURE, STM_GETIMAGE);
  ASSERT_TRUE(picture);
  EXPECT_EQ(hs::bitmapResourceId(picture), 5004);
  BITMAP bm{};
  // GetObject returns the number of bytes it filled in, so the full size shows that the handle
  // really is a bitmap.
  ASSERT_EQ(::GetObjectA(picture, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 106);
  const struct {
    int id, bitmap;
  } arrows[] = {{IDC_DANMEN_FRONT, 4443}, {IDC_DANMEN_RIGHT, 4442}, {IDC_DANMEN_BACK, 5002}, {IDC_DANMEN_LEFT, 5003}};
  for (const auto& a : arrows) EXPECT_EQ(hs::bitmapResourceId(shown(a.id, BM_GETIMAGE)), a.bitmap) << a.id;
  // Buttons, the panel and statics are painted on its background; an edit is not.
  const LRESULT brush = ::SendMessageA(dlg.m_hWnd, WM_CTLCOLORBTN, 0, 0);
  // The reply to these messages is a brush handle. Without this check, the comparisons below would
  // also pass if each message were left unanswered with 0.
  ASSERT_NE(brush, 0);
  EXPECT_EQ(::SendMessageA(dlg.m_hWnd, WM_CTLCOLORDLG, 0, 0), brush);
  EXPECT_EQ(::SendMessageA(dlg.m_hWnd, WM_CTLCOLORSTATIC, 0, 0), brush);
  EXPECT_NE(::SendMessageA(dlg.m_hWnd, WM_CTLCOLOREDIT, 0, 0), brush);
  dlg.DestroyWindow();
}

TEST_F(DanmenRules, ThePanelShowsTheSideInGreenAndHandsTheClickBack) {
  struct Case {
    int dir;
    UINT front, right, back, left;
  };
  // m_nCurDir counts 0 front, 1 right, 2 back, 3 left, and -1 lights no arrow. This is not the
  // numbering of GetChoice, which runs 1 right, 2 back, 3 left, 4 front.
  const Case cases[] = {
      {-1, 4443, 5001, 5002, 5003},
      {0, 4444, 5001, 5002, 5003},
      {1, 4443, 4442, 5002, 5003},
      {2, 4443, 5001, 4448, 5003},
      {3, 4443, 5001, 5002, 4445},
  };
  for (const Case& c : cases) {
    ACD_DanmenKirikaeDlg dlg;
    dlg.m_nCurDir = c.dir;
    ASSERT_TRUE(dlg.Create(ACD_DANMEN_KIRIKAE_TEMPLATE, hs::app::mainFrame()));
    EXPECT_EQ(dlg.ArrowImage(IDC_DANMEN_FRONT), c.front) << c.dir;
    EXPECT_EQ(dlg.ArrowImage(IDC_DANMEN_RIGHT), c.right) << c.dir;
    EXPECT_EQ(dlg.ArrowImage(IDC_DANMEN_BACK), c.back) << c.dir;
    EXPECT_EQ(dlg.ArrowImage(IDC_DANMEN_LEFT), c.left) << c.dir;
    EXPECT_EQ(dlg.PictureImage(), 5004u);
    EXPECT_EQ(dlg.Background(), COLORREF(0x00D8E9EC));
    dlg.DestroyWindow();
  }
  // The order matters: the index plus one is the choice expected from each button.
  const int ids[] = {IDC_DANMEN_RIGHT, IDC_DANMEN_BACK, IDC_DANMEN_LEFT, IDC_DANMEN_FRONT};
  for (int i = 0; i < 4; ++i) {
    ACD_DanmenKirikaeDlg dlg;
    dlg.m_nCurDir = i == 1 ? 2 : -1;   // the green arrow answers like the others
    ASSERT_TRUE(dlg.Create(ACD_DANMEN_KIRIKAE_TEMPLATE, hs::app::mainFrame()));
    ::EnableWindow(hs::app::mainFrame(), FALSE);
    // The main frame was disabled just before, so finding it enabled afterwards shows that the
    // click did it.
    dlg.UserClick(ids[i]);
    EXPECT_EQ(dlg.GetChoice(), i + 1);
    EXPECT_TRUE(::IsWindowEnabled(hs::app::mainFrame()));
    dlg.DestroyWindow();
  }
  size_t posted = 0;
  hs::PostedMessage m;
  // The queue is emptied after the four clicks and other messages are skipped, so the count shows
  // one command for each click, the one on the lit arrow included.
  while (hs::popPostedMessage(m))
    if (m.msg == WM_COMMAND && m.wp == ACD_CMD_COMPLETE_INPUT) ++posted;
  EXPECT_EQ(posted, 4u);
}

TEST_F(DanmenRules, EscapeAndBackspaceCancelTheirKeyUp) {
  for (UINT vk : {UINT(VK_ESCAPE), UINT(VK_BACK)}) {
    ACD_DanmenKirikaeDlg dlg;
    ASSERT_TRUE(dlg.Create(ACD_DANMEN_KIRIKAE_TEMPLATE, hs::app::mainFrame()));
    ::EnableWindow(hs::app::mainFrame(), FALSE);
    MSG down{dlg.m_hWnd, WM_KEYDOWN, vk, 1, 0, {0, 0}};
    // The press is consumed but changes nothing; the cancel comes with the release. Acting on the
    // press would leave the key's release to whatever window has the focus next.
    EXPECT_TRUE(dlg.PreTranslateMessage(&down));
    EXPECT_TRUE(dlg.HasWindow());
    EXPECT_FALSE(::IsWindowEnabled(hs::app::mainFrame()));   // nothing yet on the key's press
    MSG up{dlg.m_hWnd, WM_KEYUP, vk, 0, 0, {0, 0}};
    EXPECT_TRUE(dlg.PreTranslateMessage(&up));
    // 0 stands for cancelled and cannot be mixed up with a side, as those start at 1.
    EXPECT_EQ(dlg.GetChoice(), 0);
    EXPECT_TRUE(::IsWindowEnabled(hs::app::mainFrame()));
    dlg.DestroyWindow();
  }
}

}  // namespace

namespace {

class DanmenBases : public HostTest {};

TEST_F(DanmenBases, EachSheetsBaseFollowsTheNewSide) {
  // The old section (paper 0..1000 by 0..600) has sheets "1" at (100, 200, 300) and "2F" at the
  // scale 1:100 against the drawing's 1:50; the window's centre (40, 60), mean depth 50.
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t choice;
    tagRPT3 expect1;   // the base of sheet "1"
  };
  // With the old base (100, 200, 300) and h = 50, front to front gives z = 300 - 100 = 200, and
  // front to back gives x = -100 and z = -300 + 100 = -200.
  const Case cases[] = {
      {"front to front", 1, 4, {100, 200, 200}},      // z = Z - 2h
      {"front to back", 1, 2, {-100, 200, -200}},     // mirrored: x = -X, z = -Z + 2h
      {"front to left", 1, 3, {300, 200, -100}},      // x = -q = Z, z = -X
      {"right side to back", 2, 2, {0, -100, 380}},   // the turned frame of the right side
      {"front to right side", 1, 1, {100, 0, 100}},   // turned a quarter onto the paper
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BGB_CZum* s = hs::test::addDrawing();
    s->SetPaperArea({0, 0, 1000, 600}, false);
    s->firstSheet->place = {100, 200, 300};
    BGB_CSheet* second = hs::test::addSheet(s, "2F");
    // Both flags together give a sheet its own scale; without them it goes with its drawing's.
    second->flagA = second->flagB = true;
    second->own1 = 100;
    tagBGB_Danmen d;
    d.kind = c.kind;
    s->side.SetDanmenInf(&d);
    BGB_CZum* n = hs::test::addDrawing();
    n->SetPaperArea({-500, -300, 500, 300}, false);
    hs::test::addSheet(n, "2F");
    hs::test::addSheet(n, "3F");   // a sheet the old section lacks starts from (0, 0, 0)
    // Sheets are paired by name and the results land in the new drawing's sheets, so these must
    // exist before the call. The checks read the first sheet's base; "2F" and "3F" take the
    // calculation through a sheet with its own scale and one without a counterpart.
    acmdDanmenCalcBases(s, n, 40, 60, 50, c.choice);
    const tagRPT3 b = n->firstSheet->place;
    EXPECT_NEAR(b.x, c.expect1.x, 1e-9);
    EXPECT_NEAR(b.y, c.expect1.y, 1e-9);
    EXPECT_NEAR(b.z, c.expect1.z, 1e-9);
  }
}

}  // namespace
