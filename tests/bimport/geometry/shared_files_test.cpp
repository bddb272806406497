// The profiles and curves of the shared IFC files: every one reads and gives closed outlines.
#include <map>
#include "BIFC_CFig.h"
#include "BIFC_CProfileDef.h"
#include "ifc_fixture.h"

namespace {

using bifctest::Model;

// The shared test files stand beside the repository; a copy of the repository without them
// skips these tests rather than failing them.
class SharedFiles : public bifctest::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so the tests below can take the
    // folder as present.
    if (!std::filesystem::is_directory(HS_IFC_DATA_DIR)) GTEST_SKIP() << "no shared IFC files at " << HS_IFC_DATA_DIR;
  }
};

// Expected counts for one file. They are compared exactly, so a changed file needs its row changed
// too. Profiles of other kinds are still read and checked, but have no count here.
struct FileProfiles {
  const char* file;
  int closed;       // IfcArbitraryClosedProfileDef
  int rectangles;   // IfcRectangleProfileDef
};

TEST_F(SharedFiles, EveryProfileReadsAndGivesClosedOutlines) {
  const FileProfiles files[] = {
      {"06-03-01_windows_in_curved_wall_vw.ifc", 1, 2}, {"AC90R1-niedriha-V2-2x3.ifc", 92, 31},
      {"ac16_sjis.ifc", 11, 12}, {"ac16_unicode.ifc", 11, 12}, {"export1.ifc", 10, 6},
      {"WallOnly.ifc", 0, 0}, {"RioleringTestArkey.ifc", 0, 0},
  };
  for (const FileProfiles& f : files) {
    SCOPED_TRACE(f.file);
    const auto model = Model::load(std::string(HS_IFC_DATA_DIR) + "/" + f.file);
    ASSERT_NE(model, nullptr);
    // Reading a missing key gives 0, so a file without profiles, where the loop never runs, still
    // meets its row of 0, 0.
    std::map<int, int> kinds;
    if (auto all = model->instances("IfcProfileDef")) {
      for (ifcsvr::Entity* e : all->items()) {
        const B_CIfcEntity entity = Model::entityOf(model, e);
        BIFC_CProfileDef def;
        EXPECT_GT(def.SetObject(entity), 0) << "#" << e->p21Id();
        ++kinds[def.PType()];
        BIFC_PointLists lists;
        // Fatal, since lists[0] is read further down; a failure here also ends the test for the
        // remaining files.
        ASSERT_TRUE(def.GetBasePoints(lists)) << "#" << e->p21Id();
        for (const auto& l : lists) {
          // A closed outline repeats its first point, so the smallest one, a triangle, has 3 + 1 =
          // 4 points.
          EXPECT_GE(l.size(), 4u) << "#" << e->p21Id();
          EXPECT_TRUE(l.front() == l.back());
        }
        if (def.PType() == BIFC_CProfileDef::PT_RECTANGLE) {
          double x = 0, y = 0;
          entity.GetAttr("XDim", x);
          entity.GetAttr("YDim", y);
          // No abs is taken here, unlike for the other kinds below, so a negative area fails. The
          // tolerance is relative: 200 by 300 gives 60000, with 0.06 allowed.
          EXPECT_NEAR(bifctest::area(lists[0]), x * y, 1e-6 * x * y) << "#" << e->p21Id();
          EXPECT_EQ(def.SweepBaseKind(), 0);
        } else {
          EXPECT_GT(std::abs(bifctest::area(lists[0])), 0) << "#" << e->p21Id();
        }
      }
    }
    EXPECT_EQ(kinds[BIFC_CProfileDef::PT_CLOSED], f.closed);
    EXPECT_EQ(kinds[BIFC_CProfileDef::PT_RECTANGLE], f.rectangles);
  }
}

TEST_F(SharedFiles, TheCurvedWallHasAnArcShapedSection) {
  const auto model = Model::load(std::string(HS_IFC_DATA_DIR) + "/06-03-01_windows_in_curved_wall_vw.ifc");
  ASSERT_NE(model, nullptr);
  // 9163 is the instance number within this one file, so the test depends on the file keeping its
  // numbering.
  const B_CIfcEntity section = Model::entityOf(model, model->instanceByNumber(9163));
  BIFC_CProfileDef def;
  ASSERT_EQ(def.SetObject(section), 60);
  EXPECT_TRUE(def.IsArcW());
  EXPECT_EQ(def.SweepBaseKind(), 3);
  BIFC_CVect centre, start, end;
  double outer = 0, inner = 0;
  ASSERT_TRUE(def.GetArcW(centre, outer, inner, start, end));
  EXPECT_EQ(outer, 3075);
  EXPECT_EQ(inner, 2925);
  // Both ends lie on the outer arc, at 3075 from the centre and not at 2925; the section is 3075 -
  // 2925 = 150 thick.
  EXPECT_NEAR((start - centre).Length(), 3075, 1e-6);
  EXPECT_NEAR((end - centre).Length(), 3075, 1e-6);
}

TEST_F(SharedFiles, EveryCurveAndLoopGivesItsPolyline) {
  for (const char* file : {"06-03-01_windows_in_curved_wall_vw.ifc", "export1.ifc", "ac16_unicode.ifc", "WallOnly.ifc"}) {
    SCOPED_TRACE(file);
    const auto model = Model::load(std::string(HS_IFC_DATA_DIR) + "/" + file);
    ASSERT_NE(model, nullptr);
    int read = 0;
    // IfcPolyLoop is not a subtype of IfcCurve in the schema, so it is asked for by its own name.
    for (const char* type : {"IfcCurve", "IfcPolyLoop"}) {
      auto all = model->instances(type);
      // A file may lack one of the two types; the check on read after the loops fails only when
      // neither gives an instance.
      if (!all) continue;
      for (ifcsvr::Entity* e : all->items()) {
        BIFC_CFig fig;
        const int grade = fig.SetObject(Model::entityOf(model, e));
        EXPECT_GT(grade, 0) << "#" << e->p21Id() << " " << e->type();
        std::vector<BIFC_CVect> pts;
        EXPECT_TRUE(fig.GetPolylinePoints(pts, true)) << "#" << e->p21Id();
        EXPECT_GE(pts.size(), 2u) << "#" << e->p21Id();
        ++read;
      }
    }
    EXPECT_GT(read, 0);
  }
}

}  // namespace
