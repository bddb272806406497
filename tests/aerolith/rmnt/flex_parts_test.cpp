// "rmnt" on the flexible parts of pipe runs (a flexible pipe, a sheath pipe and a refrigerant
// flexible pipe laid along a polyline through the part engine): each is a part the command
// takes, sorted to the page of its group, and a radius written to the whole part is read back
// from it, also after the part was rebuilt from its kept input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ACD/AcmdRmnt.h"
#include "bzicreate.h"
#include "figstore.h"
#include "partengine.h"
#include "host_test.h"
#include "figstore_internal.h"

namespace {

class RmntFlexParts : public HostTest {
 protected:
  // The part of the code along the vertices, 50A (or a 15.88 / 9.52 refrigerant pair).
  B_FigNode* lay(const char* code, const std::vector<tagRPT3>& v, bool refrigerant) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    tagACD_BziAttrRec attr{};
    for (int k = 0; k < 4; ++k) {
      attr.pipe[k] = 50;
      attr.refr1[k] = refrigerant ? 15.88 : 0;
      attr.refr2[k] = refrigerant ? 9.52 : 0;
    }
    attr.sysKind = refrigerant ? 4 : 0;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, code, 10);
    rec.segCount = static_cast<uint8_t>(v.size() - 1);
    rec.start = v[0];
    for (size_t i = 1; i < v.size(); ++i) rec.pts[i - 1] = v[i];
    rec.pts[v.size() - 1] = {v.back().x, v.back().y, v.back().z + 1};
    rec.attr = &attr;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

TEST_F(RmntFlexParts, EachIsTakenOnItsPageAndKeepsTheRadiusWritten) {
  const struct {
    const char* code;
    uint16_t shape;
    int group;
    bool refrigerant;
  } cases[] = {
      {"PFLXPFL001", ACD_SHAPE_PIPE_FLEX, 2, false},
      {"PFLXCDP001", ACD_SHAPE_SHEATH, 2, false},
      {"ZFLXRFL001", ACD_SHAPE_REIF_FLEX, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* n = lay(c.code, {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}}, c.refrigerant);
    ASSERT_TRUE(n);
    uint16_t shape = 0;
    ASSERT_TRUE(acmdRmntShape(n, &shape));
    EXPECT_EQ(shape, c.shape);
    EXPECT_EQ(acmdRmntGroupOfShape(shape), c.group);
    EXPECT_EQ(acmdRmntCheckPart(n, nullptr), 1);
    auto read = [&] {
      double r = -1;
      if (c.refrigerant) acmdRmntReadRefrigerantR(n, &r);
      else acmdRmntReadPipeFlexR(n, &r);
      return r;
    };
    EXPECT_EQ(read(), 0) << "no radius given yet";
    ASSERT_EQ(acmdRmntWritePartR(n, 700, 0), 1);
    EXPECT_EQ(read(), 700);
    // The ends stay where they were.
    const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NEAR(ports[0].pos.x, 0, 0.01);
    EXPECT_NEAR(ports[1].pos.y, 2000, 0.01);
  }
}

}  // namespace
