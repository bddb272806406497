// Route rules: which kinds, sizes and usages may meet, end matching and the pattern choices.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "figstore.h"
#include "syskit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

namespace {

struct KindCase {
  uint8_t a, b, want;
};

TEST(RouteRules, ShapeKindsMatchOnlyRoundSections) {
  const KindCase cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0},
                            {2, 4, 1}, {3, 2, 1}, {4, 4, 1}, {2, 0, 0}, {1, 4, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteShapeKindsMatch(c.a, c.b), c.want) << int(c.a) << "/" << int(c.b);
}

TEST(RouteRules, NormalizeAndHeight) {
  EXPECT_EQ(acmdRouteNormalizeShapeKind(0), 1);
  EXPECT_EQ(acmdRouteNormalizeShapeKind(3), 4);
  EXPECT_EQ(acmdRouteNormalizeShapeKind(1), 1);
  EXPECT_EQ(acmdRouteNormalizeShapeKind(4), 4);
  EXPECT_EQ(acmdRouteHeightForKind(250.0, 2), 0.0);
  EXPECT_EQ(acmdRouteHeightForKind(250.0, 0), 250.0);
}

struct BoreCase {
  int16_t a, b;
  const char* family;
  int want;
};

TEST(RouteRules, SameBoreOfNominalPairs) {
  const BoreCase cases[] = {
      {60, 65, "PIPEPFRE", 1}, {75, 80, "pipepstp", 0}, {13, 15, nullptr, 1}, {15, 20, nullptr, 0},
      {15, 13, "PIPEPFRE", 0}, {32, 30, "PipePfre", 0}, {80, 75, "PIPEPFRE", 0},
      {30, 32, "PIPEPSTP", 1}, {80, 75, nullptr, 1},   {50, 50, "PIPEPFRE", 1},
      {65, 60, "PIPEPSTP", 1}, {13, 30, nullptr, 0},   {75, 80, "PIPEPSGP", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteJointCodesCompatible(c.a, c.b, c.family), c.want)
        << c.a << "/" << c.b << " " << (c.family ? c.family : "-");
}

TEST(RouteRules, EndsMatchByRunKind) {
  tagACD_RouteSize a{}, b{};
  a.size1 = 400, a.size2 = 300, b.size1 = 400, b.size2 = 250;
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 0, nullptr), 0);   // rectangular: both sizes
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 1, nullptr), 1);   // round: the diameter only
  a.size1 = 75, b.size1 = 80;
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 2, nullptr), 1);
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 3, "PIPEPSTP"), 0);
  a.sizeA = 9.52, a.sizeB = 15.88, b.sizeA = 9.520000001, b.sizeB = 15.88;
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 4, nullptr), 0);   // refrigerant: exact
  b.sizeA = 9.52;
  EXPECT_EQ(acmdRouteEndsMatch(&a, &b, 4, nullptr), 1);
}

TEST(RouteRules, PairPermissionFromTheChosenSet) {
  tagACD_RootMember end;
  end.permit[3] = 0;    // set 0, pair 75/80
  end.permit[4] = 0;    // set 1, pair 13/15
  EXPECT_EQ(acmdRouteJointPairAllowed(80, 75, &end, 0), 0);
  EXPECT_EQ(acmdRouteJointPairAllowed(80, 75, &end, 1), 1);
  EXPECT_EQ(acmdRouteJointPairAllowed(13, 15, &end, 0), 1);
  EXPECT_EQ(acmdRouteJointPairAllowed(13, 15, &end, 7), 0);
  EXPECT_EQ(acmdRouteJointPairAllowed(20, 20, &end, 0), 1);
  EXPECT_EQ(acmdRouteJointPairAllowed(20, 25, &end, 0), 0);
}

TEST(RouteRules, HalfSizeOffsetOnARectangularSide) {
  tagACD_RootMember end;
  end.runKind = 0;
  end.endState = 2;
  end.size.size2 = 300;
  end.runSize.size1 = 500;   // new width
  end.runSize.size2 = 201;   // new height
  struct Case {
    uint8_t side, mode;
    double offset;
    int want;
  } cases[] = {
      {0, 0, 49, 1}, {0, 0, 50, 0}, {1, 0, 50, 0}, {2, 0, 500, 1},   // half(99) = 49
      {0, 1, 50, 0}, {1, 1, 100, 1}, {1, 1, 101, 0}, {2, 1, 101, 0},  // half(300 - 500) = 100
      {0, 2, 500, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteCheckHalfSizeOffset(&end, c.side, &c.offset, c.mode), c.want)
        << int(c.side) << " " << int(c.mode) << " " << c.offset;
  end.endState = 1;   // only the side of a rectangular member is tested
  double big = 1000;
  EXPECT_EQ(acmdRouteCheckHalfSizeOffset(&end, 0, &big, 0), 1);
}

TEST(RouteRules, EndKindResolution) {
  tagACD_RootMember side, open;
  side.runKind = 0, side.endState = 2;
  open.runKind = 1, open.endState = 1;
  struct Case {
    uint8_t which, request, mode;
    bool ductSide;
    uint8_t code, want;
  } cases[] = {
      {0, 4, 0, true, 1, 10}, {0, 3, 0, true, 1, 3},  {1, 3, 0, true, 1, 10}, {1, 3, 0, false, 1, 1},
      {0, 4, 0, false, 1, 1}, {0, 2, 0, false, 3, 4}, {0, 1, 1, true, 10, 1}, {0, 1, 1, true, 4, 4},
      {0, 3, 1, true, 4, 3},  {1, 3, 1, true, 4, 4},  {0, 3, 1, false, 4, 3}, {1, 2, 1, false, 1, 4},
      {1, 2, 1, false, 3, 3}, {0, 0, 0, true, 1, 1},  {0, 2, 0, true, 0, 0},
  };
  for (const auto& c : cases) {
    uint8_t code = c.code;
    acmdRouteResolveEndKind(c.which, c.request, &code, c.ductSide ? &side : &open, c.mode);
    EXPECT_EQ(code, c.want) << int(c.which) << " " << int(c.request) << " " << int(c.mode) << " "
                            << c.ductSide << " " << int(c.code);
  }
}

class UsageRows : public ::testing::Test {
 protected:
  void SetUp() override {
    shoki_.reset(new ZGB_CShoki());
    std::memset(static_cast<void*>(shoki_.get()), 0, sizeof(ZGB_CShoki));
  }
  void pipeRow(int row, const char* pipe, const char* joint, uint8_t always = 0) {
    auto& r = shoki_->pipeYoto[row];
    std::memcpy(r.pipeFamily, pipe, 5);
    std::memcpy(r.jointFamily, joint, 5);
    r.familiesMatch = always;
  }
  std::unique_ptr<ZGB_CShoki> shoki_;
};

TEST_F(UsageRows, JointFamilyPairs) {
  pipeRow(0, "PCDM", "JCDM");
  pipeRow(1, "PCDM", "JCNM");
  pipeRow(2, "PSTP", "JTSP", 1);
  pipeRow(3, "PCDS", "JCDS");
  pipeRow(4, "PCS2", "JCS2X");   // the terminating byte counts
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 0), 1);
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 1), 0);
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 2), 1);
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 3), 1);
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 4), 0);
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 2, 0), 0);    // ducts never match
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(shoki_.get(), 0, 60), 0);   // no such row
  EXPECT_EQ(acmdYotoJointFamilyMatchIn(nullptr, 0, 0), 0);
}

TEST(RouteRules, SlopeDirection) {
  struct Case {
    int match;
    uint8_t kind;
    int first;
    double slope;
    int second;
    uint8_t want;
  } cases[] = {
      {0, 3, 0, 0.01, 0, 1}, {0, 3, 1, 0.01, 0, 0},   // families apart: the first flag decides
      {1, 3, 1, 0.0, 0, 1},  {1, 3, 1, -0.01, 1, 1}, {1, 3, 1, -0.01, 0, 0}, {1, 3, 0, 0.01, 1, 1},
      {1, 3, 0, -0.01, 0, 1}, {1, 3, 0, 0.01, 0, 0}, {1, 0, 1, -0.01, 1, 1}, {1, 0, 1, 0.01, 1, 0},
      {1, 0, 0, 0.01, 1, 1}, {1, 0, 0, 0.01, 0, 0},  {1, 2, 1, 0.01, 0, 1},  {1, 2, 1, 0.01, 1, 0},
      {1, 2, 0, -0.01, 0, 1}, {1, 2, 0, 0.0, 0, 0},  {1, 5, 0, 0.01, 0, 0},  {1, 5, 1, -0.01, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteSlopeAllowedFor(c.match, c.kind, c.first, c.slope, c.second), c.want)
        << c.match << " " << int(c.kind) << " " << c.first << " " << c.slope << " " << c.second;
}

TEST(RoutePatterns, OffsetFormCodes) {
  tagACD_RootData st{};
  st.kindVariant[0] = 0, st.kindVariant[1] = 1, st.kindVariant[2] = 0;
  EXPECT_EQ(acmdRouteLevelRefCode(&st, 0, 2), 3);   // side met without the counter
  EXPECT_EQ(acmdRouteLevelRefCode(&st, 1, 2), 0);
  EXPECT_EQ(acmdRouteLevelRefCodeOfRun(&st, 1, 2), 2);
  st.kindVariant[1] = 2;
  EXPECT_EQ(acmdRouteLevelRefCodeOfRun(&st, 0, 1), 3);
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, 0.01, 0, 0, 1, 1), 3);
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, 0.01, 1, 0, 1, 1), 0);
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, -0.01, 0, 0, 1, 1), 3);
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, -0.01, 1, 0, 1, 1), 3);
  st.kindVariant[2] = 1;
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, 0.0, 1, 0, 1, 1), 3);
  EXPECT_EQ(acmdRouteLevelRefCodeForSlope(&st, -0.01, 0, 0, 1, 1), 2);
}

// Pattern counters without settings (no usage pair, no machine room): the unset value 255 and
// the ranges of each family.
TEST(RoutePatterns, CounterNormalisation) {
  hs::resetAll();
  tagACD_RootMember end;
  struct Case {
    uint8_t family, start, in, want;
  } cases[] = {
      {3, 1, 255, 1}, {3, 1, 0, 0}, {3, 1, 1, 1}, {1, 1, 255, 2}, {2, 1, 255, 2}, {7, 1, 255, 2},
      {1, 1, 1, 1},   {4, 1, 255, 4}, {4, 1, 2, 2}, {1, 0, 3, 0},  {2, 0, 2, 2},   {2, 0, 255, 0},
      {3, 0, 2, 0},   {3, 0, 1, 1}, {4, 0, 5, 0},  {4, 0, 4, 4},  {4, 0, 255, 0}, {7, 0, 255, 255},
  };
  for (const auto& c : cases) {
    uint8_t v = c.in;
    acmdRouteResolveJointKind(&v, c.family, &end, 0, c.start);
    EXPECT_EQ(v, c.want) << "family " << int(c.family) << " start " << int(c.start) << " in " << int(c.in);
  }
}

// The part engine fixes the corner of a usage whose joint family has no right-angle elbow in the
// part tables ("JTMR" holds tees and caps only): family 4 then takes no variant.
TEST(RoutePatterns, ElbowFixedOutsideMachineRoom) {
  hs::resetAll();
  ZGB_CShoki* shoki = acmdShokiOfMutable(nullptr);
  ASSERT_NE(shoki, nullptr);
  std::memcpy(shoki->pipeYoto[7].jointFamily, "JTMR", 5);
  tagACD_RootMember end;
  end.sysKind = 0;
  end.usageRow = 7;
  uint8_t v = 2;
  acmdRouteResolveJointKind(&v, 4, &end, 0, 0);
  EXPECT_EQ(v, 5);
  v = 2;
  acmdRouteResolveJointKind(&v, 1, &end, 0, 0);   // other families are not touched
  EXPECT_EQ(v, 2);
  // The same usage with a family that has its elbows keeps the variant.
  std::memcpy(shoki->pipeYoto[7].jointFamily, "JNEJ", 5);
  v = 2;
  acmdRouteResolveJointKind(&v, 4, &end, 0, 0);
  EXPECT_EQ(v, 2);
}

// Family 4 over the current drawing's settings: a usage whose pipe and joint families belong
// together moves the elbow variants, and the machine room (piping, option on, first byte 1)
// decides before the elbow rule: its second byte keeps the variants, otherwise none is allowed.
TEST(RoutePatterns, CounterWithUsagePairAndMachineRoom) {
  struct Case {
    // row 3: families belong together; row 4: they do not; rows 7 and 8 the same with a joint
    // family of which the part tables hold no right-angle elbow (the corner is fixed)
    int16_t usage;
    uint8_t cls, option, room1, room2, elbowFixed, start, in, want;
  } cases[] = {
      // Usage pair, no machine room.
      {3, 0, 0, 0, 0, 0, 1, 255, 3}, {3, 0, 0, 0, 0, 0, 1, 1, 0}, {3, 0, 0, 0, 0, 0, 1, 2, 0},
      {3, 0, 0, 0, 0, 0, 1, 3, 3},   {3, 0, 0, 0, 0, 0, 0, 1, 3}, {3, 0, 0, 0, 0, 0, 0, 2, 3},
      {3, 0, 0, 0, 0, 0, 0, 4, 0},   {3, 0, 0, 0, 0, 0, 0, 5, 0}, {4, 0, 0, 0, 0, 0, 1, 255, 4},
      {4, 0, 0, 0, 0, 0, 0, 2, 2},
      // Machine room: the second byte keeps the variants (1 and 2 moved), else none; it ends the
      // routine before the elbow rule.
      {4, 0, 1, 1, 1, 0, 1, 1, 0},   {4, 0, 1, 1, 1, 0, 0, 2, 3}, {4, 0, 1, 1, 1, 1, 1, 255, 4},
      {4, 0, 1, 1, 0, 0, 1, 255, 5}, {4, 0, 1, 1, 0, 0, 0, 0, 5},
      // Not a machine room: option off, first byte not 1, or a duct end; the elbow rule decides.
      {4, 0, 0, 1, 1, 0, 0, 2, 2},   {4, 0, 1, 0, 1, 0, 0, 2, 2}, {4, 2, 1, 1, 0, 0, 0, 2, 2},
      {4, 0, 0, 1, 1, 1, 0, 2, 5},   {3, 0, 0, 0, 0, 1, 1, 255, 5},
  };
  for (const auto& c : cases) {
    hs::resetAll();
    ZGB_CShoki* shoki = acmdShokiOfMutable(nullptr);
    ASSERT_NE(shoki, nullptr);
    static const struct {
      int row;
      const char* joint;
      uint8_t match;
    } kRows[] = {{3, "JCDS", 0}, {4, "JCDK", 0}, {7, "JTMR", 1}, {8, "JTMR", 0}};
    for (const auto& r : kRows) {
      std::memcpy(shoki->pipeYoto[r.row].pipeFamily, "PCDS", 5);
      std::memcpy(shoki->pipeYoto[r.row].jointFamily, r.joint, 5);
      shoki->pipeYoto[r.row].familiesMatch = r.match;
    }
    shoki->general.machineRoomBranch = c.room1;
    shoki->general.machineRoomTee = c.room2;
    CGB_CSys::SetKikaishitsuOption(c.option);
    tagACD_RootMember end;
    end.sysKind = c.cls;
    end.usageRow = static_cast<int16_t>(c.elbowFixed ? c.usage + 4 : c.usage);
    uint8_t v = c.in;
    acmdRouteResolveJointKind(&v, 4, &end, 0, c.start);
    EXPECT_EQ(v, c.want) << "usage " << c.usage << " class " << int(c.cls) << " option " << int(c.option)
                         << " room " << int(c.room1) << int(c.room2) << " fixed " << int(c.elbowFixed)
                         << " start " << int(c.start) << " in " << int(c.in);
  }
  CGB_CSys::SetKikaishitsuOption(0);
}

TEST(RoutePatterns, NextAlternative) {
  // avail index: family - 1; alternative 1 = family 4, 2 = family 1, 3 = family 2, 4 = family 3.
  struct Case {
    uint8_t selector;
    uint8_t avail[4];
    uint8_t want;
  } cases[] = {
      {2, {1, 0, 0, 0}, 2}, {2, {0, 0, 0, 0}, 0}, {0, {0, 0, 0, 1}, 1}, {4, {0, 1, 0, 0}, 3},
      {1, {1, 1, 1, 1}, 2}, {3, {1, 0, 0, 1}, 1}, {3, {1, 0, 1, 0}, 4}, {7, {1, 1, 1, 1}, 0},
      {4, {0, 0, 1, 0}, 4}, {1, {0, 0, 0, 2}, 0},
  };
  for (const auto& c : cases) {
    tagACD_RootData st{};
    st.connectKind = c.selector;
    std::memcpy(st.kindAllowed, c.avail, 4);
    acmdRouteFixConnectKind(&st);
    EXPECT_EQ(st.connectKind, c.want) << "from " << int(c.selector);
  }
}

TEST(RoutePatterns, SaveAndRestoreKeepWhatTheUserChose) {
  tagACD_RootData st{};
  const uint8_t counters[4] = {1, 2, 0, 3};   // families 1, 2, 3, 4
  std::memcpy(st.kindVariant, counters, 4);
  std::memcpy(st.kindAllowed, "\x01\x01\x01\x01", 4);
  uint8_t saved[4];
  acmdRouteSavePatternCounters(&st, saved);
  EXPECT_EQ(saved[0], 1);   // order: families 1, 2, 4, 3
  EXPECT_EQ(saved[1], 2);
  EXPECT_EQ(saved[2], 3);
  EXPECT_EQ(saved[3], 0);
  for (uint8_t f : st.kindAllowed) EXPECT_EQ(f, 0);

  // A trial moved every counter and offered families 2 and 3.
  std::memcpy(st.kindVariant, "\x00\x00\x01\x04", 4);
  st.kindAllowed[1] = 1;
  st.kindAllowed[2] = 1;
  uint8_t out[4] = {9, 9, 9, 9};
  acmdRouteRestorePatternCounters(&st, out, saved, 1);
  EXPECT_EQ(st.kindVariant[0], 1);   // family 1 back
  EXPECT_EQ(st.kindVariant[1], 0);   // family 2 kept (offered)
  EXPECT_EQ(st.kindVariant[2], 1);   // family 3 kept
  EXPECT_EQ(st.kindVariant[3], 3);   // family 4 back
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], 9);
  EXPECT_EQ(out[3], 1);

  acmdRouteRestorePatternCounters(&st, out, saved, 0);
  EXPECT_EQ(st.kindVariant[1], 2);
  EXPECT_EQ(st.kindVariant[2], 0);
}

}  // namespace
