// The eccentric pipe joints: which families hold them, and their shape (standard and at given
// points) through the drawing database.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partindex_internal.h"
#include "host_test.h"

namespace {

TEST(EccentricJoints, EachStraightJointOfAFamilyHasItsEccentricCounterpart) {
  struct Case {
    const char* code;
    bool found;
  };
  // JNEJ offers T01SCT and T01SC1, JTNY only T01SC2, JDRN T01SC1 but no T01SCT.
  const Case cases[] = {{"JNEJT01ESC", true},  {"JNEJT01SC3", true},  {"JNEJT01SC4", false},
                        {"JTNYT01SC4", true},  {"JTNYT01ESC", false}, {"JDRNT01SC3", true},
                        {"JDRNT01ESC", false}, {"DDCTT01ESC", false}, {"JNEJT01ES", false}};
  const std::vector<std::string> all = hs::parts::codes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    tagZ_BziSrchData d{};
    ASSERT_EQ(hs::parts::lookup(c.code, &d), c.found);
    EXPECT_EQ(std::find(all.begin(), all.end(), c.code) != all.end(), c.found);
    if (!c.found) continue;
    // A joint in line like its straight counterpart, made in the same sizes.
    tagZ_BziSrchData straight{};
    const char* counterpart = std::strncmp(c.code + 4, "T01ESC", 6) == 0   ? "T01SCT"
                              : std::strncmp(c.code + 4, "T01SC3", 6) == 0 ? "T01SC1"
                                                                           : "T01SC2";
    ASSERT_TRUE(hs::parts::lookup(std::string(c.code, 4) + counterpart, &straight));
    EXPECT_EQ(d.generator, static_cast<uint8_t>(hs::parts::Gen::EccSocket));
    EXPECT_EQ(d.subId, 0x2010);
    EXPECT_EQ(d.subId, straight.subId);
    EXPECT_EQ(d.ends, 2);
    EXPECT_EQ(d.sizeLo, straight.sizeLo);
    EXPECT_EQ(d.sizeHi, straight.sizeHi);
    EXPECT_EQ(std::string(d.code), c.code);
    EXPECT_NE(std::string(d.name).find("偏心"), std::string::npos);
  }
}

class EccentricShape : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  B_FigNode* make(std::vector<tagRPT3> pts, uint16_t first, uint16_t second) {
    rec = tagACD_BziCreateParm{};
    attr = tagACD_BziAttrRec{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, "JNEJT01ESC", 12);
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    for (int k = 0; k < 8; ++k) attr.pipe[k] = k == 0 ? first : second;
    for (int k = 0; k < 4; ++k) attr.dia[k] = k == 0 ? first : second;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
};

TEST_F(EccentricShape, TheStandardShapeLiesFlushAlongOneSide) {
  // Base at the origin, the first end's line along +x, the third point not behind the base.
  B_FigNode* n = make({{0, 0, 0}, {1000, 0, 0}, {0, 0, 1}}, 100, 32);
  ASSERT_NE(n, nullptr);
  const FigData* d = hs::fig::data(n);
  ASSERT_EQ(d->ports.size(), 2u);
  ASSERT_EQ(d->points.size(), 4u);
  const FigPort &p0 = d->ports[0], &p1 = d->ports[1];
  // The first end on the first end's line, facing along it; the second behind the base.
  EXPECT_GT(p0.pos.x, 0);
  EXPECT_NEAR(p0.pos.y, 0, 1e-9);
  EXPECT_NEAR(p0.dir.x, 1, 1e-9);
  EXPECT_LT(p1.pos.x, 0);
  EXPECT_NEAR(p1.dir.x, -1, 1e-9);
  // Set off to the left by half the difference of the outside diameters: the pipes' left
  // sides lie on one line.
  const double od0 = p0.size[1], od1 = p1.size[1];
  ASSERT_GT(od0, od1);
  EXPECT_NEAR(p1.pos.y, (od0 - od1) / 2, 1e-9);
  EXPECT_NEAR(p0.pos.y + od0 / 2, p1.pos.y + od1 / 2, 1e-9);
  // The second end's line comes from its own base, the foot of the base on that line.
  Z_CBzi b(n, 1);
  EXPECT_EQ(b.GetSCtrNo(0), 0);
  EXPECT_EQ(b.GetSCtrNo(1), 3);
  EXPECT_NEAR(d->points[3].x, 0, 1e-9);
  EXPECT_NEAR(d->points[3].y, p1.pos.y, 1e-9);
}

TEST_F(EccentricShape, GivenPointsMakeTheJointThere) {
  // Base, first end and a second end behind the base and 20 across.
  B_FigNode* n = make({{3045.5, 0, 100}, {3000, 0, 100}, {3091, 20, 100}}, 50, 50);
  ASSERT_NE(n, nullptr);
  const FigData* d = hs::fig::data(n);
  ASSERT_EQ(d->ports.size(), 2u);
  EXPECT_LT(d->ports[0].pos.Sub({3000, 0, 100}).Length(), 1e-9);
  EXPECT_LT(d->ports[1].pos.Sub({3091, 20, 100}).Length(), 1e-9);
  EXPECT_LT(d->points[3].Sub({3045.5, 20, 100}).Length(), 1e-9);
  EXPECT_NEAR(d->ports[1].dir.x, 1, 1e-9);
}

}  // namespace
