// Usage rows, current sizes, standard lengths and family groups, read from the current drawing's
// initial settings and the air-conditioning current values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRouteSizeRec.h"
#include "ACD_ROT1.h"
#include "AcmdRunKind.h"

namespace {

class Usage : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
    shoki = ZGB_sCSys.GetShoki(zum);
    ASSERT_NE(shoki, nullptr);
  }
  BGB_CZum* zum = nullptr;
  ZGB_CShoki* shoki = nullptr;
};

TEST_F(Usage, RowLookupByClassAndCode) {
  // Default rows: pipes 0-3 codes 0-3, row 4 drain (24), row 5 refrigerant (21); ducts 0-3.
  shoki->pipeYoto[10].code = 24;   // a later in-use row with the same code never wins
  shoki->pipeYoto[10].inUse = 1;
  shoki->ductYoto[1].inUse = 0;    // skipped: the next in-use row with code 1 wins
  shoki->ductYoto[7].code = 1;
  shoki->ductYoto[7].inUse = 1;
  struct Case {
    uint8_t cls, code;
    uint16_t want;
  } cases[] = {{0, 24, 4}, {0, 21, 5}, {0, 2, 2}, {0, 99, 0xFFFF}, {2, 1, 7}, {3, 3, 3},
               {1, 0, 0xFFFF}, {4, 0, 0xFFFF}, {2, 24, 0xFFFF}};
  for (const auto& c : cases)
    EXPECT_EQ(acmdFindYotoIndex(zum, c.cls, c.code), c.want) << int(c.cls) << "/" << int(c.code);
  EXPECT_EQ(acmdFindDuctYoto24(zum), 4);
  EXPECT_EQ(acmdFindDuctYoto21(zum), 5);
  EXPECT_EQ(acmdFindYotoIndex(nullptr, 0, 24), 0xFFFF);
}

TEST_F(Usage, CurrentSizeByRunKind) {
  AGB_sCSys.block.tubeKind = 16;
  tagACD_RouteSize in{};
  in.size1 = 500, in.size2 = 250, in.sizeA = 12.7, in.sizeB = 6.35;
  acmdRouteSetCurrentSize(0, &in);
  acmdRouteSetCurrentSize(4, &in);   // single pipe A: only size A is taken
  tagACD_RouteSize out{};
  out.sizeB = 99;
  acmdRouteGetCurrentSize(0, &out);
  EXPECT_EQ(out.size1, 500);
  EXPECT_EQ(out.size2, 250);
  acmdRouteGetCurrentSize(4, &out);
  EXPECT_DOUBLE_EQ(out.sizeA, 12.7);
  EXPECT_DOUBLE_EQ(out.sizeB, 99);   // left as it was
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gasOnly, 12.7);

  AGB_sCSys.block.tubeKind = 0;      // the pair
  acmdRouteSetCurrentSize(4, &in);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], 12.7);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquid[0], 6.35);
  in.size1 = 80;
  in.size2 = 0;
  acmdRouteSetCurrentSize(3, &in);   // pipes share one current size
  acmdRouteGetCurrentSize(2, &out);
  EXPECT_EQ(out.size1, 80);
  in.size1 = 300;
  acmdRouteSetCurrentSize(1, &in);
  acmdRouteGetCurrentSize(1, &out);
  EXPECT_EQ(out.size1, 300);
  acmdRouteGetCurrentSize(2, &out);
  EXPECT_EQ(out.size1, 80);
}

TEST_F(Usage, StandardLengthsAndFlags) {
  shoki->general.stdLenRect = 1820;
  shoki->general.stdLenRound = 4000;
  shoki->general.stdLenPipe = 5500;
  shoki->general.sizeFlagRect = -1;
  shoki->general.sizeFlagPipe = 3;
  BGB_sCSys.curEquip = 5;
  EXPECT_EQ(acmdGetShokiKindValue(0, 0), 1820);
  EXPECT_EQ(acmdGetShokiKindValue(1, 0), 4000);
  EXPECT_EQ(acmdGetShokiKindValue(3, 0), 5500);
  EXPECT_EQ(acmdGetShokiKindValue(4, 0), DBL_MAX);
  // The sanitary equipment reads the lengths the other way round.
  EXPECT_EQ(acmdGetShokiKindValueIn(shoki, 2, 6), 1820);
  EXPECT_EQ(acmdGetShokiKindValueIn(shoki, 3, 6), 4000);
  EXPECT_EQ(acmdGetShokiKindValueIn(shoki, 0, 6), 5500);
  EXPECT_EQ(acmdGetShokiKindValueIn(nullptr, 0, 5), DBL_MAX);
  EXPECT_EQ(acmdGetShokiKindFlag(0), -1);
  EXPECT_EQ(acmdGetShokiKindFlag(2), 3);
  EXPECT_EQ(acmdGetShokiKindFlag(3), 3);
  EXPECT_EQ(acmdGetShokiKindFlag(1), 0);
}

TEST_F(Usage, FamilyGroupAndClassification) {
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.SetYoto(2, 3);
  AGB_sCSys.SetYoto(0, 4);
  EXPECT_EQ(acmdRouteFamilyGroup(255), 0x0000);
  EXPECT_EQ(acmdRouteFamilyGroup(3), 0x1000);
  EXPECT_EQ(acmdRouteFamilyGroup(0), 0x2000);
  tagACD_FamilyUsageRec rec;
  acmdRouteFamilyAndCategory(&rec, 255, -1);
  EXPECT_EQ(rec.family, 0x0000);
  EXPECT_EQ(rec.category, 3);     // the duct row of the current usage
  acmdRouteFamilyAndCategory(&rec, 0, -1);
  EXPECT_EQ(rec.family, 0x2000);
  EXPECT_EQ(rec.category, 24);    // the pipe row of the current usage
  acmdRouteFamilyAndCategory(&rec, 0, 7);
  EXPECT_EQ(rec.category, 7);
  // The route panel holding refrigerant runs.
  ACD_ROT1 panel;
  panel.runKind = ACD_RUN_REFR;
  ACD_ROT1* const before = acmdRootContext.panel;
  acmdRootContext.panel = &panel;
  EXPECT_EQ(acmdRouteFamilyGroup(0), 0x3000);
  acmdRouteFamilyAndCategory(&rec, 0, -1);
  EXPECT_EQ(rec.family, 0x3000);
  acmdRootContext.panel = before;
}

TEST_F(Usage, ShoeTeeNeedsAPipeUsageOfClassificationTwo) {
  AGB_sCSys.block.kind = 0;
  AGB_sCSys.SetYoto(0, 2);             // current pipe usage: classification 2
  EXPECT_EQ(acmdRouteUseShoeTee(0), 1);    // classification 0
  EXPECT_EQ(acmdRouteUseShoeTee(4), 1);    // 24
  EXPECT_EQ(acmdRouteUseShoeTee(3), 0);    // 3
  EXPECT_EQ(acmdRouteUseShoeTee(-1), 0);
  AGB_sCSys.SetYoto(0, 3);
  EXPECT_EQ(acmdRouteUseShoeTee(0), 0);
  AGB_sCSys.SetYoto(0, 2);
  AGB_sCSys.block.kind = 2;
  EXPECT_EQ(acmdRouteUseShoeTee(0), 0);
}

TEST_F(Usage, PartDefaultsFromTheCurrentSettings) {
  AGB_sCSys.block.kind = 3;
  AGB_sCSys.SetYoto(3, 2);
  tagACD_BziCreateParm parm{};
  tagACD_BziAttrRec attr{};
  parm.attr = &attr;
  uint8_t cls = 255;
  int16_t usage = -1;
  acmdSetPartYotoDefault(&cls, &usage, &parm);
  EXPECT_EQ(cls, 3);
  EXPECT_EQ(usage, 2);
  EXPECT_EQ(attr.sysKind, 3);
  EXPECT_EQ(attr.usage[3], 2);
  cls = 0;
  usage = 5;
  acmdSetPartYotoDefault(&cls, &usage, &parm);   // given values stay
  EXPECT_EQ(attr.sysKind, 0);
  EXPECT_EQ(attr.usage[0], 5);
}

}  // namespace
