// Area members of the part engine: bases, mounts and spaces made from an area of points, refused
// when the points make no area, and kept as they were made when the drawing is opened again.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>
#include "bzicreate.h"
#include "figstore.h"
#include "partengine.h"
#include "zfg_area.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "host_test.h"

namespace {

class AreaMembers : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  // The creation record of an area: the corners from byte 40, their number less two at byte 35.
  B_FigNode* make(const char* code, const std::vector<tagRPT3>& pts, uint8_t* failure = nullptr) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = static_cast<uint8_t>(pts.size() >= 2 ? pts.size() - 2 : 0);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size() && k <= 19; ++k) rec.pts[k - 1] = pts[k];
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (failure) *failure = rec.failure;
    return node;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

std::vector<tagRPT3> ring(int n, double r, double level) {
  std::vector<tagRPT3> pts;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::acos(-1.0) * k / n;
    pts.push_back({r * std::cos(a), r * std::sin(a), level});
  }
  return pts;
}

TEST_F(AreaMembers, EnoughDistinctCornersMakeAMemberOfTheirOutline) {
  const std::vector<tagRPT3> square = {{0, 0, 200}, {1200, 0, 200}, {1200, 800, 200}, {0, 800, 200}};
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    double perimeter;
  };
  const Case cases[] = {
      {"DSNTKOZIP0", square, 4000},
      {"dsntbaseo0", {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}, 2000 + std::sqrt(2.0) * 1000},
      {"DSNTMOUNT0", square, 4000},
      {"DSNTMSPACE", ring(20, 1000, 0), 20 * 2 * 1000 * std::sin(std::acos(-1.0) / 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* node = make(c.code, c.pts);
    ASSERT_NE(node, nullptr);
    const FigData* d = hs::fig::data(node);
    EXPECT_TRUE(d->ports.empty());
    ASSERT_EQ(d->points.size(), c.pts.size());
    for (size_t k = 0; k < c.pts.size(); ++k) EXPECT_LT(d->points[k].Sub(c.pts[k]).Length(), 1e-9) << k;
    const hs::fit::PartState* st = hs::fit::partOf(node);
    ASSERT_NE(st, nullptr);
    EXPECT_NEAR(st->length, c.perimeter, 1e-6);
    // The outline is closed: it ends where it starts, through every corner.
    ASSERT_EQ(st->outline.size(), 1u);
    ASSERT_EQ(st->outline[0].pts.size(), c.pts.size() + 1);
    EXPECT_LT(st->outline[0].pts.back().Sub(c.pts.front()).Length(), 1e-9);
    EXPECT_EQ(zfigIsAreaBzi(c.code), 1);
  }
  EXPECT_EQ(zfigIsAreaBzi("DSNTD01SED"), 0);
  EXPECT_EQ(zfigIsAreaBzi("DSNTXXXXXX"), 0);
}

TEST_F(AreaMembers, CornersThatMakeNoAreaAreRefusedWithTheirStatus) {
  struct Case {
    const char* what;
    std::vector<tagRPT3> pts;
    int status;
  };
  const Case cases[] = {
      {"two corners", {{0, 0, 0}, {1000, 0, 0}}, ZFG_AREA_TOO_FEW},
      {"a corner given twice", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 0}}, ZFG_AREA_REPEATED},
      {"back at the start", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 0}}, ZFG_AREA_REPEATED},
      // within the host's tolerance of a corner, and at another level: one point in plan
      {"a corner within the tolerance", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000.0005, 1000, 50}},
       ZFG_AREA_REPEATED},
      {"corners on one line", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, ZFG_AREA_NO_SPACE},
      {"twenty-one corners", ring(21, 1000, 0), ZFG_AREA_TOO_MANY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(zfigBziAreaCheck(c.pts.data(), static_cast<int>(c.pts.size())), c.status);
    hs::fit::PartInput in;
    in.code = "DSNTKOZIP0";
    in.pts = c.pts;
    in.segCount = static_cast<int>(c.pts.size()) - 2;
    hs::fit::PartState st;
    EXPECT_FALSE(hs::fit::build(in, &st));
  }
  // Through a creation record (at most twenty corners fit it): nothing is made, and the record
  // tells that the code is known but the part cannot be made of its points.
  const size_t before = hs::fig::figures(zum).size();
  uint8_t failure = 0;
  EXPECT_EQ(make("DSNTBASEO0", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, &failure), nullptr);
  EXPECT_EQ(failure, BZI_CREATE_NOT_MADE);
  EXPECT_EQ(hs::fig::figures(zum).size(), before);
  EXPECT_EQ(zfigBziAreaCheck(ring(20, 1000, 0).data(), 20), ZFG_AREA_OK);
}

TEST_F(AreaMembers, AnAreaIsTheSameAfterTheDrawingIsOpenedAgain) {
  const std::vector<tagRPT3> pts = {{0, 0, 100}, {1500, 0, 100}, {1500, 900, 100}, {700, 1400, 100}, {0, 900, 100}};
  B_FigNode* node = make("DSNTMSPACE", pts);
  ASSERT_NE(node, nullptr);
  const uint32_t id = node->id;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("area_reopen_" + std::to_string(::getpid()) + ".db")).string();
  std::string error;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &error)) << error;
  hs::resetAll();
  ASSERT_TRUE(hs::fig::openDrawing(path, &error)) << error;
  std::filesystem::remove(path);
  B_FigNode* back = bfigNode(hs::fig::currentDrawing(), id);
  ASSERT_NE(back, nullptr);
  const hs::fit::PartState* st = hs::fit::partOf(back);
  ASSERT_NE(st, nullptr);
  ASSERT_EQ(st->axis.size(), pts.size());
  for (size_t k = 0; k < pts.size(); ++k) EXPECT_LT(st->axis[k].Sub(pts[k]).Length(), 1e-9) << k;
  EXPECT_EQ(st->outline[0].pts.size(), pts.size() + 1);
}

}  // namespace
