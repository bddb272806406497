// A tee's vector points (its centre and its three ends, as the creators give four points) are the
// same after the drawing was saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zbzi.h"

namespace {

class TeeReopen : public PartDrawing {};

TEST_F(TeeReopen, ATeeKeepsItsBranchEndAsAVectorPoint) {
  struct Case {
    const char* code;
    uint8_t sysKind;
  } cases[] = {{"JNEJT92S00", 2}, {"ZCU1T92L00", 4}};
  for (const Case& c : cases) {
    hs::fig::newDrawing();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    // The foot of the branch on the main run, the main run's ends, the branch's end.
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, {1000, 0, 0}, {{0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 0}});
    sizes(&attr, 50, 0, c.sysKind, 0);
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    B_FigNode* t = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(t, nullptr) << c.code;
    const uint32_t id = t->id;
    Z_CBzi made(t, 0);
    ASSERT_EQ(made.GetVectPoiNum(), 4) << c.code;
    std::vector<tagRPT3> before(4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(made.GetVectPoi(i, &before[size_t(i)])) << c.code << " " << i;
    // The branch's port lies on the fourth point, up the branch from the centre on the run.
    EXPECT_NEAR(before[3].x, 1000, 1e-6) << c.code;
    EXPECT_GT(before[3].y, 0) << c.code;
    EXPECT_EQ(made.GetCtrNo(2), 3) << c.code;

    TempFolder dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string file = dir.path + "/tee.db";
    std::string err;
    ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
    hs::fig::newDrawing();
    ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    Z_CBzi opened(bfigNode(hs::fig::currentDrawing(), id), 0);
    ASSERT_EQ(opened.GetVectPoiNum(), 4) << c.code;
    for (int i = 0; i < 4; ++i) {
      tagRPT3 p{};
      ASSERT_TRUE(opened.GetVectPoi(i, &p)) << c.code << " " << i;
      EXPECT_NEAR(p.x, before[size_t(i)].x, 1e-6) << c.code << " " << i;
      EXPECT_NEAR(p.y, before[size_t(i)].y, 1e-6) << c.code << " " << i;
    }
  }
}

}  // namespace
