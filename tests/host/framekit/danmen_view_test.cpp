// Section drawings in the host: the section frame, the drawings' connection lists, the
// projection of figures between a plan and a section, the host's section command, and the
// drawing windows (new drawings, focus, tiling, closing) with the platform's placements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bgb_danmen.h"
#include "bgbwick.h"
#include "bwd_wnd.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

// Checks that figures keep their place when a plan is cut into a section, projected back, saved
// and reopened, and that drawing windows follow the focus. The fixture's helpers put a line on a
// drawing's first sheet, read its points back and look up the figure number held in its link
// attribute. bgbDanmenCut makes the new section the current drawing, so later steps that act on
// the current drawing act on the section. A section knows its plan by a pointer and by a
// connection key, and the same key finds the link attributes on the figures.
class DanmenHost : public HostTest {
 protected:
  // A plain line figure through the points on the drawing's first sheet.
  static B_FigNode* line(BGB_CZum* zum, const std::vector<tagRPT3>& pts) {
    B_CFormVctPt f;
    for (const tagRPT3& p : pts) f.Add(p);
    return bobjCreate(zum->firstSheet, 56, 5, &f, 1);
  }
  // The form is read as a B_CFormVctPt, so n has to be a figure made of points, such as the ones
  // line() creates.
  static std::vector<tagRPT3> points(B_FigNode* n) {
    B_CFormVctPt f;
    bobjGetForm(n, &f);
    return f.Points();
  }
  // Gives the number of the figure that n is linked to under a connection key, or -1 when the
  // attribute is absent or has another size than the link record.
  static int32_t linkOf(B_FigNode* n, uint32_t key) {
    BFG_AttrInfo info;
    const void* a = bfigAttr(n, key, &info);
    if (!a || info.length != sizeof(tagBGB_LinkAttr)) return -1;
    tagBGB_LinkAttr l;
    std::memcpy(&l, a, sizeof l);
    // The tag repeats the key in shifted form: key 258 (0x102) gives 0xFFFEFF + 0x102 = 0x1000001.
    // A link stored under the wrong key therefore fails here even if its figure number is right.
    EXPECT_EQ(l.tag, int32_t(0xFFFEFF + key));
    return l.figure;
  }
};

// Compares each coordinate on its own with a small tolerance, since turning a point into an
// oblique section and back goes through square roots and need not return the exact bits.
void expectNear(const tagRPT3& a, const tagRPT3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// Each case takes one plan point into the section and back again; the way back catches a frame
// whose two directions do not undo each other, which the expected point alone would not show.
TEST_F(DanmenHost, EachKindHasItsFrameAndComesBack) {
  struct Case {
    const char* name;
    int32_t kind;
    tagRPT p1, p2, p3;
    tagRPT3 expect;   // the plan point (1, 2, 3) in the section
  };
  // The line's position does not shift the frame: with p1.y = 5 the first case still has depth -2,
  // not 3. For kind 3, p3 tells which side is looked at, and the section's x runs so that p3 lies
  // to its left. Oblique: x is (1 + 2)/√2 along the line, and depth is minus the distance along
  // the view direction, -(-1 + 2)/√2.
  const Case cases[] = {
      {"front: x along, height up, depth toward the viewer", 1, {0, 5}, {}, {}, {1, 3, -2}},
      {"right side, turned a quarter", 2, {7, 0}, {}, {}, {-3, 2, 1}},
      {"along x looking toward +y", 3, {0, 0}, {10, 0}, {5, 1}, {1, 3, -2}},
      {"along x looking toward -y (the line turns round)", 3, {-1, 0}, {1, 0}, {0, -1}, {-1, 3, 2}},
      {"along y looking toward +x (the line turns round)", 3, {0, -1}, {0, 1}, {1, 0}, {-2, 3, -1}},
      {"oblique", 3, {0, 0}, {1, 1}, {-1, 1}, {3 / std::sqrt(2.0), 3, -1 / std::sqrt(2.0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BGB_CSide side;
    tagBGB_Danmen d;
    d.kind = c.kind;
    d.p1 = c.p1;
    d.p2 = c.p2;
    d.p3 = c.p3;
    side.SetDanmenInf(&d);
    // The conversions use the record read back from the side instead of d, so whatever storing
    // does to the line is part of what is checked.
    const tagBGB_Danmen* kept = side.GetDanmenInf();
    const tagRPT3 plan{1, 2, 3};
    tagRPT3 s, back;
    ASSERT_EQ(bgbDanmenToSection(kept, &plan, &s), 1);
    expectNear(s, c.expect);
    ASSERT_EQ(bgbDanmenToPlan(kept, &s, &back), 1);
    expectNear(back, plan);
  }
  tagBGB_Danmen none;
  none.kind = 3;   // a line without length
  const tagRPT3 p{1, 2, 3};
  tagRPT3 s;
  // With p1 equal to p2 there is no direction to build a frame from: the call reports 0 and the
  // output is the input point unchanged.
  EXPECT_EQ(bgbDanmenToSection(&none, &p, &s), 0);
  expectNear(s, p);
}

// Keys run from 258 to 276, so one drawing can be linked to 19 others; 20 are made here to go one
// past that limit.
TEST_F(DanmenHost, ConnectionKeysAreTheFirstFreeOnes) {
  BGB_CZum* a = hs::fig::currentDrawing();
  std::vector<BGB_CZum*> others;
  for (int i = 0; i < 20; ++i) others.push_back(hs::fig::addDrawing());
  BGB_CConnctZumCtl ctl(a);
  EXPECT_EQ(ctl.CreateConnectInf(others[0]), 258);
  EXPECT_EQ(ctl.CreateConnectInf(others[1]), 259);
  EXPECT_EQ(ctl.CreateConnectInf(others[0]), 258);   // linked already
  EXPECT_EQ(ctl.GetZum(259), others[1]);
  EXPECT_EQ(ctl.Del(others[0]), 1);
  EXPECT_EQ(ctl.GetKey(others[0]), 0);
  EXPECT_EQ(ctl.CreateConnectInf(others[2]), 258);   // the freed key first
  // others[1] holds 259 and others[2] took over 258, so the remaining 17 drawings get 260 (i = 3)
  // up to 276 (i = 19).
  for (int i = 3; i < 20; ++i) EXPECT_EQ(ctl.CreateConnectInf(others[size_t(i)]), 257 + i) << i;
  EXPECT_EQ(ctl.CreateConnectInf(others[0]), 0);   // the 19 keys are taken
  EXPECT_EQ(ctl.EffectOn(others[1]), 1);
  // others[0] was first in the list before its deletion; the entry of others[1] is now found at
  // index 0.
  EXPECT_EQ(a->side.ConnectList()[0].effect, 1);
  // A drawing without a link has nothing to switch on, so the answer is 0.
  EXPECT_EQ(ctl.EffectOn(others[0]), 0);
}

// Follows one line from the plan into a new section, checks the links in both directions, then
// projects it into a third drawing.
TEST_F(DanmenHost, TheSectionCommandProjectsThePlanAndLinksBothWays) {
  BGB_CZum* plan = hs::fig::currentDrawing();
  B_FigNode* a = line(plan, {{0, 100, 2500}, {3000, 100, 2500}});
  B_CFormWick grid;
  grid.form = BWICK_FORM_VERT;
  grid.v[0] = 1000;
  grid.v[1] = -5000;
  grid.v[2] = 5000;
  ASSERT_TRUE(bobjCreate(plan->firstSheet, BWICK_KIND, BWICK_MODE, &grid, 1));
  tagBGB_Danmen d;
  // Kind 1 keeps x, turns height into y and negates the plan's y as depth, so (3000, 100, 2500)
  // becomes (3000, 2500, -100).
  d.kind = 1;
  d.p1 = {0, -1000};
  BGB_CZum* n = bgbDanmenCut(plan, d);
  ASSERT_TRUE(n);
  EXPECT_EQ(hs::fig::currentDrawing(), n);
  EXPECT_EQ(n->side.GetKindOfPlan(), BGB_PLAN_SECTION);
  ASSERT_TRUE(n->side.GetDanmenInf());
  EXPECT_EQ(n->side.GetDanmenInf()->plan, plan);
  // The grid line stays in the plan; the line comes through in the section's frame.
  const std::vector<B_FigNode*> figs = hs::fig::figures(n);
  ASSERT_EQ(figs.size(), 1u);
  const std::vector<tagRPT3> pts = points(figs[0]);
  ASSERT_EQ(pts.size(), 2u);
  expectNear(pts[0], {0, 2500, -100});
  expectNear(pts[1], {3000, 2500, -100});
  // Each drawing numbers its own connections, so the key toward the plan is asked of the section,
  // and the key toward the section of the plan.
  const int16_t toPlan = n->side.GetConnectKeyToHeimen();
  EXPECT_EQ(BGB_CConnctZumCtl(n).GetZum(toPlan), plan);
  EXPECT_EQ(linkOf(figs[0], uint32_t(toPlan)), int32_t(a->id));
  EXPECT_EQ(linkOf(a, uint32_t(BGB_CConnctZumCtl(plan).GetKey(n))), int32_t(figs[0]->id));
  // Where the line is shown: its own drawing first, then the plan.
  BOB_CLocationParm loc;
  ASSERT_EQ(bobjSend(figs[0], BGB_MSG_LOCATION, &loc), 0);
  ASSERT_EQ(loc.count, 2);
  EXPECT_EQ(loc.entry[0].zid, n->zid);
  EXPECT_EQ(loc.entry[1].zid, plan->zid);
  // 1500 is the middle of the line from x = 0 to x = 3000, measured in the plan.
  EXPECT_DOUBLE_EQ(loc.entry[1].pt.x, 1500);
  // Back out of the section into a drawing that plays its plan: the plan's points again.
  BGB_CZum* work = hs::fig::addDrawing();
  tagBGB_DanmenProjParm parm;
  parm.zid = work->zid;
  // The message takes its target drawing by zid and hands the new figure back in parm.out, so the
  // section's own figure is left in place.
  ASSERT_EQ(bobjSend(figs[0], BGB_MSG_DANMEN_TO_PLAN, &parm), 0);
  ASSERT_TRUE(parm.out);
  const std::vector<tagRPT3> back = points(parm.out);
  expectNear(back[0], {0, 100, 2500});
  expectNear(back[1], {3000, 100, 2500});
  // A section is not cut again, nor is a kind the host does not know.
  EXPECT_EQ(bgbDanmenCut(n, d), nullptr);
  d.kind = 4;
  EXPECT_EQ(bgbDanmenCut(plan, d), nullptr);
}

// A turned line must survive the file as it was turned: if the original direction came back, the
// stored figures would no longer match the section's frame.
TEST_F(DanmenHost, ASectionSeenFromBehindIsKeptInItsFile) {
  BGB_CZum* plan = hs::fig::currentDrawing();
  line(plan, {{0, 100, 2500}, {3000, 100, 2500}});
  tagBGB_Danmen d;
  d.kind = 3;
  d.p1 = {-1, 500};
  d.p2 = {1, 500};
  d.p3 = {0, 499};   // looking toward -y: the line is kept running toward -x
  d.value = 2;
  BGB_CZum* n = bgbDanmenCut(plan, d);
  ASSERT_TRUE(n);
  // The line was given from x = -1 to x = 1; the kept one starts at 1, because p3 at y = 499 lies
  // to the right of the given direction.
  EXPECT_DOUBLE_EQ(n->side.GetDanmenInf()->p1.x, 1);
  // Seen from behind: x = -plan x, z = plan y.
  const std::vector<tagRPT3> pts = points(hs::fig::figures(n).at(0));
  expectNear(pts[1], {-3000, 2500, 100});
  TempFolder dir;
  std::string err;
  // No drawing is passed, so this saves the current one, which is the section after the cut.
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("back.drw"), &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("back.drw"), &err)) << err;
  BGB_CZum* again = hs::fig::currentDrawing();
  const tagBGB_Danmen* r = again->side.GetDanmenInf();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, 3);
  EXPECT_DOUBLE_EQ(r->p1.x, 1);
  EXPECT_DOUBLE_EQ(r->p2.x, -1);
  EXPECT_DOUBLE_EQ(r->p3.y, 499);
  EXPECT_DOUBLE_EQ(r->value, 2);
  EXPECT_EQ(r->plan, nullptr);   // a reopened section stands alone
  expectNear(points(hs::fig::figures(again).at(0))[1], {-3000, 2500, 100});
}

// Tiling order comes from the focus history, not from the order of creation, so the windows are
// focused in a chosen order before each command.
TEST_F(DanmenHost, NewWindowsTileWithTheLastFocusedFirst) {
  BGB_CZum* first = hs::fig::currentDrawing();
  HWND main = bwndGetMainFrame();
  ::SendMessageA(main, WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* second = hs::fig::currentDrawing();
  ASSERT_NE(second, first);
  EXPECT_EQ(BGB_sCSys.curZid, second->zid);
  ::SendMessageA(main, WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* third = hs::fig::currentDrawing();
  // The walk starts with nullptr, follows the order of creation and ends with nullptr after the
  // last drawing.
  EXPECT_EQ(BGB_sCSys.GetNextZum(nullptr), first);
  EXPECT_EQ(BGB_sCSys.GetNextZum(first), second);
  EXPECT_EQ(BGB_sCSys.GetNextZum(third), nullptr);
  BWD_CWnd* v1 = bgbWidToPtr(first->zid, 1);
  BWD_CWnd* v2 = bgbWidToPtr(second->zid, 1);
  BWD_CWnd* v3 = bgbWidToPtr(third->zid, 1);
  ASSERT_TRUE(v1 && v2 && v3);
  EXPECT_EQ(bgbWidToPtr(first->zid, 2), nullptr);
  // A minimised window stays out of the tiling.
  ::ShowWindow(v3->frame, SW_MINIMIZE);
  EXPECT_TRUE(::IsIconic(v3->frame));
  // Second is focused before first, which leaves first as the latest and puts it in the left half.
  ASSERT_EQ(bwndSetFocusCmd(second->zid, 1), 1);
  ASSERT_EQ(bwndSetFocusCmd(first->zid, 1), 1);
  EXPECT_EQ(hs::fig::currentDrawing(), first);
  ::SendMessageA(main, WM_COMMAND, BWND_CMD_TILE_VERT, 0);
  RECT r1, r2;
  ::GetWindowRect(v1->frame, &r1);
  ::GetWindowRect(v2->frame, &r2);
  EXPECT_EQ(r1.left, 0);
  EXPECT_EQ(r1.right, BWND_CLIENT_WIDTH / 2);
  EXPECT_EQ(r2.left, BWND_CLIENT_WIDTH / 2);
  EXPECT_EQ(r2.bottom - r2.top, BWND_CLIENT_HEIGHT);
  // Focusing second again reverses the order, so it takes the top half and first the lower one.
  ASSERT_EQ(bwndSetFocusCmd(second->zid, 1), 1);
  ::SendMessageA(main, WM_COMMAND, BWND_CMD_TILE_HORZ, 0);
  ::GetWindowRect(v1->frame, &r1);
  ::GetWindowRect(v2->frame, &r2);
  EXPECT_EQ(r2.top, 0);
  EXPECT_EQ(r1.top, BWND_CLIENT_HEIGHT / 2);
  EXPECT_EQ(r1.right - r1.left, BWND_CLIENT_WIDTH);
  // Closing the current drawing makes the one focused before it current; the last stays.
  EXPECT_EQ(bgbZumClose(second, 1), 1);
  EXPECT_EQ(hs::fig::currentDrawing(), first);
  EXPECT_EQ(bgbZumClose(third, 1), 1);
  // With second and third gone, first is the only drawing left; closing it is refused with 0.
  EXPECT_EQ(bgbZumClose(first, 1), 0);
}

TEST_F(DanmenHost, AViewShowsTheAreaItIsGivenAtItsProportions) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  BWD_CWnd* v = bgbWidToPtr(zum->zid, 1);
  ASSERT_TRUE(v);
  ::MoveWindow(v->frame, 0, 0, 201, 101, FALSE);   // 200 by 100 pixel steps
  tagRAREA a{0, 0, 1000, 1000};
  // The window is twice as wide as high, so the square area keeps its height of 1000 and widens to
  // 2000 around its middle x = 500, giving -500 to 1500.
  ASSERT_EQ(bwndAdjustArea(v, &a), 1);
  EXPECT_DOUBLE_EQ(a.x1, -500);
  EXPECT_DOUBLE_EQ(a.x2, 1500);
  ASSERT_EQ(bwndSetZoomRect(v, &a), 1);
  tagRAREA full;
  ASSERT_EQ(bwndGetFullArea(v, &full), 1);
  EXPECT_DOUBLE_EQ(full.x1, -500);
  EXPECT_DOUBLE_EQ(full.x2, 1500);
  EXPECT_DOUBLE_EQ(full.y1, 0);
  EXPECT_DOUBLE_EQ(full.y2, 1000);
  const tagRPT c{0, 0};
  // A ratio of 0 leaves the scale alone and only moves the middle to c: the view still spans 2000
  // by 1000, now from -1000 in x and up to 500 in y.
  v->ChangeZrat(0, &c);
  ASSERT_EQ(bwndGetFullArea(v, &full), 1);
  EXPECT_DOUBLE_EQ(full.x1, -1000);
  EXPECT_DOUBLE_EQ(full.y2, 500);
  tagRAREA flat{0, 0, 0, 0};
  // An area without width and height has no proportions to fit and is refused.
  EXPECT_EQ(bwndAdjustArea(v, &flat), 0);
}

TEST_F(DanmenHost, APlacementKeepsTheNormalPlaceOfAMinimisedWindow) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  HWND f = bgbWidToPtr(zum->zid, 1)->frame;
  WINDOWPLACEMENT wp;
  wp.rcNormalPosition = {10, 20, 310, 220};
  wp.showCmd = SW_SHOWNORMAL;
  ASSERT_TRUE(::SetWindowPlacement(f, &wp));
  wp.showCmd = SW_MINIMIZE;
  // This rectangle differs from the first on purpose: the checks below expect 10 and 220, so a
  // minimising placement must not overwrite the stored normal position.
  wp.rcNormalPosition = {0, 0, 1, 1};
  ASSERT_TRUE(::SetWindowPlacement(f, &wp));
  EXPECT_TRUE(::IsIconic(f));
  WINDOWPLACEMENT got;
  ASSERT_TRUE(::GetWindowPlacement(f, &got));
  // The window is asked to minimise with SW_MINIMIZE but reports its state as SW_SHOWMINIMIZED.
  EXPECT_EQ(got.showCmd, UINT(SW_SHOWMINIMIZED));
  EXPECT_EQ(got.rcNormalPosition.left, 10);
  EXPECT_EQ(got.rcNormalPosition.bottom, 220);
  ::ShowWindow(f, SW_RESTORE);
  EXPECT_FALSE(::IsIconic(f));
}

}  // namespace
