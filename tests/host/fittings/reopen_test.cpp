// A drawing saved and opened again keeps its fittings as the part engine made them: every part
// is rebuilt with the sizes of each of its own ends, the same axis and the same ports, so a move
// after the reopening makes the same part as a move before the save.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "bzicreate.h"
#include "figstore.h"
#include "fitgen.h"
#include "partengine.h"
#include "ventui.h"
#include "win32/win32.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

struct Slot {
  uint16_t a = 0, b = 0;       // width and height, diameter or nominal size
  double r1 = 0, r2 = 0;       // refrigerant pair
};

struct Made {
  std::string code;
  std::vector<tagRPT3> points;
  std::vector<FigPort> ports;
  std::vector<tagRPT3> movedPoints;   // axis after a move of (10, 20, 0) before the save
};

class Reopen : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    path = (std::filesystem::temp_directory_path() / ("fit_reopen_" + std::to_string(::getpid()) + ".db")).string();
  }
  void TearDown() override { std::filesystem::remove(path); HostTest::TearDown(); }

  // Creates a part with one size per end slot; the last slot given fills the slots after it.
  B_FigNode* make(const char* code, std::vector<tagRPT3> pts, std::vector<Slot> slots, uint8_t levelRef = 0) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    attr.levelRef = levelRef;
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    for (int k = 0; k < 8; ++k) {
      const Slot& s = slots[std::min<size_t>(k, slots.size() - 1)];
      if (k < 4) {
        attr.wh[k][0] = s.a;
        attr.wh[k][1] = s.b;
        attr.dia[k] = s.a;
        attr.refr1[k] = s.r1;
        attr.refr2[k] = s.r2;
      }
      attr.pipe[k] = s.a;
    }
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }


  // What the part is now, and what a move of (10, 20, 0) makes of it (the part is moved back).
  Made snapshot(B_FigNode* node) {
    const FigData* d = hs::fig::data(node);
    Made m{d->code, d->points, d->ports, {}};
    tagRPT3 there{10, 20, 0}, back{-10, -20, 0};
    EXPECT_EQ(bobjSend(node, FIT_MSG_MOVE_PART, &there), 0);
    m.movedPoints = hs::fig::data(node)->points;
    EXPECT_EQ(bobjSend(node, FIT_MSG_MOVE_PART, &back), 0);
    return m;
  }

  // Saves, opens the drawing again and checks that each part came back as it was: the same
  // figure, an engine state that agrees with it, and the same move.
  void expectSameAfterReopen(const std::map<uint32_t, Made>& before);

  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
  std::string path;
};

void expectPortsEqual(const std::vector<FigPort>& want, const std::vector<FigPort>& got, bool links) {
  ASSERT_EQ(want.size(), got.size());
  for (size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "port " << k);
    EXPECT_LT(dist(want[k].pos, got[k].pos), 1e-6);
    EXPECT_LT(dist(want[k].dir, got[k].dir), 1e-9);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(want[k].size[i], got[k].size[i], 1e-4) << "size " << i;
    if (links) {
      EXPECT_EQ(want[k].partner, got[k].partner);
      EXPECT_EQ(want[k].partnerPort, got[k].partnerPort);
    }
  }
}

void expectPointsEqual(const std::vector<tagRPT3>& want, const std::vector<tagRPT3>& got) {
  ASSERT_EQ(want.size(), got.size());
  for (size_t k = 0; k < want.size(); ++k) EXPECT_LT(dist(want[k], got[k]), 1e-6) << "point " << k;
}

void Reopen::expectSameAfterReopen(const std::map<uint32_t, Made>& before) {
  std::string error;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &error)) << error;
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(path, &error)) << error;
  BGB_CZum* opened = hs::fig::currentDrawing();

  for (const auto& [id, m] : before) {
    SCOPED_TRACE(m.code);
    B_FigNode* node = bfigNode(opened, id);
    ASSERT_NE(node, nullptr);
    const FigData* d = hs::fig::data(node);
    EXPECT_EQ(d->code, m.code);
    expectPointsEqual(m.points, d->points);
    expectPortsEqual(m.ports, d->ports, true);
    // The rebuilt part agrees with what the database kept.
    const hs::fit::PartState* st = hs::fit::partOf(node);
    ASSERT_NE(st, nullptr);
    expectPointsEqual(m.points, st->axis);
    std::vector<FigPort> rebuilt;
    for (const hs::fit::PartPort& p : st->ports) {
      FigPort fp;
      fp.pos = p.pt;
      fp.dir = p.dir;
      std::memcpy(fp.size, p.size, sizeof(fp.size));
      rebuilt.push_back(fp);
    }
    expectPortsEqual(m.ports, rebuilt, false);
    // And moves as it moved before the save, keeping its connection where it did not move.
    tagRPT3 there{10, 20, 0};
    ASSERT_EQ(bobjSend(node, FIT_MSG_MOVE_PART, &there), 0);
    expectPointsEqual(m.movedPoints, hs::fig::data(node)->points);
  }
}

TEST_F(Reopen, FittingsComeBackWithTheirOwnEndSizesPortsAndConnections) {
  const tagRPT3 o{1000, 0, 0}, a{0, 0, 0}, e{2000, 0, 0}, up{0, 0, 500};
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    std::vector<Slot> slots;
  };
  const Case cases[] = {
      // reducing elbows and sockets: each end its own size
      {"JNEJT91L00", {o, a, {1000, 1000, 0}}, {{50}, {40}}},
      {"DDCTD91L00", {o, a, {1000, 1000, 0}, {0, 0, 0}, up}, {{400, 300}, {300, 200}}},
      {"DSPID01SCT", {a, o, e}, {{300}, {250}}},
      {"JNEJT01SCT", {o, a, e}, {{50}, {40}}},
      {"DSPID01CAL", {a, {5, 0, 0}, o}, {{300}}},
      {"DDCTD01DTS", {o, a, o, e, up}, {{400, 300}, {300, 250}}},
      {"JREIR91S00", {o, a, {1000, 1000, 0}}, {{0, 0, 15.88, 9.52}, {0, 0, 12.7, 6.35}}},
      // branches: the branch smaller than the main run
      {"JNEJT92LFR", {{500, 0, 0}, a, o, {500, 800, 0}}, {{50}, {50}, {25}}},
      {"DSPID42S00", {{500, 0, 0}, a, o, {900, 800, 0}}, {{300}, {300}, {200}}},
      // four-leg tees: branch and opposite leg of different sizes
      {"JNEJT93L00", {{500, 0, 0}, a, o, {500, -400, 0}, {500, 800, 0}}, {{50}, {50}, {32}, {25}}},
      {"JNEJT43L00", {{500, 0, 0}, a, o, {900, -400, 0}, {900, 400, 0}}, {{50}, {50}, {32}, {25}}},
      // rectangular branch pieces (main run and branch; three runs) and tee
      {"DDCTD92L00", {{500, 0, 0}, a, {500, 0, 0}, o, {500, 0, 0}, {500, 900, 0}}, {{400, 300}, {400, 300}, {200, 150}}},
      {"DDCTD92L00", {{-500, 0, 0}, a, {600, 0, 0}, e, {300, 200, 0}, {300, 900, 0}},
       {{400, 300}, {350, 300}, {200, 150}}},
      {"DDCTD93L00", {a, o, o, e, o, {1000, 1000, 0}, o, {1000, -1000, 0}},
       {{400, 300}, {350, 300}, {200, 150}, {250, 150}}},
      // a flexible duct along a polyline of four points
      {"DFLXDFL001", {a, o, {1000, 1000, 0}, {2000, 1000, 300}}, {{200}}},
  };
  std::map<uint32_t, Made> before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* node = make(c.code, c.pts, c.slots);
    ASSERT_NE(node, nullptr);
    ASSERT_NO_FATAL_FAILURE(before[node->id] = snapshot(node));
  }
  // A pipe run through the reducing elbow's first end: the connection comes back too.
  B_FigNode* elbow = hs::fig::figures(zum).front();
  const tagRPT3 end1 = hs::fig::data(elbow)->ports[0].pos;
  B_FigNode* pipe = make("PIPEPSGP", {{-500, 0, 0}, end1, {-500, 0, 1}}, {{50}});
  ASSERT_NE(pipe, nullptr);
  ASSERT_EQ(zfigSetBziSetugoInfo(pipe, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(hs::fig::data(elbow)->ports[0].partner, pipe->id);
  before[elbow->id].ports = hs::fig::data(elbow)->ports;

  ASSERT_NO_FATAL_FAILURE(expectSameAfterReopen(before));
}

// Parts made in design mode before their size was decided, and rectangular parts whose creation
// record stood at the duct's centre height for a level reference, come back as they were made:
// the reopened drawing is out of design mode, and the run line is not moved a second time.
TEST_F(Reopen, PartsOfUndecidedSizeAndLevelledPartsComeBackAsMade) {
  const tagRPT3 o{1000, 0, 0}, a{0, 0, 0}, turn{1000, 1000, 0};
  std::map<uint32_t, Made> before;
  AGB_sCSys.SetSekkeiMode(1);
  for (const char* code : {"DDCTD91L00", "DSPID91S00", "JNEJT91L00"}) {
    B_FigNode* node = make(code, {o, a, turn}, {{0, 0}});
    ASSERT_NE(node, nullptr) << code;
    ASSERT_NO_FATAL_FAILURE(before[node->id] = snapshot(node));
  }
  B_FigNode* undecided = make("PIPEPSGP", {a, o, {0, 0, 1}}, {{0}});
  ASSERT_NE(undecided, nullptr);
  before[undecided->id] = snapshot(undecided);
  AGB_sCSys.SetSekkeiMode(0);
  // Level reference 2: the elbow's record lowered by half its height of 300.
  B_FigNode* elbow = make("DDCTD91L00", {{1000, 0, -150}, {0, 0, -150}, {1000, 1000, -150}}, {{400, 300}}, 2);
  ASSERT_NE(elbow, nullptr);
  for (const FigPort& p : hs::fig::data(elbow)->ports) EXPECT_NEAR(p.pos.z, 0, 1e-9);
  before[elbow->id] = snapshot(elbow);
  B_FigNode* duct = make("DDCTD01STT", {{-1000, 0, 0}, a, {-1000, 0, 1}}, {{400, 300}}, 2);
  ASSERT_NE(duct, nullptr);
  before[duct->id] = snapshot(duct);
  ASSERT_NO_FATAL_FAILURE(expectSameAfterReopen(before));
}

// Supports have no ends, so nothing of their size is in their ports: the engine's own group
// brings them back. A drawing without that group (as older ones are) still rebuilds its
// fittings from the sizes of their ends.
TEST_F(Reopen, SupportsComeBackAndMoveAndOlderDrawingsRebuildFromTheirEnds) {
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    Slot size;
    bool dropGroup;
  };
  const Case cases[] = {
      {"DSNTD01SED", {{0, -300, 0}, {0, -300, -200}, {0, 300, -200}, {0, 300, 0}, {0, -300, -300}}, {400, 300}, false},
      {"DSNTD01SEC", {{0, -200, 0}, {0, -200, -150}, {0, 200, -150}, {0, 200, 0}}, {300}, false},
      {"ZPMPT01SEP", {{0, -50, 0}, {0, -50, -40}, {0, 50, -40}, {0, 50, 0}}, {50}, false},
      {"JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}}, {50}, true},
  };
  std::map<uint32_t, Made> before;
  std::map<uint32_t, std::vector<hs::fit::PartForm>> outlines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* node = make(c.code, c.pts, {c.size});
    ASSERT_NE(node, nullptr);
    ASSERT_NO_FATAL_FAILURE(before[node->id] = snapshot(node));
    outlines[node->id] = hs::fit::partOf(node)->outline;
    if (c.dropGroup) node->data->attrs.erase(hs::fit::BZA_ENGINE_INPUT);
  }
  ASSERT_NO_FATAL_FAILURE(expectSameAfterReopen(before));
  // The moved supports still have the outline of their size (a band as wide as the run).
  for (const auto& [id, want] : outlines) {
    const hs::fit::PartState* st = hs::fit::partOf(bfigNode(hs::fig::currentDrawing(), id));
    ASSERT_NE(st, nullptr);
    ASSERT_EQ(st->outline.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      ASSERT_EQ(st->outline[k].pts.size(), want[k].pts.size());
      for (size_t i = 0; i < want[k].pts.size(); ++i)
        EXPECT_LT(dist(st->outline[k].pts[i], want[k].pts[i].Add({10, 20, 0})), 1e-6);
    }
  }
}

}  // namespace
