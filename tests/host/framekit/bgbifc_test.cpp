// The IFC import settings: spatial elements without duplicates, storey choice, the plan.
#include <gtest/gtest.h>
#include "bgbifc.h"
#include "framekit.h"
#include "win32/winsys.h"

namespace {

TEST(IfcImportSet, SpatialElementsAreKeptOnceInTheirOrder) {
  BGB_CIFCImportSet set("C:\\m\\a.ifc");
  EXPECT_TRUE(set.AddSite("P", "S1", "敷地"));
  EXPECT_FALSE(set.AddSite("P", "S1", "again"));
  EXPECT_TRUE(set.AddBuilding("S1", "B1", "棟"));
  EXPECT_TRUE(set.AddStorey("B1", "F2", "2階", 3500, 3400));
  EXPECT_TRUE(set.AddStorey("B1", "F1", "1階", 0, -100));
  EXPECT_FALSE(set.AddStorey("B1", "F1", "dup", 1, 1));
  ASSERT_EQ(set.GetStoreys().size(), 2u);
  EXPECT_EQ(set.GetStoreys()[0].Name, "2階");
  EXPECT_EQ(set.GetStoreys()[1].BaseZ, -100);
  EXPECT_EQ(set.GetSiteName("S1"), "敷地");
  EXPECT_EQ(set.GetBuildingName("B1"), "棟");
  EXPECT_TRUE(set.GetBuildingName("nope").IsEmpty());
  // through the elements below: a building's or storey's site, a storey's building
  EXPECT_EQ(set.GetSiteName("B1"), "敷地");
  EXPECT_EQ(set.GetSiteName("F1"), "敷地");
  EXPECT_EQ(set.GetBuildingName("F2"), "棟");
  EXPECT_TRUE(set.GetSiteName("P").IsEmpty());
  // parent keys that form a loop end the walk
  EXPECT_TRUE(set.AddBuilding("X2", "X1", "loop"));
  EXPECT_TRUE(set.AddStorey("X1", "X2", "loop", 0, 0));
  EXPECT_TRUE(set.GetSiteName("X1").IsEmpty());
  EXPECT_TRUE(set.StoreyReadSet("F1", true));
  EXPECT_FALSE(set.StoreyReadSet("F9", true));
  EXPECT_TRUE(set.GetStoreys()[1].Read);
  EXPECT_FALSE(set.GetStoreys()[0].Read);
}

// Many storeys are found by GlobalId without a walk of the list, also after the caller changed
// the list itself: entries appended, one's GlobalId changed in place, a copy of the set.
TEST(IfcImportSet, StoreysAreFoundAfterTheCallerChangedTheList) {
  BGB_CIFCImportSet set;
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(set.AddStorey("B", ("F" + std::to_string(i)).c_str(), "s", 0, 0));
  EXPECT_FALSE(set.AddStorey("B", "F4999", "again", 0, 0));
  ASSERT_NE(set.FindStorey("F1234"), nullptr);
  EXPECT_EQ(set.FindStorey("F1234"), &set.GetStoreys()[1234]);
  BGB_CIFCStorey extra;
  extra.GUID = "X";
  set.GetStoreys().push_back(extra);
  EXPECT_EQ(set.FindStorey("X"), &set.GetStoreys().back());
  set.GetStoreys()[7].GUID = "moved";
  EXPECT_EQ(set.FindStorey("F7"), nullptr);
  EXPECT_EQ(set.FindStorey("moved"), &set.GetStoreys()[7]);
  const BGB_CIFCImportSet copy = set;
  BGB_CIFCImportSet again(nullptr, &copy);
  EXPECT_EQ(again.FindStorey("F42"), &again.GetStoreys()[42]);
  EXPECT_TRUE(again.StoreyReadSet("F42", true));
  EXPECT_FALSE(set.GetStoreys()[42].Read);
}

TEST(IfcImportSet, PlanIsTakenFromTheSourceAndKeptOnRequest) {
  BGB_CIFCImportSet host;
  host.Plan().Action(3).Value() = 7;
  host.Plan().Product(2).Upper = true;
  host.Plan().Product(2).Attr().layer = 12;
  BGB_CIFCImportSet set("x.ifc", &host);
  EXPECT_EQ(set.Plan().Action(3).Value(), 7);
  EXPECT_TRUE(set.Plan().Product(2).Upper);
  EXPECT_EQ(set.Plan().Product(2).Attr().layer, 12);
  EXPECT_EQ(set.Plan().Action(4).Value(), 0);   // made with its default
  set.AddSite("", "S", "s");
  BGB_CIFCImportSet copy;
  copy = set;
  copy.Clear(false, false);
  EXPECT_TRUE(copy.GetSites().empty());
  EXPECT_EQ(copy.Path(), "x.ifc");
  EXPECT_EQ(copy.Plan().Action(3).Value(), 7);
  copy.Clear(true, true);
  EXPECT_TRUE(copy.Path().IsEmpty());
  EXPECT_FALSE(copy.Plan().HasProduct(2));
  EXPECT_EQ(set.GetSites().size(), 1u);   // the copy was its own
}

}  // namespace

namespace {

// The work folder is the user's own temporary folder until it is set, and ends with a separator.
TEST(WorkFolder, IsTheUsersTemporaryFolderUntilSet) {
  BGB_CSys_PathData paths;
  char temp[MAX_PATH];
  const DWORD n = GetTempPathA(sizeof temp, temp);
  ASSERT_GT(n, 0u);
  EXPECT_STREQ(paths.GetDir_Work(), temp);
  paths.SetDir_Work("/data/x");
  EXPECT_STREQ(paths.GetDir_Work(), "/data/x\\");
}

}  // namespace
