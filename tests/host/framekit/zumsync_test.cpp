// The linked display of a plan and its sections: what an undo unit did in the plan is in every
// open linked section when the unit closes, as the section cut makes it, and an undo of either
// side takes both back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bgb_danmen.h"
#include "bgb_zumsync.h"
#include "bpg_placegroup.h"
#include "bwd_wnd.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class ZumSync : public HostTest {
 public:
  void SetUp() override {
    HostTest::SetUp();
    plan = hs::fig::currentDrawing();
    // A text first, which no section shows, so that the plan's figure numbers and the
    // section's differ by one.
    hs::fig::createFigure(plan->firstSheet, FIG_KIND_TEXT);
    a = piece({0, 100, 2500}, {3000, 100, 2500});
    b = piece({3000, 100, 2500}, {3000, 2000, 2500});
    hs::fig::connect(a, 1, b, 0);
    burPartition();
    tagBGB_Danmen d;
    d.kind = 1;
    d.p1 = {0, -1000};
    section = bgbDanmenCut(plan, d);
    ASSERT_TRUE(section);
    ASSERT_TRUE(hs::fig::setCurrentDrawing(plan));
  }

  // A figure along a segment with a port at each end facing out.
  B_FigNode* piece(tagRPT3 s, tagRPT3 e) {
    B_FigNode* n = hs::fig::createFigure(plan->firstSheet, FIG_KIND_MEMBER);
    FigData* f = hs::fig::data(n);
    f->points = {s, e};
    const double l = std::hypot(e.x - s.x, e.y - s.y, e.z - s.z);
    const tagRPT3 u{(e.x - s.x) / l, (e.y - s.y) / l, (e.z - s.z) / l};
    FigPort p0, p1;
    p0.pos = s;
    p0.dir = {-u.x, -u.y, -u.z};
    p1.pos = e;
    p1.dir = u;
    std::strcpy(p0.family, "DDCT");
    std::strcpy(p1.family, "DDCT");
    f->ports = {p0, p1};
    hs::fig::touch(n);
    return n;
  }
  static void moveTo(B_FigNode* n, tagRPT3 s, tagRPT3 e) {
    hs::fig::noteChange(n);
    FigData* f = hs::fig::data(n);
    f->points = {s, e};
    f->ports[0].pos = s;
    f->ports[1].pos = e;
    hs::fig::touch(n);
  }
  // The section figure linked to a plan figure (through the plan's link attribute), null when
  // none; the link back and the keyed links both ways checked.
  B_FigNode* copyOf(B_FigNode* planFigure) {
    const int16_t kp = BGB_CConnctZumCtl(plan).GetKey(section);
    BFG_AttrInfo info;
    const void* attr = bfigAttr(planFigure, uint32_t(kp), &info);
    for (B_FigNode* f : hs::fig::figures(section)) {
      const int16_t ks = section->side.GetConnectKeyToHeimen();
      BFG_AttrInfo si;
      const void* back = bfigAttr(f, uint32_t(ks), &si);
      int32_t to = 0;
      if (back) std::memcpy(&to, back, sizeof to);
      if (uint32_t(to) != planFigure->id) continue;
      EXPECT_TRUE(attr) << "the plan figure names no copy";
      tagBGB_LinkAttr l{};
      if (attr) std::memcpy(&l, attr, sizeof l);
      EXPECT_EQ(uint32_t(l.figure), f->id);
      EXPECT_EQ(bfigGetConnect(planFigure, uint32_t(0xFFFEFF + kp)), f);
      EXPECT_EQ(bfigGetConnect(f, BFG_LINK_PLAN), planFigure);
      return f;
    }
    return nullptr;
  }
  static std::vector<tagRPT3> pointsOf(B_FigNode* n) { return hs::fig::data(n)->points; }
  static void expectNear(const tagRPT3& p, const tagRPT3& q) {
    EXPECT_NEAR(p.x, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
    EXPECT_NEAR(p.z, q.z, 1e-9);
  }
  size_t sectionFigures() const { return hs::fig::figures(section).size(); }

  BGB_CZum* plan = nullptr;
  BGB_CZum* section = nullptr;
  B_FigNode* a = nullptr;
  B_FigNode* b = nullptr;
};

TEST_F(ZumSync, TheCutCopiesAreLinkedBothWaysAndJoined) {
  B_FigNode* ca = copyOf(a);
  B_FigNode* cb = copyOf(b);
  ASSERT_TRUE(ca && cb);
  EXPECT_NE(ca->id, a->id);   // the text took a number in the plan only
  EXPECT_EQ(hs::fig::data(ca)->ports[1].partner, cb->id);
  EXPECT_EQ(sectionFigures(), 2u);
}

TEST_F(ZumSync, EachKindOfChangeReachesTheSectionWhenTheUnitCloses) {
  struct Case {
    const char* name;
    std::function<void(ZumSync&)> act;
    std::function<void(ZumSync&)> check;
  };
  const Case cases[] = {
      {"a new figure gets a copy in the section's frame, joined to the copy of its partner",
       [](ZumSync& t) {
         B_FigNode* c = t.piece({3000, 2000, 2500}, {5000, 2000, 2500});
         hs::fig::connect(t.b, 1, c, 0);
       },
       [](ZumSync& t) {
         ASSERT_EQ(t.sectionFigures(), 3u);
         B_FigNode* last = hs::fig::figures(t.plan).back();
         B_FigNode* c = t.copyOf(last);
         ASSERT_TRUE(c);
         t.expectNear(pointsOf(c)[0], {3000, 2500, -2000});
         t.expectNear(pointsOf(c)[1], {5000, 2500, -2000});
         t.expectNear(hs::fig::data(c)->ports[1].dir, {1, 0, 0});
         B_FigNode* cb = t.copyOf(t.b);
         EXPECT_EQ(hs::fig::data(c)->ports[0].partner, cb->id);
         EXPECT_EQ(hs::fig::data(cb)->ports[1].partner, c->id);
       }},
      {"what lies flat on the plan gets none",
       [](ZumSync& t) { hs::fig::createFigure(t.plan->firstSheet, FIG_KIND_TEXT); },
       [](ZumSync& t) { EXPECT_EQ(t.sectionFigures(), 2u); }},
      {"a changed figure's copy is made again in place, with its group in the section",
       [](ZumSync& t) {
         hs::fig::setCurrentDrawing(t.section);
         bpgPlaceGroupAttrSet(t.copyOf(t.b), "架台");
         burPartition();
         hs::fig::setCurrentDrawing(t.plan);
         t.moveTo(t.b, {3000, 100, 2500}, {3000, 100, 4000});
       },
       [](ZumSync& t) {
         ASSERT_EQ(t.sectionFigures(), 2u);
         B_FigNode* cb = t.copyOf(t.b);
         ASSERT_TRUE(cb);
         EXPECT_EQ(cb, hs::fig::figures(t.section).back());
         t.expectNear(pointsOf(cb)[1], {3000, 4000, -100});
         EXPECT_EQ(hs::fig::data(cb)->ports[0].partner, t.copyOf(t.a)->id);
         B_PlaceGroupElem group;
         EXPECT_TRUE(bpgPlaceGroupAttrGet(cb, &group));
       }},
      {"a joint opened in the plan opens in the section",
       [](ZumSync& t) { hs::fig::disconnect(t.a, 1); },
       [](ZumSync& t) {
         EXPECT_EQ(hs::fig::data(t.copyOf(t.a))->ports[1].partner, 0u);
         EXPECT_EQ(hs::fig::data(t.copyOf(t.b))->ports[0].partner, 0u);
       }},
      {"a deleted figure's copy goes, its partner's end opens",
       [](ZumSync& t) { hs::fig::deleteFigure(t.b); },
       [](ZumSync& t) {
         ASSERT_EQ(t.sectionFigures(), 1u);
         EXPECT_EQ(hs::fig::data(t.copyOf(t.a))->ports[1].partner, 0u);
       }},
      {"a figure made and deleted in one unit leaves nothing",
       [](ZumSync& t) { hs::fig::deleteFigure(t.piece({0, 0, 0}, {1, 0, 0})); },
       [](ZumSync& t) { EXPECT_EQ(t.sectionFigures(), 2u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    SetUp();
    const size_t planUnits = hs::fig::undoUnits();
    c.act(*this);
    // Nothing is carried before the unit closes.
    EXPECT_TRUE(hs::fig::openUnitFigures(section).empty());
    burPartition();
    c.check(*this);
    // One undo in the plan takes plan and section back to what the cut made.
    ASSERT_TRUE(hs::fig::setCurrentDrawing(plan));
    if (hs::fig::undoUnits() > planUnits) { ASSERT_TRUE(hs::fig::undoLast()); }
    EXPECT_EQ(sectionFigures(), 2u);
    B_FigNode* cb = copyOf(b);
    ASSERT_TRUE(cb);
    expectNear(pointsOf(cb)[1], {3000, 2500, -2000});
    EXPECT_EQ(hs::fig::data(cb)->ports[0].partner, copyOf(a)->id);
  }
}

TEST_F(ZumSync, AnUndoInTheSectionTakesThePlanBackToo) {
  // A command run in the section that changes the plan: the section's unit closes with the plan's.
  ASSERT_TRUE(hs::fig::setCurrentDrawing(section));
  piece({0, 5000, 2500}, {2000, 5000, 2500});
  burPartition();
  EXPECT_EQ(hs::fig::figures(plan).size(), 4u);
  EXPECT_EQ(sectionFigures(), 3u);
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(hs::fig::figures(plan).size(), 3u);
  EXPECT_EQ(sectionFigures(), 2u);
}

TEST_F(ZumSync, TheLinkedDisplayAndTheLinksEffectDecideWhetherASectionFollows) {
  BGB_CZumSync sync(plan);
  EXPECT_EQ(sync.IsZumRendo(section->zid), 1);
  ASSERT_EQ(sync.ZumRendoSwitch(section->zid, 0, 0), 1);
  EXPECT_EQ(BGB_CZumSync(section).IsZumRendo(plan->zid), 0);
  hs::fig::deleteFigure(b);
  burPartition();
  EXPECT_EQ(sectionFigures(), 2u);   // switched off: the copy stays
  ASSERT_EQ(sync.Synchro(section->zid), 1);
  moveTo(a, {0, 100, 2000}, {3000, 100, 2000});
  burPartition();
  // On again: the next unit's change is carried (what the earlier unit did is not).
  expectNear(pointsOf(copyOf(a))[0], {0, 2000, -100});
  EXPECT_EQ(sectionFigures(), 2u);
  BGB_CConnctZumCtl(plan).EffectOff(section);
  moveTo(a, {0, 100, 1000}, {3000, 100, 1000});
  burPartition();
  expectNear(pointsOf(copyOf(a))[0], {0, 2000, -100});
  // Drawings that are not a plan and its section are not switched.
  BGB_CZum* other = hs::fig::addDrawing();
  EXPECT_EQ(sync.ZumRendoSwitch(other->zid, 0, 0), 0);
  EXPECT_EQ(sync.IsZumRendo(other->zid), 0);
}

TEST_F(ZumSync, ASectionClosedLeavesNoLinksIntoItInThePlan) {
  ASSERT_TRUE(copyOf(a));
  const int16_t kp = BGB_CConnctZumCtl(plan).GetKey(section);
  ASSERT_NE(kp, 0);
  const int16_t sectionId = section->zid;
  ASSERT_EQ(bgbZumClose(section, 1), 1);
  EXPECT_EQ(BGB_CConnctZumCtl(plan).GetKey(section), 0);
  for (B_FigNode* f : hs::fig::figures(plan)) {
    EXPECT_EQ(bfigAttr(f, uint32_t(kp), nullptr), nullptr) << "figure " << f->id;
    BFG_CEnumConnect into(f, sectionId);
    EXPECT_EQ(into.GetKey(), 0u) << "figure " << f->id << " keeps a keyed link into the closed section";
  }
  // A drawing opened next under the closed section's id is not named by the plan's figures.
  BFG_CEnumConnect all(a, 0);
  EXPECT_EQ(all.GetKey(), 0u);
}

TEST_F(ZumSync, AClosedPlanLeavesItsSectionAloneAndTheLinksSurviveAFile) {
  B_FigNode* c = piece({0, 3000, 2500}, {1000, 3000, 2500});
  burPartition();
  B_FigNode* cc = copyOf(c);
  ASSERT_TRUE(cc);
  const uint32_t planNo = c->id, copyNo = cc->id;
  const int16_t kp = BGB_CConnctZumCtl(plan).GetKey(section);
  const int16_t ks = section->side.GetConnectKeyToHeimen();
  TempFolder dir;
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("plan.drw"), &err)) << err;
  ASSERT_TRUE(hs::fig::setCurrentDrawing(section));
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("section.drw"), &err)) << err;
  // The plan closed: a change in the section is the section's alone.
  hs::fig::closeDrawing(plan);
  EXPECT_EQ(section->side.GetDanmenInf()->plan, nullptr);
  hs::fig::deleteFigure(cc);
  burPartition();
  EXPECT_EQ(sectionFigures(), 2u);
  auto linkIn = [](B_FigNode* n, int16_t key) {
    BFG_AttrInfo info;
    const void* a = bfigAttr(n, uint32_t(key), &info);
    int32_t v = 0;
    if (a) std::memcpy(&v, a, sizeof v);
    return uint32_t(v);
  };
  // The plan opened in the section's window, under the id its links name: it keeps its links,
  // which name none of its own figures.
  const int16_t sectionId = section->zid;
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("plan.drw"), &err)) << err;
  BGB_CZum* again = hs::fig::currentDrawing();
  ASSERT_EQ(again->zid, sectionId);
  B_FigNode* member = bfigNode(again, planNo);
  ASSERT_TRUE(member);
  EXPECT_EQ(linkIn(member, kp), copyNo);
  EXPECT_EQ(bfigGetConnect(member, uint32_t(0xFFFEFF + kp)), nullptr);
  BFG_CEnumConnect links(member, 0);
  EXPECT_EQ(links.GetKey(), uint32_t(0xFFFEFF + kp));
  EXPECT_EQ(links.GetNode(), nullptr);
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("section.drw"), &err)) << err;
  EXPECT_EQ(linkIn(bfigNode(hs::fig::currentDrawing(), copyNo), ks), planNo);
}

}  // namespace

// A section copy that only its own link attribute ties to its plan figure (the plan's link to it
// gone, as a section rebuilt from another side leaves it) is still the one the change reaches:
// no second copy is made, and the links stand both ways again.
TEST_F(ZumSync, ACopyNamedOnlyFromTheSectionSideIsStillFound) {
  B_FigNode* ca = copyOf(a);
  ASSERT_TRUE(ca);
  const int16_t kp = BGB_CConnctZumCtl(plan).GetKey(section);
  ASSERT_EQ(bfigSetConnect(a, uint32_t(0xFFFEFF + kp), nullptr), 1);
  burPartition();
  moveTo(a, {0, 300, 2500}, {3000, 300, 2500});
  burPartition();
  EXPECT_EQ(sectionFigures(), 2u);
  B_FigNode* again = copyOf(a);
  ASSERT_TRUE(again);
  EXPECT_EQ(bfigGetConnect(a, uint32_t(0xFFFEFF + kp)), again);
  // A figure flat on the plan is never carried; a new straight is, once.
  B_FigNode* c = piece({3000, 2000, 2500}, {5000, 2000, 2500});
  burPartition();
  EXPECT_EQ(sectionFigures(), 3u);
  EXPECT_TRUE(copyOf(c));
}
