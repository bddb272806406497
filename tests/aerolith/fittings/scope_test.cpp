// The joint-family scope: a usage row's joint family switched by pipe size for the life of one
// creation, and everything put back as it was.
#include "fit_fixture.h"

namespace {

class Scope : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    shoki->bziDisp.jointSwitchOn = 1;
    shoki->bziDisp.jointSwitchLimit = 50;
    std::strcpy(shoki->bziDisp.jointFamilySmall, "JNEJ");
    std::strcpy(shoki->bziDisp.jointFamilyLarge, "JTSP");
  }
  std::string family(int i = 0) { return std::string(row(i).jointFamily, 4); }
};

TEST_F(Scope, SwitchesBySizeAgainstTheLimitAndRestoresOnDestruction) {
  struct Case {
    const char* rowFamily;
    int16_t size;
    const char* during;
    bool switched;
  };
  const Case cases[] = {
      {"JNEJ", 51, "JTSP", true},   // small family above the limit
      {"JNEJ", 50, "JNEJ", false},  // at the limit the small family holds
      {"JTSP", 50, "JNEJ", true},   // a large-size row at the limit goes back to the small family
      {"JTSP", 80, "JTSP", false},
      {"JCWF", 80, "JCWF", false},  // neither configured family
      {"JCWF", 20, "JCWF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rowFamily << " size " << c.size);
    setFamily(0, c.rowFamily);
    {
      ACD_CRouteJointScope scope(shoki, c.size, 0);
      EXPECT_EQ(family(), c.during);
      EXPECT_EQ(scope.switched != 0, c.switched);
      EXPECT_EQ(std::string(scope.newFamily), c.switched ? c.during : "");
      // Nothing else switches while the fitting is made: an inner scope does nothing.
      EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 0);
      ACD_CRouteJointScope inner(shoki, 10, 0);
      EXPECT_EQ(inner.switched, 0);
      EXPECT_EQ(family(), c.during);
    }
    EXPECT_EQ(family(), c.rowFamily);
    EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 1);
  }
}

TEST_F(Scope, SwitchingOffOrNoSettingsLeaveEverythingAlone) {
  shoki->bziDisp.jointSwitchOn = 0;
  {
    ACD_CRouteJointScope scope(shoki, 200, 0);
    EXPECT_EQ(scope.switched, 0);
    EXPECT_EQ(family(), "JNEJ");
    EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 0);
  }
  EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 0);
  ACD_CRouteJointScope none(nullptr, 200, 0);
  EXPECT_EQ(none.switched, 0);
}

TEST_F(Scope, TheFifthByteOfTheRowIsSavedAndRestoredAsItWas) {
  std::memcpy(row(0).jointFamily, "JNEJ\x07", 5);
  {
    ACD_CRouteJointScope scope(shoki, 100, 0);
    EXPECT_EQ(std::memcmp(row(0).jointFamily, "JTSP\0", 5), 0);
    EXPECT_EQ(std::memcmp(scope.savedFamily, "JNEJ\x07", 5), 0);
  }
  EXPECT_EQ(std::memcmp(row(0).jointFamily, "JNEJ\x07", 5), 0);
}

TEST_F(Scope, NegativeRowIsTheCurrentUsageAndReapplyKeepsIt) {
  AGB_sCSys.SetYoto(0, 2);
  setFamily(2, "JNEJ");
  ACD_CRouteJointScope scope(shoki, 100, -1);
  EXPECT_EQ(scope.row, 2);
  EXPECT_EQ(family(2), "JTSP");
  AGB_sCSys.SetYoto(0, 0);
  scope.Reapply(40);   // back to the saved family: 40 is not above the limit
  EXPECT_EQ(scope.row, 2);
  EXPECT_EQ(scope.switched, 0);
  EXPECT_EQ(family(2), "JNEJ");
  scope.Reapply(65);
  EXPECT_EQ(family(2), "JTSP");
  EXPECT_EQ(family(0), "JNEJ");
  // Restoring the family keeps the switched mark and the flag.
  acmdRouteRestoreJointFamily(&scope);
  EXPECT_EQ(family(2), "JNEJ");
  EXPECT_EQ(scope.switched, 1);
  EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 0);
}

}  // namespace
