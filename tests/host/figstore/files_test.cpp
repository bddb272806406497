// Save and open of drawing files: round trips, interrupted saves and damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "drawing_fixture.h"
#include "figstore_internal.h"
#include "bgb_sheetlimits.h"
#include "win32/win32_internal.h"
#include "framekit.h"
#include "bgbwick.h"
#include "bgbzumview.h"
#include "bgb_iflayer.h"
#include "codekit.h"
#include "host_test.h"

namespace {
namespace fs = std::filesystem;

// Everything the database keeps of the current drawing, as text, for equality checks.
std::string describe() {
  std::ostringstream o;
  o.precision(17);
  BGB_CZum* z = hs::fig::currentDrawing();
  o << "scale " << z->scale1 << ' ' << z->scale2 << ' ' << z->scaleDen << '\n';
  for (BGB_CSheet* s : hs::fig::sheets(z))
    o << "sheet " << s->sheetNo << ' ' << s->name << ' ' << s->flagA << s->flagB << ' ' << s->own1 << ' '
      << s->own2 << ' ' << s->floorLevel << ' ' << s->grpId.w[0] << s->grpId.w[1] << s->grpId.w[2]
      << s->grpId.w[3] << " ifc " << s->ifcGlobalId << " log " << s->importLogPath << '\n';
  for (auto& l : hs::fig::layers(z))
    o << "layer " << l.number << ' ' << l.name << ' ' << l.appNo << ' ' << l.state << ' ' << l.color << '\n';
  std::vector<B_FigNode*> todo = hs::fig::figures(z);
  for (size_t i = 0; i < todo.size(); ++i) {
    B_FigNode* n = todo[i];
    const FigData& f = *hs::fig::data(n);
    B_FigNode* parent = (n->link & 1) ? nullptr : reinterpret_cast<B_FigNode*>(n->link);
    o << "fig " << n->id << " parent " << (parent ? parent->id : 0) << " sheet "
      << bfigGetNodeSheet(n)->sheetNo << " flags " << n->flags << " kind " << n->kind << " data "
      << (bfigGetNodeData(n) != nullptr) << " code " << f.code << " attr " << f.layer << ' ' << f.color << ' '
      << f.lineType << ' ' << f.lineWidth << " text " << f.text << '\n';
    for (auto& p : f.points) o << "  pt " << p.x << ' ' << p.y << ' ' << p.z << '\n';
    for (auto& p : f.ports)
      o << "  port " << p.pos.x << ' ' << p.pos.y << ' ' << p.pos.z << ' ' << p.dir.x << ' ' << p.dir.y << ' '
        << p.dir.z << ' ' << p.size[0] << ' ' << p.size[1] << ' ' << p.size[2] << ' ' << p.size[3] << ' '
        << std::string(p.family, sizeof p.family).c_str() << ' ' << int(p.joint) << ' ' << p.partner << ' ' << p.partnerPort
        << ' ' << p.tap << '\n';
    for (auto* m : {&f.attrs, &f.altAttrs})
      for (auto& [k, v] : *m) {
        o << "  block " << k << ':';
        for (uint8_t b : v) o << ' ' << int(b);
        o << '\n';
      }
    for (B_FigNode* k : hs::fig::children(n)) todo.push_back(k);
  }
  return o.str();
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int g_opened = 0;
void countOpened(B_FigNode*) { ++g_opened; }

class Files : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::fig::setSaveFaultAfter(-1);
    std::string tmpl = (fs::temp_directory_path() / "figstore-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    file = (dir / "plan.drw").string();
  }
  void TearDown() override {
    hs::fig::setSaveFaultAfter(-1);
    hs::fig::setOpenRangeRows(0);
    fs::remove_all(dir);
    HostTest::TearDown();
  }
  size_t filesInDir() const {
    return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path dir;
  std::string file;
};

TEST_F(Files, RoundTripKeepsEverything) {
  SampleDrawing s;
  s.build();
  std::string before = describe();
  uint32_t ductId = s.duct->id, labelId = s.label->id;
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  EXPECT_EQ(filesInDir(), 1u);   // no temporary file left behind

  static bool registered = (hs::fig::registerAfterOpen(&countOpened), true);
  (void)registered;
  g_opened = 0;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::figures(hs::fig::currentDrawing()).empty());
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), before);
  // The engines rebuild a figure's state when it is first asked for, once.
  EXPECT_EQ(g_opened, 0);
  std::vector<B_FigNode*> all = hs::fig::figures(hs::fig::currentDrawing());
  for (size_t i = 0; i < all.size(); ++i)
    for (B_FigNode* k : hs::fig::children(all[i])) all.push_back(k);
  ASSERT_EQ(all.size(), 4u);
  for (int round = 0; round < 2; ++round)
    for (B_FigNode* n : all) hs::fig::engineState(n);
  EXPECT_EQ(g_opened, 4);

  // The opened drawing works as a drawing: ids resolve, the index is built, numbers go on.
  BGB_CZum* z = hs::fig::currentDrawing();
  B_FigNode* duct = bfigNode(z, ductId);
  ASSERT_NE(duct, nullptr);
  EXPECT_EQ(bfigGetNodeZum(duct), z);
  EXPECT_EQ(hs::fig::queryPoint(z, {1000, 0, 0}, 1), std::vector<B_FigNode*>{duct});
  B_FigNode* fresh = hs::fig::createFigure(z->firstSheet, 8);
  EXPECT_GT(fresh->id, labelId);
}

// A port is saved in 97 bytes: position, direction and sizes, the joint family in 8 bytes (its
// letters, then zeros), the joint kind, the partner and its port, the tap. Opened again, every
// field is where it was.
TEST_F(Files, PortsKeepTheirSavedLayout) {
  SampleDrawing s;
  s.build();
  const uint32_t ductId = s.duct->id, elbowId = s.elbow->id;
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ports FROM figures WHERE id = ?", -1, &q, nullptr), SQLITE_OK);
  sqlite3_bind_int64(q, 1, ductId);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  const auto* b = static_cast<const uint8_t*>(sqlite3_column_blob(q, 0));
  ASSERT_EQ(sqlite3_column_bytes(q, 0), 2 * 97);
  auto u32 = [&](size_t at) { return uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24); };
  auto i16 = [&](size_t at) { return int16_t(b[at] | b[at + 1] << 8); };
  for (size_t port = 0; port < 2; ++port) {
    const size_t at = port * 97;
    double w = 0;
    std::memcpy(&w, b + at + 48, 8);
    EXPECT_EQ(w, 400) << port;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + at + 80), 8), std::string("JTMR\0\0\0\0", 8)) << port;
    EXPECT_EQ(b[at + 88], 2) << port;
    EXPECT_EQ(u32(at + 89), port == 1 ? elbowId : 0u) << port;
    EXPECT_EQ(i16(at + 93), port == 1 ? 0 : -1) << port;
    EXPECT_EQ(i16(at + 95), -1) << port;
  }
  sqlite3_finalize(q);
  sqlite3_close(db);

  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  const FigPort& back = hs::fig::data(bfigNode(hs::fig::currentDrawing(), ductId))->ports[1];
  EXPECT_STREQ(back.family, "JTMR");
  EXPECT_EQ(back.joint, 2);
  EXPECT_EQ(back.partner, elbowId);
  EXPECT_EQ(back.partnerPort, 0);
  EXPECT_EQ(back.tap, -1);
}

// Groups of a kind registered as held alike by many figures are kept once for the figures of an
// opened drawing that hold the same bytes, whichever reader read them; others, and groups no
// longer than a word, stay each figure's own. A write through one figure leaves the others as
// they were, and what the figures hold reads and saves as before.
constexpr uint32_t kAlikeKind = 0x7A01, kOwnKind = 0x7A02;
const bool g_alikeRegistered = (hs::fig::registerSharedAttrKind(kAlikeKind), true);

// A large drawing opened over itself again and again: the drawing replaced is freed on a thread
// of its own while the file's rows are read into new figures on four, the figures' memory going
// back and forth between them. Every opening holds the drawing as it was saved, members with
// their path children included.
TEST_F(Files, ADrawingOpenedOverALargeOneIsWhole) {
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  constexpr int kMembers = 12000;   // with their path children, more than are freed at once
  for (int i = 0; i < kMembers; ++i) {
    B_FigNode* n = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    hs::fig::data(n)->points = {{i * 10.0, 0.5, 0}, {i * 10.0 + 7, 0.5, 0}};
    B_FigNode* path = hs::fig::createFigure(nullptr, FIG_KIND_PATH, n);
    hs::fig::data(path)->points = {{i * 10.0, 0.5, 0}, {i * 10.0 + 7, 0.5, 0}};
    if (i % 1000 == 0) hs::fig::createFigure(nullptr, FIG_KIND_TEXT, path);   // a path child's own member
    hs::fig::touch(n);
  }
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string made = describe();
  hs::fig::setOpenRangeRows(2000);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    ASSERT_EQ(describe(), made) << round;
    BGB_CZum* z = hs::fig::currentDrawing();
    EXPECT_EQ(hs::fig::queryPoint(z, {50003.5, 0.5, 0}, 0).size(), 1u) << round;
    EXPECT_EQ(hs::fig::queryPoint(z, {50008.5, 0.5, 0}, 0).size(), 0u) << round;
  }
}

TEST_F(Files, GroupsHeldAlikeAreKeptOnceWhenOpened) {
  ASSERT_TRUE(g_alikeRegistered);
  const std::vector<uint8_t> a(24, 1), b(24, 2), word(8, 3);
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  constexpr int kFigures = 600;
  for (int i = 0; i < kFigures; ++i) {
    B_FigNode* n = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(n);
    d.points = {{double(i), 0, 0}, {double(i) + 1, 0, 0}};
    d.attrs[kAlikeKind] = i % 50 == 7 ? word : (i % 3 == 0 ? b : a);
    d.attrs[kOwnKind] = a;
    hs::fig::touch(n);
  }
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string made = describe();
  for (size_t rows : {size_t(0), size_t(64)}) {   // one reader, and several at once
    SCOPED_TRACE(rows);
    hs::fig::setOpenRangeRows(rows);
    hs::resetAll();
    const size_t kept = hs::fig::detail::sharedBlocks();
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    EXPECT_EQ(describe(), made);
    EXPECT_EQ(hs::fig::detail::sharedBlocks(), kept + 2);   // a and b
    const std::vector<B_FigNode*> figs = hs::fig::figures(hs::fig::currentDrawing());
    ASSERT_EQ(figs.size(), size_t(kFigures));
    auto at = [&](int i, uint32_t kind) { return hs::fig::data(figs[size_t(i)])->attrs.at(kind); };
    EXPECT_EQ(at(1, kAlikeKind).data(), at(kFigures - 1, kAlikeKind).data());   // a
    EXPECT_EQ(at(0, kAlikeKind).data(), at(kFigures - 3, kAlikeKind).data());   // b
    EXPECT_NE(at(1, kAlikeKind).data(), at(0, kAlikeKind).data());
    EXPECT_NE(at(7, kAlikeKind).data(), at(57, kAlikeKind).data());             // a word: its own
    EXPECT_NE(at(1, kOwnKind).data(), at(2, kOwnKind).data());                  // not registered
    hs::fig::AttrMap& first = hs::fig::data(figs[1])->attrs;
    first.writable(first.find(kAlikeKind))[0] = 9;
    EXPECT_EQ(at(1, kAlikeKind)[0], 9);
    EXPECT_TRUE(at(2, kAlikeKind) == a);
    EXPECT_TRUE(at(kFigures - 1, kAlikeKind) == a);
    first.writable(first.find(kAlikeKind))[0] = 1;
    EXPECT_EQ(describe(), made);
  }
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::resetAll();
  const size_t none = hs::fig::detail::sharedBlocks();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), made);
  hs::resetAll();
  EXPECT_EQ(hs::fig::detail::sharedBlocks(), none);   // given back with the figures that held them
}

// The index keeps its extents in single precision rounded outward; a query just past a
// figure's exact edge, closer than single precision can tell, finds nothing, one on the edge
// finds it: in the drawing as made and as opened from its file.
std::vector<int16_t> g_replaced;
void noteReplaced(int16_t zid) { g_replaced.push_back(zid); }

// A module hears of every drawing that replaces the current one, new or opened, once the new one
// is current (its figures are the new drawing's); the host's own first drawing and a restart of
// the host are no replacement, and a procedure registered twice is called once.
TEST_F(Files, ReplacedDrawingIsNoticed) {
  EXPECT_EQ(bgbRegisterZumReplaceProc(nullptr), 0);
  ASSERT_EQ(bgbRegisterZumReplaceProc(&noteReplaced), 1);
  ASSERT_EQ(bgbRegisterZumReplaceProc(&noteReplaced), 1);
  g_replaced.clear();
  SampleDrawing s;
  s.build();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const int16_t zid = hs::fig::currentDrawing()->zid;
  static size_t figuresSeen = 0;
  ASSERT_EQ(bgbRegisterZumReplaceProc(
                [](int16_t z) { figuresSeen = hs::fig::figures(bgbZidToPtr(z)).size(); }),
            1);
  hs::fig::newDrawing();
  EXPECT_EQ(g_replaced, (std::vector<int16_t>{zid}));
  EXPECT_EQ(figuresSeen, 0u);
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(g_replaced, (std::vector<int16_t>{zid, zid}));
  EXPECT_GT(figuresSeen, 0u);
  hs::fig::addDrawing();   // a further drawing replaces nothing
  EXPECT_EQ(g_replaced.size(), 2u);
  hs::resetAll();
  EXPECT_EQ(g_replaced.size(), 2u);
}

TEST_F(Files, IndexIsExactAtTheEdgesOfFigures) {
  struct Case {
    double x0, y0, x1, y1;
  };
  const Case cases[] = {
      {0.1, 0.2, 1000.3, 0.7},                           // fractions single precision cannot hold
      {16777217.0, -33554433.0, 16777219.0, -33554431.0},   // integers past its 24 bits
      {-123456.789, 98765.4321, -120000.001, 98765.4321},   // a plan line along x
      {3000, 2800, 5000, 2800},                           // exact: the entry alone decides
  };
  BGB_CZum* zum = hs::fig::currentDrawing();
  for (const Case& c : cases) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 16);
    hs::fig::data(n)->points = {{c.x0, c.y0, 0}, {c.x1, c.y1, 0}};
    hs::fig::touch(n);
  }
  auto check = [&](const char* when) {
    BGB_CZum* z = hs::fig::currentDrawing();
    std::vector<B_FigNode*> figs = hs::fig::figures(z);
    ASSERT_EQ(figs.size(), std::size(cases)) << when;
    for (size_t i = 0; i < figs.size(); ++i) {
      const Case& c = cases[i];
      auto box = [&](double x0, double y0, double x1, double y1) {
        return hs::fig::queryBox(z, {x0, y0, 0}, {x1, y1, 0});
      };
      const std::vector<B_FigNode*> hit{figs[i]}, none;
      const double lo = std::nextafter(c.x0, -1e300), hi = std::nextafter(c.x1, 1e300);
      const double below = std::nextafter(c.y0, -1e300), above = std::nextafter(c.y1, 1e300);
      EXPECT_EQ(box(c.x1, c.y0, c.x1, c.y0), hit) << when << " case " << i;
      EXPECT_EQ(box(c.x0, c.y1, c.x0, c.y1), hit) << when << " case " << i;
      EXPECT_EQ(box(hi, c.y0, hi + 1e-3, c.y1), none) << when << " case " << i;
      EXPECT_EQ(box(lo - 1e-3, c.y0, lo, c.y1), none) << when << " case " << i;
      EXPECT_EQ(box(c.x0, above, c.x1, above + 1e-3), none) << when << " case " << i;
      EXPECT_EQ(box(c.x0, below - 1e-3, c.x1, below), none) << when << " case " << i;
    }
  };
  check("made");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  check("opened");
}

TEST_F(Files, LinksViewAndSheetPlacesComeBack) {
  SampleDrawing s;
  s.build();
  BGB_CZum* z = hs::fig::currentDrawing();
  BGB_CZum* other = hs::fig::addDrawing();
  B_FigNode* far = hs::fig::createFigure(other->firstSheet, FIG_KIND_MEMBER);
  bfigSetConnect(s.duct, 0x5500, s.label);
  bfigSetConnect(s.duct, 0x1000001, far);
  z->side.SetKindOfPlan(BGB_PLAN_SECTION);
  z->side.SetDepth(1200);
  z->baseX = 30;
  z->firstSheet->next->place = {1, 2, 3};
  uint32_t ductId = s.duct->id, labelId = s.label->id;
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  z = hs::fig::currentDrawing();
  B_FigNode* duct = bfigNode(z, ductId);
  ASSERT_NE(duct, nullptr);
  EXPECT_EQ(bfigGetConnect(duct, 0x5500), bfigNode(z, labelId));   // a link within the drawing
  EXPECT_EQ(hs::fig::data(duct)->links.at(0x1000001).zid, other->zid);   // kept as it was
  EXPECT_EQ(z->side.GetKindOfPlan(), BGB_PLAN_SECTION);
  EXPECT_EQ(z->side.GetDepth(), 1200);
  EXPECT_EQ(z->baseX, 30);
  EXPECT_EQ(z->firstSheet->next->place.z, 3);
  EXPECT_EQ(z->side.IsDanmenInf(), 0);   // a section without section information stays so
}


// What an IFC import keeps in its sheets comes back sheet by sheet: both values, one of them,
// or none (a sheet drawn by hand), also bytes a text would stop at and names past a page.
TEST_F(Files, SheetsKeepTheirIfcIdentityAndItemLog) {
  struct Case {
    std::string globalId, log;
  } cases[] = {
      {"2O2Fr$t4X7Zf8NOew3FLOH", "work/model_1F_log.tmp"},
      {"0K7w7JN7X5_R3nRYRHu0Bb", ""},
      {"", "work/model_2F_log.tmp"},
      {"", ""},
      {std::string("3cUkl32yn9qRSPvBJVyWYp"), std::string(300, 'a') + "\x82\xa0.tmp"},
      {"", std::string(BGB_SHEET_LOG_PATH_MAX, 'b')},   // the longest path a sheet holds
  };
  hs::fig::newDrawing();
  BGB_CZum* z = hs::fig::currentDrawing();
  BGB_CSheet* sh = z->firstSheet;
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (i) sh = hs::fig::addSheet(z, ("S" + std::to_string(i)).c_str());
    sh->ifcGlobalId = cases[i].globalId;
    sh->importLogPath = cases[i].log;
  }
  const std::string before = describe();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  std::vector<BGB_CSheet*> back = hs::fig::sheets(hs::fig::currentDrawing());
  ASSERT_EQ(back.size(), std::size(cases));
  for (size_t i = 0; i < back.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back[i]->ifcGlobalId, cases[i].globalId);
    EXPECT_EQ(back[i]->importLogPath, cases[i].log);
  }
  EXPECT_EQ(describe(), before);
}

// A file written before the file's tables were described in one place (kept in the tests'
// data) opens with everything it holds, and saves again as it was.
TEST_F(Files, AFileOfTheFirstVersionOpens) {
  const std::string old = std::string(HS_TEST_SOURCE_DIR) + "/tests/host/figstore/data/sample-v1.drw";
  std::string err;
  ASSERT_TRUE(hs::fig::openDrawing(old, &err)) << err;
  std::string opened = describe();
  BGB_CZum* z = hs::fig::currentDrawing();
  EXPECT_EQ(z->side.GetKindOfPlan(), 2);
  EXPECT_EQ(z->side.GetDepth(), 1500);
  EXPECT_EQ(z->baseX, 10);
  EXPECT_EQ(z->baseY, -20);
  EXPECT_EQ(z->firstSheet->place.y, 6);
  // The same drawing made now, with the link and view the file holds.
  hs::resetAll();
  SampleDrawing s;
  s.build();
  bfigSetConnect(s.label, 0x5500, s.duct);
  EXPECT_EQ(describe(), opened);
  ASSERT_TRUE(hs::fig::openDrawing(old, &err)) << err;
  z = hs::fig::currentDrawing();
  B_FigNode* label = bfigNode(z, 5);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(bfigGetConnect(label, 0x5500), bfigNode(z, 2));
  // Saved by this version and opened again, nothing changes.
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), opened);
  EXPECT_EQ(hs::fig::currentDrawing()->baseY, -20);
}

TEST_F(Files, SavingTwiceReplacesTheFile) {
  SampleDrawing s;
  s.build();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_read, fs::perms::none);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  bobjDelete(s.elbow, 0);
  std::string after = describe();
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  // The replacement keeps the old file's permissions.
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), after);
}

TEST_F(Files, InterruptedSaveKeepsTheOldFile) {
  SampleDrawing s;
  s.build();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  std::string saved = describe();
  std::string bytes = slurp(file);

  for (int i = 0; i < 20; ++i) hs::fig::createFigure(s.zum->firstSheet, 8);
  hs::fig::setSaveFaultAfter(3);
  EXPECT_FALSE(hs::fig::saveDrawing(file, &err));
  EXPECT_NE(err.find("plan.drw"), std::string::npos) << err;
  hs::fig::setSaveFaultAfter(-1);
  EXPECT_EQ(slurp(file), bytes);
  EXPECT_EQ(filesInDir(), 1u);

  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), saved);
}

// A drawing of many figures, more than the writer puts in one statement and not a multiple of
// it, each with data of its own and some with children, comes back figure for figure; a save
// interrupted anywhere, also at the edges of those statements, leaves the old file.
TEST_F(Files, ManyFiguresComeBackAndInterruptedSavesOfThemKeepTheOldFile) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  for (int i = 0; i < 75; ++i) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(n);
    d.code = "CODE" + std::to_string(i);
    d.layer = i % 7;
    d.color = uint32_t(i * 1000);
    d.points = {{double(i), 0.5 * i, 1}, {double(i) + 10, 0.25 * i, 2}};
    d.ports.resize(size_t(i % 3));
    for (size_t k = 0; k < d.ports.size(); ++k) {
      d.ports[k].pos = d.points[k];
      d.ports[k].size[0] = double(i) + double(k);
    }
    if (i % 4 == 0) d.attrs[1280] = std::vector<uint8_t>(size_t(i % 9 + 1), uint8_t(i));
    if (i % 5 == 0) d.altAttrs[uint32_t(70 + i)] = {uint8_t(i), 2, 3};
    if (i % 10 == 0) {
      B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, n);
      hs::fig::data(kid)->points = {{double(i), -1, 0}};
    }
    hs::fig::touch(n);
  }
  const std::string made = describe();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string bytes = slurp(file);
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), made);
  // The index of the opened drawing holds each figure by its own points and its children's.
  BGB_CZum* opened = hs::fig::currentDrawing();
  const std::vector<B_FigNode*> tops = hs::fig::figures(opened);
  ASSERT_EQ(tops.size(), 75u);
  EXPECT_EQ(hs::fig::queryPoint(opened, {15, -1, 0}, 0.01), std::vector<B_FigNode*>{tops[10]});   // by its child
  EXPECT_EQ(hs::fig::queryPoint(opened, {84, 18.5, 0}, 0.01), std::vector<B_FigNode*>{tops[74]});

  // Read in ranges of a few rows at once, the drawing is the same, figure for figure.
  for (size_t rows : {1, 7, 82, 83}) {
    SCOPED_TRACE(rows);
    hs::fig::setOpenRangeRows(rows);
    hs::resetAll();
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    EXPECT_EQ(describe(), made);
    const std::vector<B_FigNode*> again = hs::fig::figures(hs::fig::currentDrawing());
    ASSERT_EQ(again.size(), 75u);
    EXPECT_EQ(hs::fig::queryPoint(hs::fig::currentDrawing(), {15, -1, 0}, 0.01), std::vector<B_FigNode*>{again[10]});
  }
  hs::fig::setOpenRangeRows(0);

  hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 8);
  for (int rows : {0, 31, 32, 40, 64, 82}) {   // 83 rows: 75 figures and 8 children
    hs::fig::setSaveFaultAfter(rows);
    EXPECT_FALSE(hs::fig::saveDrawing(file, &err)) << rows;
    hs::fig::setSaveFaultAfter(-1);
    EXPECT_EQ(slurp(file), bytes) << rows;
    EXPECT_EQ(filesInDir(), 1u) << rows;
  }
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), made);
}

// A drawing of more rows than the writer makes ready at once (a thousand and some), with
// children and links here and there, comes back figure for figure and link for link, read in
// one go and in ranges; saves interrupted at the edges of what is made ready at once leave the
// old file.
TEST_F(Files, ALargeDrawingComesBackAndInterruptedSavesOfItKeepTheOldFile) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  std::vector<std::pair<uint32_t, FigLink>> links;   // figure number, link
  B_FigNode* before = nullptr;
  for (int i = 0; i < 2300; ++i) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(n);
    d.code = "M" + std::to_string(i);
    d.points = {{3.0 * i, 1, 0}, {3.0 * i + 2, 1, 0}};
    d.ports.resize(size_t(i % 2 + 1));
    d.ports[0].pos = d.points[0];
    d.ports[0].size[0] = i;
    d.attrs[1280] = std::vector<uint8_t>(size_t(i % 5), uint8_t(i));
    if (i % 7 == 0) hs::fig::data(hs::fig::createFigure(nullptr, FIG_KIND_PATH, n))->points = {{3.0 * i, -4, 0}};
    if (i % 97 == 3 && before) {
      d.links[uint32_t(i)] = FigLink{zum->zid, before->id};
      links.push_back({n->id, d.links[uint32_t(i)]});
    }
    hs::fig::touch(n);
    before = n;
  }
  const std::string made = describe();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string bytes = slurp(file);
  for (size_t rows : {0, 700}) {
    SCOPED_TRACE(rows);
    hs::fig::setOpenRangeRows(rows);
    hs::resetAll();
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    EXPECT_EQ(describe(), made);
    BGB_CZum* opened = hs::fig::currentDrawing();
    size_t found = 0;
    for (B_FigNode* n : hs::fig::figures(opened))
      for (auto& [key, link] : hs::fig::data(n)->links) {
        ASSERT_LT(found, links.size());
        EXPECT_EQ(n->id, links[found].first);
        EXPECT_EQ(link.id, links[found].second.id);
        EXPECT_EQ(link.zid, opened->zid);
        ++found;
      }
    EXPECT_EQ(found, links.size());
    // the last figure, by the point of its child
    EXPECT_EQ(hs::fig::queryPoint(opened, {3.0 * 2296, -4, 0}, 0.1).size(), 1u);
  }
  hs::fig::setOpenRangeRows(0);
  const size_t rows = 2300 + 2300 / 7 + 1;
  for (size_t at : {size_t(1023), size_t(1024), size_t(1025), size_t(2048), rows - 1}) {
    hs::fig::setSaveFaultAfter(int(at));
    EXPECT_FALSE(hs::fig::saveDrawing(file, &err)) << at;
    hs::fig::setSaveFaultAfter(-1);
    EXPECT_EQ(slurp(file), bytes) << at;
    EXPECT_EQ(filesInDir(), 1u) << at;
  }
}

// A save whose writes the system refuses half-way (here: a limit on the size of the files the
// process may write) says it failed and leaves the old file as it was.
TEST_F(Files, ASaveTheDiskRefusesFailsAndKeepsTheOldFile) {
  SampleDrawing s;
  s.build();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string bytes = slurp(file);
  BGB_CZum* zum = hs::fig::currentDrawing();
  for (int i = 0; i < 4000; ++i) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    hs::fig::data(n)->attrs[1280] = std::vector<uint8_t>(200, uint8_t(i));
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of ending the process
    rlimit limit{off_t(256) << 10, off_t(256) << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    const bool saved = hs::fig::saveDrawing(file, &why);
    _exit(!saved && !why.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);   // the save said it failed
  EXPECT_EQ(slurp(file), bytes);
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(Files, AFolderIsNamedAFolder) {
  std::string err;
  EXPECT_FALSE(hs::fig::openDrawing(dir.string(), &err));
  EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
}

// A save through a symbolic link writes the drawing the link points to and keeps the link, also
// when the link is relative, leads through a second link or points to no file yet.
TEST_F(Files, SaveThroughASymbolicLinkWritesTheLinkedDrawing) {
  SampleDrawing s;
  s.build();
  const std::string saved = describe();
  fs::create_directory(dir / "real");
  const fs::path real = dir / "real" / "plan.drw", link = dir / "link.drw", chain = dir / "chain.drw";
  fs::create_symlink("real/plan.drw", link);   // relative to the link's folder; no file there yet
  fs::create_symlink(link, chain);
  std::string err;
  for (const fs::path& via : {link, chain}) {
    ASSERT_TRUE(hs::fig::saveDrawing(via.string(), &err)) << err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(chain)));
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator())), 1u);
    hs::fig::newDrawing();
    ASSERT_TRUE(hs::fig::openDrawing(real.string(), &err)) << err;
    EXPECT_EQ(describe(), saved);
  }
}

// A save that was stopped half-way (the process killed) leaves its temporary file; the next save
// of that drawing removes it, and leaves the temporary files of other drawings alone.
TEST_F(Files, NextSaveRemovesTheTemporaryFileOfAnInterruptedOne) {
  SampleDrawing s;
  s.build();
  for (int i = 0; i < 10; ++i) hs::fig::createFigure(s.zum->firstSheet, 8);
  std::string err;
  const std::string other = (dir / "other.drw").string();
  for (const std::string& target : {file, other}) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      hs::fig::setSaveFaultAfter(3, true);
      hs::fig::saveDrawing(target, nullptr);
      _exit(0);   // not reached: the save ends the process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
  }
  ASSERT_EQ(filesInDir(), 2u);   // the two temporary files, no drawing
  EXPECT_FALSE(fs::exists(file));
  const std::string saved = describe();
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind("other.drw", 0), 0u);   // another drawing's leftover stays
  EXPECT_EQ(names[1], "plan.drw");
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(describe(), saved);
}

TEST_F(Files, SaveIntoAMissingFolderFails) {
  std::string err;
  EXPECT_FALSE(hs::fig::saveDrawing((dir / "no" / "such.drw").string(), &err));
  EXPECT_FALSE(err.empty());
}

// Writes a saved sample drawing, then lets `spoil` change the file.
void spoiled(const std::string& file, void (*spoil)(const std::string&)) {
  hs::resetAll();
  SampleDrawing s;
  s.build();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  spoil(file);
}

void sql(const std::string& file, const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Figures one after another with the same part code, another of the same length, none, and
// back: each opens with its own code, read in one range or in ranges of two rows.
TEST_F(Files, PartCodesComeBackFigureByFigure) {
  const char* codes[] = {"DDCTD01STT", "DDCTD01STT", "DDCTD01ELB", "", "", "DDCTD01STT", "X", "DDCTD01ELB"};
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  std::vector<uint32_t> ids;
  for (const char* c : codes) {
    B_FigNode* n = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    hs::fig::data(n)->code = c;
    hs::fig::data(n)->points = {{double(ids.size()), 0, 0}, {double(ids.size()) + 1, 0, 0}};
    hs::fig::touch(n);
    ids.push_back(n->id);
  }
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  for (size_t rows : {size_t(0), size_t(2)}) {
    SCOPED_TRACE(rows);
    hs::fig::setOpenRangeRows(rows);
    hs::fig::newDrawing();
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    for (size_t i = 0; i < ids.size(); ++i) {
      B_FigNode* n = bfigNode(hs::fig::currentDrawing(), ids[i]);
      ASSERT_NE(n, nullptr) << i;
      EXPECT_EQ(hs::fig::data(n)->code.str(), codes[i]) << i;
    }
  }
}

// A figure's attribute groups as a file keeps them: each group its kind and length (four bytes
// each, low byte first), then its bytes; a group of kind k here holds 9 + k % 5 bytes of k.
std::vector<uint8_t> groupBytes(uint32_t kind) { return std::vector<uint8_t>(9 + kind % 5, uint8_t(kind)); }
std::string groupsBlob(const std::vector<uint32_t>& kinds) {
  std::string hex;
  char b[3];
  auto put = [&](uint8_t v) { std::snprintf(b, sizeof b, "%02X", v), hex += b; };
  for (uint32_t k : kinds) {
    const std::vector<uint8_t> bytes = groupBytes(k);
    for (uint32_t w : {k, uint32_t(bytes.size())})
      for (int i = 0; i < 4; ++i) put(uint8_t(w >> (8 * i)));
    for (uint8_t v : bytes) put(v);
  }
  return "x'" + hex + "'";
}

// The groups of a figure come back whatever their number and the order the file lists them in
// (a figure holds them by kind); a file that lists a kind twice is refused.
TEST_F(Files, AttributeGroupsOfAnyNumberAndOrderComeBack) {
  ASSERT_TRUE(g_alikeRegistered);
  auto run = [](uint32_t from, uint32_t to) {   // from..to, both included, either way
    std::vector<uint32_t> k;
    for (uint32_t i = from;; from < to ? ++i : --i) {
      k.push_back(i);
      if (i == to) break;
    }
    return k;
  };
  auto with = [](std::vector<uint32_t> k, uint32_t more) { return k.push_back(more), k; };
  struct Case {
    const char* name;
    std::vector<uint32_t> kinds;   // as the file lists them
    bool refused;
  } cases[] = {
      {"one group", {5}, false},
      {"sixteen in order", run(1, 16), false},
      {"seventeen in order", run(1, 17), false},
      {"forty, one held alike", with(run(1, 39), kAlikeKind), false},
      {"three out of order", {7, 3, 5}, false},
      {"sixteen, last first", run(16, 1), false},
      {"seventeen, last first", run(17, 1), false},
      {"a kind twice among few", {3, 5, 3}, true},
      {"a kind twice among many", with(run(1, 17), 9), true},
  };
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  B_FigNode* n = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
  hs::fig::data(n)->points = {{0, 0, 0}, {10, 0, 0}};
  hs::fig::touch(n);
  const uint32_t id = n->id;
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  const std::string spoilt = (dir / "groups.drw").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::copy_file(file, spoilt, fs::copy_options::overwrite_existing);
    const std::string blob = groupsBlob(c.kinds);
    sql(spoilt, ("UPDATE figures SET attrs = " + blob + ", alts = " + blob + " WHERE id = " + std::to_string(id)).c_str());
    hs::fig::newDrawing();
    BGB_CZum* before = hs::fig::currentDrawing();
    const bool opened = hs::fig::openDrawing(spoilt, &err);
    if (c.refused) {
      EXPECT_FALSE(opened);
      EXPECT_NE(err.find("attribute groups"), std::string::npos) << err;
      EXPECT_EQ(hs::fig::currentDrawing(), before);
      continue;
    }
    ASSERT_TRUE(opened) << err;
    B_FigNode* back = bfigNode(hs::fig::currentDrawing(), id);
    ASSERT_NE(back, nullptr);
    std::vector<uint32_t> sorted = c.kinds;
    std::sort(sorted.begin(), sorted.end());
    for (const hs::fig::AttrMap* m : {&hs::fig::data(back)->attrs, &hs::fig::data(back)->altAttrs}) {
      std::vector<uint32_t> got;
      for (auto& [k, v] : *m) {
        got.push_back(k);
        EXPECT_TRUE(v == groupBytes(k)) << k;
      }
      EXPECT_EQ(got, sorted);
    }
  }
}

// The drawing-global records of the current drawing, both of them, as bytes.
std::string settingsBytes() {
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(hs::fig::currentDrawing(), 0);
  std::string o(reinterpret_cast<const char*>(pair->first), sizeof(ZGB_CZZumGbl));
  return o.append(reinterpret_cast<const char*>(pair->second), sizeof(ZGB_CZZumGbl));
}

// The records of a new drawing: empty headers and the default settings.
std::string defaultSettingsBytes() {
  auto rec = std::make_unique<ZGB_CZZumGbl>();
  std::memset(static_cast<void*>(rec.get()), 0, sizeof(ZGB_CZZumGbl));
  rec->shoki.SetDefaults();
  std::string one(reinterpret_cast<const char*>(rec.get()), sizeof(ZGB_CZZumGbl));
  return one + one;
}

// The drawing's settings records come back byte for byte; a file saved before they were kept
// opens with the settings of a new drawing, not with those of the drawing open before it.
TEST_F(Files, SettingsComeBackByteForByte) {
  hs::fig::newDrawing();
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(hs::fig::currentDrawing(), 0);
  auto* first = reinterpret_cast<uint8_t*>(pair->first);
  auto* second = reinterpret_cast<uint8_t*>(pair->second);
  // every byte below 0x40, so that each real number the records hold, wherever it lies, is a
  // finite one below 2 (a record whose numbers are no numbers is damaged)
  for (size_t i = 0; i < sizeof(ZGB_CZZumGbl); ++i) {
    first[i] = uint8_t((i * 7 + 1) & 0x3F);
    second[i] = uint8_t((255 - i % 253) & 0x3F);
  }
  pair->first->shoki.compColorWidth.color[0] = 3;
  const std::string saved = settingsBytes();
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_EQ(settingsBytes(), defaultSettingsBytes());
  // Who is told of the opened drawing finds its settings already there.
  static uint32_t colourSeen = 0;
  ASSERT_EQ(bgbRegisterZumReplaceProc(
                [](int16_t z) { colourSeen = ZGB_sCSys.GetShoki(bgbZidToPtr(z))->compColorWidth.color[0]; }),
            1);
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_TRUE(settingsBytes() == saved);
  EXPECT_EQ(ZGB_sCSys.GetShoki(hs::fig::currentDrawing())->compColorWidth.color[0], 3u);
  EXPECT_EQ(colourSeen, 3u);

  // Saved again, then without the table: the open drawing's records do not stay.
  const std::string again = (dir / "again.drw").string();
  ASSERT_TRUE(hs::fig::saveDrawing(again, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(again, &err)) << err;
  EXPECT_TRUE(settingsBytes() == saved);
  sql(again, "DROP TABLE settings");
  ASSERT_TRUE(hs::fig::openDrawing(again, &err)) << err;
  EXPECT_TRUE(settingsBytes() == defaultSettingsBytes());
}

// A section's information comes back with it (without its plan drawing, which the file does not
// hold); a file saved before it was kept opens without it.
TEST_F(Files, SectionInformationComesBack) {
  hs::fig::newDrawing();
  BGB_CZum* z = hs::fig::currentDrawing();
  BGB_CZum* plan = hs::fig::addDrawing();
  z->side.SetKindOfPlan(BGB_PLAN_SECTION);
  tagBGB_Danmen dm;
  std::strcpy(dm.name, "1階平面");
  dm.plan = plan;
  dm.kind = 2;
  dm.value = 12.5;
  dm.p1 = {1, 2};
  dm.p2 = {3, 4};
  dm.p3 = {5, 6};
  dm.axis = {{0, 0, 100}, {0, 1000, 100}};
  z->side.SetDanmenInf(&dm);
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  z = hs::fig::currentDrawing();
  EXPECT_EQ(z->side.GetKindOfPlan(), BGB_PLAN_SECTION);
  ASSERT_EQ(z->side.IsDanmenInf(), 1);
  const tagBGB_Danmen* r = z->side.GetDanmenInf();
  EXPECT_STREQ(r->name, "1階平面");
  EXPECT_EQ(r->plan, nullptr);
  EXPECT_EQ(r->kind, 2);
  EXPECT_EQ(r->value, 12.5);
  EXPECT_EQ((std::vector<double>{r->p1.x, r->p1.y, r->p2.x, r->p2.y, r->p3.x, r->p3.y}),
            (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ((std::vector<double>{r->axis.s.z, r->axis.e.y, r->axis.e.z}), (std::vector<double>{100, 1000, 100}));
  sql(file, "DROP TABLE section");
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(hs::fig::currentDrawing()->side.IsDanmenInf(), 0);
}

// The grid-line settings of a drawing come back with it; a new drawing, and a file saved before
// they were kept, have the starting values.
TEST_F(Files, LayerStatesComeBack) {
  hs::fig::newDrawing();
  BGB_CZum* z = hs::fig::currentDrawing();
  int32_t a = 0, b = 0;
  B_CIfLayer(&a).SetEntity(1, "設備", 4);
  B_CIfLayer(&b).SetEntity(1, "文字", 4);
  ASSERT_NE(a, b);
  struct Case {
    int32_t number;
    uint8_t state;
    bool shown, pickable;
  } cases[] = {{0, 3, true, true}, {a, 1, true, false}, {b, 0, false, false}};
  for (const Case& c : cases) {
    BGB_CIfLayer l(z, c.number);
    EXPECT_EQ(l.GetState(), 3) << c.number;   // a new layer is in use
    EXPECT_EQ(l.SetState(c.state), 1) << c.number;
    EXPECT_EQ(l.GetState(), c.state) << c.number;
    EXPECT_EQ(l.IsShown(), c.shown) << c.number;
    EXPECT_EQ(l.IsPickable(), c.pickable) << c.number;
  }
  BGB_CIfLayer missing(z, 999);
  EXPECT_EQ(missing.SetState(0), 0);   // no such layer: nothing made
  EXPECT_EQ(missing.GetState(), 0);
  EXPECT_TRUE(missing.IsShown());
  EXPECT_TRUE(missing.IsPickable());
  EXPECT_EQ(BGB_CIfLayer().SetState(3), 0);   // a layer of no drawing

  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  EXPECT_EQ(BGB_CIfLayer(hs::fig::currentDrawing(), 0).GetState(), 3);
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  for (const Case& c : cases) {
    BGB_CIfLayer l(hs::fig::currentDrawing(), c.number);
    EXPECT_EQ(l.GetState(), c.state) << c.number;
    EXPECT_EQ(l.IsShown(), c.shown) << c.number;
    EXPECT_EQ(l.IsPickable(), c.pickable) << c.number;
  }
}

TEST_F(Files, GridLineSettingsComeBack) {
  hs::fig::newDrawing();
  BGB_CZum* z = hs::fig::currentDrawing();
  EXPECT_FALSE(BGB_ZumWick::IsSet(z));
  BGB_ZumWick w = BGB_ZumWick::Of(z);
  const BGB_ZumWick start = w;
  w.lineLayer = "芯";
  w.tagLayer = "符号";
  w.flags = 0x000B0000u;   // vertical tags at both ends, horizontal ones at the end
  w.tagHeight = 500;
  w.tagDiameter = 1200;
  w.tagGap = 0;
  w.font = "ＭＳ 明朝";
  w.lineWidth = 3;
  BGB_ZumWick::Set(z, w);
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  EXPECT_FALSE(BGB_ZumWick::IsSet(hs::fig::currentDrawing()));
  EXPECT_EQ(BGB_ZumWick::Of(hs::fig::currentDrawing()).tagHeight, start.tagHeight);
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  const BGB_ZumWick r = BGB_ZumWick::Of(hs::fig::currentDrawing());
  EXPECT_STREQ(r.lineLayer, "芯");
  EXPECT_STREQ(r.tagLayer, "符号");
  EXPECT_EQ(r.flags, 0x000B0000u);
  EXPECT_EQ(r.tagHeight, 500);
  EXPECT_EQ(r.tagDiameter, 1200);
  EXPECT_EQ(r.tagGap, 0);
  EXPECT_STREQ(r.font, "ＭＳ 明朝");
  EXPECT_EQ(r.lineWidth, 3);
  sql(file, "DROP TABLE gridlines");
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_FALSE(BGB_ZumWick::IsSet(hs::fig::currentDrawing()));
  EXPECT_EQ(BGB_ZumWick::Of(hs::fig::currentDrawing()).flags, start.flags);
  EXPECT_STREQ(BGB_ZumWick::Of(hs::fig::currentDrawing()).font, start.font);
}

// The paper kind takes 1 to 4 only, comes back from the file, and a kind out of range in the
// file is refused as damage; the view's display-mode flags are not kept in the file.
TEST_F(Files, PaperKindComesBackAndViewModeDoesNot) {
  hs::fig::newDrawing();
  BGB_CZum* z = hs::fig::currentDrawing();
  EXPECT_EQ(bgbPaperKind(z), 0);
  struct Case {
    int kind, answer, after;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {5, 0, 1}, {4, 1, 4}, {-1, 0, 4}, {2, 1, 2}};
  for (const Case& c : cases) {
    z->changed = false;
    EXPECT_EQ(bgbSetPaperKind(z, c.kind), c.answer) << c.kind;
    EXPECT_EQ(bgbPaperKind(z), c.after) << c.kind;
    EXPECT_EQ(z->changed, c.answer == 1) << c.kind;
  }
  bgbViewSetModeFlags(z, 0x11);
  EXPECT_EQ(bgbViewModeFlags(z), 0x11);
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  EXPECT_EQ(bgbPaperKind(hs::fig::currentDrawing()), 0);
  EXPECT_EQ(bgbViewModeFlags(hs::fig::currentDrawing()), 0);
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(bgbPaperKind(hs::fig::currentDrawing()), 2);
  EXPECT_EQ(bgbViewModeFlags(hs::fig::currentDrawing()), 0);
  EXPECT_NE(hs::fig::drawingJson().find("\"paperKind\":2"), std::string::npos);
  // The paper size and its area come back with the drawing; a code out of range or an area
  // that is no number is damage.
  z = hs::fig::currentDrawing();
  z->paperCode = 0;
  z->SetPaperArea({-100, -50, 118800, 84050}, false);
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  z = hs::fig::currentDrawing();
  EXPECT_EQ(z->paperCode, 0);
  EXPECT_EQ(z->paperArea.x1, -100);
  EXPECT_EQ(z->paperArea.y1, -50);
  EXPECT_EQ(z->paperArea.x2, 118800);
  EXPECT_EQ(z->paperArea.y2, 84050);
  for (const char* spoil : {"UPDATE papersize SET code = 128", "UPDATE papersize SET code = -1",
                            "UPDATE papersize SET y2 = 'wide'", "INSERT INTO papersize VALUES(1, 0, 0, 1, 1)",
                            // corners inverted: the upper right left of or below the lower left
                            "UPDATE papersize SET x1 = x2 + 1", "UPDATE papersize SET y2 = y1 - 0.5"}) {
    ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
    sql(file, spoil);
    EXPECT_FALSE(hs::fig::openDrawing(file, &err)) << spoil;
    EXPECT_NE(err.find("paper size"), std::string::npos) << err;
  }
  sql(file, "DROP TABLE papersize");
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(hs::fig::currentDrawing()->paperCode, 3);
  sql(file, "UPDATE paper SET kind = 5");
  EXPECT_FALSE(hs::fig::openDrawing(file, &err));
  EXPECT_NE(err.find("paper"), std::string::npos) << err;
  sql(file, "DROP TABLE paper");
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  EXPECT_EQ(bgbPaperKind(hs::fig::currentDrawing()), 0);
  EXPECT_EQ(hs::fig::drawingJson().find("paperKind"), std::string::npos);
}

TEST_F(Files, DamagedFilesAreRefusedAndTheDrawingStays) {
  struct Case {
    const char* name;
    void (*spoil)(const std::string&);
    const char* reason;
  } cases[] = {
      {"garbage", [](const std::string& f) { std::ofstream(f, std::ios::binary) << std::string(4096, 'x'); },
       "not a drawing file"},
      {"empty", [](const std::string& f) { std::ofstream(f, std::ios::binary).flush(); }, "not a drawing file"},
      {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }, "truncated"},
      {"cut mid-page", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 100); }, "truncated"},
      {"other database", [](const std::string& f) { sql(f, "DROP TABLE format; CREATE TABLE t(x);"); },
       "no format table"},
      {"newer version", [](const std::string& f) { sql(f, "UPDATE format SET version = 2"); }, "version"},
      {"points blob", [](const std::string& f) { sql(f, "UPDATE figures SET points = x'0011' WHERE ord = 1"); },
       "points"},
      {"ports blob", [](const std::string& f) { sql(f, "UPDATE figures SET ports = x'00' WHERE ord = 0"); },
       "ports"},
      {"attribute length",
       [](const std::string& f) { sql(f, "UPDATE figures SET attrs = x'00050000FFFFFF7F01' WHERE ord = 0"); },
       "attribute groups"},
      {"text as number", [](const std::string& f) { sql(f, "UPDATE figures SET code = 5 WHERE ord = 0"); },
       "text"},
      {"unknown parent", [](const std::string& f) { sql(f, "UPDATE figures SET parent = 999 WHERE ord = 1"); },
       "parent"},
      {"sheet out of range", [](const std::string& f) { sql(f, "UPDATE figures SET sheet = 9 WHERE ord = 0"); },
       "sheet"},
      {"no sheets", [](const std::string& f) { sql(f, "DELETE FROM sheets"); }, "no sheet"},
      // x = 8589934590000 (past the coordinate range), then NaN, as raw little-endian doubles
      {"huge coordinate",
       [](const std::string& f) {
         sql(f, "UPDATE figures SET points = x'00C0E0FFFF3F9F4200000000000000000000000000000000' WHERE ord = 1");
       },
       "coordinates out of range"},
      {"NaN coordinate",
       [](const std::string& f) {
         sql(f, "UPDATE figures SET points = x'000000000000F87F00000000000000000000000000000000' WHERE ord = 1");
       },
       "coordinates out of range"},
      {"infinite port size",
       [](const std::string& f) {
         sql(f, "UPDATE figures SET ports = CAST(substr(ports, 1, 48) || x'000000000000F07F' || substr(ports, 57) AS BLOB)"
                " WHERE ord = 0");
       },
       "port out of range"},
      {"infinite scale", [](const std::string& f) { sql(f, "UPDATE drawing SET scaleDen = 1e999"); }, "drawing row"},
      // a chain of figures each below the one before, past the nesting the host keeps
      {"nested too deep",
       [](const std::string& f) {
         sql(f, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                " INSERT INTO figures SELECT 1000 + i, 100000 + i, CASE WHEN i = 1 THEN 0 ELSE 99999 + i END,"
                " 0, 0, 8, x'', 0, 0, 0, 0, x'', x'', x'', x'', x'' FROM n;"
                " UPDATE drawing SET nextId = 300000");
       },
       "nested too deep"},
      // row numbers from the least to the greatest 64-bit number: more than can be counted
      {"row numbers of the whole range",
       [](const std::string& f) {
         sql(f, "UPDATE figures SET ord = -9223372036854775808 WHERE ord = 0;"
                " UPDATE figures SET ord = 9223372036854775807 WHERE ord = 3");
       },
       "figure row numbers"},
      {"row numbers that are not numbers",
       [](const std::string& f) {
         sql(f, "ALTER TABLE figures RENAME TO old; CREATE TABLE figures(ord TEXT, id, parent, sheet, flags, kind,"
                " code, layer, color, lineType, lineWidth, text, points, ports, attrs, alts);"
                " INSERT INTO figures SELECT * FROM old; UPDATE figures SET ord = 'z' WHERE ord = 3; DROP TABLE old");
       },
       "figure row numbers"},
      // a table the reader reads that is a view over a query without end, or a virtual table
      {"figures a view without end",
       [](const std::string& f) {
         sql(f, "DROP TABLE figures; CREATE VIEW figures AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL"
                " SELECT i + 1 FROM n) SELECT i AS ord, i + 1 AS id, 0 AS parent, 0 AS sheet, 0 AS flags, 8 AS kind,"
                " x'' AS code, 0 AS layer, 0 AS color, 0 AS lineType, 0 AS lineWidth, x'' AS text, x'' AS points,"
                " x'' AS ports, x'' AS attrs, x'' AS alts FROM n");
       },
       "figures is not a table"},
      {"format a view without end",
       [](const std::string& f) {
         sql(f, "DROP TABLE format; CREATE VIEW Format AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL"
                " SELECT i + 1 FROM n) SELECT 'figstore drawing' AS name, 1 AS version FROM n ORDER BY i DESC");
       },
       "Format is not a table"},
      {"import row of a missing sheet",
       [](const std::string& f) { sql(f, "INSERT INTO sheetimports VALUES(7, x'41', x'')"); },
       "sheet import row"},
      {"import row with a number for its id",
       [](const std::string& f) { sql(f, "INSERT INTO sheetimports VALUES(0, 5, x'')"); }, "sheet import row"},
      // a GlobalId past an IFC GlobalId's 22 characters, a log path past a Windows path's 32,767
      {"import row with a GlobalId of 23 characters",
       [](const std::string& f) { sql(f, ("INSERT INTO sheetimports VALUES(0, x'" + std::string(46, '4') + "', x'')").c_str()); },
       "sheet import row"},
      {"import row with a GlobalId of a megabyte",
       [](const std::string& f) { sql(f, "INSERT INTO sheetimports VALUES(0, CAST(replace(hex(zeroblob(524288)), '0', 'A') AS BLOB), x'')"); },
       "sheet import row"},
      {"import row with a log path of 32768 characters",
       [](const std::string& f) {
         sql(f, "INSERT INTO sheetimports VALUES(0, x'', CAST(replace(hex(zeroblob(16384)), '0', 'a') AS BLOB))");
       },
       "sheet import row"},
      {"settings row of a third record",
       [](const std::string& f) { sql(f, "INSERT INTO settings SELECT 2, bytes FROM settings WHERE record = 0"); },
       "settings row"},
      {"settings record cut short",
       [](const std::string& f) { sql(f, "UPDATE settings SET bytes = substr(bytes, 1, 35959) WHERE record = 1"); },
       "settings row"},
      {"settings record a byte too long",
       [](const std::string& f) { sql(f, "UPDATE settings SET bytes = bytes || x'00' WHERE record = 0"); },
       "settings row"},
      {"settings record a number", [](const std::string& f) { sql(f, "UPDATE settings SET bytes = 5"); },
       "settings row"},
      {"settings record twice",
       [](const std::string& f) {
         sql(f, "ALTER TABLE settings RENAME TO old; CREATE TABLE settings(record, bytes);"
                " INSERT INTO settings SELECT * FROM old; INSERT INTO settings SELECT * FROM old WHERE record = 0;"
                " DROP TABLE old");
       },
       "settings row"},
      // a record of the right size whose numbers are not numbers: all its bytes 0xFF, or one
      // NaN (the riser overhang, at byte 33928 of the first record)
      {"settings record all 0xFF",
       [](const std::string& f) {
         sql(f, ("UPDATE settings SET bytes = x'" + std::string(2 * sizeof(ZGB_CZZumGbl), 'F') + "' WHERE record = 1").c_str());
       },
       "settings row"},
      {"settings record with a NaN",
       [](const std::string& f) {
         sql(f, "UPDATE settings SET bytes = CAST(substr(bytes, 1, 33928) || x'000000000000F87F' ||"
                " substr(bytes, 33937) AS BLOB) WHERE record = 0");
       },
       "settings row"},
      {"settings a view",
       [](const std::string& f) {
         sql(f, "DROP TABLE settings; CREATE VIEW settings AS SELECT 0 AS record, zeroblob(35960) AS bytes");
       },
       "settings is not a table"},
      {"grid-line settings with no tag height",
       [](const std::string& f) { sql(f, "INSERT INTO gridlines VALUES(x'', x'', 0, 0, 800, 400, x'41', 0)"); },
       "grid-line settings row"},
      {"grid-line settings twice",
       [](const std::string& f) {
         sql(f, "INSERT INTO gridlines VALUES(x'', x'', 0, 350, 800, 400, x'41', 0);"
                " INSERT INTO gridlines VALUES(x'', x'', 0, 350, 800, 400, x'41', 0)");
       },
       "grid-line settings row"},
      {"grid-line flags past 32 bits",
       [](const std::string& f) { sql(f, "INSERT INTO gridlines VALUES(x'', x'', 4294967296, 350, 800, 400, x'41', 0)"); },
       "grid-line settings row"},
      {"grid-line font with a NUL",
       [](const std::string& f) { sql(f, "INSERT INTO gridlines VALUES(x'', x'', 0, 350, 800, 400, x'4100', 0)"); },
       "grid-line settings row"},
      {"grid-line gap infinite",
       [](const std::string& f) { sql(f, "INSERT INTO gridlines VALUES(x'', x'', 0, 350, 800, 1e999, x'41', 0)"); },
       "grid-line settings row"},
      {"gridlines a view",
       [](const std::string& f) {
         sql(f, "DROP TABLE gridlines; CREATE VIEW gridlines AS SELECT x'' AS lineLayer, x'' AS tagLayer, 0 AS flags,"
                " 350 AS tagHeight, 800 AS tagDiameter, 400 AS tagGap, x'41' AS font, 0 AS lineWidth");
       },
       "gridlines is not a table"},
      {"section of an unknown kind",
       [](const std::string& f) { sql(f, "INSERT INTO section VALUES(9, x'', 0, zeroblob(0))"); }, "section row"},
      {"section twice",
       [](const std::string& f) {
         sql(f, "INSERT INTO section VALUES(1, x'', 0, zeroblob(120));"
                " INSERT INTO section VALUES(1, x'', 0, zeroblob(120))");
       },
       "section row"},
      {"section with a name past its field",
       [](const std::string& f) {
         sql(f, ("INSERT INTO section VALUES(1, x'" + std::string(208, '4') + "', 0, zeroblob(120))").c_str());
       },
       "section row"},
      {"section with four points",
       [](const std::string& f) { sql(f, "INSERT INTO section VALUES(1, x'', 0, zeroblob(96))"); },
       "section row"},
      {"links a virtual table",
       [](const std::string& f) {
         sql(f, "DROP TABLE links; CREATE VIRTUAL TABLE links USING rtree(figure, key, same, zid, target)");
       },
       "links is not a table"},
  };
  for (const Case& c : cases)
    for (size_t rows : {0, 1}) {   // the figure rows read in one go, and a row at a time
      SCOPED_TRACE(std::string(c.name) + (rows ? " (in ranges)" : ""));
      spoiled(file, c.spoil);
      hs::fig::setOpenRangeRows(rows);
      hs::fig::newDrawing();
      B_FigNode* mine = hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 8);
      BGB_CZum* current = hs::fig::currentDrawing();
      std::string err;
      EXPECT_FALSE(hs::fig::openDrawing(file, &err));
      EXPECT_NE(err.find(c.reason), std::string::npos) << err;
      EXPECT_EQ(hs::fig::currentDrawing(), current);
      EXPECT_EQ(hs::fig::figures(current), std::vector<B_FigNode*>{mine});
      EXPECT_EQ(bfigIsAlive(mine), 1);
      hs::fig::setOpenRangeRows(0);
    }
  std::string err;
  EXPECT_FALSE(hs::fig::openDrawing((dir / "missing.drw").string(), &err));
  EXPECT_NE(err.find("missing.drw"), std::string::npos);
}

// The limits a file is held to, on either side of each: figures nested as deep as the host
// keeps them and one deeper, figure numbers below the file's next number and one at it, and
// row numbers as far apart as they can be counted.
TEST_F(Files, FileLimitsHoldAtTheirEdges) {
  // A chain of `count` figures, each a member of the one before: the last lies count - 1 deep.
  auto chain = [](int count) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
           ") INSERT INTO figures SELECT 1000 + i, 100 + i, CASE WHEN i = 1 THEN 0 ELSE 99 + i END,"
           " 0, 0, 8, x'', 0, 0, 0, 0, x'', x'', x'', x'', x'' FROM n; UPDATE drawing SET nextId = 1000";
  };
  const int deepest = hs::fig::kMaxFigureDepth;
  struct Case {
    std::string name, spoil;
    const char* reason;   // null: the file opens
    size_t figures = 0;   // figures of the opened drawing, members included
  } cases[] = {
      {"nested as deep as kept", chain(deepest + 1), nullptr, 4 + size_t(deepest) + 1},
      {"nested one deeper", chain(deepest + 2), "nested too deep"},
      {"numbers below the next", "UPDATE drawing SET nextId = (SELECT max(id) + 1 FROM figures)", nullptr, 4},
      {"a number at the next", "UPDATE drawing SET nextId = (SELECT max(id) FROM figures)", "id beyond the next number"},
      {"a number past the next", "UPDATE figures SET id = 99 WHERE ord = 3", "id beyond the next number"},
      {"row numbers one short of the whole range",
       "UPDATE figures SET ord = -9223372036854775807 WHERE ord = 0;"
       " UPDATE figures SET ord = 9223372036854775807 WHERE ord = 3",
       nullptr, 4},
  };
  for (const Case& c : cases)
    for (size_t rows : {0, 1}) {
      SCOPED_TRACE(c.name + (rows ? " (in ranges)" : ""));
      hs::fig::setOpenRangeRows(0);
      hs::resetAll();
      SampleDrawing s;
      s.build();
      std::string err;
      ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
      sql(file, c.spoil.c_str());
      hs::fig::setOpenRangeRows(rows);
      hs::fig::newDrawing();
      const bool opened = hs::fig::openDrawing(file, &err);
      if (c.reason) {
        EXPECT_FALSE(opened);
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        continue;
      }
      ASSERT_TRUE(opened) << err;
      std::vector<B_FigNode*> all = hs::fig::figures(hs::fig::currentDrawing());
      for (size_t i = 0; i < all.size(); ++i)
        for (B_FigNode* k : hs::fig::children(all[i])) all.push_back(k);
      EXPECT_EQ(all.size(), c.figures);
    }
}

// A file with faults in two figure rows is refused for the one that comes first in the file,
// whether the rows are read in one go or a range of rows at a time: a fault a row shows by
// itself (its points, its text) and one only the rows before it tell (a number taken twice, a
// parent that is not there). Rows: 0 the duct, 1 its path, 2 the elbow, 3 the label.
TEST_F(Files, TheFirstFaultyRowIsNamed) {
  struct Case {
    const char* name;
    const char* spoil;
    const char* reason;
  } cases[] = {
      {"taken number before bad text",
       "UPDATE figures SET id = (SELECT id FROM figures WHERE ord = 0) WHERE ord = 2;"
       "UPDATE figures SET code = 5 WHERE ord = 3",
       "figure row 2: id)"},
      {"bad points before a missing parent",
       "UPDATE figures SET points = x'0011' WHERE ord = 1; UPDATE figures SET parent = 999 WHERE ord = 2",
       "figure row 1: points)"},
      {"a missing parent before bad ports",
       "UPDATE figures SET parent = 999 WHERE ord = 1; UPDATE figures SET ports = x'00' WHERE ord = 2",
       "figure row 1: parent)"},
      {"a number out of range after a good row",
       "UPDATE figures SET id = 0 WHERE ord = 3; UPDATE figures SET kind = -1 WHERE ord = 3",
       "figure row 3: id)"},
  };
  for (const Case& c : cases)
    for (size_t rows : {0, 1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " in ranges of " + std::to_string(rows));
      hs::fig::setOpenRangeRows(0);
      hs::resetAll();
      SampleDrawing s;
      s.build();
      std::string err;
      ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
      sql(file, c.spoil);
      hs::fig::setOpenRangeRows(rows);
      hs::fig::newDrawing();
      EXPECT_FALSE(hs::fig::openDrawing(file, &err));
      EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

}  // namespace
